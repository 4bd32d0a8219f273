#include "app/texture_list_model.h"

#include "app/app_texts.h"
#include "app/qt_text.h"

namespace quillet::app {
namespace {

bool RightAligned(int column) {
  return column == TextureListModel::kWidth || column == TextureListModel::kHeight;
}

QVariant Alignment(int column) {
  return QVariant::fromValue((RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

}  // namespace

void TextureListModel::SetRows(const std::vector<TextureListRow>& rows) {
  beginResetModel();
  rows_.clear();
  rows_.reserve(rows.size());
  for (const TextureListRow& row : rows) {
    rows_.push_back(Row{ToQString(row.key),
                        {ToQString(row.number), ToQString(row.name), ToQString(row.hash),
                         ToQString(row.width), ToQString(row.height), ToQString(row.format)}});
  }
  endResetModel();
}

int TextureListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextureListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TextureListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return row.cells[static_cast<std::size_t>(index.column())];
    case Qt::TextAlignmentRole:
      return Alignment(index.column());
    case kKeyRole:
      return row.key;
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

std::optional<std::int32_t> TextureIndexOfKey(const QString& key) {
  if (key.size() < 2 || key.front() != QLatin1Char('H')) return std::nullopt;
  bool ok = false;
  const qlonglong index = key.mid(1).toLongLong(&ok, 16);
  if (!ok || index < 0 || index > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(index);
}

}  // namespace quillet::app
