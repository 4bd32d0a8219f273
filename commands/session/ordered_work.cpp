/*
 * Runs items on worker threads and gives them back in the order pushed. One deque under one mutex
 * serves both sides: its first begun_ entries are running or done, the rest wait. A worker raises
 * begun_ as it takes an entry, and TakeOldest pops only a finished front.
 */
#include "commands/session/ordered_work.h"

#include <algorithm>

namespace quillet {

unsigned WorkerThreads(std::size_t items) {
  // hardware_concurrency may return 0 for an unknown count; that becomes 1.
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  return static_cast<unsigned>(std::clamp<std::size_t>(items, 1, cores));
}

OrderedWork::OrderedWork(unsigned threads) {
  threads_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

OrderedWork::~OrderedWork() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void OrderedWork::Push(std::unique_ptr<Item> item) {
  auto entry = std::make_shared<Entry>();
  entry->item = std::move(item);
  {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(entry));
  }
  wake_.notify_one();
}

std::unique_ptr<OrderedWork::Item> OrderedWork::TakeOldest(std::chrono::milliseconds interval,
                                                           const std::function<void()>& waiting) {
  std::unique_lock lock(mutex_);
  // Needs a pending item: front() of an empty deque is undefined.
  while (!pending_.front()->done) {
    if (done_.wait_for(lock, interval, [this] { return pending_.front()->done; })) break;
    lock.unlock();
    if (waiting) waiting();
    lock.lock();
  }
  std::unique_ptr<Item> item = std::move(pending_.front()->item);
  pending_.pop_front();
  // The popped entry was a begun one: with 3 of 5 begun, the next to begin moves from pending_[3]
  // to pending_[2].
  --begun_;
  return item;
}

// A worker begins the oldest item no worker has begun; the entry is shared
// so that it stays while the item runs, whatever the calling thread does.
void OrderedWork::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || begun_ < pending_.size(); });
    if (closing_) return;
    const std::shared_ptr<Entry> entry = pending_[begun_++];
    // Unlocked so that items run side by side.
    lock.unlock();
    entry->item->Run();
    lock.lock();
    entry->done = true;
    done_.notify_all();
  }
}

}  // namespace quillet
