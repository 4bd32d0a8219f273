#include "app/main_window/external_edit.h"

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
// How long the file may be gone, between an editor's removal of it and the
// new file it renames into its place, before it counts as deleted.
constexpr int kMissingMs = 1500;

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
  missing_.setSingleShot(true);
  missing_.setInterval(kMissingMs);
  connect(&missing_, &QTimer::timeout, this, [this] {
    if (!QFileInfo::exists(file_)) emit FileLost(textureId_);
  });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ExternalEdit::Touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ExternalEdit::Touched);
  watcher_.addPath(file_);
  watcher_.addPath(folder_->path());
}

ExternalEdit::~ExternalEdit() = default;

bool ExternalEdit::Open(const QString& program) {
  program_ = program;
  if (program.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file_));
  // Owned by nobody, so that no edit's end or window's close stops it: it
  // goes when the program ends.
  auto* process = new QProcess;
  process->setProgram(program);
  process->setArguments({QDir::toNativeSeparators(file_)});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  connect(process, &QProcess::finished, process, &QObject::deleteLater);
  connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::CrashExit || exitCode != 0)
      emit ProgramFailed(textureId_, exitCode, status == QProcess::CrashExit);
  });
  return true;
}

void ExternalEdit::Touched() { quiet_.start(); }

void ExternalEdit::Settled() {
  const QFileInfo info(file_);
  if (!info.exists()) {  // between the removal and the rename, or deleted
    missing_.start();
    return;
  }
  missing_.stop();
  // A file renamed over the watched one is a new file to the watcher.
  if (!watcher_.files().contains(file_)) watcher_.addPath(file_);
  if (info.lastModified() == lastModified_ && info.size() == lastSize_) return;
  lastModified_ = info.lastModified();
  lastSize_ = info.size();
  emit Saved(textureId_, file_);
}

}  // namespace quillet::app
