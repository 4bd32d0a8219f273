/*
 * Spreads numbered tasks over threads that each draw the next index from one atomic counter.
 */
#include "texture/shared_work.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace quillet {

unsigned ConversionThreads(unsigned limit) {
  // hardware_concurrency() may return 0, hence the floor of 1.
  return limit > 0 ? limit : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
}

void ShareOut(std::size_t count, unsigned limit, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (std::size_t i = next++; i < count && !failed; i = next++) {
      try {
        task(i);
      } catch (const std::bad_alloc&) {
        // An exception leaving a helper thread would terminate the program, so a flag carries it
        // to the caller.
        failed = true;
      }
    }
  };
  std::vector<std::thread> helpers;
  // The caller works too: limit 4 with 3 tasks starts 2 helpers.
  for (unsigned i = 1; i < ConversionThreads(limit) && i < count; ++i) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  if (failed) throw std::bad_alloc();
}

}  // namespace quillet
