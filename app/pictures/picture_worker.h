#pragma once

#include <QObject>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quillet::app {

// A thread beside the window's that decodes textures and makes pictures of
// them, so that the window never waits on decoding. A job runs there and
// returns what is to be done with its result on the window's thread, which
// the event loop runs later, as long as the worker lives.
//
// A job reads only what it was given, made on the window's thread before it
// was posted (a snapshot of a texture that nothing changes); it never
// touches the pack or a widget. What it returns must check whether its
// result is still wanted: the pack may have changed meanwhile.
//
// The panel's job comes before the thumbnails'. The panel keeps only its
// newest job waiting (one the user moved on from is dropped and its result
// never comes); thumbnails wait in the order they were posted.
class PictureWorker : public QObject {
  Q_OBJECT

 public:
  using Finish = std::function<void()>;
  using Job = std::function<Finish()>;
  enum class Lane { kPanel, kThumbnails };

  explicit PictureWorker(QObject* parent = nullptr);
  // Waits for the job that runs; the waiting jobs never run and no result
  // comes after.
  ~PictureWorker() override;

  void Post(Lane lane, Job job);
  // Returns once every job posted so far has run (held or not); their
  // results come from the event loop as usual.
  void Drain();

  // While held, no job starts: a hook for tests that change the pack while
  // jobs of its old state wait.
  void Hold(bool held);

 private:
  // Runs the oldest result on the window's thread.
  Q_INVOKABLE void FinishNext();
  void Serve();
  bool HasWork() const;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::array<std::deque<Job>, 2> lanes_;
  std::deque<Finish> results_;  // done, waiting for the window's thread
  bool running_ = false;
  bool held_ = false;
  bool draining_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillet::app
