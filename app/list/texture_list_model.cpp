/*
 * Holds the texts and marks of the texture list and answers the views' requests from them. SetRows
 * fills the table and fixes in `textureRows_` how many rows are the pack's own. SetDifferences
 * then marks those and keeps the removed textures behind them, so a row below `textureRows_` is
 * also a texture index. Edits, changed marks and SetRow stop at that bound, while thumbnails may
 * go to removed rows too. A name edit is only announced by signal; the new text comes in through
 * SetRow or SetRows.
 */
#include "app/list/texture_list_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "app/list/difference_marks.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {
namespace {

constexpr int kMinNumberDigits = 3;

bool RightAligned(int column) {
  return column == TextureListModel::kNumber || column == TextureListModel::kWidth ||
         column == TextureListModel::kHeight;
}

QVariant Alignment(int column) {
  return QVariant::fromValue((RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// 412 textures need 3 digits and 1000 need 4; 7 still get the minimum of 3.
int DigitsOf(std::size_t count) {
  return std::max(kMinNumberDigits, static_cast<int>(QString::number(count).size()));
}

}  // namespace

QString NumberText(std::int32_t index, int digits) {
  // Index 6 with 3 digits gives "7" after two blanks. The sum is made in 64 bits, since adding 1
  // to the largest 32-bit index would overflow.
  return QString::number(static_cast<qint64>(index) + 1).rightJustified(digits, QLatin1Char(' '));
}

TextureListModel::Row TextureListModel::MakeRow(std::int32_t index, const TextureListRow& row) const {
  // The number is made here rather than taken from the row: the row's text
  // keeps only three characters.
  return Row{ToQString(row.key),
             {NumberText(index, numberDigits_), ToQString(row.name), ToQString(row.hash),
              ToQString(row.width), ToQString(row.height), FormatNameText(row.format)},
             false,
             {},
             {}};
}

void TextureListModel::SetRows(const std::vector<TextureListRow>& rows) {
  beginResetModel();
  ++generation_;
  // Must be set before the rows are made, as MakeRow pads their numbers to this width.
  numberDigits_ = DigitsOf(rows.size());
  rows_.clear();
  rows_.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows_.push_back(MakeRow(static_cast<std::int32_t>(i), rows[i]));
  textureRows_ = static_cast<int>(rows_.size());
  endResetModel();
}

// Rows of removed textures are replaced where they are, and only those
// beyond the new count go or come, so that a selection among them stays.
void TextureListModel::SetDifferences(const std::vector<DifferenceMark>& marks,
                                      const std::vector<RemovedRow>& removed) {
  ++generation_;
  // For example, with 412 textures and 5 removed rows, a call with 3 wants 415 rows: rows 415 and
  // 416 go, and 412 to 414 are replaced. A later call with 8 wants 420: 412 to 414 are replaced
  // again and 415 to 419 inserted.
  const int wanted = textureRows_ + static_cast<int>(removed.size());
  if (rowCount() > wanted) {
    beginRemoveRows({}, wanted, rowCount() - 1);
    rows_.resize(static_cast<std::size_t>(wanted));
    endRemoveRows();
  }
  for (int i = 0; i < textureRows_; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Rows beyond the end of `marks` are reset, which is how ClearDifferences, passing none, wipes
    // the old marks.
    rows_[at].difference = at < marks.size() ? marks[at] : DifferenceMark{};
  }
  const auto removedRow = [this](const RemovedRow& other) {
    Row row = MakeRow(other.otherIndex, other.row);
    // Replaces the "own texture" key from MakeRow, so that the two packs' indices cannot be
    // confused: index 26 of the other pack becomes "R1A".
    row.key = QStringLiteral("R%1").arg(other.otherIndex, 0, 16).toUpper();
    row.cells[kNumber].clear();  // the numbers are the open pack's
    row.difference = {RowDifference::kRemoved, other.text};
    return row;
  };
  const int kept = rowCount();
  for (int i = textureRows_; i < kept; ++i) {
    Row row = removedRow(removed[static_cast<std::size_t>(i - textureRows_)]);
    Row& old = rows_[static_cast<std::size_t>(i)];
    // The same key means the same index in the other pack, so the thumbnail is carried over; for
    // any other key it would show the wrong texture.
    if (row.key == old.key) row.thumbnail = std::move(old.thumbnail);
    old = std::move(row);
  }
  // Sent before the insertion below, so it covers just the rows the views already know. An empty
  // table has no cell to name.
  if (kept > 0) emit dataChanged(index(0, 0), index(kept - 1, kColumnCount - 1));
  if (wanted > kept) {
    beginInsertRows({}, kept, wanted - 1);
    for (int i = kept; i < wanted; ++i)
      rows_.push_back(removedRow(removed[static_cast<std::size_t>(i - textureRows_)]));
    endInsertRows();
  }
}

void TextureListModel::SetRow(std::int32_t index, const TextureListRow& row) {
  if (index < 0 || index >= textureRows_) return;
  ++generation_;
  Row& target = rows_[static_cast<std::size_t>(index)];
  // Only the texts are taken over: the key, the changed mark and the difference stay as they were.
  target.cells = MakeRow(index, row).cells;
  // Made from the texture's former picture, so it has to be made again.
  target.thumbnail = {};
  RowChanged(index);
}

void TextureListModel::SetChanged(std::int32_t index, bool changed) {
  if (index < 0 || index >= textureRows_) return;
  rows_[static_cast<std::size_t>(index)].changed = changed;
  RowChanged(index);
}

void TextureListModel::SetThumbnail(std::int32_t index, const QImage& thumbnail) {
  // The bound is the whole row count, because here the index is a row and removed textures have
  // thumbnails too.
  if (index < 0 || index >= rowCount()) return;
  rows_[static_cast<std::size_t>(index)].thumbnail = thumbnail;
  // Names one cell and one role, so that a thumbnail arriving does not announce the whole row as
  // changed.
  emit dataChanged(this->index(index, kName), this->index(index, kName), {kThumbnailRole});
}

bool TextureListModel::HasThumbnail(std::int32_t index) const {
  return index >= 0 && index < rowCount() && !rows_[static_cast<std::size_t>(index)].thumbnail.isNull();
}

void TextureListModel::RowChanged(std::int32_t index) {
  emit dataChanged(this->index(index, 0), this->index(index, kColumnCount - 1));
}

int TextureListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextureListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

Qt::ItemFlags TextureListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Removed rows belong to the other pack and cannot be renamed.
  if (index.column() == kName && index.row() < textureRows_) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TextureListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || index.column() != kName || index.row() >= textureRows_) {
    return false;
  }
  const QString name = value.toString();
  // The editor was given the trimmed text, so the comparison trims too; otherwise closing it
  // without a change could count as a rename.
  if (name != rows_[static_cast<std::size_t>(index.row())].cells[kName].trimmed())
    emit NameEdited(index.row(), name);
  // False even after the signal, because the model itself has stored nothing.
  return false;
}

QVariant TextureListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return row.cells[static_cast<std::size_t>(index.column())];
    case Qt::EditRole:
      return row.cells[static_cast<std::size_t>(index.column())].trimmed();
    case Qt::TextAlignmentRole:
      return Alignment(index.column());
    case Qt::FontRole:
      if (!row.changed) return {};
      {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
    case Qt::ForegroundRole:
      if (row.difference.kind != RowDifference::kRemoved) return {};
      return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    case Qt::BackgroundRole: {
      const QColor tint = DifferenceTint(row.difference.kind);
      // An invalid colour becomes an empty variant, which leaves the view's normal background in
      // place.
      return tint.isValid() ? QVariant(tint) : QVariant();
    }
    case Qt::DecorationRole:
      // In the first column, which the thumbnail grid does not show.
      if (index.column() != kNumber || row.difference.kind == RowDifference::kSame) return {};
      {
        // Each icon is drawn once and kept, as DifferenceIcon paints a new one per call. The
        // enum's value is the slot, so a new kind needs a larger `icons_`.
        QIcon& icon = icons_[static_cast<std::size_t>(row.difference.kind)];
        if (icon.isNull()) icon = DifferenceIcon(row.difference.kind);
        return icon;
      }
    case Qt::ToolTipRole:
      return row.difference.text.isEmpty() ? QVariant() : QVariant(row.difference.text);
    case kDifferenceRole:
      return static_cast<int>(row.difference.kind);
    case kKeyRole:
      return row.key;
    case kChangedRole:
      return row.changed;
    case kThumbnailRole:
      return row.thumbnail;
    default:
      return {};
  }
}

QVariant TextureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return Tr(text::kColumnHeadings[static_cast<std::size_t>(section)]);
  if (role == Qt::TextAlignmentRole) return Alignment(section);
  return {};
}

std::optional<std::int32_t> TextureIndexOfKey(const QString& key) {
  if (key.size() < 2 || key.front() != QLatin1Char('H')) return std::nullopt;
  bool ok = false;
  // "H1A" gives 26. Reading into 64 bits lets "H80000000", one above the 32-bit maximum, be read
  // and then refused instead of wrapping; a minus sign is refused as well.
  const qlonglong index = key.mid(1).toLongLong(&ok, 16);
  if (!ok || index < 0 || index > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(index);
}

std::optional<std::int32_t> RemovedIndexOfKey(const QString& key) {
  if (key.size() < 2 || key.front() != QLatin1Char('R')) return std::nullopt;
  // Swaps the letter to share the parsing and its limits: "R1A" is read as "H1A" and gives 26.
  return TextureIndexOfKey(QLatin1Char('H') + key.mid(1));
}

}  // namespace quillet::app
