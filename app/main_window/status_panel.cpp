#include "app/main_window/status_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>
#include <limits>

namespace quillet::app {
namespace {

constexpr qint64 kPaintIntervalMs = 40;
constexpr int kProgressWidth = 120;

}  // namespace

StatusPanel::StatusPanel(QStatusBar& bar)
    : QObject(&bar),
      label_(new QLabel(&bar)),
      count_(new QLabel(&bar)),
      facts_(new QLabel(&bar)),
      progress_(new QProgressBar(&bar)) {
  label_->setObjectName("sbarText");
  label_->setTextFormat(Qt::PlainText);
  count_->setObjectName("sbarCount");
  count_->setTextFormat(Qt::PlainText);
  count_->hide();
  facts_->setObjectName("sbarFacts");
  facts_->setTextFormat(Qt::PlainText);
  progress_->setObjectName("sbarProgress");
  progress_->setMaximumWidth(kProgressWidth);
  progress_->setTextVisible(false);
  progress_->hide();
  bar.addWidget(label_, 1);
  bar.addPermanentWidget(count_);
  bar.addPermanentWidget(facts_);
  bar.addPermanentWidget(progress_);
}

void StatusPanel::SetText(const QString& text) {
  // The first text of a piece of work is shown at once: the work that
  // follows may take a while before the next chance to paint.
  const bool startsWork = label_->text().isEmpty() && !text.isEmpty();
  label_->setText(text);
  emit TextSet(text);
  KeepPainting(startsWork);
}

QString StatusPanel::Text() const { return label_->text(); }

void StatusPanel::SetFacts(const QString& facts) { facts_->setText(facts); }

QString StatusPanel::Facts() const { return facts_->text(); }

void StatusPanel::SetCount(const QString& count) {
  count_->setText(count);
  count_->setVisible(!count.isEmpty());
}

QString StatusPanel::Count() const { return count_->text(); }

void StatusPanel::SetProgress(std::int64_t done, std::int64_t total) {
  if (total <= 0) {
    progress_->hide();
    progress_->reset();
    return;
  }
  // QProgressBar counts in int; a larger total is scaled down.
  const std::int64_t scale = std::max<std::int64_t>(1, total / std::numeric_limits<int>::max() + 1);
  progress_->setRange(0, static_cast<int>(total / scale));
  progress_->setValue(static_cast<int>(std::clamp<std::int64_t>(done, 0, total) / scale));
  const bool shown = progress_->isVisible();
  progress_->show();
  KeepPainting(!shown);
}

bool StatusPanel::ProgressVisible() const { return !progress_->isHidden(); }

void StatusPanel::KeepPainting(bool now) {
  if (!now && sincePaint_.isValid() && sincePaint_.elapsed() < kPaintIntervalMs) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sincePaint_.start();
}

}  // namespace quillet::app
