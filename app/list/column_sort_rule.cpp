/*
 * Keeps the sort column and order that a heading click leads to; it calls no view or model.
 */
#include "app/list/column_sort_rule.h"

namespace quillet::app {

void ColumnSortRule::Click(int column) {
  // `column_` starts at 0, so without `sorted_` a first click on column 0 would flip to
  // descending.
  if (sorted_ && column == column_) {
    order_ = order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    return;
  }
  sorted_ = true;
  column_ = column;
  order_ = Qt::AscendingOrder;
}

}  // namespace quillet::app
