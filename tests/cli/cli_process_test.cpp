// quillet-cli as a process that others can stop: a save killed at any moment,
// and a program started without its codec library.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "english_text.h"
#include "pack/codec_glue.h"
#include "pack_builder.h"
#include "temp_folder.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts `program` with `args`, its output thrown away or kept in `errFile`.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const fs::path& errFile = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string err = errFile.empty() ? "/dev/null" : errFile.string();
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A pack of about 48 MiB as another tool might have written it, so that
// saving it changes its bytes.
test_support::PackLayout BigSourcePack() {
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.canonical = false;
  layout.trailingBytes = 3;
  for (int i = 0; i < 12; ++i) {
    layout.textures.push_back(test_support::MakeTexture("BIG_" + std::to_string(i),
                                                        0x1000u + static_cast<unsigned>(i),
                                                        test_support::PixelFormat::kA8R8G8B8, 1024, 1024));
  }
  return layout;
}

TEST(CliSave, KilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  test_support::TempFolder folder;
  const fs::path pack = folder / "pack.bin";
  const ByteArray before = test_support::PackBytes(BigSourcePack());
  WriteOutputFile(pack, before);

  // One save to completion gives the new bytes and the time a save takes.
  const auto start = Clock::now();
  ASSERT_EQ(Wait(Start(QUILLET_CLI_PATH, {"save", pack.string(), "-o", pack.string()})), 0);
  const auto saveTime = Clock::now() - start;
  const ByteArray after = ReadFileBytes(pack);
  ASSERT_NE(after, before);

  int sawOld = 0;
  int sawNew = 0;
  for (int step = 0; step <= 10; ++step) {
    SCOPED_TRACE("killed after " + std::to_string(step) + "/10 of a save");
    WriteOutputFile(pack, before);
    const pid_t pid = Start(QUILLET_CLI_PATH, {"save", pack.string(), "-o", pack.string()});
    std::this_thread::sleep_for(saveTime * step / 10);
    ::kill(pid, SIGKILL);
    Wait(pid);
    const ByteArray found = ReadFileBytes(pack);
    EXPECT_TRUE(found == before || found == after) << "a file of " << found.size() << " bytes";
    (found == before ? sawOld : sawNew)++;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path() != pack) fs::remove(entry.path());  // what a killed save left beside it
    }
  }
  EXPECT_GT(sawOld, 0);
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
}

TEST(CliProgram, NamesTheCodecLibraryItCannotFind) {
  test_support::TempFolder folder;
  const fs::path lonely = folder / "quillet-cli";
  fs::copy_file(QUILLET_CLI_PATH, lonely);
  WriteOutputFile(folder / "in.raw", ByteArray(10, 1));
  const fs::path err = folder / "stderr.txt";

  EXPECT_EQ(
      Wait(Start(lonely.string(),
                 {"block", "encode", (folder / "in.raw").string(), (folder / "out.vrak").string()}, err)),
      1);
  const ByteArray text = ReadFileBytes(err);
  EXPECT_EQ(std::string(text.begin(), text.end()),
            msg::CodecMissing(CodecLibraryFileName()).English() + "\n");
  EXPECT_FALSE(fs::exists(folder / "out.vrak"));
}

}  // namespace
}  // namespace quillet
