#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace quillet::app {

class TexturePictureView;

// What the panel shows of one texture.
struct PanelContent {
  QString name;
  QString facts;    // one fact a line
  QImage picture;   // null when it cannot be shown
  QString failure;  // why there is no picture
  int levels = 1;   // the levels one can choose
  int level = 0;    // the level shown
};

// The panel beside the texture list: the selected texture decoded over a
// checkerboard, fit to the panel or 1:1, a choice of its mip level, and its
// facts. It only shows: the main window decodes and fills it.
class TexturePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TexturePanel(QWidget* parent = nullptr);

  void Show(const PanelContent& content);
  // No texture selected.
  void Clear();

  int Level() const;
  const TexturePictureView& Picture() const { return *picture_; }
  QString Facts() const;
  QString Failure() const;

 signals:
  // The user chose another level.
  void LevelChosen(int level);

 private:
  QLabel* name_;
  TexturePictureView* picture_;
  QLabel* failure_;
  QCheckBox* actualSize_;
  QComboBox* level_;
  QLabel* facts_;
};

}  // namespace quillet::app
