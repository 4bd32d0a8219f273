#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace quillet::app {

// One texture being edited in another program: its PNG in a private
// temporary folder, watched, and reported each time the program has saved
// it. Editors that save by writing a new file and renaming it over the old
// one are followed through the folder; the file is watched again after it.
// A program named by the user is watched too: when it ends with an error,
// or the file stays gone, the edit reports that it has ended.
class ExternalEdit : public QObject {
  Q_OBJECT

 public:
  // `folder` holds `file`, written before; it goes with the edit.
  ExternalEdit(std::uint64_t textureId, QString textureName, std::unique_ptr<QTemporaryDir> folder,
               QString file, QObject* parent = nullptr);
  ~ExternalEdit() override;

  // Opens the file with `program`, or with the system's program for PNG
  // files when it is empty; false when it could not be started. The program
  // is never stopped by Quillet: it runs on when the edit ends or the window
  // closes.
  bool Open(const QString& program);

  std::uint64_t TextureId() const { return textureId_; }
  const QString& TextureName() const { return textureName_; }
  const QString& File() const { return file_; }
  // The program it was last opened with; empty for the system's.
  const QString& Program() const { return program_; }

 signals:
  // The program saved the file, and has been quiet for a moment since.
  void Saved(std::uint64_t textureId, const QString& file);
  // The program ended with an error: its exit code, or it crashed.
  void ProgramFailed(std::uint64_t textureId, int exitCode, bool crashed);
  // The file was deleted and did not come back.
  void FileLost(std::uint64_t textureId);

 private:
  void Touched();
  void Settled();

  std::uint64_t textureId_;
  QString textureName_;
  std::unique_ptr<QTemporaryDir> folder_;
  QString file_;
  QString program_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
  QTimer missing_;  // from a check that found the file gone
  QDateTime lastModified_;
  qint64 lastSize_ = -1;
};

}  // namespace quillet::app
