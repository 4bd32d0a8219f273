#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace quillet::app {

class TexturePictureView;

// The other pack's version of a texture, shown beside the open pack's; each
// captioned with its pack's file name.
struct PanelComparison {
  QString caption;
  QString otherCaption;
  QImage otherPicture;
  QString otherFailure;
};

// What the panel shows of one texture.
struct PanelContent {
  QString name;
  QString facts;    // one fact a line
  QImage picture;   // null when it cannot be shown
  QString failure;  // why there is no picture
  int levels = 1;   // the levels one can choose
  int level = 0;    // the level shown
  std::optional<PanelComparison> compared;
};

// The panel beside the texture list: the selected texture decoded over a
// checkerboard, fit to the panel or 1:1, a choice of its mip level, and its
// facts; for a texture that differs from the compared pack, the two versions
// side by side. It only shows: the main window decodes and fills it.
class TexturePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TexturePanel(QWidget* parent = nullptr);

  void Show(const PanelContent& content);
  // The name of the texture whose picture is on its way; the rest stays as
  // it is until Show.
  void ShowName(const QString& name);
  // No texture selected.
  void Clear();

  int Level() const;
  const TexturePictureView& Picture() const { return *picture_; }
  QString Facts() const;
  QString Failure() const;
  // The other pack's side, shown while `compared` is given.
  bool ShowsComparison() const;
  const TexturePictureView& OtherPicture() const { return *otherPicture_; }
  QString Caption() const;
  QString OtherCaption() const;

 signals:
  // The user chose another level.
  void LevelChosen(int level);

 private:
  QLabel* name_;
  QGridLayout* pictures_;
  QLabel* caption_;
  QLabel* otherCaption_;
  TexturePictureView* picture_;
  TexturePictureView* otherPicture_;
  QLabel* failure_;
  QLabel* otherFailure_;
  QCheckBox* actualSize_;
  QComboBox* level_;
  QLabel* facts_;
};

}  // namespace quillet::app
