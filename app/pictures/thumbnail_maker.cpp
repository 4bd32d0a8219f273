#include "app/pictures/thumbnail_maker.h"

#include <algorithm>
#include <utility>

#include "app/list/texture_list_model.h"
#include "app/pictures/picture_worker.h"

namespace quillet::app {
namespace {

// Enough on their way that the worker does not wait for the window's thread
// between them, few enough that the rows in view are not kept waiting long
// behind them, and not too many bytes of snapshots held at once (at least
// one is always on its way).
constexpr int kMaxInFlight = 16;
constexpr std::size_t kMaxBytesInFlight = std::size_t{32} << 20;

// What a row without a picture gets, so that it is not tried again.
QImage EmptyThumbnail() {
  QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
  empty.fill(Qt::transparent);
  return empty;
}

}  // namespace

ThumbnailMaker::ThumbnailMaker(TextureListModel& rows, PictureWorker& worker, TakeRecipe take,
                               QObject* parent)
    : QObject(parent), rows_(rows), worker_(worker), take_(std::move(take)) {
  refill_.setObjectName("tmrThumbnails");
  refill_.setSingleShot(true);
  refill_.setInterval(0);
  connect(&refill_, &QTimer::timeout, this, &ThumbnailMaker::Fill);
  // Rows that came or went, or whose texture changed, lost their thumbnails.
  connect(&rows_, &QAbstractItemModel::modelReset, this, &ThumbnailMaker::RowsChanged);
  connect(&rows_, &QAbstractItemModel::rowsInserted, this, &ThumbnailMaker::RowsChanged);
  connect(&rows_, &QAbstractItemModel::rowsRemoved, this, &ThumbnailMaker::RowsChanged);
  connect(&rows_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            if (roles != QList<int>{TextureListModel::kThumbnailRole}) RowsChanged();
          });
}

void ThumbnailMaker::Start() {
  wanted_ = true;
  next_ = 0;
  exhausted_ = false;
  Fill();
}

void ThumbnailMaker::MakeFirst(std::vector<std::int32_t> rows) {
  if (!wanted_) return;
  first_ = std::move(rows);
  exhausted_ = false;
  Fill();
}

void ThumbnailMaker::Stop() {
  wanted_ = false;
  first_.clear();
  refill_.stop();
}

void ThumbnailMaker::RowsChanged() {
  next_ = 0;
  exhausted_ = false;
  if (wanted_) refill_.start();
}

void ThumbnailMaker::Fill() {
  if (!wanted_) return;
  // The rows changed since these were posted: they are made again.
  if (postedGeneration_ != rows_.Generation()) {
    posted_.clear();
    postedGeneration_ = rows_.Generation();
  }
  while (inFlight_ < kMaxInFlight && (inFlight_ == 0 || bytesInFlight_ < kMaxBytesInFlight)) {
    const std::int32_t index = NextRow();
    if (index < 0) {
      exhausted_ = true;
      return;
    }
    Post(index);
  }
}

// The next row without a thumbnail and not on its way: those in view
// first; -1 when there is none.
std::int32_t ThumbnailMaker::NextRow() {
  const auto open = [this](std::int32_t index) {
    return index >= 0 && index < rows_.rowCount() && !rows_.HasThumbnail(index) && !posted_.contains(index);
  };
  while (!first_.empty()) {
    const std::int32_t index = first_.back();
    first_.pop_back();
    if (open(index)) return index;
  }
  for (const std::int32_t count = rows_.rowCount(); next_ < count; ++next_) {
    if (open(next_)) return next_++;
  }
  return -1;
}

void ThumbnailMaker::Post(std::int32_t index) {
  Recipe recipe = take_(index);
  if (!recipe.make) {
    rows_.SetThumbnail(index, EmptyThumbnail());
    return;
  }
  posted_.insert(index);
  ++inFlight_;
  bytesInFlight_ += recipe.bytes;
  const std::uint64_t generation = rows_.Generation();
  worker_.Post(PictureWorker::Lane::kThumbnails,
               [this, generation, index, recipe = std::move(recipe)]() -> PictureWorker::Finish {
                 QImage thumbnail = recipe.make();
                 return [this, generation, index, thumbnail = std::move(thumbnail), bytes = recipe.bytes] {
                   Arrived(generation, index, thumbnail, bytes);
                 };
               });
}

void ThumbnailMaker::Arrived(std::uint64_t generation, std::int32_t index, const QImage& thumbnail,
                             std::size_t bytes) {
  --inFlight_;
  bytesInFlight_ -= bytes;
  if (generation == rows_.Generation()) {
    posted_.erase(index);
    rows_.SetThumbnail(index, thumbnail.isNull() ? EmptyThumbnail() : thumbnail);
  }
  Fill();
}

QImage MakeThumbnail(const DecodedTexture& decoded, PreviewPort& preview, qreal ratio) {
  if (!decoded.texture) return {};
  const TexturePicture picture = preview.Picture(*decoded.texture, 0);
  // Made in the display's device pixels, and marked so: it is drawn at the
  // grid's size wherever it is shown.
  QImage thumbnail = FitThumbnail(picture.image, static_cast<int>(ThumbnailMaker::kSide * ratio));
  thumbnail.setDevicePixelRatio(ratio);
  return thumbnail;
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
