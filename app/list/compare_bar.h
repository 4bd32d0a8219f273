#pragma once

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;

namespace quillet::app {

// The line above the texture list while the open pack is compared with
// another: what differs, the box that keeps only the rows that differ, and
// the button that ends the comparison (the window's End Comparison item).
class CompareBar : public QWidget {
  Q_OBJECT

 public:
  CompareBar(QAction& endComparison, QWidget* parent = nullptr);

  void SetSummary(const QString& summary);
  QString Summary() const;
  QCheckBox& OnlyDifferences() { return *onlyDifferences_; }

 signals:
  void OnlyDifferencesToggled(bool only);

 private:
  QLabel* summary_;
  QCheckBox* onlyDifferences_;
};

}  // namespace quillet::app
