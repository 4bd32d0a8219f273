#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace quillet::app {

// The texture list as the views show it: sorted as the column rule says and
// keeping only the rows whose name or hash contains the filter text, in any
// case. An empty filter keeps every row.
class TextureFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit TextureFilterModel(QObject* parent = nullptr);

  void SetFilterText(const QString& text);
  const QString& FilterText() const { return filter_; }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  QString filter_;
};

}  // namespace quillet::app
