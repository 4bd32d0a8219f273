#include "app/external_edit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace quillet::app {
namespace {

// Long enough for an editor to finish writing and renaming, short enough to
// feel at once.
constexpr int kQuietMs = 300;

}  // namespace

ExternalEdit::ExternalEdit(std::uint64_t textureId, QString textureName,
                           std::unique_ptr<QTemporaryDir> folder, QString file, QObject* parent)
    : QObject(parent),
      textureId_(textureId),
      textureName_(std::move(textureName)),
      folder_(std::move(folder)),
      file_(std::move(file)) {
  const QFileInfo info(file_);
  lastModified_ = info.lastModified();
  lastSize_ = info.size();
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  connect(&quiet_, &QTimer::timeout, this, &ExternalEdit::Settled);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ExternalEdit::Touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ExternalEdit::Touched);
  watcher_.addPath(file_);
  watcher_.addPath(folder_->path());
}

ExternalEdit::~ExternalEdit() = default;

bool ExternalEdit::Open(const QString& program) {
  if (program.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file_));
  return QProcess::startDetached(program, {QDir::toNativeSeparators(file_)});
}

void ExternalEdit::Touched() { quiet_.start(); }

void ExternalEdit::Settled() {
  const QFileInfo info(file_);
  if (!info.exists()) return;  // between the removal and the rename
  // A file renamed over the watched one is a new file to the watcher.
  if (!watcher_.files().contains(file_)) watcher_.addPath(file_);
  if (info.lastModified() == lastModified_ && info.size() == lastSize_) return;
  lastModified_ = info.lastModified();
  lastSize_ = info.size();
  emit Saved(textureId_, file_);
}

}  // namespace quillet::app
