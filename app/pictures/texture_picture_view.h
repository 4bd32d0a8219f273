#pragma once

#include <QImage>
#include <QWidget>

namespace quillet::app {

// A texture's picture over a checkerboard, so that alpha shows. Fit to the
// widget (the default) or at one texel per device pixel. Texels are drawn
// sharp at any display scaling: a whole number of device pixels each when the
// picture is enlarged, smoothly filtered when it is made smaller.
class TexturePictureView : public QWidget {
  Q_OBJECT

 public:
  explicit TexturePictureView(QWidget* parent = nullptr);

  // `picture` in premultiplied ARGB32; a null image shows nothing.
  void SetPicture(const QImage& picture);
  void SetActualSize(bool actualSize);
  const QImage& Image() const { return picture_; }

  // The device pixels each texel takes as drawn now: above 1 a whole
  // number; below 1 when the picture is filtered down.
  double DevicePixelsPerTexel() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  bool actualSize_ = false;
};

}  // namespace quillet::app
