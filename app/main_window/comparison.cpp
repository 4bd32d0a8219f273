/*
 * Compares the open pack with a reference pack and words the result for the window. CompareWith
 * turns the one list from ComparePacks into a lookup by open index and a list of removed textures,
 * so it has to run before the other methods can tell of differences. In a difference, indexA
 * counts in the other pack and indexB in the open one.
 */
#include "app/main_window/comparison.h"

#include <QLocale>
#include <QStringList>

#include "app/texts/app_texts.h"
#include "app/texts/compare_texts.h"
#include "app/texts/qt_text.h"
#include "commands/compare/texture_snapshot.h"

namespace quillet::app {
namespace {

// The other pack's name, and the number of its texture `index` as the window
// shows it, from 1.
QString WithOther(TextTemplate text, const QString& otherName, std::int32_t index) {
  // Widened before the 1 is added, so that the largest 32-bit index cannot overflow.
  return Tr(text).arg(otherName, QString::number(static_cast<qint64>(index) + 1));
}

}  // namespace

Comparison::Comparison(std::filesystem::path otherPath, std::shared_ptr<const CTpkFile> other)
    : otherPath_(std::move(otherPath)), other_(std::move(other)) {}

// ComparePacks works into a local, so if it throws the previous comparison stands. The result is
// moved into result_ before the loop because ofTexture_ keeps pointers to its elements; pointers
// that OfTexture gave out earlier are no longer valid after this.
void Comparison::CompareWith(const CTpkFile& open) {
  PackComparison result = ComparePacks(*other_, open);
  std::vector<const TextureDifference*> ofTexture(static_cast<std::size_t>(open.TextureCount()), nullptr);
  std::vector<TextureDifference> removed;
  result_ = std::move(result);
  for (const TextureDifference& difference : result_.textures) {
    if (difference.kind == TextureDifference::Kind::kRemoved) {
      removed.push_back(difference);
    } else if (difference.indexB >= 0 && difference.indexB < open.TextureCount()) {
      ofTexture[static_cast<std::size_t>(difference.indexB)] = &difference;
    }
  }
  ofTexture_ = std::move(ofTexture);
  removed_ = std::move(removed);
}

QString Comparison::OtherName() const { return PathToQString(otherPath_.filename()); }

// Also null for an index outside the open pack as it was last compared, and for every index before
// the first comparison.
const TextureDifference* Comparison::OfTexture(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(ofTexture_.size())) return nullptr;
  return ofTexture_[static_cast<std::size_t>(index)];
}

DecodedTexture Comparison::DecodeOther(std::int32_t index) const {
  return TextureSnapshot::Shared(other_, index).Decode();
}

QString Comparison::Summary() const {
  // Indexed by the value of Kind: a fifth kind would need a wider array and its own entry in the
  // table below.
  int counts[4] = {};
  for (const TextureDifference& difference : result_.textures) ++counts[static_cast<int>(difference.kind)];
  using Kind = TextureDifference::Kind;
  QStringList parts;
  for (const auto& [kind, text] : {std::pair{Kind::kChanged, text::kCountChanged},
                                   {Kind::kAdded, text::kCountAdded},
                                   {Kind::kRemoved, text::kCountRemoved},
                                   {Kind::kMoved, text::kCountMoved}}) {
    const int count = counts[static_cast<int>(kind)];
    if (count > 0) parts << Tr(text, count);
  }
  if (!result_.packFields.empty()) {
    QStringList fields;
    for (const std::string& field : result_.packFields) fields << ToQString(field);
    parts << Tr(text::kPackFieldsDiffer).arg(Joined(fields, text::kListJoin));
  }
  // Reached only when neither textures nor pack fields differ.
  if (parts.isEmpty()) parts << Tr(text::kNoDifferences);
  return Tr(text::kComparedWith).arg(OtherName(), Joined(parts, text::kListJoin));
}

QString DifferenceText(const TextureDifference& difference, const QString& otherName) {
  switch (difference.kind) {
    case TextureDifference::Kind::kAdded:
      return Tr(text::kDifferenceAdded).arg(otherName);
    case TextureDifference::Kind::kRemoved:
      return WithOther(text::kDifferenceRemoved, otherName, difference.indexA);
    case TextureDifference::Kind::kMoved:
      return WithOther(text::kDifferenceMoved, otherName, difference.indexA);
    case TextureDifference::Kind::kChanged:
      break;
  }
  QStringList parts;
  if (!difference.fields.empty()) {
    QStringList fields;
    for (const std::string& field : difference.fields) fields << ToQString(field);
    parts << Joined(fields, text::kListJoin);
  }
  if (difference.pixelsDiffer) {
    // psnr is tested for presence, not for its value; 31.2 is written with two decimals, as 31.20
    // where the locale uses a point.
    parts << (difference.psnr ? Tr(text::kPixelsDifferPsnr).arg(QLocale().toString(*difference.psnr, 'f', 2))
                              : Tr(text::kPixelsDiffer));
  }
  // A changed texture can have moved too; indexA 4 is shown as number 5 of the other pack.
  if (difference.moved) parts << WithOther(text::kMovedFrom, otherName, difference.indexA);
  return Tr(text::kDifferenceChanged).arg(otherName, Joined(parts, text::kPartsJoin));
}

}  // namespace quillet::app
