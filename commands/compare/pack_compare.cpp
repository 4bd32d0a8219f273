/*
 * Compares two texture packs and lists what was removed, added, moved or changed. ComparePacks
 * first pairs textures by hash, and that one match list then drives everything else: its gaps give
 * the removed and added textures, and its longest increasing run tells which pairs kept their
 * order. Each pair is then compared by its fields and by decoded copies, so the packs themselves
 * stay untouched. Pairs without any difference leave no entry.
 */
#include "commands/compare/pack_compare.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "commands/textures/decoded_copy.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

// Each texture of `b` with the texture of `a` of the same hash, the n-th of
// a hash with the n-th; -1 where `a` has none.
std::vector<std::int32_t> MatchByHash(const CTpkFile& a, const CTpkFile& b) {
  std::map<std::int32_t, std::vector<std::int32_t>> ofHash;
  // Filled from the last index down so that back() yields the lowest one left. A hash at indexes 2
  // and 5 is stored as {5, 2}: the first texture of `b` with it gets 2, the next gets 5.
  for (std::int32_t i = a.TextureCount() - 1; i >= 0; --i) ofHash[a.GetTexture(i).Hash].push_back(i);
  std::vector<std::int32_t> match(static_cast<std::size_t>(b.TextureCount()), -1);
  for (std::int32_t j = 0; j < b.TextureCount(); ++j) {
    auto found = ofHash.find(b.GetTexture(j).Hash);
    // An emptied list means `b` has more textures of this hash than `a`; the surplus keeps -1 and
    // is reported as added.
    if (found == ofHash.end() || found->second.empty()) continue;
    match[static_cast<std::size_t>(j)] = found->second.back();
    found->second.pop_back();
  }
  return match;
}

// The matched textures of `b` that keep their order from `a`: the longest
// run of increasing indexes of `a` (patience sorting); the others moved.
std::vector<bool> KeptOrder(const std::vector<std::int32_t>& match) {
  std::vector<std::int32_t> tails;  // positions in `match` ending each run length
  std::vector<std::int32_t> before(match.size(), -1);
  for (std::size_t j = 0; j < match.size(); ++j) {
    if (match[j] < 0) continue;
    // Finds the first run length whose ending value is not below this one; the position then
    // becomes that length's smaller ending. Values in `match` never repeat, since each index of
    // `a` is handed out once. For {2, 0, 1}, tails goes {0}, {1}, {1, 2}, so positions 1 and 2 are
    // kept and position 0 moved.
    const auto at = std::lower_bound(tails.begin(), tails.end(), match[j],
                                     [&match](std::int32_t position, std::int32_t value) {
                                       return match[static_cast<std::size_t>(position)] < value;
                                     });
    if (at != tails.begin()) before[j] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(static_cast<std::int32_t>(j));
    } else {
      *at = static_cast<std::int32_t>(j);
    }
  }
  std::vector<bool> kept(match.size(), false);
  // `tails` itself need not be a valid run, because later positions overwrite earlier entries. The
  // run is recovered by following `before` back from the last tail until -1.
  for (std::int32_t j = tails.empty() ? -1 : tails.back(); j >= 0; j = before[static_cast<std::size_t>(j)]) {
    kept[static_cast<std::size_t>(j)] = true;
  }
  return kept;
}

// Where a texture's data lie (its offsets, its block's place) is the file's
// layout, which any save may change, not the texture's: it is not compared.
std::vector<std::string> FieldsThatDiffer(const CTpkTexture& x, const CTpkTexture& y) {
  // Hash is left out because pairs are matched by it and so always agree.
  std::vector<std::string> fields;
  const auto check = [&fields](const char* name, auto first, auto second) {
    if (first != second) fields.emplace_back(name);
  };
  check("TexName", x.TexName, y.TexName);
  check("TexWidth", x.TexWidth, y.TexWidth);
  check("TexHeight", x.TexHeight, y.TexHeight);
  check("FmtFormat", x.FmtFormat, y.FmtFormat);
  check("FmtAlphaChannel", x.FmtAlphaChannel, y.FmtAlphaChannel);
  check("TexLength", x.TexLength, y.TexLength);
  check("TexPaletteLength", x.TexPaletteLength, y.TexPaletteLength);
  check("TexPitchOrLinearSize", x.TexPitchOrLinearSize, y.TexPitchOrLinearSize);
  check("TexNull1", x.TexNull1, y.TexNull1);
  check("TexNull2", x.TexNull2, y.TexNull2);
  check("TexNull3", x.TexNull3, y.TexNull3);
  check("TexNull4", x.TexNull4, y.TexNull4);
  check("TexF1", x.TexF1, y.TexF1);
  check("TexF2", x.TexF2, y.TexF2);
  check("TexF3", x.TexF3, y.TexF3);
  check("TexF4", x.TexF4, y.TexF4);
  check("TexF5", x.TexF5, y.TexF5);
  check("TexF6", x.TexF6, y.TexF6);
  check("TexF7", x.TexF7, y.TexF7);
  check("TexF8", x.TexF8, y.TexF8);
  check("TexF9", x.TexF9, y.TexF9);
  check("FmtNull1", x.FmtNull1, y.FmtNull1);
  check("FmtNull2", x.FmtNull2, y.FmtNull2);
  check("FmtNull3", x.FmtNull3, y.FmtNull3);
  check("FmtNull4", x.FmtNull4, y.FmtNull4);
  check("FmtD1", x.FmtD1, y.FmtD1);
  check("FmtD2", x.FmtD2, y.FmtD2);
  check("FmtFormatXBOX", x.FmtFormatXBOX, y.FmtFormatXBOX);
  return fields;
}

// The texture with its pixels, decoded beside it where its block holds them.
std::optional<CTpkTexture> Pixels(const CTpkFile& pack, const CTpkTexture& texture) {
  // This branch always returns a copy, so an empty result can come only from DecodedCopy.
  if (!pack.HeldByBlock(texture)) {
    CTpkTexture copy = texture.WithPixels({}, texture.GetPalette());
    copy.CopyDataFrom(texture);
    return copy;
  }
  return DecodedCopy(pack, texture);
}

// Peak signal-to-noise ratio in decibels, higher meaning closer. Both images are walked by the
// first one's size, so equal width and height must mean equal byte counts.
std::optional<double> TopLevelPsnr(const CTpkTexture& x, const CTpkTexture& y) {
  const std::optional<RgbaImage> first = TextureToImage(x);
  const std::optional<RgbaImage> second = TextureToImage(y);
  if (!first || !second || first->width != second->width || first->height != second->height ||
      first->rgba.empty()) {
    return std::nullopt;
  }
  double squares = 0;
  for (std::size_t i = 0; i < first->rgba.size(); ++i) {
    const double d = static_cast<double>(first->rgba[i]) - static_cast<double>(second->rgba[i]);
    squares += d * d;
  }
  // Identical images would divide by zero below. This can happen although the pair differs, for
  // instance when the difference does not show in the compared images.
  if (squares == 0) return std::nullopt;
  const double mse = squares / static_cast<double>(first->rgba.size());
  // If every channel value is off by one, the mean square is 1 and the result about 48.1 dB.
  return 10.0 * std::log10(255.0 * 255.0 / mse);
}

TextureDifference DifferenceOf(TextureDifference::Kind kind, const CTpkTexture& texture, std::int32_t indexA,
                               std::int32_t indexB) {
  TextureDifference difference;
  difference.kind = kind;
  difference.name = texture.TexName;
  difference.hash = static_cast<std::uint32_t>(texture.Hash);
  difference.indexA = indexA;
  difference.indexB = indexB;
  return difference;
}

}  // namespace

PackComparison ComparePacks(const CTpkFile& a, const CTpkFile& b) {
  PackComparison comparison;
  const auto packField = [&comparison](const char* name, const auto& x, const auto& y) {
    if (x != y) comparison.packFields.emplace_back(name);
  };
  packField("Platform", a.FileInfo.Platform, b.FileInfo.Platform);
  packField("Identifier", a.FileInfo.Identifier, b.FileInfo.Identifier);
  packField("FilePath", a.FileInfo.FilePath, b.FileInfo.FilePath);
  packField("Hash", a.FileInfo.Hash, b.FileInfo.Hash);

  const std::vector<std::int32_t> match = MatchByHash(a, b);
  std::vector<bool> matchedInA(static_cast<std::size_t>(a.TextureCount()), false);
  for (const std::int32_t i : match) {
    if (i >= 0) matchedInA[static_cast<std::size_t>(i)] = true;
  }
  for (std::int32_t i = 0; i < a.TextureCount(); ++i) {
    if (matchedInA[static_cast<std::size_t>(i)]) continue;
    const CTpkTexture& texture = a.GetTexture(i);
    comparison.textures.push_back(DifferenceOf(TextureDifference::Kind::kRemoved, texture, i, -1));
  }
  const std::vector<bool> kept = KeptOrder(match);
  for (std::int32_t j = 0; j < b.TextureCount(); ++j) {
    const CTpkTexture& second = b.GetTexture(j);
    // An unmatched texture carries -1 over from `match` as its indexA, which the next test relies
    // on. kAdded is provisional for matched pairs and is replaced before they are stored.
    TextureDifference difference =
        DifferenceOf(TextureDifference::Kind::kAdded, second, match[static_cast<std::size_t>(j)], j);
    if (difference.indexA < 0) {
      comparison.textures.push_back(difference);
      continue;
    }
    const CTpkTexture& first = a.GetTexture(difference.indexA);
    // Unmatched textures are also false in `kept`, but they have already left the loop as added.
    difference.moved = !kept[static_cast<std::size_t>(j)];
    difference.fields = FieldsThatDiffer(first, second);
    const std::optional<CTpkTexture> x = Pixels(a, first);
    const std::optional<CTpkTexture> y = Pixels(b, second);
    if (!x) comparison.undecodableA.push_back(difference.indexA);
    if (!y) comparison.undecodableB.push_back(j);
    if (x && y) {
      // Working on decoded data lets two different blocks that decode to the same data count as
      // equal.
      difference.pixelsDiffer = !x->HoldsSameData(*y) || x->GetPalette() != y->GetPalette();
      if (difference.pixelsDiffer) difference.psnr = TopLevelPsnr(*x, *y);
    } else {
      // One failed decode is enough to land here: the stored blocks are compared instead, and no
      // PSNR is given.
      difference.pixelsDiffer = first.GetCmpData() != second.GetCmpData();
    }
    if (difference.fields.empty() && !difference.pixelsDiffer && !difference.moved) continue;
    // Past the check above, a pair with equal fields and pixels must have moved. One that both
    // changed and moved becomes kChanged and keeps its `moved` flag.
    difference.kind = difference.fields.empty() && !difference.pixelsDiffer
                          ? TextureDifference::Kind::kMoved
                          : TextureDifference::Kind::kChanged;
    comparison.textures.push_back(difference);
  }
  return comparison;
}

}  // namespace quillet
