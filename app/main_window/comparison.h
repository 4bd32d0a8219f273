#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "commands/compare/pack_compare.h"
#include "commands/session/session.h"

namespace quillet::app {

// The open pack compared with another pack file, which is read once and
// only read: the open pack is the one worked on, the other the reference,
// so a texture only the open pack has is added and one only the other has
// is removed. Compared again whenever the open pack changes.
class Comparison {
 public:
  Comparison(std::filesystem::path otherPath, std::shared_ptr<const CTpkFile> other);

  // Throws CodecUnavailable when a block needs the codec library and it
  // cannot be reached.
  void CompareWith(const CTpkFile& open);

  const PackComparison& Result() const { return result_; }
  const CTpkFile& Other() const { return *other_; }
  // The other pack, for decoding beside the window: it never changes.
  std::shared_ptr<const CTpkFile> SharedOther() const { return other_; }
  const std::filesystem::path& OtherPath() const { return otherPath_; }
  // The other pack's file name, as the window shows it.
  QString OtherName() const;

  // How texture `index` of the open pack differs; null when it does not.
  const TextureDifference* OfTexture(std::int32_t index) const;
  // The textures only the other pack has, in its order.
  const std::vector<TextureDifference>& Removed() const { return removed_; }

  // Texture `index` of the other pack as decoding shows it.
  DecodedTexture DecodeOther(std::int32_t index) const;

  // The line above the list: "Compared with OTHER: 1 changed, 2 added".
  QString Summary() const;

 private:
  std::filesystem::path otherPath_;
  std::shared_ptr<const CTpkFile> other_;
  PackComparison result_;
  std::vector<const TextureDifference*> ofTexture_;  // into result_, by open index
  std::vector<TextureDifference> removed_;
};

// What a row's tooltip and the panel say of a difference: "Differs from
// OTHER: TexWidth, TexHeight; pixels differ (PSNR 31.20 dB)".
QString DifferenceText(const TextureDifference& difference, const QString& otherName);

}  // namespace quillet::app
