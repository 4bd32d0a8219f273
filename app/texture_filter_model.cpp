#include "app/texture_filter_model.h"

#include "app/texture_list_model.h"

namespace quillet::app {

TextureFilterModel::TextureFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortCaseSensitivity(Qt::CaseInsensitive);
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
  for (const int column : {TextureListModel::kName, TextureListModel::kHash}) {
    if (rows.index(sourceRow, column, sourceParent).data().toString().contains(filter_, Qt::CaseInsensitive))
      return true;
  }
  return false;
}

}  // namespace quillet::app
