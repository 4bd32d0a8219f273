// Included before each of libsquish's sources (cmake/libsquish.cmake).
// libsquish's SSE2 code starts its reciprocal from the processor's estimate
// (rcpps), whose bits differ between processor makers; a true division makes
// the same blocks on every machine, and costs nothing to speak of.
#pragma once

#include <xmmintrin.h>

#define _mm_rcp_ps(value) _mm_div_ps(_mm_set1_ps(1.0f), (value))
