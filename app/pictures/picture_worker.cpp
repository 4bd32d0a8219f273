#include "app/pictures/picture_worker.h"

#include <utility>

namespace quillet::app {

PictureWorker::PictureWorker(QObject* parent) : QObject(parent), thread_([this] { Serve(); }) {}

PictureWorker::~PictureWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PictureWorker::Post(Lane lane, Job job) {
  {
    const std::lock_guard lock(mutex_);
    std::deque<Job>& waiting = lanes_[static_cast<std::size_t>(lane)];
    if (lane != Lane::kThumbnails) waiting.clear();
    waiting.push_back(std::move(job));
  }
  wake_.notify_all();
}

void PictureWorker::Drain() {
  std::unique_lock lock(mutex_);
  draining_ = true;
  wake_.notify_all();
  idle_.wait(lock, [this] { return !running_ && !HasWork(); });
  draining_ = false;
}

void PictureWorker::Hold(bool held) {
  {
    const std::lock_guard lock(mutex_);
    held_ = held;
  }
  wake_.notify_all();
}

void PictureWorker::FinishNext() {
  Finish finish;
  {
    const std::lock_guard lock(mutex_);
    if (results_.empty()) return;
    finish = std::move(results_.front());
    results_.pop_front();
  }
  finish();
}

bool PictureWorker::HasWork() const {
  for (const std::deque<Job>& lane : lanes_) {
    if (!lane.empty()) return true;
  }
  return false;
}

void PictureWorker::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (HasWork() && (!held_ || draining_)); });
    if (stopping_) return;
    Job job;
    for (std::deque<Job>& lane : lanes_) {
      if (lane.empty()) continue;
      job = std::move(lane.front());
      lane.pop_front();
      break;
    }
    running_ = true;
    lock.unlock();
    Finish finish;
    try {
      finish = job();
    } catch (...) {
      finish = nullptr;  // a job reports its own failures; one that throws gives no result
    }
    lock.lock();
    // Handed over under this object's lock (which orders the job's work
    // before its result's for the window's thread and for ThreadSanitizer);
    // the event posted to this object only says that a result is there. The
    // object's destruction waits for this thread, then drops the results
    // that have not run, and Qt the events for it.
    if (finish) {
      results_.push_back(std::move(finish));
      QMetaObject::invokeMethod(this, "FinishNext", Qt::QueuedConnection);
    }
    running_ = false;
    idle_.notify_all();
  }
}

}  // namespace quillet::app
