#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "preview/d3d_formats.h"

namespace quillet::preview {

// The display adapter as the device sees it: its display mode, the device
// types it has and which formats those devices take. The root asks it while
// it makes the device; tests bring adapters of their own.
class D3DAdapter {
 public:
  virtual ~D3DAdapter() = default;

  // The pixel format of the adapter's display mode.
  virtual D3DFormat DisplayFormat() const = 0;
  virtual bool HasDeviceType(std::int32_t deviceType) const = 0;
  // Whether a device of `deviceType` on a display in `displayFormat` takes
  // `format` for `usage` on a resource of `resourceType`.
  virtual bool CheckDeviceFormat(std::int32_t deviceType, D3DFormat displayFormat, std::int32_t usage,
                                 std::int32_t resourceType, D3DFormat format) const = 0;
  // The largest width and height of a surface or texture.
  virtual int MaxSurfaceSide() const = 0;
};

// What an adapter offers, as a table.
struct AdapterCaps {
  D3DFormat displayFormat = kFormatX8R8G8B8;
  std::vector<std::int32_t> deviceTypes = {kDeviceHardware, kDeviceReference};
  std::vector<D3DFormat> depthFormats = {kDepthCandidates.begin(), kDepthCandidates.end()};
  int maxSurfaceSide = 4096;
};

// An adapter that answers from its table: a depth format is taken when the
// table lists it, any other format when the device can hold it for that use.
class TableAdapter : public D3DAdapter {
 public:
  explicit TableAdapter(AdapterCaps caps) : caps_(std::move(caps)) {}

  D3DFormat DisplayFormat() const override { return caps_.displayFormat; }
  bool HasDeviceType(std::int32_t deviceType) const override;
  bool CheckDeviceFormat(std::int32_t deviceType, D3DFormat displayFormat, std::int32_t usage,
                         std::int32_t resourceType, D3DFormat format) const override;
  int MaxSurfaceSide() const override { return caps_.maxSurfaceSide; }

 private:
  AdapterCaps caps_;
};

// The adapter of the software device on which the preview draws: a display
// in X8R8G8B8 and every depth format.
std::shared_ptr<const D3DAdapter> SoftwareAdapter();

}  // namespace quillet::preview
