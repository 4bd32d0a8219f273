#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "commands/texts/text_template.h"

class QWidget;

namespace quillet {
class CTpkTexture;
}

namespace quillet::app {

// One level of a texture as a picture, for the panel beside the list and the
// thumbnails.
struct TexturePicture {
  QImage image;    // Format_ARGB32_Premultiplied; null when it cannot be shown
  int levels = 0;  // the levels the texture holds
  Text failure;    // why there is no image
};

// Where the main window hands a texture to be shown. The edition with the
// preview gives the main window one; without a port, "&Preview" stays
// disabled and the command does nothing.
//
// The port owns its windows; the main window owns the port and destroys it
// before itself. Show must not block: the preview draws from timer ticks
// that return to the event loop, never from a loop of its own inside one, as
// the main window's long commands let pending timers run while they work.
class PreviewPort {
 public:
  virtual ~PreviewPort() = default;

  // Shows `texture`, whose pixel data and palette are decoded, beside the
  // main window without blocking; replaces what was shown before.
  virtual void Show(const CTpkTexture& texture) = 0;

  // Level `level` of `texture`, whose pixel data and palette are decoded, as
  // the preview would draw it, without showing anything. A port that cannot
  // make pictures gives none. Called on the picture worker's thread (the
  // main window's own thread may call it too, at the same time): it reads
  // only `texture` and what never changes while the port lives, and touches
  // no widget. The main window lets the worker finish before the port goes.
  virtual TexturePicture Picture(const CTpkTexture& texture, int level) {
    (void)texture;
    (void)level;
    return {};
  }
};

// Makes the port of a program, owned by the main window `owner`, at start-up.
using PreviewFactory = std::function<std::unique_ptr<PreviewPort>(QWidget& owner)>;

}  // namespace quillet::app
