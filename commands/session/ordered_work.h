#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quillet {

// How many threads work for a command that shares its items out: the
// machine's cores (at most 8), and never more than there are items.
unsigned WorkerThreads(std::size_t items);

// Items of a command done on worker threads ahead of the calling thread,
// which takes them back one by one in the order it handed them over and
// finishes each itself (shows its messages, changes the pack, writes its
// file). The calling thread decides how many it hands over ahead: Pending()
// counts those not yet taken back, done or not, and bounds the memory they
// hold.
//
// An item's Run must not throw; whatever it makes stays in the item. Items
// still pending when the work is destroyed are dropped: those not begun are
// never run, and those running are waited for.
class OrderedWork {
 public:
  class Item {
   public:
    virtual ~Item() = default;
    virtual void Run() = 0;
  };

  explicit OrderedWork(unsigned threads);
  ~OrderedWork();
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  void Push(std::unique_ptr<Item> item);
  std::size_t Pending() const { return pending_.size(); }
  // The oldest pending item once it is done. While it is not, `waiting` is
  // called about every `interval` on this thread (to show progress, or to ask
  // whether to stop).
  std::unique_ptr<Item> TakeOldest(std::chrono::milliseconds interval, const std::function<void()>& waiting);

 private:
  struct Entry {
    std::unique_ptr<Item> item;
    bool done = false;
  };
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;  // workers: an item to begin, or the end
  std::condition_variable done_;  // the calling thread: an item done
  std::deque<std::shared_ptr<Entry>> pending_;
  std::size_t begun_ = 0;  // of pending_, those handed to a worker
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quillet
