# libsquish, which makes and reads DXT blocks, compiled here from Debian's
# source package (scripts/install-deps fetches it) for every build alike:
# Linux, the MinGW cross-build, the sanitizer and fuzz trees. Built the same
# way everywhere, the cluster fit gives the same blocks on both systems, and
# with libsquish's own SSE2 code it runs at its real speed.
#
# The target quillet_squish is a static library; its header comes with it.
set(quillet_deps_dir /opt/quillet-deps)
if(NOT "$ENV{QUILLET_DEPS_DIR}" STREQUAL "")
  set(quillet_deps_dir $ENV{QUILLET_DEPS_DIR})
endif()
set(QUILLET_SQUISH_SOURCE_DIR ${quillet_deps_dir}/src/libsquish/libsquish-1.15
  CACHE PATH "libsquish's source (scripts/install-deps fetches Debian's)")
if(NOT EXISTS ${QUILLET_SQUISH_SOURCE_DIR}/squish.h)
  message(FATAL_ERROR "libsquish's source is not in ${QUILLET_SQUISH_SOURCE_DIR}: "
    "scripts/install-deps fetches it (or set QUILLET_SQUISH_SOURCE_DIR)")
endif()

set(quillet_squish_sources alpha clusterfit colourblock colourfit colourset maths rangefit singlecolourfit squish)
list(TRANSFORM quillet_squish_sources PREPEND ${QUILLET_SQUISH_SOURCE_DIR}/)
list(TRANSFORM quillet_squish_sources APPEND .cpp)
add_library(quillet_squish STATIC ${quillet_squish_sources})
target_include_directories(quillet_squish SYSTEM PUBLIC ${QUILLET_SQUISH_SOURCE_DIR})
# SSE2 is part of every x86-64 processor. No OpenMP: it only serves
# libsquish's whole-image functions, which we do not use.
target_compile_definitions(quillet_squish PRIVATE SQUISH_USE_SSE=2)
# The SSE2 code's reciprocal is an estimate whose last bits differ between
# processor makers; computed exactly, every machine makes the same blocks.
target_compile_options(quillet_squish PRIVATE -w
  "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/squish_exact_reciprocal.h")
