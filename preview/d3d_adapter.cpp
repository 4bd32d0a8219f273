/*
 * Answers format questions from the caps table and the shared format table, without asking a
 * graphics driver.
 */
#include "preview/d3d_adapter.h"

#include <algorithm>

namespace quillet::preview {

bool TableAdapter::HasDeviceType(std::int32_t deviceType) const {
  return std::ranges::find(caps_.deviceTypes, deviceType) != caps_.deviceTypes.end();
}

bool TableAdapter::CheckDeviceFormat(std::int32_t deviceType, D3DFormat displayFormat, std::int32_t usage,
                                     std::int32_t resourceType, D3DFormat format) const {
  if (!HasDeviceType(deviceType) || displayFormat != caps_.displayFormat) return false;
  const SurfaceFormatInfo* info = FindSurfaceFormat(format);
  if (info == nullptr) return false;
  // A depth format must pass twice: the format table marks it as depth, and this adapter's own
  // list holds it.
  if (usage == kUsageDepthStencil) {
    return resourceType == kResourceSurface && info->depth &&
           std::ranges::find(caps_.depthFormats, format) != caps_.depthFormats.end();
  }
  // Other usage values are not told apart: a texture needs the texture flag, any other resource
  // type the render target flag.
  return resourceType == kResourceTexture ? info->texture : info->renderTarget;
}

std::shared_ptr<const D3DAdapter> SoftwareAdapter() { return std::make_shared<TableAdapter>(AdapterCaps{}); }

}  // namespace quillet::preview
