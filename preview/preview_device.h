#pragma once

#include <QWidget>
#include <memory>

#include "app/pictures/preview_port.h"
#include "preview/d3d_adapter.h"
#include "preview/d3d_root.h"
#include "preview/preview_window.h"

namespace quillet::preview {

// The program's preview device, made at start-up for the main window on the
// hardware device type. Throws D3DError when it cannot be made.
std::shared_ptr<D3DRoot> InitPreviewDevice(QWidget& mainWindow,
                                           std::shared_ptr<const D3DAdapter> adapter = SoftwareAdapter());

// The main window's preview: the preview window of `owner` on the device of
// InitPreviewDevice. Null, after saying why through `refuse`, when the device
// cannot be made; the program then runs without the preview.
std::unique_ptr<app::PreviewPort> MakePreviewPort(QWidget& owner, PreviewWindow::RefusalSink refuse);

}  // namespace quillet::preview
