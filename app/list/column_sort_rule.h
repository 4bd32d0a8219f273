#pragma once

#include <Qt>

namespace quillet::app {

// The texture list's own sort settings and what a click on a column heading
// does to them: an unsorted list becomes sorted by that column, ascending; a
// click on the sort column flips the order; a click on another column sorts
// by it, ascending. The settings outlive the rows: the next file's rows
// appear in the same order.
class ColumnSortRule {
 public:
  void Click(int column);
  // The settings as a former run left them.
  void Restore(bool sorted, int column, Qt::SortOrder order) {
    sorted_ = sorted;
    column_ = column;
    order_ = order;
  }

  bool Sorted() const { return sorted_; }
  int Column() const { return column_; }
  Qt::SortOrder Order() const { return order_; }

 private:
  bool sorted_ = false;
  int column_ = 0;
  Qt::SortOrder order_ = Qt::AscendingOrder;
};

}  // namespace quillet::app
