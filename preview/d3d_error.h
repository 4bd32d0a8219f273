#pragma once

#include <stdexcept>
#include <string>

namespace quillet::preview {

// Why the preview device refused a call.
enum class D3DFailure {
  kNotInitialised,     // the object was used before it was made (InitDX, Init, Create)
  kNoDeviceType,       // the adapter has no device of the type asked for
  kNoDisplayFormat,    // the device cannot draw in the adapter's display format
  kInvalidSize,        // a width or height that is not positive
  kTooLarge,           // a side larger than the device takes
  kUnsupportedFormat,  // a format the device does not take for that use
  kTooManyLevels,      // more mipmap levels than the size has
  kOutOfMemory,        // the surface could not be allocated
  kNotDrawing,         // a sprite drew outside Begin and End
};

// A call of the preview device that failed; nothing it would have made exists.
class D3DError : public std::runtime_error {
 public:
  D3DError(D3DFailure failure, const std::string& what) : std::runtime_error(what), failure_(failure) {}
  D3DFailure Failure() const { return failure_; }

 private:
  D3DFailure failure_;
};

}  // namespace quillet::preview
