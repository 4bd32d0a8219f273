#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

namespace quillet::app {

class TextureListModel;

// Makes the thumbnails of the listed textures while the program is idle: a
// few at a time from a zero timer, each batch ending after a few
// milliseconds, so the window answers keys and clicks between batches and
// thumbnails appear as they are made.
class ThumbnailMaker : public QObject {
  Q_OBJECT

 public:
  // The thumbnail of the texture at an index; a null image when there can be
  // none (the row then shows none and is not tried again).
  using MakeOne = std::function<QImage(std::int32_t index)>;

  ThumbnailMaker(TextureListModel& rows, MakeOne makeOne, QObject* parent = nullptr);

  // From the first row without a thumbnail to the last.
  void Start();
  // These rows (texture indexes) next, before the others: the ones in view.
  void MakeFirst(std::vector<std::int32_t> rows);
  void Stop();
  bool Running() const { return timer_.isActive(); }
  // Between Start and Stop, also once every thumbnail is made.
  bool Wanted() const { return wanted_; }

  // The side of a thumbnail, in window pixels.
  static constexpr int kSide = 64;

 private:
  void Batch();

  TextureListModel& rows_;
  MakeOne makeOne_;
  QTimer timer_;
  std::int32_t next_ = 0;
  std::vector<std::int32_t> first_;
  bool wanted_ = false;
};

// `picture` made to fit a square of `side` device pixels: texels enlarged by
// a whole number, or filtered down smoothly.
QImage FitThumbnail(const QImage& picture, int side);

}  // namespace quillet::app
