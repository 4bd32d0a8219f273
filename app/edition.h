#pragma once

namespace quillet::app {

// What tells the two programs apart, given by each program's main: quillet is
// the edition with the preview, quillet_lite the one without. The About
// window's version text ends in ".DX" in the edition with the preview.
struct Edition {
  bool withPreview = false;
};

}  // namespace quillet::app
