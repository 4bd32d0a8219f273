/*
 * Lays out the comparison line: a stretching summary, then the check box and the button, all
 * children of the bar, so Qt deletes them with it. Toggles of the check box leave as the bar's own
 * signal and the button triggers the caller's action, so the bar keeps no state of the comparison
 * beyond its widgets.
 */
#include "app/list/compare_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/texts/compare_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {

CompareBar::CompareBar(QAction& endComparison, QWidget* parent)
    : QWidget(parent),
      summary_(new QLabel(this)),
      onlyDifferences_(new QCheckBox(Tr(text::kShowOnlyDifferences), this)) {
  setObjectName("compareBar");
  summary_->setObjectName("lblCompareSummary");
  // Characters such as "<" in a summary are shown as they are, not read as markup.
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);  // a long summary takes a second line
  onlyDifferences_->setObjectName("chkOnlyDifferences");
  auto* end = new QToolButton(this);
  end->setObjectName("cmdEndComparison");
  end->setDefaultAction(&endComparison);
  connect(onlyDifferences_, &QCheckBox::toggled, this, &CompareBar::OnlyDifferencesToggled);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 0, 0);
  layout->addWidget(summary_, 1);
  layout->addWidget(onlyDifferences_);
  layout->addWidget(end);
}

void CompareBar::SetSummary(const QString& summary) {
  summary_->setText(summary);
  summary_->setToolTip(summary);
}

QString CompareBar::Summary() const { return summary_->text(); }

}  // namespace quillet::app
