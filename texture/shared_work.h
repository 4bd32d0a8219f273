#pragma once

#include <cstddef>
#include <functional>

namespace quillet {

// How many threads the picture conversions share their work over: `limit`
// when it is given (above 0), else the machine's cores, at most 8.
unsigned ConversionThreads(unsigned limit = 0);

// Runs task(0) to task(count - 1), each once, on up to
// ConversionThreads(limit) threads, the calling one among them; tasks are taken in order, so the
// first are started first. After a task runs out of memory no other starts,
// and std::bad_alloc is thrown here once all have stopped.
void ShareOut(std::size_t count, unsigned limit, const std::function<void(std::size_t)>& task);

}  // namespace quillet
