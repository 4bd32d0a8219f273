#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "app/pictures/preview_port.h"
#include "commands/session/session.h"

namespace quillet::app {

class PictureWorker;
class TextureListModel;

// Makes the thumbnails of the listed textures on the picture worker's
// thread, a few at a time, while the window goes on answering: each is
// taken from its texture on the window's thread (a snapshot that nothing
// changes afterwards), decoded and scaled there, and comes back through the
// event loop. A thumbnail made from the rows as they were before they last
// changed (another pack, an edit, Revert, Undo) is dropped, and the row's
// thumbnail is made again from what it holds now.
class ThumbnailMaker : public QObject {
  Q_OBJECT

 public:
  // What the thumbnail of a texture is made from: a function that the
  // worker runs, giving the thumbnail (a null image when there can be none:
  // the row then shows none and is not tried again), and the bytes it holds.
  struct Recipe {
    std::function<QImage()> make;
    std::size_t bytes = 0;
  };
  // The recipe of the thumbnail at a row's index, taken on the window's
  // thread; one without `make` when there can be none.
  using TakeRecipe = std::function<Recipe(std::int32_t index)>;

  ThumbnailMaker(TextureListModel& rows, PictureWorker& worker, TakeRecipe take, QObject* parent = nullptr);

  // From the first row without a thumbnail to the last.
  void Start();
  // These rows (texture indexes) next, before the others: the ones in view.
  void MakeFirst(std::vector<std::int32_t> rows);
  // No more are begun; those being made still arrive.
  void Stop();
  // Between Start and Stop, while a thumbnail is still to be made or on its
  // way.
  bool Running() const { return wanted_ && (!exhausted_ || inFlight_ > 0); }
  // Between Start and Stop, also once every thumbnail is made.
  bool Wanted() const { return wanted_; }

  // The side of a thumbnail, in window pixels.
  static constexpr int kSide = 64;

 private:
  // Posts thumbnails until enough are on their way.
  void Fill();
  std::int32_t NextRow();
  void Post(std::int32_t index);
  void Arrived(std::uint64_t generation, std::int32_t index, const QImage& thumbnail, std::size_t bytes);
  void RowsChanged();

  TextureListModel& rows_;
  PictureWorker& worker_;
  TakeRecipe take_;
  QTimer refill_;
  std::int32_t next_ = 0;
  std::vector<std::int32_t> first_;
  // The rows of the model's present generation on their way.
  std::unordered_set<std::int32_t> posted_;
  std::uint64_t postedGeneration_ = 0;
  // Posted and not yet arrived, of any generation.
  int inFlight_ = 0;
  std::size_t bytesInFlight_ = 0;
  bool wanted_ = false;
  bool exhausted_ = true;
};

// A texture as decoding shows it, made into a thumbnail by `preview` for a
// display of `ratio` device pixels per window pixel, and marked with that
// ratio; null when there is no picture. Safe on the worker's thread.
QImage MakeThumbnail(const DecodedTexture& decoded, PreviewPort& preview, qreal ratio);

// `picture` made to fit a square of `side` device pixels: texels enlarged by
// a whole number, or filtered down smoothly.
QImage FitThumbnail(const QImage& picture, int side);

}  // namespace quillet::app
