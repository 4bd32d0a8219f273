#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace quillet::app {

// The main window's status bar: the text of the present command across its
// width, then two permanent parts at its right end, how many textures the
// list shows and the facts of the open pack, and, while long work runs, a
// progress bar. Both are painted while the work runs, so the
// window keeps showing them although the work blocks its event loop.
class StatusPanel : public QObject {
  Q_OBJECT

 public:
  explicit StatusPanel(QStatusBar& bar);

  void SetText(const QString& text);
  QString Text() const;

  // The open pack's facts ("Textures: 12   Platform: PC (NFSU)"), shown
  // whatever commands show beside them.
  void SetFacts(const QString& facts);
  QString Facts() const;
  // "N of M textures" while the list is filtered; empty hides it.
  void SetCount(const QString& count);
  QString Count() const;

  // `done` of `total` steps; a total of 0 hides the progress bar.
  void SetProgress(std::int64_t done, std::int64_t total);
  bool ProgressVisible() const;

 signals:
  // Every text as it is set, for whoever follows the work.
  void TextSet(const QString& text);

 private:
  // Lets the window paint, at most every few tens of milliseconds, unless
  // `now`; user input waits until the work has ended.
  void KeepPainting(bool now);

  QLabel* label_;
  QLabel* count_;
  QLabel* facts_;
  QProgressBar* progress_;
  QElapsedTimer sincePaint_;
};

}  // namespace quillet::app
