/*
 * Makes the root, then its device, then the preview window that shares it, turning a device
 * failure into a refusal text and a null port.
 */
#include "preview/preview_device.h"

#include "commands/texts/messages.h"
#include "preview/d3d_error.h"
#include "preview/preview_messages.h"

namespace quillet::preview {

std::shared_ptr<D3DRoot> InitPreviewDevice(QWidget& mainWindow, std::shared_ptr<const D3DAdapter> adapter) {
  std::shared_ptr<D3DRoot> root = D3DRoot::Create(std::move(adapter));
  root->InitDX(mainWindow, kDeviceHardware);
  return root;
}

std::unique_ptr<app::PreviewPort> MakePreviewPort(QWidget& owner, PreviewWindow::RefusalSink refuse) {
  std::shared_ptr<D3DRoot> root;
  // Only D3DError ends in a null port; std::bad_alloc, for one, goes on to the caller.
  try {
    root = InitPreviewDevice(owner);
  } catch (const D3DError&) {
    if (refuse) refuse(msg::kPreviewUnavailable);
    return nullptr;
  }
  return std::make_unique<PreviewWindow>(std::move(root), owner, std::move(refuse));
}

}  // namespace quillet::preview
