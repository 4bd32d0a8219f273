/*
 * Holds the texture list as ready-made cell texts and serves them to the views by role. SetRows
 * replaces everything and fixes the width of the number column; the other setters change one row,
 * ignore an index out of range and announce the change with dataChanged. An edited name is not
 * stored here but sent out as NameEdited, so a new name reaches the cells only through SetRow or
 * SetRows.
 */
#include "app/texture_list_model.h"

#include <QFont>

#include "app/app_texts.h"
#include "app/qt_text.h"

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

// The width of the number column: 3 for up to 999 textures, 4 from 1000 on.
int DigitsOf(std::size_t count) {
  return std::max(kMinNumberDigits, static_cast<int>(QString::number(count).size()));
}

}  // namespace

QString NumberText(std::int32_t index, int digits) {
  // Numbers shown count from 1, and widening before the addition keeps the largest index from
  // overflowing. Padding to one width lets the numbers sort correctly as text.
  return QString::number(static_cast<qint64>(index) + 1).rightJustified(digits, QLatin1Char(' '));
}

TextureListModel::Row TextureListModel::MakeRow(std::int32_t index, const TextureListRow& row) const {
  // The number is made here rather than taken from the row: the row's text
  // keeps only three characters.
  return Row{ToQString(row.key),
             {NumberText(index, numberDigits_), ToQString(row.name), ToQString(row.hash),
              ToQString(row.width), ToQString(row.height), ToQString(row.format)},
             false,
             {}};
}

void TextureListModel::SetRows(const std::vector<TextureListRow>& rows) {
  beginResetModel();
  // Must come before the loop, since MakeRow pads with this width; SetRow later reuses it, so a
  // single replaced row still lines up with the rest.
  numberDigits_ = DigitsOf(rows.size());
  rows_.clear();
  rows_.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows_.push_back(MakeRow(static_cast<std::int32_t>(i), rows[i]));
  endResetModel();
}

void TextureListModel::SetRow(std::int32_t index, const TextureListRow& row) {
  if (index < 0 || index >= rowCount()) return;
  Row& target = rows_[static_cast<std::size_t>(index)];
  // Only the cells are taken from the new row: the key depends on the index alone, and the changed
  // mark is SetChanged's to set. The thumbnail is dropped because it may show the old pixels;
  // HasThumbnail is then false until a new one is set.
  target.cells = MakeRow(index, row).cells;
  target.thumbnail = {};
  RowChanged(index);
}

void TextureListModel::SetChanged(std::int32_t index, bool changed) {
  if (index < 0 || index >= rowCount()) return;
  rows_[static_cast<std::size_t>(index)].changed = changed;
  RowChanged(index);
}

void TextureListModel::SetThumbnail(std::int32_t index, const QImage& thumbnail) {
  if (index < 0 || index >= rowCount()) return;
  rows_[static_cast<std::size_t>(index)].thumbnail = thumbnail;
  // Only the name cell and this one role are announced, so views need not read the whole row again
  // for each thumbnail that arrives.
  emit dataChanged(this->index(index, kName), this->index(index, kName), {kThumbnailRole});
}

bool TextureListModel::HasThumbnail(std::int32_t index) const {
  return index >= 0 && index < rowCount() && !rows_[static_cast<std::size_t>(index)].thumbnail.isNull();
}

void TextureListModel::RowChanged(std::int32_t index) {
  emit dataChanged(this->index(index, 0), this->index(index, kColumnCount - 1));
}

int TextureListModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextureListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

Qt::ItemFlags TextureListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == kName) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TextureListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || index.column() != kName || index.row() >= static_cast<int>(rows_.size())) {
    return false;
  }
  const QString name = value.toString();
  // Compared with the trimmed cell, which is what the editor was given under EditRole, so closing
  // the editor without a change emits nothing.
  if (name != rows_[static_cast<std::size_t>(index.row())].cells[kName].trimmed())
    emit NameEdited(index.row(), name);
  // False even after NameEdited, because the cell itself has not changed here.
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
      // An empty value leaves the view its own font; only changed rows turn bold.
      if (!row.changed) return {};
      {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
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
  if (role == Qt::DisplayRole) return ToQString(text::kColumnHeadings[static_cast<std::size_t>(section)]);
  if (role == Qt::TextAlignmentRole) return Alignment(section);
  return {};
}

// "H1F" gives 31. "H" alone, digits that are not hexadecimal, a negative number and anything above
// INT32_MAX, such as "HFFFFFFFF", give nullopt.
std::optional<std::int32_t> TextureIndexOfKey(const QString& key) {
  if (key.size() < 2 || key.front() != QLatin1Char('H')) return std::nullopt;
  bool ok = false;
  const qlonglong index = key.mid(1).toLongLong(&ok, 16);
  if (!ok || index < 0 || index > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(index);
}

}  // namespace quillet::app
