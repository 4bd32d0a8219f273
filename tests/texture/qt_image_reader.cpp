// Decodes one image file with Qt's own readers and prints its size and its
// pixels, for check_interop.py:
//
//   qt_image_reader FILE
//
// Output: "WIDTH HEIGHT" on the first line, then the pixels row by row, top
// row first, as red, green, blue, alpha bytes in hexadecimal on one line.
// Exit status 1 when Qt cannot read the file.

#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qt_image_reader FILE\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "qt_image_reader: cannot read %s\n", argv[1]);
    return 1;
  }
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  std::printf("%d %d\n", rgba.width(), rgba.height());
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* row = rgba.constScanLine(y);
    for (int i = 0; i < rgba.width() * 4; ++i) std::printf("%02x", row[i]);
  }
  std::printf("\n");
  return 0;
}
