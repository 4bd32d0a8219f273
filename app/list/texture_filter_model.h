#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace quillet::app {

// The texture list as the views show it: sorted as the column rule says and
// keeping only the rows whose name or hash contains the filter text, in any
// case, and, while asked, only the rows that differ from the compared pack.
// An empty filter keeps every row. The rows of removed textures stay at the
// end, however the list is sorted.
class TextureFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit TextureFilterModel(QObject* parent = nullptr);

  void SetFilterText(const QString& text);
  const QString& FilterText() const { return filter_; }
  void SetOnlyDifferences(bool only);
  bool OnlyDifferences() const { return onlyDifferences_; }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  QString filter_;
  bool onlyDifferences_ = false;
};

}  // namespace quillet::app
