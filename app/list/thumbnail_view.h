#pragma once

#include <QListView>

namespace quillet::app {

// The textures as a grid of thumbnails with their names, a second view of the
// list's rows that shares its selection. Rows without a thumbnail yet show an
// empty square.
class ThumbnailView : public QListView {
  Q_OBJECT

 public:
  explicit ThumbnailView(QWidget* parent = nullptr);
};

}  // namespace quillet::app
