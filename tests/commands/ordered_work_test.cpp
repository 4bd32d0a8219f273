// Items done on worker threads come back in the order they were handed over.
#include "commands/session/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace quillet {
namespace {

// Each item takes longer the earlier it was handed over, so that later ones
// tend to be done first.
class Numbered : public OrderedWork::Item {
 public:
  Numbered(int number, std::atomic<int>& running, std::atomic<int>& mostRunning)
      : number(number), running_(running), mostRunning_(mostRunning) {}
  void Run() override {
    const int now = ++running_;
    for (int seen = mostRunning_; now > seen && !mostRunning_.compare_exchange_weak(seen, now);) {
    }
    volatile std::uint64_t sum = 0;
    for (int i = 0; i < (40 - number % 40) * 20000; ++i) sum = sum + static_cast<std::uint64_t>(i);
    ranOn = std::this_thread::get_id();
    --running_;
  }
  int number;
  std::thread::id ranOn;

 private:
  std::atomic<int>& running_;
  std::atomic<int>& mostRunning_;
};

TEST(OrderedWork, GivesItemsBackInTheirOrderFromOtherThreadsAtMostAsManyAtOnceAsThreads) {
  std::atomic<int> running{0};
  std::atomic<int> mostRunning{0};
  OrderedWork work(3);
  int next = 0;
  for (int taken = 0; taken < 100; ++taken) {
    for (; next < 100 && work.Pending() < 6; ++next)
      work.Push(std::make_unique<Numbered>(next, running, mostRunning));
    const std::unique_ptr<OrderedWork::Item> item = work.TakeOldest(std::chrono::milliseconds(1), {});
    const auto& numbered = static_cast<const Numbered&>(*item);
    ASSERT_EQ(numbered.number, taken);
    EXPECT_NE(numbered.ranOn, std::this_thread::get_id());
  }
  EXPECT_LE(mostRunning, 3);
  EXPECT_EQ(work.Pending(), 0u);
}

TEST(OrderedWork, WorkersShareOutAtMostTheCoresAndNoMoreThanTheItems) {
  EXPECT_EQ(WorkerThreads(0), 1u);
  EXPECT_EQ(WorkerThreads(1), 1u);
  EXPECT_GE(WorkerThreads(1000), 1u);
  EXPECT_LE(WorkerThreads(1000), 8u);
}

}  // namespace
}  // namespace quillet
