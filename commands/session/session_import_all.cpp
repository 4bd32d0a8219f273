#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "commands/session/ordered_work.h"
#include "commands/session/session.h"
#include "commands/session/session_step.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/decoded_copy.h"
#include "commands/textures/image_import.h"
#include "commands/textures/texture_lookup.h"
#include "common/ascii_case.h"
#include "common/file_io.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtensions[] = {".png", ".tga", ".bmp", ".jpg", ".jpeg", ".dds"};

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool IsImportable(const fs::path& file) {
  const std::string extension = LowerAscii(Utf8(file.extension()));
  return std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions);
}

// The files of the folder that may hold textures, ordered by name.
std::vector<fs::path> ImportableFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && IsImportable(it->path())) files.push_back(it->path());
  }
  if (error) throw FileError(FileFailure::kMakeFolder, folder);
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().u8string() < b.filename().u8string();
  });
  return files;
}

// The texture a file name stands for: "NAME (HASH).ext" by its hash, else
// "NAME.ext" by the name, else "HASH.ext" (8 hexadecimal digits) by the hash.
TextureLookup MatchFileName(const CTpkFile& pack, const std::string& stem) {
  const auto open = stem.rfind(" (");
  if (open != std::string::npos && stem.size() > open + 3 && stem.back() == ')') {
    const std::string digits = stem.substr(open + 2, stem.size() - open - 3);
    if (const auto hash = ParseHexDigits(digits)) return FindTextureByHash(pack, *hash, digits);
  }
  TextureLookup byName = FindTextureByName(pack, stem);
  if (byName.index || byName.ambiguous) return byName;
  if (stem.size() == 8) {
    if (const auto hash = ParseHexDigits(stem)) return FindTextureByHash(pack, *hash, stem);
  }
  return byName;
}

// Each file's conversion is a thousandth part of the progress over all files.
constexpr std::int64_t kStepsPerFile = 1000;

// How often the calling thread shows the progress of the file it waits for,
// and asks whether the user wants to stop.
constexpr std::chrono::milliseconds kWaitInterval{30};

void Add(ImportAllReport& report, const std::string& file, ImportAllEntry::Result result, const Text& text) {
  report.entries.push_back({file, result, msg::ImportAllLine(file, text)});
  switch (result) {
    case ImportAllEntry::Result::kImported:
      ++report.imported;
      break;
    case ImportAllEntry::Result::kUnchanged:
      ++report.unchanged;
      break;
    case ImportAllEntry::Result::kSkipped:
      ++report.skipped;
      break;
    case ImportAllEntry::Result::kRefused:
      ++report.refused;
      break;
  }
}

// One file's import into a copy of its texture, apart from the pack: whether
// its picture is what the texture shows already, else the texture's new pixel
// data and palette, which the calling thread takes into the pack. Made on a
// worker (Run), whose conversion stops once `stop` is set, and a file begun
// only after that is left to the calling thread (`ran` stays false), which
// makes it there (RunHere).
class FileImport : public OrderedWork::Item {
 public:
  FileImport(const CTpkFile& pack, fs::path path, CTpkTexture texture, const ImportOptions& options,
             const std::atomic<bool>& stop)
      : pack_(pack), path_(std::move(path)), texture_(std::move(texture)), options_(options), stop_(stop) {}

  void Run() override {
    if (stop_) return;
    ran = true;
    Import({{},
            [this](std::int64_t done, std::int64_t total) {
              if (total <= 0) return true;
              converting = true;
              done_ = done;
              total_ = total;
              return !stop_;
            }},
           true);
  }

  // The same import on the calling thread, `progress` showing its conversion
  // and asking the user whether to go on.
  void RunHere(const ImportProgress& progress) { Import(progress, true); }

  // The import made again on the calling thread from `decoded`, the texture
  // whose block this thread decoded where the worker could not: without a
  // look at what the block showed, which nothing showed.
  void RunHereFrom(CTpkTexture decoded, const ImportProgress& progress) {
    texture_ = std::move(decoded);
    undecodable = false;
    Import(progress, false);
  }

  // The share of the conversion done, in steps of kStepsPerFile.
  std::int64_t StepsDone() const {
    const std::int64_t total = total_;
    return total > 0 ? done_ * kStepsPerFile / total : 0;
  }

  bool ran = false;
  bool undecodable = false;  // held by a block that cannot be decoded: not imported
  bool unchanged = false;
  bool converting = false;  // its conversion began: it asked whether to go on
  ImportResult result;
  CTpkTexture made;  // the values of the texture, with the pixels of a successful import
  std::exception_ptr failure;

 private:
  void Import(const ImportProgress& progress, bool compare) {
    try {
      // What the texture shows, as Session::Decode makes it: a picture of
      // exactly that is not converted again (a DXT texture would lose a
      // little each time).
      const bool heldByBlock = pack_.HeldByBlock(texture_);
      std::optional<CTpkTexture> decoded;
      if (heldByBlock && !texture_.FmtFormatUnknown) {
        decoded = DecodedCopy(pack_, texture_);
        // The calling thread decodes it again, and refuses the file where
        // that fails too.
        if (!decoded) return void(undecodable = true);
      }
      const CTpkTexture* shown = !compare || texture_.FmtFormatUnknown ? nullptr
                                 : decoded                             ? &*decoded
                                                                       : &texture_;
      made = texture_.WithPixels({}, {});
      result = ImportUnlessShown(path_, made, shown, options_, progress, unchanged);
    } catch (...) {
      failure = std::current_exception();
    }
  }

  const CTpkFile& pack_;
  fs::path path_;
  CTpkTexture texture_;
  ImportOptions options_;
  const std::atomic<bool>& stop_;
  std::atomic<std::int64_t> done_{0};
  std::atomic<std::int64_t> total_{0};
};

// A file of the folder as the calling thread hands it over: its name, the
// texture it names, and the worker's import of it.
struct PlannedFile {
  std::string name;
  TextureLookup match;
  FileImport* import = nullptr;  // owned by the work, then by the calling thread
};

// Where files of the folder have another size than their textures, the
// question Import All asks before it begins; an empty report where none has.
// A file whose size cannot be read counts as none: its import says why.
ImportAllReport SizeQuestion(const CTpkFile& pack, const std::vector<fs::path>& files) {
  ImportAllReport report;
  std::int64_t differing = 0;
  std::string file;
  Text fileSize;
  std::string texture;
  Text textureSize;
  for (const fs::path& path : files) {
    const TextureLookup match = MatchFileName(pack, Utf8(path.stem()));
    if (!match.index) continue;
    const CTpkTexture& named = pack.GetTexture(*match.index);
    const std::optional<TextureSize> size = PeekPictureSize(path);
    if (!size || *size == TextureSize{named.TexWidth, named.TexHeight}) continue;
    if (differing++ == 0) {
      file = Utf8(path.filename());
      fileSize = msg::SizeText(size->width, size->height);
      texture = named.TexName;
      textureSize = msg::SizeText(named.TexWidth, named.TexHeight);
    }
    report.offersNewSize = report.offersNewSize || MayTakeSize(named.FmtFormat, *size);
  }
  if (differing > 0)
    report.question = msg::ImportAllSizeQuestion(differing, file, fileSize, texture, textureSize);
  return report;
}

// The work stops, for the workers too, however the loop ends.
struct StopOnExit {
  std::atomic<bool>& stop;
  ~StopOnExit() { stop = true; }
};

}  // namespace

// Import All on the calling thread and workers: the workers read, compare and
// convert up to two files per thread ahead, each into a copy of its texture;
// the calling thread takes their work back in the order of the files and
// into the pack, so that the lines, messages, undo step and pack come out as
// they would one file after the other. A file that no worker began before the
// user asked to stop is imported on the calling thread the same way.
class Session::ImportAllRun {
 public:
  ImportAllRun(Session& session, const std::vector<fs::path>& files, const ImportOptions& options)
      : session_(session), files_(files), options_(options) {}

  ImportAllReport Run();

 private:
  ImportProgress ProgressHere(std::int64_t i);
  CTpkTexture* TextureToChange(std::int64_t i, std::int32_t index, bool& heldByBlock);
  void TakeFileImport(std::int64_t i, std::int32_t index, FileImport& import);
  void FinishImport(std::int64_t i, std::int32_t index, bool heldByBlock, const ImportResult& result,
                    bool cancelled, const Text& note = {});
  void PlanAhead(OrderedWork& work, std::deque<PlannedFile>& planned);
  void ShowFileStarts(std::int64_t i);
  std::int64_t Count() const { return static_cast<std::int64_t>(files_.size()); }

  Session& session_;
  const std::vector<fs::path>& files_;
  const ImportOptions& options_;
  ImportAllReport report_;
  std::atomic<bool> stop_{false};
  std::int64_t planned_ = 0;      // the files handed over so far
  std::int64_t matchesLeft_ = 0;  // the files named for a texture not yet handed over
  unsigned threads_ = 1;
  std::multiset<std::int32_t> busy_;  // the textures of files handed over and not yet taken back
};

void Session::ImportAllRun::ShowFileStarts(std::int64_t i) {
  session_.reporter_.SetStatus(msg::ImportingFile(i + 1, Count()));
  session_.reporter_.SetProgress(i * kStepsPerFile, Count() * kStepsPerFile);
}

// A conversion on this thread shows its progress as file `i`'s share and
// asks the user as it goes whether to go on.
ImportProgress Session::ImportAllRun::ProgressHere(std::int64_t i) {
  Reporter& reporter = session_.reporter_;
  const std::int64_t count = Count();
  return {{}, [&reporter, i, count](std::int64_t done, std::int64_t total) {
            if (total <= 0) return true;
            reporter.SetProgress(i * kStepsPerFile + done * kStepsPerFile / total, count * kStepsPerFile);
            return !reporter.CancelRequested();
          }};
}

// The texture that file `i` is about to change, its undo snapshot taken and
// its block decoded where one holds it; null (and the file refused) when the
// block cannot be decoded.
CTpkTexture* Session::ImportAllRun::TextureToChange(std::int64_t i, std::int32_t index, bool& heldByBlock) {
  CTpkTexture& texture = session_.currentFile_->GetTexture(index);
  session_.WillChange(index);
  heldByBlock = session_.currentFile_->HeldByBlock(texture);
  if (heldByBlock && !session_.EnsureDecompressed(texture)) {
    Add(report_, Utf8(files_[i].filename()), ImportAllEntry::Result::kRefused,
        msg::RefusedLine(msg::kDecompressFailed));
    return nullptr;
  }
  return &texture;
}

// The import of file `i`, made on a worker or here, taken into the pack.
void Session::ImportAllRun::TakeFileImport(std::int64_t i, std::int32_t index, FileImport& import) {
  if (import.failure) std::rethrow_exception(import.failure);
  const std::string name = Utf8(files_[i].filename());
  if (import.unchanged) {
    Add(report_, name, ImportAllEntry::Result::kUnchanged, msg::kUnchangedLine);
    return;
  }
  bool heldByBlock = false;
  CTpkTexture* const changing = TextureToChange(i, index, heldByBlock);
  if (changing == nullptr) return;
  CTpkTexture& texture = *changing;
  Reporter& reporter = session_.reporter_;
  // The block the worker could not decode was decoded here after all.
  if (import.undecodable) {
    import.RunHereFrom(texture, ProgressHere(i));
    if (import.failure) std::rethrow_exception(import.failure);
  }
  bool cancelled = false;
  if (import.converting) {
    // A worker's conversion: its progress shown as this thread's would have
    // shown it, and the user asked whether to go on.
    reporter.SetProgress(i * kStepsPerFile + import.StepsDone(), Count() * kStepsPerFile);
    cancelled = stop_ || reporter.CancelRequested();
  } else {
    cancelled = import.result.outcome == Outcome::kCancelled && reporter.CancelRequested();
  }
  ImportResult result = import.result;
  Text note;
  if (!cancelled && result.Done()) {
    // The texture takes what the import set: its pixel data (stored as the
    // import's copy stored them), where it made one its palette, and where
    // it took the picture's size its new values and place.
    if (ImportResult taken = session_.TakeImport(texture, import.made, note); !taken.Done()) {
      result = std::move(taken);
    }
  }
  FinishImport(i, index, heldByBlock, result, cancelled, note);
}

void Session::ImportAllRun::FinishImport(std::int64_t i, std::int32_t index, bool heldByBlock,
                                         const ImportResult& result, bool cancelled, const Text& note) {
  const std::string name = Utf8(files_[i].filename());
  CTpkTexture& texture = session_.currentFile_->GetTexture(index);
  if (result.outcome == Outcome::kDone && !cancelled) {
    // A warning of the import (a P8 texture made opaque), and what a texture
    // that took its picture's size is now, go with its line.
    const Text told = result.message.empty() ? note
                      : note.empty()         ? result.message
                                             : msg::TwoSentences(result.message, note);
    Add(report_, name, ImportAllEntry::Result::kImported,
        told.empty() ? Text(msg::kImportedLine) : msg::ImportedWith(told));
  } else {
    if (heldByBlock) texture.RemoveDecompData();
    // The file the user stopped is one of those not tried, not a refusal.
    if (cancelled) {
      report_.cancelled = true;
      report_.notTried = Count() - i;
    } else {
      Add(report_, name, ImportAllEntry::Result::kRefused, msg::RefusedLine(result.message));
    }
  }
  CommandResult changes;
  session_.HasChanged(index, changes);
  report_.changed.insert(report_.changed.end(), changes.changed.begin(), changes.changed.end());
}

// Hands files over to the workers while fewer than two per thread are
// pending. A file whose texture an earlier file still pending goes into waits
// until that one is taken back: it is compared with what that import made.
void Session::ImportAllRun::PlanAhead(OrderedWork& work, std::deque<PlannedFile>& planned) {
  const std::size_t depth = 2 * static_cast<std::size_t>(threads_);
  while (planned_ < Count() && work.Pending() < depth) {
    const fs::path& file = files_[planned_];
    PlannedFile next{Utf8(file.filename()), MatchFileName(*session_.currentFile_, Utf8(file.stem())),
                     nullptr};
    if (next.match.index) {
      const std::int32_t index = *next.match.index;
      if (busy_.contains(index)) return;
      // The files left share the machine's cores: one thread each while
      // there are enough of them to go round.
      const unsigned cores = WorkerThreads(std::numeric_limits<std::size_t>::max());
      ImportOptions options = options_;
      options.threads =
          std::max(1u, cores / static_cast<unsigned>(std::min<std::int64_t>(threads_, matchesLeft_)));
      --matchesLeft_;
      auto import = std::make_unique<FileImport>(*session_.currentFile_, file,
                                                 session_.currentFile_->GetTexture(index), options, stop_);
      next.import = import.get();
      work.Push(std::move(import));
      busy_.insert(index);
    }
    planned.push_back(std::move(next));
    ++planned_;
  }
}

ImportAllReport Session::ImportAllRun::Run() {
  for (const fs::path& file : files_) {
    if (MatchFileName(*session_.currentFile_, Utf8(file.stem())).index) ++matchesLeft_;
  }
  threads_ = WorkerThreads(static_cast<std::size_t>(matchesLeft_));
  // The workers are made after the matching, so that they are destroyed (and
  // waited for) before anything they read.
  OrderedWork work(threads_);
  const StopOnExit stopOnExit{stop_};
  std::deque<PlannedFile> planned;
  for (std::int64_t i = 0; i < Count() && !report_.cancelled; ++i) {
    PlanAhead(work, planned);
    PlannedFile file = std::move(planned.front());
    planned.pop_front();
    ShowFileStarts(i);
    if (!file.match.index) {
      if (file.match.ambiguous) {
        Add(report_, file.name, ImportAllEntry::Result::kRefused, msg::RefusedLine(file.match.refusal));
      } else {
        Add(report_, file.name, ImportAllEntry::Result::kSkipped, msg::kSkippedNoTexture);
      }
      continue;
    }
    const std::unique_ptr<OrderedWork::Item> taken = work.TakeOldest(kWaitInterval, [&] {
      session_.reporter_.SetProgress(i * kStepsPerFile + file.import->StepsDone(), Count() * kStepsPerFile);
      if (session_.reporter_.CancelRequested()) stop_ = true;
    });
    busy_.erase(busy_.find(*file.match.index));
    // A file the workers left once the user asked to stop is imported here,
    // where its conversion asks the user as it goes.
    if (!file.import->ran) file.import->RunHere(ProgressHere(i));
    TakeFileImport(i, *file.match.index, *file.import);
  }
  return report_;
}

ImportAllReport Session::ImportAll(const fs::path& folder, const ImportOptions& options) {
  ImportAllReport report;
  if (!currentFile_) return report;
  const std::vector<fs::path> files = ImportableFiles(folder);
  ImportOptions run = options;
  if (run.resize == ResizeChoice::kAsk) {
    report = SizeQuestion(*currentFile_, files);
    if (!report.question.empty()) return report;
    run.resize = ResizeChoice::kRefuse;
  }
  const StepScope step(*this, msg::kStepImportAll);
  report = ImportAllRun(*this, files, run).Run();
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  return report;
}

}  // namespace quillet
