#include "app/thumbnail_maker.h"

#include <algorithm>

#include "app/texture_list_model.h"

namespace quillet::app {
namespace {

// A batch ends once it took this long, so that input waits at most about as
// long as one thumbnail takes beyond it.
constexpr qint64 kBatchMs = 12;

}  // namespace

ThumbnailMaker::ThumbnailMaker(TextureListModel& rows, MakeOne makeOne, QObject* parent)
    : QObject(parent), rows_(rows), makeOne_(std::move(makeOne)) {
  timer_.setObjectName("tmrThumbnails");
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &ThumbnailMaker::Batch);
}

void ThumbnailMaker::Start() {
  wanted_ = true;
  next_ = 0;
  timer_.start();
}

void ThumbnailMaker::MakeFirst(std::vector<std::int32_t> rows) {
  if (!timer_.isActive()) return;
  first_ = std::move(rows);
}

void ThumbnailMaker::Stop() {
  wanted_ = false;
  timer_.stop();
  first_.clear();
}

void ThumbnailMaker::Batch() {
  QElapsedTimer batch;
  batch.start();
  const std::int32_t count = rows_.rowCount();
  const auto make = [this](std::int32_t index) {
    if (rows_.HasThumbnail(index)) return;
    QImage thumbnail = makeOne_(index);
    // A texture without a picture gets an empty one, so that it is not
    // tried again.
    if (thumbnail.isNull()) {
      thumbnail = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
      thumbnail.fill(Qt::transparent);
    }
    rows_.SetThumbnail(index, thumbnail);
  };
  while (!first_.empty() && batch.elapsed() < kBatchMs) {
    make(first_.back());
    first_.pop_back();
  }
  while (next_ < count && batch.elapsed() < kBatchMs) make(next_++);
  if (next_ >= count && first_.empty()) timer_.stop();
}

QImage FitThumbnail(const QImage& picture, int side) {
  if (picture.isNull()) return {};
  const int larger = std::max(picture.width(), picture.height());
  if (larger <= side) {
    const int factor = std::max(1, side / larger);
    return factor == 1 ? picture
                       : picture.scaled(picture.width() * factor, picture.height() * factor,
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace quillet::app
