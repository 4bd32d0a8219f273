/*
 * Decides which rows of the texture list are shown and in what order. Both setters store their
 * condition and have the rows filtered again, and a row must pass both conditions. Filtering and
 * sorting read the source model's difference role, so marks set there take effect here.
 */
#include "app/list/texture_filter_model.h"

#include "app/list/texture_list_model.h"

namespace quillet::app {
namespace {

RowDifference DifferenceOf(const QModelIndex& row) {
  return static_cast<RowDifference>(row.data(TextureListModel::kDifferenceRole).toInt());
}

}  // namespace

TextureFilterModel::TextureFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setSortLocaleAware(false);
  // Rows are filtered and sorted again when the source reports changed data, as after new
  // difference marks.
  setDynamicSortFilter(true);
}

void TextureFilterModel::SetFilterText(const QString& text) {
  if (text == filter_) return;
  filter_ = text;
  invalidateRowsFilter();
}

void TextureFilterModel::SetOnlyDifferences(bool only) {
  if (only == onlyDifferences_) return;
  onlyDifferences_ = only;
  invalidateRowsFilter();
}

bool TextureFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel& rows = *sourceModel();
  if (onlyDifferences_ && DifferenceOf(rows.index(sourceRow, 0, sourceParent)) == RowDifference::kSame) {
    return false;
  }
  if (filter_.isEmpty()) return true;
  const auto contains = [&](int column, const QString& text) {
    return rows.index(sourceRow, column, sourceParent).data().toString().contains(text, Qt::CaseInsensitive);
  };
  // A hash may be typed as the command line writes it, with "0x".
  const bool hexPrefix = filter_.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive);
  // With "0x1A" the name must contain "0x1A" but the hash only "1A". A lone "0x" leaves an empty
  // text for the hash, which every row contains.
  return contains(TextureListModel::kName, filter_) ||
         contains(TextureListModel::kHash, hexPrefix ? filter_.mid(2) : filter_);
}

// A descending sort asks with the rows the other way round: either way the
// removed rows come last.
bool TextureFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const bool leftRemoved = DifferenceOf(left) == RowDifference::kRemoved;
  const bool rightRemoved = DifferenceOf(right) == RowDifference::kRemoved;
  // Descending, whether x precedes y is asked as lessThan(y, x). If y is the removed row,
  // `leftRemoved` is true and x goes first, as it does ascending through `rightRemoved`.
  if (leftRemoved != rightRemoved) return sortOrder() == Qt::AscendingOrder ? rightRemoved : leftRemoved;
  return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace quillet::app
