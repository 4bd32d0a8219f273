/*
 * Sorts and filters the texture list by comparing cell texts without regard to case; a new filter
 * text only has the rows filtered again.
 */
#include "app/texture_filter_model.h"

#include "app/texture_list_model.h"

namespace quillet::app {

TextureFilterModel::TextureFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortCaseSensitivity(Qt::CaseInsensitive);
  // Plain character order puts a space before the digits, so the padded number "  2" sorts before
  // " 10".
  setSortLocaleAware(false);
  setDynamicSortFilter(true);
}

void TextureFilterModel::SetFilterText(const QString& text) {
  if (text == filter_) return;
  filter_ = text;
  invalidateRowsFilter();
}

bool TextureFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (filter_.isEmpty()) return true;
  const QAbstractItemModel& rows = *sourceModel();
  const auto contains = [&](int column, const QString& text) {
    return rows.index(sourceRow, column, sourceParent).data().toString().contains(text, Qt::CaseInsensitive);
  };
  // A hash may be typed as the command line writes it, with "0x".
  const bool hexPrefix = filter_.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive);
  // The name is searched for the text as typed, "0x" included; "0x" alone leaves an empty hash
  // text, which matches every row.
  return contains(TextureListModel::kName, filter_) ||
         contains(TextureListModel::kHash, hexPrefix ? filter_.mid(2) : filter_);
}

}  // namespace quillet::app
