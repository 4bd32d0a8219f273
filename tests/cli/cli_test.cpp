// quillet-cli run as a program: one row per case, with its arguments, the exit
// status and what standard output and standard error must hold.
//
// The same table runs against another build of the program when the
// environment names it:
//   QUILLET_CLI          the program (default: the one built beside this test)
//   QUILLET_CLI_RUNNER   a command put before it, such as the path of wine64
//   QUILLET_CLI_KEEP     a folder that receives, per row, the files the run
//                        made or changed and its standard output, so that two
//                        builds can be compared byte for byte
//   QUILLET_CLI_KEEP_STDERR  when set, standard error is kept too (for two
//                        builds on one system: messages name paths as each
//                        system writes them)
// A program whose name ends in ".exe" is taken to be a Windows program run
// under wine: it is given its folders as paths on wine's drive Z:, which
// stands for the root of the file system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bundle_builder.h"
#include "cli/cli_messages.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/mod_game_messages.h"
#include "common/file_io.h"
#include "common/le_writer.h"
#include "english_text.h"
#include "game_folder.h"
#include "pack/bundle_file.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"
#include "pack/texture_names.h"
#include "pack/tpk_loader.h"
#include "pack_builder.h"
#include "sample_packs.h"
#include "temp_folder.h"
#include "test_image_files.h"
#include "texture/dds_export.h"
#include "texture/image_file.h"
#include "texture/texture_image.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test_support::BlockKind;
using test_support::PackLayout;
using test_support::Storage;

// Runs the command line program once per table row and checks its exit status, its two output
// streams and the files it leaves. Each row is a CliCase; the arrays further down, and a function
// that builds rows, feed them to one parameterised test, which prepares the row, puts the fixture
// folder into its arguments, starts the program through the shell and compares. Rows of one
// instantiation share a folder whose files stay from row to row, so a row uses output names of its
// own, or clears or overwrites them in its setup.
struct CliCase {
  const char* name;
  // Arguments; "{dir}" stands for the folder that holds the fixture files.
  std::vector<std::string> args;
  // In the rows below 0 is success, 1 a command that was understood but failed, and 2 a command
  // line the program could not accept. For diff the three mean equal, different, and a pack that
  // could not be read.
  int exitCode;
  // Texts that standard error and standard output must contain; an empty
  // `err` means standard error must be empty.
  std::string err = {};
  // Unlike `err`, an empty text here checks nothing: every string contains the empty one, so
  // whatever the program prints is accepted.
  std::string out = {};
  // Further checks on the files, after the run.
  std::function<void(const fs::path& dir)> check = nullptr;
  // Preparation before the run.
  std::function<void(const fs::path& dir)> setup = nullptr;
  // A folder below the fixture folder where a copy of the program is run
  // alone, without its codec library.
  const char* aloneIn = nullptr;
  // Why the row cannot hold for the Windows program; it is skipped there.
  const char* notOnWindows = nullptr;
  // Why the row holds only for the Windows program; it is skipped elsewhere.
  const char* onlyOnWindows = nullptr;
};

// The program under test and how to start it.
struct CliProgram {
  std::string path;
  // Goes into the shell command without quotes, so it may hold a program together with its own
  // arguments. Empty means that the program is started directly.
  std::string runner;
  bool windows = false;
};

// A variable that is unset and one that is set to nothing both give the empty string, so callers
// need no more than empty() to tell whether it says something.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

const CliProgram& Program() {
  // Worked out at the first call and kept, so that all rows run the same program whatever happens
  // to the environment later.
  static const CliProgram program = [] {
    // The braces fill path and runner in the order of the fields; `windows` keeps its default
    // until the final path is known.
    CliProgram found{Environment("QUILLET_CLI"), Environment("QUILLET_CLI_RUNNER")};
    if (found.path.empty()) found.path = QUILLET_CLI_PATH;
    // Has to come after the default path is filled in. The ending is compared with case, so a name
    // in ".EXE" would count as a program of this system.
    found.windows = found.path.ends_with(".exe");
    return found;
  }();
  return program;
}

// The file name under which the program looks for its codec library.
std::string ProgramLibraryFileName() { return Program().windows ? "vrakcodec.dll" : CodecLibraryFileName(); }

// A path as the program sees it.
std::string ProgramPath(const std::string& path) {
  if (!Program().windows) return path;
  // For example /tmp/t/pc4.bin becomes Z:\tmp\t\pc4.bin. The path has to be absolute, since the
  // drive is simply put in front of it.
  std::string windows = "Z:" + path;
  for (char& c : windows) c = c == '/' ? '\\' : c;
  return windows;
}

// The chunks around the packs of the bundle fixtures.
constexpr std::uint32_t kBundleLeaf = 0x00034110;
constexpr std::uint32_t kBundleContainer = 0x80034100;

// A folder with a name in three scripts, for the rows about non-ASCII paths.
const fs::path kUnicodeFolder = fs::path(u8"Texturen-\u00E4\u00F6\u00FC-\u65E5\u672C");
// The same name as UTF-8 bytes, for arguments and expected messages, which are byte strings;
// U+00E4, for one, is C3 A4. Both spellings have to name the same characters, or the rows would
// prepare one folder and name another. It also has to stay above kCases, which reads it while the
// file's globals are being initialised in order.
const std::string kUnicodeFolderUtf8 = "Texturen-\xC3\xA4\xC3\xB6\xC3\xBC-\xE6\x97\xA5\xE6\x9C\xAC";

// The row's name where a test list shows the parameter.
void PrintTo(const CliCase& c, std::ostream* out) { *out << c.name; }

struct RunResult {
  // Stays -1 when the process did not end by itself. A normal exit on POSIX gives 0 to 255, so no
  // row can expect this value by chance.
  int exitCode = -1;
  bool signalled = false;
  std::string out;
  std::string err;
};

std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  // Inside single quotes the shell takes all characters as they are but the quote itself, so that
  // one closes the string, adds an escaped quote and opens the string again: it's becomes
  // 'it'\''s'. Spaces, "#9" and an empty argument reach the program whole.
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadText(const fs::path& path) {
  // Binary, so that line ends are compared as the program wrote them. A file that is missing reads
  // as an empty text, without an error.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RunResult RunOnce(const std::vector<std::string>& args, const fs::path& dir, const std::string& program) {
  // The command reads: cd 'DIR' && RUNNER 'PROGRAM' 'ARG'... >'DIR/stdout.txt' 2>'DIR/stderr.txt'.
  // Because of the && the program does not start in some other folder when the change of folder
  // fails.
  std::string command = "cd " + Quoted(dir.string()) + " && ";
  if (!Program().runner.empty()) command += Program().runner + ' ';
  command += Quoted(program);
  for (const std::string& arg : args) command += ' ' + Quoted(arg);
  // Both captures are emptied by the shell at each start, so they hold the latest run and nothing
  // of the one before. A run started from a row's check therefore replaces the output of the row
  // itself.
  command += " >" + Quoted((dir / "stdout.txt").string()) + " 2>" + Quoted((dir / "stderr.txt").string());
  const int status = std::system(command.c_str());
  RunResult run;
#if !defined(_WIN32)
  // std::system gives a wait status, not an exit code: the macros take it apart, and what they
  // describe is the shell that ran the command.
  run.signalled = WIFSIGNALED(status);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
#else
  run.exitCode = status;
#endif
  run.out = ReadText(dir / "stdout.txt");
  run.err = ReadText(dir / "stderr.txt");
  return run;
}

// Runs the program, or `program` in its place, inside `dir`, so that no
// codec library in the test's own working folder can be found by accident.
// The program never fails without a message; a failure with no output at
// all under a runner (wine) is the runner failing to start it, now and then
// on a fresh wine prefix, and the run is tried again.
RunResult RunCli(const std::vector<std::string>& args, const fs::path& dir, const std::string& program) {
  // Counts all runs, the first included, so a runner that keeps failing in silence is started
  // again twice at most.
  constexpr int kAttempts = 3;
  RunResult run = RunOnce(args, dir, program);
  // Without a runner the loop is not entered: a program started directly that fails in silence is
  // reported as it is, and no second run can hide it.
  for (int attempt = 1; attempt < kAttempts && !Program().runner.empty(); ++attempt) {
    // Any sign that the program itself ran ends the attempts: a signal, success, or a single byte
    // on either stream.
    if (run.signalled || run.exitCode == 0 || !run.out.empty() || !run.err.empty()) break;
    std::cerr << "the runner gave exit code " << run.exitCode << " and no output; running again\n";
    run = RunOnce(args, dir, program);
  }
  return run;
}

// Fixture files need no sync to the disk.
void WriteFile(const fs::path& path, ByteSpan bytes) {
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before the next line, which may start a program that reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Every file below `dir` with its contents, by relative path; the run's own
// output captures are left out.
std::map<fs::path, std::string> FilesBelow(const fs::path& dir) {
  // Keyed by relative path, so that KeepOutputs can look up the same file in the state before the
  // run and in the state after it.
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // A comparison of the names alone; the disk is not asked and links are not resolved.
    const fs::path relative = entry.path().lexically_relative(dir);
    // The captures are left out by their relative path, so a file called stdout.txt in a subfolder
    // still counts. A FIFO is not a regular file and is passed over here; opening one to read it
    // would wait for a writer.
    if (!entry.is_regular_file() || relative == "stdout.txt" || relative == "stderr.txt") continue;
    files.emplace(relative, ReadText(entry.path()));
  }
  return files;
}

// `text` with the fixture folder, as either system writes it, in the form
// "{dir}": the lines that name a file compare alike.
std::string WithoutFolder(std::string text, const fs::path& dir) {
  // The program names the folder in its own form, while a text may also hold the form of this
  // system. For a POSIX program the two are equal and the second pass finds nothing.
  for (const std::string& folder : {dir.string(), ProgramPath(dir.string())}) {
    // 5 is the length of "{dir}": the search goes on behind the text just put in. For example
    // Z:\tmp\t\out\a.dds becomes {dir}/out/a.dds.
    for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 5)) {
      text.replace(at, folder.size(), "{dir}");
      // The rest of the path with the separators of POSIX.
      for (auto c = at + 5; c < text.size() && text[c] != ' ' && text[c] != '\n' && text[c] != ','; ++c) {
        if (text[c] == '\\') text[c] = '/';
      }
    }
  }
  // The same in a JSON text, where each backslash is written twice.
  std::string escaped;
  // In JSON the folder Z:\tmp\t is written Z:\\tmp\\t, which the loop above cannot match. For a
  // POSIX path the escaped form equals the plain one, and all of those are replaced by now.
  for (const char c : ProgramPath(dir.string()))
    escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  for (auto at = text.find(escaped); at != std::string::npos; at = text.find(escaped, at + 5)) {
    text.replace(at, escaped.size(), "{dir}");
    // Goes on to the closing quote of the JSON string. Two characters are looked at together,
    // hence the bound one short of the end.
    for (auto c = at + 5; c + 1 < text.size() && text[c] != '"'; ++c) {
      // Two backslashes become one slash, so the text gets shorter, and the loop moves on behind
      // the slash.
      if (text[c] == '\\' && text[c + 1] == '\\') text.replace(c, 2, "/");
    }
  }
  return text;
}

// Copies what a row's run made or changed, and its standard output, to
// `keep`/NAME for comparison with another build's run of the same row.
void KeepOutputs(const fs::path& keep, const char* name, const std::map<fs::path, std::string>& before,
                 const fs::path& dir, const std::string& out, const std::string& err) {
  const fs::path rowFolder = keep / name;
  // Whatever an earlier run of the row kept goes first, so that a file this run no longer makes
  // cannot pass for one of its outputs.
  fs::remove_all(rowFolder);
  fs::create_directories(rowFolder);
  for (const auto& [relative, bytes] : FilesBelow(dir)) {
    const auto old = before.find(relative);
    // A file that holds the same bytes as before the run is not an output of it. A file the run
    // deleted leaves no trace here, since the loop goes over what exists afterwards.
    if (old != before.end() && old->second == bytes) continue;
    fs::create_directories((rowFolder / "files" / relative).parent_path());
    std::ofstream(rowFolder / "files" / relative, std::ios::binary) << bytes;
  }
  if (!out.empty()) std::ofstream(rowFolder / "stdout.txt", std::ios::binary) << WithoutFolder(out, dir);
  // Kept on request alone, because the wording of paths and system errors in messages may differ
  // between systems without a difference in the files.
  if (!err.empty() && !Environment("QUILLET_CLI_KEEP_STDERR").empty()) {
    std::ofstream(rowFolder / "stderr.txt", std::ios::binary) << WithoutFolder(err, dir);
  }
}

// Marks a row that this build skips, with the reason, in place of its outputs.
void KeepSkipped(const fs::path& keep, const char* name, const char* reason) {
  // Clears outputs the row may have left when it was run before, so that the folder holds nothing
  // but the reason.
  fs::remove_all(keep / name);
  fs::create_directories(keep / name);
  std::ofstream(keep / name / "skipped.txt", std::ios::binary) << reason << '\n';
}

ByteArray Bytes(const fs::path& path) { return ReadFileBytes(path); }

// The payload offset of the first chunk with `id`.
std::size_t PayloadOf(const ByteArray& bytes, std::uint32_t id) {
  // Loads the bytes as a pack to find the chunk, so the fixture can be changed in place without
  // fixed offsets. The callers search packs that were just built and hold the chunk; 0 is the
  // answer for none found.
  const LoadResult loaded = LoadPackBytes(bytes);
  if (!loaded) return 0;
  for (std::int32_t i = 0; i < loaded.file->ChunkCount(); ++i) {
    // The loader's Id is compared as unsigned, because chunk ids may have the top bit set.
    if (static_cast<std::uint32_t>(loaded.file->GetChunk(i).Id) == id) {
      return static_cast<std::size_t>(loaded.file->GetChunk(i).Offset);
    }
  }
  return 0;
}

PackLayout Decorated(PackLayout layout, bool canonical) {
  // The one difference between source.bin and canonical.bin. Both carry the same padding, unknown
  // chunks, nested containers and 5 trailing bytes, so saving the first has to give the second
  // byte for byte.
  layout.canonical = canonical;
  layout.paddingChunks = true;
  layout.unknownChunks = true;
  layout.nestedContainers = true;
  layout.trailingBytes = 5;
  return layout;
}

// The texture at `index` of the pack file, decoded as the commands decode it.
std::shared_ptr<CTpkFile> LoadPack(const fs::path& path) {
  LoadResult loaded = LoadPackFile(path);
  // EXPECT and not ASSERT: a fatal check returns from the function without a value, which this
  // function cannot do.
  EXPECT_TRUE(loaded) << LoadFailureText(loaded);
  // An empty pack in place of one that does not load: the test fails, not the program.
  return loaded ? std::move(loaded.file) : std::make_shared<CTpkFile>();
}

// A DDS file of texture `index` of a plain pack.
void WriteDdsOf(const fs::path& pack, std::int32_t index, const fs::path& out) {
  WriteFile(out, MakeDds(LoadPack(pack)->GetTexture(index)).bytes);
}

ByteArray PngPicture(std::int32_t width, std::int32_t height, test_support::AlphaCase alpha) {
  return test_support::Png(test_support::TestPicture(width, height, alpha), test_support::PngColour::kRgba);
}

// A folder for import-all: a file named by hash in brackets, one by a name in
// another case, one named for no texture and, when `withFailures`, one of the
// wrong size (by its bare hash) and one whose name two textures share.
void MakeImportFolder(const fs::path& folder, bool withFailures) {
  // The folder is made anew, since import-all reports each picture it finds and the rows compare
  // those lines and their counts.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Matched by the hash in the brackets, and 32 x 32 like the texture, so it imports without
  // --resize.
  WriteFile(folder / "DXT1_CHECKER (22220001).png", PngPicture(32, 32, test_support::AlphaCase::kCutOut));
  // Meets the texture XRGB, which is 4 x 2 as well, so this one imports too.
  WriteFile(folder / "xrgb.bmp",
            test_support::Bmp(test_support::TestPicture(4, 2, test_support::AlphaCase::kOpaque), false));
  WriteFile(folder / "notes.png", PngPicture(4, 4, test_support::AlphaCase::kOpaque));
  // Not a picture: the expected outputs neither name it nor count it, while notes.png above is
  // reported as skipped.
  WriteFile(folder / "notes.txt", ByteArray{'n', 'o'});
  if (!withFailures) return;
  // The hash of the texture DXT3, which is 16 x 16: the row expects a refusal that names both
  // sizes, 4 x 4 and 16 x 16.
  WriteFile(folder / "22220004.png", PngPicture(4, 4, test_support::AlphaCase::kOpaque));
  // In twins.bin the textures 4 and 5 are called Twin and TWIN. Names are matched without case, so
  // this file could mean either and is refused.
  WriteFile(folder / "twin.png", PngPicture(8, 8, test_support::AlphaCase::kOpaque));
}

// A row's argument with "{dir}" in place, as the program sees it.
std::string Expanded(std::string arg, const fs::path& dir) {
  // The first "{dir}" alone is replaced. An argument without it, such as an option, a texture's
  // name or "NUL", passes as it stands.
  const auto at = arg.find("{dir}");
  if (at == std::string::npos) return arg;
  arg.replace(at, 5, dir.string());
  // The whole argument is turned into a path for the program, so an argument that holds "{dir}"
  // must be nothing but a path.
  return ProgramPath(arg);
}

// A copy of the program alone in `folder`.
std::string CopyProgramInto(const fs::path& folder) {
  const fs::path original = Program().path;
  fs::create_directories(folder);
  // Overwrites a copy left by an earlier row, so that the folder holds the program under test now.
  // The codec library is not copied along.
  fs::copy_file(original, folder / original.filename(), fs::copy_options::overwrite_existing);
  return (folder / original.filename()).string();
}

// Starts the Windows test helper hold-file (built beside the Windows program)
// on `path` in `mode` and waits until it holds the file open.
void HoldOpen(const fs::path& path, const char* mode) {
  // Looked for beside the program under test, not beside this test.
  const fs::path holder = fs::path(Program().path).parent_path() / "hold-file.exe";
  ASSERT_TRUE(fs::exists(holder)) << holder << " is built by the windows stage of scripts/test";
  const std::string command = Program().runner + ' ' + Quoted(holder.string()) + ' ' +
                              Quoted(ProgramPath(path.string())) + ' ' + mode + " >/dev/null 2>&1 &";
  // The & sends the helper to the background, so a status of 0 says that the shell started, not
  // that the file is held. The marker file below says that.
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The helper makes this file once it has the target open. The loop looks up to 3000 times, 10 ms
  // apart, thus for about 30 seconds, and ends as soon as the file is there.
  const fs::path held = path.string() + ".held";
  // A guard against a helper that never starts, not a measurement.
  for (int i = 0; i < 3000 && !fs::exists(held); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(held)) << "hold-file did not open " << path;
}

// No temporary file of a save is left in `dir`.
void ExpectNoTemporaryFiles(const fs::path& dir) {
  // Looks into the folder itself and not into those below it, so a caller with several folders
  // calls it for each.
  for (const auto& entry : fs::directory_iterator(dir)) {
    // With the hyphen: the folder ".quillet", where a game folder keeps its mods, does not match.
    EXPECT_EQ(entry.path().filename().string().find(".quillet-"), std::string::npos) << entry.path();
  }
}

class CliTest : public ::testing::TestWithParam<CliCase> {
 public:
  // GoogleTest calls this once for each INSTANTIATE_TEST_SUITE_P below, since each is a suite of
  // its own. Files made by the rows of one table are therefore not there for the rows of the next,
  // and a helper that makes fixtures once makes them once per table.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test_support::TempFolder>("cli-test");
    dir_ = folder_->Path();
    // The plain pack most rows work on, with nine textures. Texture 0 is DXT1_CHECKER (32 x 32), 3
    // is DXT3, 7 is XRGB and 8 is P8_RINGS; the rows name them by index, number, name or hash.
    WriteFile(dir_ / "pc4.bin",
              test_support::PackBytes(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain)));
    WriteFile(dir_ / "xbox.bin", test_support::PackBytes(test_support::SamplePack(
                                     test_support::kPlatformXbox, Storage::kCompressed, BlockKind::kLz)));
    WriteFile(dir_ / "affix.bin", test_support::PackBytes(test_support::SamplePack(
                                      test_support::kPlatformPc5, Storage::kAffix, BlockKind::kLz)));

    const PackLayout compressed =
        test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed, BlockKind::kLz);
    WriteFile(dir_ / "source.bin", test_support::PackBytes(Decorated(compressed, false)));
    WriteFile(dir_ / "canonical.bin", test_support::PackBytes(Decorated(compressed, true)));

    PackLayout names = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
    // A quote, a backslash, the control character 01 and two characters beyond ASCII: the listing
    // shows the control character as a question mark, and the JSON has to escape the first three.
    names.textures[0].name = "Q\"uo\\te\x01\xC3\xA9\xE2\x82\xAC";
    WriteFile(dir_ / "names.bin", test_support::PackBytes(names));

    test_support::ChunkBuilder empty;
    // A root chunk of length 0 is well formed but holds no textures, which sets it apart from a
    // file that is no pack at all.
    empty.Header(codes::kRootChunk, 0);
    WriteFile(dir_ / "empty.bin", empty.Take());
    // Eight bytes that serve three kinds of row: not a pack, not a block of a known kind, and a
    // DDS file that ends inside its header.
    WriteFile(dir_ / "notpack.bin", ByteArray{'D', 'D', 'S', ' ', 124, 0, 0, 0});
    test_support::ChunkBuilder damaged;
    damaged.Begin(codes::kRootChunk);
    // A negative length inside a root chunk whose own length is right, so that the loader gets as
    // far as the inner chunk before it finds the damage.
    damaged.Header(codes::kPackInfoChunk, -4);
    damaged.End();
    WriteFile(dir_ / "damaged.bin", damaged.Take());

    ByteArray texData =
        test_support::PackBytes(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain));
    // Spoils one value in the first texture header after the pack was built. The chunks stay
    // whole, so the load has to fail over the texture data and not over a damaged chunk.
    StoreLe32(texData.data() + PayloadOf(texData, codes::kTextureHeaderChunk) + 56, 0xFFFFFFFFu);
    WriteFile(dir_ / "texdata.bin", texData);

    PackLayout large = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
    large.textures = {
        test_support::MakeTexture("LOGO", 0x33330001, test_support::PixelFormat::kDxt1, 256, 64, true),
        test_support::MakeTexture("PANEL", 0x33330002, test_support::PixelFormat::kDxt5, 128, 64, true)};
    WriteFile(dir_ / "large.bin", test_support::PackBytes(large));
    WriteFile(dir_ / "xbox-plain.bin", test_support::PackBytes(test_support::SamplePack(
                                           test_support::kPlatformXbox, Storage::kPlain)));
    // P8 data that end inside the top level, and a texture taller than wide:
    // the two pixel orders do not carry the same bytes.
    PackLayout odd = test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain);
    // An 8 x 8 level of P8 takes 64 bytes, one per pixel; it is cut to 40 below.
    odd.textures.push_back(
        test_support::MakeTexture("PART_OF_A_LEVEL", 0x0DD00001, test_support::PixelFormat::kP8, 8, 8, true));
    odd.textures.back().pixels.resize(40);
    odd.textures.push_back(
        test_support::MakeTexture("TALL_P8", 0x0DD00002, test_support::PixelFormat::kP8, 4, 16, true));
    WriteFile(dir_ / "xbox-odd.bin", test_support::PackBytes(odd));
    PackLayout single = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
    single.textures = {
        test_support::MakeTexture("SOLO", 0x44440001, test_support::PixelFormat::kDxt1, 8, 8, true)};
    WriteFile(dir_ / "single.bin", test_support::PackBytes(single));
    PackLayout twins = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
    // Equal but for case, and next to each other, so that the refusal can be checked to name both:
    // "4, 5".
    twins.textures[4].name = "Twin";
    twins.textures[5].name = "TWIN";
    WriteFile(dir_ / "twins.bin", test_support::PackBytes(twins));

    ByteArray noBlock =
        test_support::PackBytes(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed));
    // Changes a value of the first record in place. The row that uses this pack expects the writer
    // to refuse the save, not the loader to refuse the file.
    StoreLe32(noBlock.data() + PayloadOf(noBlock, codes::kCompressedInfoChunk) + 8, 0);
    WriteFile(dir_ / "noblock.bin", noBlock);
    WriteFile(dir_ / "follows.bin", test_support::PackBytes(test_support::SizeFollowingPack(
                                        test_support::kPlatformPc5, Storage::kCompressed)));
    WriteBundleFixtures(dir_);
  }

  // Files that hold packs among other chunks, or are compressed whole.
  static void WriteBundleFixtures(const fs::path& dir) {
    PackLayout zero = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
    zero.identifier = "ZERO";
    PackLayout one =
        test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed, BlockKind::kLz);
    one.identifier = "ONE";
    // Builds both versions of the bundle, so that they differ in nothing but the second pack and
    // the length of the last leaf. The first leaf takes 8 bytes of header and 40 of contents,
    // which puts the pack ZERO at offset 48, the offset the info rows expect.
    const auto two = [&](const PackLayout& second, std::size_t leaf) {
      return test_support::BundleBuilder()
          .Leaf(kBundleLeaf, 40)
          .Pack(zero)
          .Zeros(64)
          .Container(kBundleContainer, 2, 12)
          .Pack(second)
          .Leaf(kBundleLeaf + 1, leaf)
          .Take();
    };
    WriteFile(dir / "two.bun", two(one, 30));
    PackLayout changed = one;
    changed.textures[2].name = "CHANGED_NAME";
    // Two differences from two.bun: a name in the second pack, and a last leaf of 31 bytes for 30.
    // The diff row expects the one as a changed texture and the other as "1 other chunk changed".
    WriteFile(dir / "two-changed.bun", two(changed, 31));
    // The bytes of two.bun as one compressed block, so a row can expect of it the offsets of the
    // plain bundle.
    WriteFile(dir / "two.lzc", test_support::WholeFileBlock(two(one, 30), BlockKind::kLz));
    WriteFile(dir / "first.bun", test_support::BundleBuilder().Pack(zero).Leaf(kBundleLeaf, 500).Take());
    WriteFile(dir / "nopack.bun", test_support::BundleBuilder().Leaf(kBundleLeaf, 8).Take());
    // The last eight bytes are the header of a chunk that claims 99 bytes of contents where the
    // file ends.
    WriteFile(dir / "cut.bun", test_support::BundleBuilder()
                                   .Pack(zero)
                                   .Leaf(kBundleLeaf, 8)
                                   .Raw(ByteArray{1, 0, 0, 0, 99, 0, 0, 0})
                                   .Take());
  }
  static void TearDownTestSuite() { folder_.reset(); }

  // Static, because GoogleTest makes a new fixture object for each row while the folder has to
  // outlast them all.
  static std::unique_ptr<test_support::TempFolder> folder_;
  static fs::path dir_;
};

std::unique_ptr<test_support::TempFolder> CliTest::folder_;
fs::path CliTest::dir_;

TEST_P(CliTest, Runs) {
  const CliCase& c = GetParam();
  const fs::path keep = Environment("QUILLET_CLI_KEEP");
  // A row names at most the system it cannot hold on. The reason is at the same time the
  // condition: null means that the row runs here.
  if (const char* reason = Program().windows ? c.notOnWindows : c.onlyOnWindows) {
    // The comparison of two builds leaves the row out and names it.
    if (!keep.empty()) KeepSkipped(keep, c.name, reason);
    GTEST_SKIP() << reason;
  }
  // A failed ASSERT inside a setup returns from that function alone; the row goes on, marked as
  // failed, and its further failures may be no more than the result of that.
  if (c.setup) c.setup(dir_);
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(Expanded(arg, dir_));
  // With a folder of its own the program is a copy that has no codec library beside it. It still
  // runs with the fixture folder as its current folder.
  const std::string program = c.aloneIn != nullptr ? CopyProgramInto(dir_ / c.aloneIn) : Program().path;
  // Taken after the setup, so that files the setup made do not count as outputs of the run.
  // Without a folder to keep them in, reading all the files is spared.
  const auto before = keep.empty() ? std::map<fs::path, std::string>() : FilesBelow(dir_);

  const RunResult run = RunCli(args, dir_, program);
  EXPECT_FALSE(run.signalled);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  // A row that expects no message also fails over a warning, even when the exit status is right.
  if (c.err.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
  // The row's stdout.txt and stderr.txt are still in the folder, and a check may read them for
  // more than the two texts above, as long as it has not started the program again.
  if (c.check) c.check(dir_);
  // After the check, which waits for whatever still reads the run's output.
  if (!keep.empty()) KeepOutputs(keep, c.name, before, dir_, run.out, run.err);
}

// One name for messages kept as plain text and for those kept as a Text, so that a row need not
// know which kind a message is.
std::string Said(std::string_view text) { return std::string(text); }
std::string Said(const quillet::Text& text) { return text.English(); }

// Runs the program for a row's preparation; it must succeed.
void Cli(const fs::path& dir, const std::vector<std::string>& args);

// The values stand in the order of the fields: name, arguments, exit status, standard error,
// standard output, check, setup. Rows that set one of the later fields mostly name their fields
// instead, which spares counting nulls.
const CliCase kCases[] = {
    // info
    {"InfoListsTheTextures",
     {"info", "{dir}/pc4.bin"},
     0,
     "",
     "Textures: 9   Platform: PC (NFSU)\n"
     "Index      #  Name                      Hash      Width  Height  Format\n"
     "    0     #1  DXT1_CHECKER              22220001     32      32  DXT1\n"
     "    1     #2  DXT1_ALPHA                22220002     16       8  DXT1 (A)\n"
     "    2     #3  DXT2_PREMULTIPLIED        A2220003      8      16  DXT2\n"},
    {"InfoXbox", {"info", "{dir}/xbox.bin"}, 0, "", "Textures: 5   Platform: XBOX (NFSU)"},
    {"InfoUnknownFormat",
     {"info", "{dir}/xbox.bin"},
     0,
     "",
     "    4     #5  ODD_FORMAT                11110005      8       8  Unknown\n"},
    {"InfoAffixPack", {"info", "{dir}/affix.bin"}, 0, "", "Platform: PC (NFS U2/MW)"},
    {"InfoControlCharactersAreShownAsQuestionMarks",
     {"info", "{dir}/names.bin"},
     0,
     "",
     "Q\"uo\\te?\xC3\xA9\xE2\x82\xAC "},
    {"InfoJsonPack",
     {"info", "{dir}/affix.bin", "--json"},
     0,
     "",
     "{\n  \"platform\": 5,\n  \"platform_label\": \"PC (NFS U2/MW)\",\n  \"compressed\": true,\n"
     "  \"inner_meta\": true,\n  \"confirmed\": {\n    \"name_hash\": false,\n    \"size_bytes\": []\n  },\n"
     "  \"textures\": [\n"},
    {"InfoJsonSaysWhichBytesFollowTheSize",
     {"info", "{dir}/follows.bin", "--json"},
     0,
     "",
     "  \"confirmed\": {\n    \"name_hash\": false,\n    \"size_bytes\": [\n"
     "      {\"record\": \"texture_header\", \"offset\": 84, \"value\": \"TexF5\", \"byte\": 0, "
     "\"follows\": [\"log2_width\"], \"textures\": 5},\n"
     "      {\"record\": \"texture_header\", \"offset\": 85, \"value\": \"TexF5\", \"byte\": 1, "
     "\"follows\": [\"log2_height\"], \"textures\": 5},\n"
     "      {\"record\": \"texture_header\", \"offset\": 86, \"value\": \"TexF5\", \"byte\": 2, "
     "\"follows\": [\"level_count\"], \"textures\": 5},\n"
     "      {\"record\": \"format_record\", \"offset\": 16, \"value\": \"FmtD2\", \"byte\": 0, "
     "\"follows\": [\"level_count\"], \"textures\": 5}\n    ]\n  },\n"},
    {"InfoJsonTexture",
     {"info", "--json", "{dir}/pc4.bin"},
     0,
     "",
     "{\"index\": 2, \"name\": \"DXT2_PREMULTIPLIED\", \"hash\": 2720137219, \"width\": 8, \"height\": 16, "
     "\"format\": \"DXT2\", \"format_code\": 844388420, \"length\": 128, \"palette_length\": 0}"},
    {"InfoJsonEscapesNames",
     {"info", "{dir}/names.bin", "--json"},
     0,
     "",
     "\"name\": \"Q\\\"uo\\\\te\\u0001\xC3\xA9\xE2\x82\xAC\""},
    {"InfoJsonP8",
     {"info", "{dir}/pc4.bin", "--json"},
     0,
     "",
     "\"format\": \"P8\", \"format_code\": 41, \"length\": 683, \"palette_length\": 1024}\n  ]\n}\n"},
    {"InfoFileNotFound", {"info", "{dir}/missing.bin"}, 1, Said(msg::kFileNotFound), ""},
    {"InfoNotAPack", {"info", "{dir}/notpack.bin"}, 1, Said(msg::kNotTextureFile), ""},
    {"InfoDamagedChunk", {"info", "{dir}/damaged.bin"}, 1, Said(msg::kDamagedChunk), ""},
    {"InfoDamagedTextureData", {"info", "{dir}/texdata.bin"}, 1, Said(msg::kTextureDataError), ""},
    {"InfoNoTextures", {"info", "{dir}/empty.bin"}, 1, Said(msg::kNoTextures), ""},
    {"InfoWithoutPack", {"info"}, 2, "Usage: quillet-cli info", ""},
    {"InfoTwoPacks", {"info", "{dir}/pc4.bin", "{dir}/xbox.bin"}, 2, "Usage:", ""},
    {"InfoUnknownOption", {"info", "{dir}/pc4.bin", "--yaml"}, 2, "unknown option --yaml", ""},
    {"InfoHelp", {"info", "--help"}, 0, "", "Usage: quillet-cli info PACK [--json]"},

    // save
    {"SaveWritesTheCanonicalFile",
     {"save", "{dir}/source.bin", "-o", "{dir}/saved.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) { EXPECT_EQ(Bytes(dir / "saved.bin"), Bytes(dir / "canonical.bin")); }},
    {"SaveOverTheOpenedFile",
     {"save", "{dir}/same.bin", "-o", "{dir}/same.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       // The output is the file the pack was read from, so this fails if the file is emptied or
       // replaced before all that is needed has been read.
       EXPECT_EQ(Bytes(dir / "same.bin"), Bytes(dir / "canonical.bin"));
       ExpectNoTemporaryFiles(dir);
     },
     [](const fs::path& dir) {
       // Works on a copy, because the save replaces its input and other rows still need
       // source.bin.
       fs::copy_file(dir / "source.bin", dir / "same.bin", fs::copy_options::overwrite_existing);
     }},
    {"SaveDecodeAllMakesEveryBlockAnew",
     {"save", "{dir}/affix.bin", "-o", "{dir}/decoded.bin", "--decode-all"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const LoadResult before = LoadPackFile(dir / "affix.bin");
       const LoadResult after = LoadPackFile(dir / "decoded.bin");
       ASSERT_TRUE(before);
       ASSERT_TRUE(after) << LoadFailureText(after);
       ASSERT_EQ(after.file->TextureCount(), before.file->TextureCount());
       for (std::int32_t i = 0; i < after.file->TextureCount(); ++i) {
         EXPECT_EQ(after.file->GetTexture(i).TexName, before.file->GetTexture(i).TexName);
         // affix.bin was built with LZ blocks, so a block that were merely carried over would not
         // begin with this letter.
         EXPECT_EQ(after.file->GetTexture(i).CmpDataView()[0], 'R');  // stored blocks now
       }
     }},
    {"SaveDecodeAllCompressesPalettedTexturesAgain",
     {"save", "{dir}/xbox.bin", "-o", "{dir}/xbox-decoded.bin", "--decode-all"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const auto before = LoadPack(dir / "xbox.bin");
       const auto after = LoadPack(dir / "xbox-decoded.bin");
       ASSERT_EQ(after->TextureCount(), before->TextureCount());
       // Not all blocks need to be LZ after the save, but some must be, or the textures would
       // merely have been stored.
       int lzBlocks = 0;
       for (std::int32_t i = 0; i < after->TextureCount(); ++i) {
         const ByteSpan block = after->GetTexture(i).CmpDataView();
         // The namespace is spelled out because the using-declaration at the top makes a bare
         // BlockKind the builder's enum, whose values are named kStored and kLz.
         if (KindOfBlock(block) == quillet::BlockKind::Lz) ++lzBlocks;
         // Compares what the blocks hold and not their bytes, since the same data may be
         // compressed in more than one way.
         EXPECT_EQ(DecompressData(block), DecompressData(before->GetTexture(i).CmpDataView())) << i;
       }
       EXPECT_GT(lzBlocks, 0);
     }},
    {"SaveKeepsEveryByteOfOddXboxP8Textures",
     {"save", "{dir}/xbox-odd.bin", "-o", "{dir}/xbox-odd-saved.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) { EXPECT_EQ(Bytes(dir / "xbox-odd-saved.bin"), Bytes(dir / "xbox-odd.bin")); }},
    {"SaveDecodeAllKeepsEveryByteOfOddXboxP8Textures",
     {"save", "{dir}/xbox-odd.bin", "-o", "{dir}/xbox-odd-decoded.bin", "--decode-all"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       EXPECT_EQ(Bytes(dir / "xbox-odd-decoded.bin"), Bytes(dir / "xbox-odd.bin"));
     }},
    {"SaveAtBestIsSmallerWithTheSameTextures",
     {"save", "{dir}/affix.bin", "-o", "{dir}/best.bin", "--decode-all", "--compress", "best"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       // Both packs come from affix.bin with --decode-all and differ in the compressor alone, so
       // the smaller file checked at the end is the gain of `best` and nothing else.
       const auto reference = LoadPack(dir / "reference.bin");
       const auto best = LoadPack(dir / "best.bin");
       ASSERT_EQ(best->TextureCount(), reference->TextureCount());
       for (std::int32_t i = 0; i < best->TextureCount(); ++i) {
         EXPECT_EQ(best->GetTexture(i).TexName, reference->GetTexture(i).TexName);
         EXPECT_EQ(DecompressData(best->GetTexture(i).CmpDataView()),
                   DecompressData(reference->GetTexture(i).CmpDataView()))
             << i;
       }
       EXPECT_LT(fs::file_size(dir / "best.bin"), fs::file_size(dir / "reference.bin"));
     },
     [](const fs::path& dir) {
       // Makes the pack to compare with by the program itself. This use is why Cli is declared
       // ahead of the table.
       Cli(dir, {"save", "{dir}/affix.bin", "-o", "{dir}/reference.bin", "--decode-all", "--compress",
                 "reference"});
     }},
    {"CompressTakesOnlyItsFourNames",
     {"save", "{dir}/pc4.bin", "-o", "{dir}/out.bin", "--compress", "smallest"},
     2,
     "--compress takes reference, fast, default or best, not 'smallest'",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "out.bin")); }},
    {"SaveRefusedByTheWriterWritesNothing",
     {"save", "{dir}/noblock.bin", "-o", "{dir}/refused.bin"},
     1,
     Said(English(msg::SaveRefused({}))),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "refused.bin")); }},
    {"SaveDamagedPackWritesNothing",
     {"save", "{dir}/damaged.bin", "-o", "{dir}/nothing.bin"},
     1,
     Said(msg::kDamagedChunk),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "nothing.bin")); }},
    {"SaveIntoAMissingFolder",
     {"save", "{dir}/pc4.bin", "-o", "{dir}/no/such/folder/out.bin"},
     1,
     "could not be saved",
     ""},
    {"SaveWithoutOutput", {"save", "{dir}/pc4.bin"}, 2, "-o OUT.bin is required", ""},
    {"SaveOutputWithoutValue", {"save", "{dir}/pc4.bin", "-o"}, 2, "-o needs a value", ""},
    // block
    {"BlockEncodeThenDecode",
     {"block", "encode", "{dir}/plain.raw", "{dir}/plain.vrak"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const ByteArray block = Bytes(dir / "plain.vrak");
       EXPECT_EQ(KindOfBlock(block), quillet::BlockKind::Lz);
       EXPECT_EQ(DecompressData(block), Bytes(dir / "plain.raw"));
     },
     [](const fs::path& dir) { WriteFile(dir / "plain.raw", ByteArray(5000, 0x41)); }},
    {"BlockEncodeStored",
     {"block", "encode", "{dir}/plain.raw", "{dir}/plain.raww", "--stored"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       // A stored block is 16 bytes of header followed by the data as they are, here 3 bytes.
       EXPECT_EQ(Bytes(dir / "plain.raww").size(), 16u + 3u);
       EXPECT_EQ(DecompressData(Bytes(dir / "plain.raww")), (ByteArray{1, 2, 3}));
     },
     [](const fs::path& dir) {
       // Several rows use the name plain.raw with other contents, so each that reads it writes it
       // first.
       WriteFile(dir / "plain.raw", ByteArray{1, 2, 3});
     }},
    {"BlockEncodeAtALevel",
     {"block", "encode", "{dir}/texture.raw", "{dir}/texture.vrak", "--level", "best"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const ByteArray block = Bytes(dir / "texture.vrak");
       EXPECT_EQ(KindOfBlock(block), quillet::BlockKind::Lz);
       EXPECT_EQ(DecompressData(block), Bytes(dir / "texture.raw"));
       // Twice the size at `best` still has to be below the size of the block CompressData makes
       // in this process, so the level must do far more than save a few bytes.
       EXPECT_LT(block.size() * 2, CompressData(Bytes(dir / "texture.raw"), false).size());
     },
     [](const fs::path& dir) {
       // A picture's rows, each the one above moved on by a pixel.
       ByteArray data;
       // Each row repeats the one above one pixel further left, so nearly every byte occurs 255
       // places earlier as well: 37 stands in row 0 at x = 1 and again in row 1 at x = 0. There
       // are long repeats to find, but never at the distance of a full row.
       for (int row = 0; row < 64; ++row) {
         for (int x = 0; x < 256; ++x) data.push_back(static_cast<std::uint8_t>((x + row) * 37 % 251));
       }
       WriteFile(dir / "texture.raw", data);
     }},
    {"BlockEncodeLevelIsNotTheReference",
     {"block", "encode", "{dir}/plain.raw", "{dir}/out.vrak", "--level", "reference"},
     2,
     "--level takes fast, default or best, not 'reference'",
     ""},
    {"BlockEncodeStoredHasNoLevel",
     {"block", "encode", "{dir}/plain.raw", "{dir}/out.vrak", "--stored", "--level", "fast"},
     2,
     "--stored and --level do not go together",
     ""},
    {"BlockDecode",
     {"block", "decode", "{dir}/in.vrak", "{dir}/out.raw"},
     0,
     "",
     "",
     [](const fs::path& dir) { EXPECT_EQ(Bytes(dir / "out.raw"), ByteArray(300, 9)); },
     [](const fs::path& dir) { WriteFile(dir / "in.vrak", CompressData(ByteArray(300, 9), false)); }},
    {"BlockDecodeUnknownKindWritesNothingButWarns",
     {"block", "decode", "{dir}/notpack.bin", "{dir}/unknown.raw"},
     0,
     "is not a block of a known kind",
     "",
     [](const fs::path& dir) { EXPECT_EQ(fs::file_size(dir / "unknown.raw"), 0u); }},
    {"BlockDecodeDamaged",
     {"block", "decode", "{dir}/damaged.vrak", "{dir}/damaged.raw"},
     1,
     "is damaged",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "damaged.raw")); },
     [](const fs::path& dir) {
       // 300 equal bytes compress into a short block. Taking a byte off its end leaves the header
       // intact, so the block is known by its kind and then found damaged.
       ByteArray block = CompressData(ByteArray(300, 9), false);
       block.pop_back();  // the compressed size now runs past the end
       WriteFile(dir / "damaged.vrak", block);
     }},
    {"BlockWithoutAction", {"block"}, 2, "expected decode or encode", ""},

    // export-dds, export-bmp, export
    {"ExportDdsOfACompressedTexture",
     {"export-dds", "{dir}/xbox.bin", "0", "{dir}/road.dds"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const ByteArray dds = Bytes(dir / "road.dds");
       // Fatal, because the next line reads four bytes from the start, which a missing or empty
       // file does not have.
       ASSERT_GT(dds.size(), 128u + 1024u);
       EXPECT_EQ(std::string(dds.begin(), dds.begin() + 4), "DDS ");
     }},
    {"ExportDdsIndexPastTheTextures",
     {"export-dds", "{dir}/pc4.bin", "9", "{dir}/none.dds"},
     1,
     "There is no texture 9: the pack has 9 textures",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "none.dds")); }},
    {"ExportDdsNameOfNoTexture",
     {"export-dds", "{dir}/pc4.bin", "x1", "{dir}/none.dds"},
     1,
     "There is no texture named x1.",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "none.dds")); }},
    {"ExportDdsByNameIgnoringCase",
     {"export-dds", "{dir}/pc4.bin", "dxt1_Checker", "{dir}/byname.dds"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       EXPECT_EQ(Bytes(dir / "byname.dds"), MakeDds(LoadPack(dir / "pc4.bin")->GetTexture(0)).bytes);
     }},
    {"ExportDdsByHash",
     {"export-dds", "{dir}/pc4.bin", "0xA2220003", "{dir}/byhash.dds"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       // The hash has its top bit set and would be negative as a signed 32-bit number, so this
       // also covers the comparison of large hashes.
       EXPECT_EQ(Bytes(dir / "byhash.dds"), MakeDds(LoadPack(dir / "pc4.bin")->GetTexture(2)).bytes);
     }},
    {"ExportDdsSharedNameIsRefused",
     {"export-dds", "{dir}/twins.bin", "twin", "{dir}/twin.dds"},
     1,
     "The name twin is shared by the textures 4, 5",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "twin.dds")); }},
    {"ExportDdsEmptyTextureName",
     {"export-dds", "{dir}/pc4.bin", "", "{dir}/none.dds"},
     2,
     "an empty texture name",
     ""},
    {"ExportPngOfEveryTexture",
     {"export", "{dir}/xbox.bin", "{dir}/png-all", "--png"},
     1,
     Said(msg::kPngUnsupportedFormat),
     "",
     [](const fs::path& dir) {
       // The fifth texture has an unknown format; the four before it are written.
       const auto pack = LoadPack(dir / "xbox.bin");
       // Counts the entries of the folder: an iterator made from {} is the end. The exit status is
       // 1 for the texture that failed, yet the others are not held back by it.
       EXPECT_EQ(std::distance(fs::directory_iterator(dir / "png-all"), {}), 4);
       const ByteArray png = Bytes(dir / "png-all" / "SIGN_P8_FLAT (11110002).png");
       EXPECT_EQ(ReadImage(png).width, 16);
     }},
    {"ExportPngAll",
     {"export", "{dir}/pc4.bin", "{dir}/png-pc", "--png"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       EXPECT_EQ(std::distance(fs::directory_iterator(dir / "png-pc"), {}), 9);
       const auto pack = LoadPack(dir / "pc4.bin");
       // Compares pixels and not files, since the same picture can be packed into a PNG in more
       // than one way.
       EXPECT_EQ(ReadImage(Bytes(dir / "png-pc" / "P8_RINGS (22220009).png")).rgba,
                 TextureToImage(pack->GetTexture(8))->rgba);
     }},
    {"ExportPngByName",
     {"export-png", "{dir}/pc4.bin", "xrgb", "{dir}/xrgb.png"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       EXPECT_EQ(ReadImage(Bytes(dir / "xrgb.png")).rgba,
                 TextureToImage(LoadPack(dir / "pc4.bin")->GetTexture(7))->rgba);
     }},
    {"ExportBmpOfAP8Texture",
     {"export-bmp", "{dir}/pc4.bin", "8", "{dir}/rings.bmp"},
     0,
     "",
     "",
     [](const fs::path& dir) { EXPECT_EQ(Bytes(dir / "rings.bmp")[0], 'B'); }},
    {"ExportBmpRefusesDxt",
     {"export-bmp", "{dir}/pc4.bin", "0", "{dir}/dxt.bmp"},
     1,
     Said(msg::kBmpWrongFormat),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "dxt.bmp")); }},
    {"ExportAll",
     {"export", "{dir}/pc4.bin", "{dir}/all"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       EXPECT_EQ(std::distance(fs::directory_iterator(dir / "all"), {}), 9);
       // Files are named by the texture's name with its hash in brackets, the form import-all
       // reads again.
       EXPECT_TRUE(fs::exists(dir / "all" / "DXT1_CHECKER (22220001).dds"));
     },
     [](const fs::path& dir) { fs::create_directories(dir / "all"); }},
    {"ExportAllMakesAMissingFolder",
     {"export", "{dir}/pc4.bin", "{dir}/made"},
     0,
     "",
     "",
     [](const fs::path& dir) { EXPECT_EQ(std::distance(fs::directory_iterator(dir / "made"), {}), 9); }},
    // As for files: a folder that would need a folder missing above it is
    // refused, naming that one, and nothing is made.
    {"ExportAllRefusesAMissingParentFolder",
     {"export", "{dir}/pc4.bin", "{dir}/missing/here"},
     1,
     "missing does not exist.",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "missing")); }},
    {"ExportAllIntoAFile",
     {"export", "{dir}/pc4.bin", "{dir}/pc4.bin"},
     1,
     "pc4.bin cannot be made or is not a folder.",
     ""},

    // import, fix-palette
    {"ImportThenSave",
     {"import", "{dir}/pc4.bin", "3", "{dir}/flipped.dds", "-o", "{dir}/imported.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "imported.bin");
       const ByteArray dds = Bytes(dir / "flipped.dds");
       const ByteArray data = pack->GetTexture(3).GetData(false);
       // The first 128 bytes of the DDS file are its header; what follows has to be the texture's
       // data unchanged, because an import of the same format converts nothing.
       EXPECT_TRUE(std::equal(data.begin(), data.end(), dds.begin() + 128));
     },
     [](const fs::path& dir) {
       WriteDdsOf(dir / "pc4.bin", 3, dir / "flipped.dds");
       ByteArray dds = Bytes(dir / "flipped.dds");
       // Starts behind the header, so the file still says DXT3 and the same size. The XOR changes
       // every data byte, so a texture left as it was cannot pass.
       for (std::size_t i = 128; i < dds.size(); ++i) dds[i] ^= 0x5A;
       WriteFile(dir / "flipped.dds", dds);
     }},
    {"ImportRefusedLeavesTheOutputAsItWas",
     {"import", "{dir}/pc4.bin", "1", "{dir}/t0.dds", "-o", "{dir}/keep.bin"},
     1,
     English(msg::ImageSizeMismatch(32, 32, 16, 8)),
     "",
     [](const fs::path& dir) {
       // The output holds something that is not a pack, so that a refused import which touched it
       // at all would show.
       EXPECT_EQ(Bytes(dir / "keep.bin"), (ByteArray{'k', 'e', 'e', 'p'}));
     },
     [](const fs::path& dir) {
       // The picture of texture 0 is 32 x 32 and goes into texture 1, which is 16 x 8: the two
       // sizes in the expected message.
       WriteDdsOf(dir / "pc4.bin", 0, dir / "t0.dds");
       WriteFile(dir / "keep.bin", ByteArray{'k', 'e', 'e', 'p'});
     }},
    {"ImportOfAFileOfNoKnownKind",
     {"import", "{dir}/pc4.bin", "0", "{dir}/picture.bmp", "-o", "{dir}/notdds.bin"},
     1,
     Said(msg::kImageUnknownKind),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "notdds.bin")); },
     [](const fs::path& dir) { WriteFile(dir / "picture.bmp", ByteArray(200, 'B')); }},
    {"ImportOfATruncatedDdsFile",
     {"import", "{dir}/pc4.bin", "0", "{dir}/notpack.bin", "-o", "{dir}/notdds.bin"},
     1,
     Said(msg::kDdsHeaderTruncated),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "notdds.bin")); }},
    {"ImportWithoutOutput",
     {"import", "{dir}/pc4.bin", "0", "{dir}/t0.dds"},
     2,
     "-o OUT.bin is required",
     ""},
    {"FixPalette",
     {"fix-palette", "{dir}/pc4.bin", "8", "-o", "{dir}/fixed.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const ByteArray before = LoadPack(dir / "pc4.bin")->GetTexture(8).GetPalette();
       const ByteArray after = LoadPack(dir / "fixed.bin")->GetTexture(8).GetPalette();
       ASSERT_EQ(after.size(), before.size());
       // Goes over whole entries of four bytes. The first and the third change places: an entry
       // that begins 10, 20, 30 begins with 30 and has 10 in third place afterwards.
       for (std::size_t i = 0; i + 3 < before.size(); i += 4) {
         EXPECT_EQ(after[i], before[i + 2]);
         EXPECT_EQ(after[i + 2], before[i]);
       }
     }},
    {"FixPaletteRefusesDxt",
     {"fix-palette", "{dir}/pc4.bin", "0", "-o", "{dir}/unfixed.bin"},
     1,
     Said(msg::kOnlyP8HasPalette),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "unfixed.bin")); }},

    // pictures into textures, and whole folders
    {"ImportPngIntoDxt1",
     {"import", "{dir}/pc4.bin", "DXT1_CHECKER", "{dir}/soft.png", "-o", "{dir}/png-dxt1.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const auto image = TextureToImage(LoadPack(dir / "png-dxt1.bin")->GetTexture(0));
       ASSERT_TRUE(image);
       EXPECT_EQ(image->width, 32);
       EXPECT_EQ(image->rgba[3], 255);  // no alpha flag: opaque
     },
     [](const fs::path& dir) {
       WriteFile(dir / "soft.png", PngPicture(32, 32, test_support::AlphaCase::kSoft));
     }},
    {"ImportPngIntoDxt5Fast",
     {"import", "{dir}/pc4.bin", "5", "{dir}/soft64.png", "-o", "{dir}/png-dxt5.bin", "--fast"},
     0,
     "",
     "",
     nullptr,
     [](const fs::path& dir) {
       // With no check the row asks for status 0 and an empty standard error. The pack it writes
       // is still among the files kept when two builds are compared.
       WriteFile(dir / "soft64.png", PngPicture(64, 16, test_support::AlphaCase::kSoft));
     }},
    {"ImportTgaIntoXboxP8",
     {"import", "{dir}/xbox-plain.bin", "0x11110001", "{dir}/few.tga", "-o", "{dir}/tga-p8.bin"},
     0,
     "",
     "",
     [](const fs::path& dir) {
       const auto image = TextureToImage(LoadPack(dir / "tga-p8.bin")->GetTexture(0));
       ASSERT_TRUE(image);
       // 150 colours fit into a palette of 256, so the picture must come back exactly and not just
       // nearly.
       EXPECT_EQ(image->rgba, test_support::FewColours(32, 32, 150).rgba);
     },
     [](const fs::path& dir) {
       // The palette row needs a picture of few colours, which the test picture used elsewhere
       // does not promise.
       WriteFile(dir / "few.tga",
                 test_support::Tga(test_support::FewColours(32, 32, 150), false, true, false));
     }},
    {"ImportJpegWithResizeIntoArgb",
     {"import", "{dir}/affix.bin", "6", "{dir}/photo.jpg", "-o", "{dir}/jpeg-argb.bin", "--resize"},
     0,
     "",
     "",
     nullptr,
     [](const fs::path& dir) {
       WriteFile(dir / "photo.jpg",
                 test_support::Jpeg(test_support::TestPicture(50, 30, test_support::AlphaCase::kOpaque), 90));
     }},
    {"ImportDdsOfAnotherFormat",
     {"import", "{dir}/pc4.bin", "ARGB_Caf\xC3\xA9", "{dir}/dxt5.dds", "-o", "{dir}/dds-argb.bin"},
     0,
     "",
     "",
     nullptr,
     [](const fs::path& dir) {
       // A copy of the texture, so the size can be changed without touching a pack.
       CTpkTexture texture = LoadPack(dir / "pc4.bin")->GetTexture(5);  // DXT5, 64 x 16
       // The header is to say 8 x 8, the size of the texture it goes into; otherwise the import
       // would be refused over the size before the formats matter.
       texture.TexWidth = 8;
       texture.TexHeight = 8;
       WriteFile(dir / "dxt5.dds", MakeDds(texture).bytes);
     }},
    // Large enough that a compressor whose floating-point steps differ (such
    // as libsquish built with its SSE2 code on one system only) gives other
    // blocks: the Windows comparison then fails.
    {"ImportLargePicturesWithClusterFit",
     {"import-all", "{dir}/large.bin", "{dir}/large-folder", "-o", "{dir}/large-out.bin", "--resize"},
     0,
     "",
     "LOGO.png: imported\nPANEL.png: imported\n",
     nullptr,
     [](const fs::path& dir) {
       fs::remove_all(dir / "large-folder");
       fs::create_directories(dir / "large-folder");
       // Neither texture has this size: LOGO is 256 x 64 and PANEL 128 x 64, so both imports go
       // through the scaling as well as the compressor.
       RgbaImage picture(300, 200);
       for (std::int32_t y = 0; y < 200; ++y) {
         for (std::int32_t x = 0; x < 300; ++x) {
           std::uint8_t* p = picture.Pixel(x, y);
           p[0] = static_cast<std::uint8_t>(x % 256);
           p[1] = static_cast<std::uint8_t>(y);
           p[2] = static_cast<std::uint8_t>((x * y) % 256);
           // The sine keeps the alpha between 1 and 255, so the conversion to a byte does not wrap
           // round.
           p[3] = static_cast<std::uint8_t>(128 + 127 * std::sin(x / 10.0));
         }
       }
       const ByteArray png = test_support::Png(picture, test_support::PngColour::kRgba);
       WriteFile(dir / "large-folder" / "LOGO.png", png);
       WriteFile(dir / "large-folder" / "PANEL.png", png);
     }},
    {"ImportPngOfAnotherSizeWritesNothing",
     {"import", "{dir}/pc4.bin", "0", "{dir}/small.png", "-o", "{dir}/small.bin"},
     1,
     English(msg::ImageSizeMismatch(8, 8, 32, 32)),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "small.bin")); },
     [](const fs::path& dir) {
       WriteFile(dir / "small.png", PngPicture(8, 8, test_support::AlphaCase::kOpaque));
     }},
    {"ImportDamagedPngWritesNothing",
     {"import", "{dir}/pc4.bin", "0", "{dir}/damaged.png", "-o", "{dir}/damaged-png.bin"},
     1,
     Said(TemplateLead(msg::kImageDamaged)),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "damaged-png.bin")); },
     [](const fs::path& dir) {
       ByteArray png = PngPicture(32, 32, test_support::AlphaCase::kOpaque);
       // The first half still begins as a PNG, so the file is recognised and then found damaged,
       // instead of being refused as a file of no known kind.
       png.resize(png.size() / 2);
       WriteFile(dir / "damaged.png", png);
     }},
    {"ImportAllSavesWhenEveryMatchedFileImports",
     {"import-all", "{dir}/pc4.bin", "{dir}/folder-good", "-o", "{dir}/all-good.bin"},
     0,
     "",
     "DXT1_CHECKER (22220001).png: imported\n"
     "notes.png: skipped: no such texture\n"
     "xrgb.bmp: imported\n"
     "2 imported, 0 unchanged, 1 skipped, 0 refused.\n",
     [](const fs::path& dir) { EXPECT_TRUE(fs::exists(dir / "all-good.bin")); },
     [](const fs::path& dir) { MakeImportFolder(dir / "folder-good", false); }},
    {"ImportAllSavesNothingWhenAFileIsRefused",
     {"import-all", "{dir}/twins.bin", "{dir}/folder-bad", "-o", "{dir}/all-bad.bin"},
     1,
     Said(msg::kImportAllNotSaved),
     "22220004.png: refused: " + English(msg::ImageSizeMismatch(4, 4, 16, 16)) +
         " (--resize scales it; --new-size gives the texture its size.)\n"
         "DXT1_CHECKER (22220001).png: imported\n"
         "notes.png: skipped: no such texture\n"
         "twin.png: refused: " +
         English(msg::TextureNameShared("twin", "4, 5")) +
         "\n"
         "xrgb.bmp: imported\n"
         "2 imported, 0 unchanged, 1 skipped, 2 refused.\n",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "all-bad.bin")); },
     [](const fs::path& dir) { MakeImportFolder(dir / "folder-bad", true); }},
    {"ImportAllKeepGoingSavesWhatImported",
     {"import-all", "{dir}/twins.bin", "{dir}/folder-keep", "-o", "{dir}/all-keep.bin", "--keep-going"},
     1,
     "",
     "2 imported, 0 unchanged, 1 skipped, 2 refused.\n",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "all-keep.bin");
       // Shows that the matched picture is in the saved pack although the exit status is 1: with
       // --keep-going a refusal no longer prevents the save.
       EXPECT_EQ(TextureToImage(pack->GetTexture(7))->rgba,
                 test_support::TestPicture(4, 2, test_support::AlphaCase::kOpaque).rgba);
       // Texture 3 is the one whose picture had the wrong size; it has to keep the data it had.
       EXPECT_EQ(pack->GetTexture(3).GetData(false),
                 LoadPack(dir / "twins.bin")->GetTexture(3).GetData(false));
     },
     [](const fs::path& dir) { MakeImportFolder(dir / "folder-keep", true); }},
    // Pictures exported as they are and taken in again change nothing: no
    // DXT texture is converted again, and the pack is saved as it was.
    {"ImportAllOfUnchangedPicturesChangesNothing",
     {"import-all", "{dir}/pc4.bin", "{dir}/as-exported", "-o", "{dir}/as-exported.bin"},
     0,
     "",
     "DXT1_CHECKER (22220001).png: unchanged: the texture shows these pixels already\n",
     [](const fs::path& dir) {
       EXPECT_EQ(Bytes(dir / "as-exported.bin"), Bytes(dir / "pc4.bin"));
       // The row's own text already checks one line, so the totals, a second place in the same
       // output, are looked for here.
       std::ifstream out(dir / "stdout.txt");
       std::stringstream text;
       text << out.rdbuf();
       EXPECT_NE(text.str().find("0 imported, 9 unchanged, 0 skipped, 0 refused."), std::string::npos)
           << text.str();
     },
     [](const fs::path& dir) {
       fs::remove_all(dir / "as-exported");
       // Exports with the program itself, since the row is about its own pictures coming back.
       // Expanded is called by hand because the arguments go to RunCli and not through the table.
       const std::vector<std::string> args{"export", Expanded("{dir}/pc4.bin", dir),
                                           Expanded("{dir}/as-exported", dir), "--png"};
       ASSERT_EQ(RunCli(args, dir, Program().path).exitCode, 0);
     }},
    {"ImportAllWithoutOutput", {"import-all", "{dir}/pc4.bin", "{dir}"}, 2, "-o OUT.bin is required", ""},

    // the texture takes the picture's size
    {"ImportWithNewSize",
     {"import", "{dir}/pc4.bin", "DXT1_CHECKER", "{dir}/wide.png", "-o", "{dir}/new-size.bin", "--new-size"},
     0,
     "",
     "DXT1_CHECKER is 64 \xC3\x97 16 pixels now, with 7 levels. Its values of unknown meaning were kept as "
     "they "
     "were: this pack confirms no byte of them that follows the size.\n"
     "DXT1_CHECKER (texture 0, #1, 64 \xC3\x97 16) imported from ",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "new-size.bin");
       EXPECT_EQ(pack->GetTexture(0).TexWidth, 64);
       // DXT1 takes 8 bytes for each block of 4 x 4, and a level has at least one block. 64 x 16
       // is 16 x 4 blocks, thus 512 bytes; 32 x 8 takes 128, 16 x 4 takes 32, 8 x 2 takes 16, and
       // 4 x 1, 2 x 1 and 1 x 1 take 8 each: seven levels.
       EXPECT_EQ(pack->GetTexture(0).TexLength, 512 + 128 + 32 + 16 + 8 + 8 + 8);
     },
     [](const fs::path& dir) {
       WriteFile(dir / "wide.png", PngPicture(64, 16, test_support::AlphaCase::kOpaque));
     }},
    {"ImportWithNewSizeSetsTheBytesThePackConfirms",
     {"import", "{dir}/follows.bin", "1", "{dir}/big.png", "-o", "{dir}/follows-out.bin", "--new-size"},
     0,
     "",
     "DXT5_WIDE is 256 \xC3\x97 64 pixels now, with 9 levels. Its values of unknown meaning that follow the "
     "size "
     "in this pack were set: TexF5 byte 0 (log2 of the width); TexF5 byte 1 (log2 of the height); TexF5 byte "
     "2 (the level count); FmtD2 byte 0 (the level count).\n",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "follows-out.bin");
       // Computed by the function of the fixtures that gives such a value for a size, here for 256
       // x 64. The field below is the level count: 256 halves eight times down to 1, which makes
       // nine levels.
       EXPECT_EQ(pack->GetTexture(1).TexF5, test_support::SizeFollowingValue(256, 64, true));
       EXPECT_EQ(pack->GetTexture(1).FmtD2, 9);
     },
     [](const fs::path& dir) {
       WriteFile(dir / "big.png", PngPicture(256, 64, test_support::AlphaCase::kSoft));
     }},
    {"ImportWithNewSizeRefusesASizeNotAllowed",
     {"import", "{dir}/pc4.bin", "P8_RINGS", "{dir}/odd-size.png", "-o", "{dir}/odd-size.bin", "--new-size"},
     1,
     "The image is 300 \xC3\x97 200 pixels, but the sides of a P8 texture are powers of two from 1 to 4096, "
     "so it "
     "cannot take that size. The nearest sizes it may take are 256 \xC3\x97 128 and 512 \xC3\x97 256.",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "odd-size.bin")); },
     [](const fs::path& dir) {
       // Neither side is a power of two. 300 lies between 256 and 512 and 200 between 128 and 256,
       // which gives the two sizes the message offers.
       WriteFile(dir / "odd-size.png", PngPicture(300, 200, test_support::AlphaCase::kOpaque));
     }},
    {"ImportResizeAndNewSizeExcludeEachOther",
     {"import", "{dir}/pc4.bin", "0", "{dir}/wide.png", "-o", "{dir}/x.bin", "--new-size", "--resize"},
     2,
     "--resize and --new-size exclude each other",
     ""},
    {"ImportAllWithNewSize",
     {"import-all", "{dir}/pc4.bin", "{dir}/larger", "-o", "{dir}/larger.bin", "--new-size"},
     0,
     "",
     "DXT3.png: imported: DXT3 is 32 \xC3\x97 32 pixels now, with 6 levels. Its values of unknown meaning "
     "were "
     "kept as they were: this pack confirms no byte of them that follows the size.\n"
     "XRGB.png: imported\n"
     "2 imported, 0 unchanged, 0 skipped, 0 refused.\n",
     [](const fs::path& dir) { EXPECT_EQ(LoadPack(dir / "larger.bin")->GetTexture(3).TexHeight, 32); },
     [](const fs::path& dir) {
       fs::remove_all(dir / "larger");
       fs::create_directories(dir / "larger");
       // Twice the sides of the 16 x 16 texture, so its size changes; 32 halves five times, hence
       // the six levels in the expected line.
       WriteFile(dir / "larger" / "DXT3.png", PngPicture(32, 32, test_support::AlphaCase::kCutOut));
       // Has the size of its texture already, so its line says no more than "imported", even with
       // --new-size.
       WriteFile(dir / "larger" / "XRGB.png", PngPicture(4, 2, test_support::AlphaCase::kOpaque));
     }},
    {"ExportAllSaysWhatItWrote", {"export", "{dir}/pc4.bin", "{dir}/said"}, 0, "", "9 files written to "},
    {"ExportAllOfOneTextureSaysOneFile",
     {"export", "{dir}/single.bin", "{dir}/said-one"},
     0,
     "",
     "1 file written to "},
    {"ALoadFailureNamesTheFile",
     {"info", "{dir}/notpack.bin"},
     1,
     "notpack.bin: " + Said(msg::kNotTextureFile),
     ""},
    {"ImportAllOfAMissingFolder",
     {"import-all", "{dir}/pc4.bin", "{dir}/no-such-folder", "-o", "{dir}/none.bin"},
     1,
     "no-such-folder cannot be made or is not a folder.",
     ""},

    // paths that are not ASCII, read and written through the system's wide paths
    {.name = "ExportAllFromAndIntoANonAsciiFolder",
     .args = {"export", "{dir}/" + kUnicodeFolderUtf8 + "/pc4.bin", "{dir}/" + kUnicodeFolderUtf8},
     .exitCode = 0,
     .check =
         [](const fs::path& dir) {
           // Nine exported files and pc4.bin itself, which lies in the same folder.
           EXPECT_EQ(std::distance(fs::directory_iterator(dir / kUnicodeFolder), {}), 10);
           EXPECT_EQ(Bytes(dir / kUnicodeFolder / "DXT1_CHECKER (22220001).dds"),
                     MakeDds(LoadPack(dir / "pc4.bin")->GetTexture(0)).bytes);
         },
     .setup =
         [](const fs::path& dir) {
           // Two rows use this folder and count its files, so each starts from an empty one.
           fs::remove_all(dir / kUnicodeFolder);
           fs::create_directories(dir / kUnicodeFolder);
           fs::copy_file(dir / "pc4.bin", dir / kUnicodeFolder / "pc4.bin");
         }},
    {.name = "SaveAndImportInANonAsciiFolder",
     .args = {"import", "{dir}/" + kUnicodeFolderUtf8 + "/source.bin", "0",
              "{dir}/" + kUnicodeFolderUtf8 + "/t0.dds", "-o", "{dir}/" + kUnicodeFolderUtf8 + "/source.bin"},
     .exitCode = 0,
     .check =
         [](const fs::path& dir) {
           const ByteArray dds = Bytes(dir / kUnicodeFolder / "t0.dds");
           const ByteArray data = LoadPack(dir / kUnicodeFolder / "source.bin")->GetTexture(0).GetData(false);
           EXPECT_TRUE(std::equal(data.begin(), data.end(), dds.begin() + 128));
           // The pack and the DDS file: the save over the opened pack left no temporary file
           // beside them.
           EXPECT_EQ(std::distance(fs::directory_iterator(dir / kUnicodeFolder), {}), 2);
         },
     .setup =
         [](const fs::path& dir) {
           fs::remove_all(dir / kUnicodeFolder);
           fs::create_directories(dir / kUnicodeFolder);
           fs::copy_file(dir / "source.bin", dir / kUnicodeFolder / "source.bin");
           WriteDdsOf(dir / "source.bin", 0, dir / kUnicodeFolder / "t0.dds");
         }},
    {.name = "MessagesNameANonAsciiFolder",
     .args = {"export", "{dir}/pc4.bin", "{dir}/" + kUnicodeFolderUtf8 + "-datei"},
     .exitCode = 1,
     .err = kUnicodeFolderUtf8 + "-datei cannot be made or is not a folder.",
     .setup =
         [](const fs::path& dir) {
           fs::path file = dir / kUnicodeFolder;
           // += lengthens the last name, where /= would add a file inside the folder. A file of
           // the name the export wants as a folder is what gets it refused.
           file += "-datei";
           WriteFile(file, ByteArray{1});
         }},

    // a target that another program holds open for reading, as virus scanners do
    {.name = "SaveWaitsForAFileHeldOpenForAMoment",
     .args = {"save", "{dir}/source.bin", "-o", "{dir}/held.bin"},
     .exitCode = 0,
     .check =
         [](const fs::path& dir) {
           EXPECT_EQ(Bytes(dir / "held.bin"), Bytes(dir / "canonical.bin"));
           ExpectNoTemporaryFiles(dir);
         },
     .setup =
         [](const fs::path& dir) {
           WriteFile(dir / "held.bin", ByteArray{'o', 'l', 'd'});
           // Returns once the helper has the file open, so the run that follows does meet a held
           // target.
           HoldOpen(dir / "held.bin", "until-save-starts");
         },
     .onlyOnWindows = "only Windows refuses to replace a file that another program holds open"},
    {.name = "SaveOverAFileHeldOpenLongerFailsAndKeepsIt",
     .args = {"save", "{dir}/source.bin", "-o", "{dir}/locked.bin"},
     .exitCode = 1,
     .err = "could not be saved",
     .check =
         [](const fs::path& dir) {
           // Lets the helper go first, before any check, so that it does not hold the file for
           // longer than this row needs.
           std::ofstream(dir / "locked.bin.release") << "done\n";
           EXPECT_EQ(Bytes(dir / "locked.bin"), (ByteArray{'o', 'l', 'd'}));
           ExpectNoTemporaryFiles(dir);
         },
     .setup =
         [](const fs::path& dir) {
           WriteFile(dir / "locked.bin", ByteArray{'o', 'l', 'd'});
           HoldOpen(dir / "locked.bin", "until-released");
         },
     .onlyOnWindows = "only Windows refuses to replace a file that another program holds open"},

    // the program
    {.name = "CodecLibraryMissing",
     .args = {"block", "encode", "{dir}/plain.raw", "{dir}/lonely.vrak"},
     .exitCode = 1,
     .err = "Could not find supporting file",
     .check =
         [](const fs::path& dir) {
           // The row's text is looked for anywhere in standard error, while this pins all of it:
           // one line, naming the library file as the program under test calls it.
           EXPECT_EQ(ReadText(dir / "stderr.txt"),
                     English(msg::CodecMissing(ProgramLibraryFileName())) + "\n");
           EXPECT_FALSE(fs::exists(dir / "lonely.vrak"));
         },
     .setup = [](const fs::path& dir) { WriteFile(dir / "plain.raw", ByteArray(10, 1)); },
     .aloneIn = "lonely"},
    {"Version", {"--version"}, 0, "", "quillet-cli " QUILLET_VERSION "\n"},
    // The window's "#" numbers and the index name the same textures; every
    // command says which texture it took.
    {"ExportByTheWindowsNumber",
     {"export-png", "{dir}/pc4.bin", "#9", "{dir}/number.png"},
     0,
     "",
     "P8_RINGS (texture 8, #9, 32 \xC3\x97 16) written to ",
     [](const fs::path& dir) {
       // #9 counts from one and index 8 from zero: both are P8_RINGS.
       EXPECT_EQ(ReadImage(Bytes(dir / "number.png")).rgba,
                 TextureToImage(LoadPack(dir / "pc4.bin")->GetTexture(8))->rgba);
     }},
    {"NumberOutsideTheList",
     {"export-png", "{dir}/pc4.bin", "#10", "{dir}/none.png"},
     1,
     "There is no texture #10: the pack has 9 textures, numbered #1 to #9.",
     ""},
    {"NumberZeroIsOutsideTheList",
     {"export-png", "{dir}/pc4.bin", "#0", "{dir}/none.png"},
     1,
     "There is no texture #0",
     ""},
    {"AHashWithoutItsPrefixGetsHelp",
     {"export-png", "{dir}/pc4.bin", "A2220003", "{dir}/none.png"},
     1,
     "There is no texture named A2220003; texture 2 (DXT2_PREMULTIPLIED) has the hash 0xA2220003 (write "
     "0xA2220003).",
     ""},
    {"AllDigitHashWithoutItsPrefixGetsHelp",
     {"export-png", "{dir}/pc4.bin", "22220009", "{dir}/none.png"},
     1,
     "texture 8 (P8_RINGS) has the hash 0x22220009 (write 0x22220009).",
     ""},
    {"FixPaletteSaysWhichTexture",
     {"fix-palette", "{dir}/pc4.bin", "#9", "-o", "{dir}/fixed9.bin"},
     0,
     "",
     "P8_RINGS (texture 8, #9, 32 \xC3\x97 16): palette fixed, saved as "},
    {"Help",
     {"--help"},
     0,
     "",
     "  fix-palette PACK TEXTURE -o OUT.bin [--compress reference|fast|default|best] [--pack K]\n"},
    {"HelpSaysHowTexturesAreNamed", {"--help"}, 0, "", "or its hash written\n0x and 8 hexadecimal digits"},
    {"NoCommand", {}, 2, "Usage: quillet-cli COMMAND", ""},
    {"UnknownCommand", {"frobnicate"}, 2, "unknown command 'frobnicate'", ""},
};

// The row's name becomes the end of the test's name, as in Commands/CliTest.Runs/InfoXbox, so it
// may hold letters, digits and underscores and must not occur twice in one table.
INSTANTIATE_TEST_SUITE_P(Commands, CliTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The names in the order of the pack, so that a comparison of two lists also catches a texture
// that moved.
std::vector<std::string> NamesIn(const fs::path& pack) {
  const auto loaded = LoadPack(pack);
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < loaded->TextureCount(); ++i) names.push_back(loaded->GetTexture(i).TexName);
  return names;
}

// Textures added, copied, renamed, removed and moved, and the pack's fields.
const CliCase kEditCases[] = {
    {"AddPicture",
     {"add", "{dir}/pc4.bin", "{dir}/new.png", "--name", "NEW_DECAL", "--hash", "0x0000ABCD", "--format",
      "a8r8g8b8", "-o", "{dir}/added.bin"},
     0,
     English(msg::TemplateDiffers("ARGB_Caf\xC3\xA9", 6, msg::TemplateDifference::kSize)),
     "NEW_DECAL (texture 9, #10, 16 \xC3\x97 8) added from",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "added.bin");
       ASSERT_EQ(pack->TextureCount(), 10);
       // A new texture is put at the end: the pack had nine, so it is number 9 from zero and #10
       // in the messages.
       const CTpkTexture& added = pack->GetTexture(9);
       EXPECT_EQ(added.FmtFormat, codes::kFormatA8R8G8B8);
       EXPECT_EQ(static_cast<std::uint32_t>(added.Hash), 0x0000ABCDu);
       const auto image = TextureToImage(added);
       ASSERT_TRUE(image);
       // A8R8G8B8 keeps each channel in 8 bits, so the pixels must be those of the picture
       // exactly, soft alpha included.
       EXPECT_EQ(image->rgba, ReadImage(Bytes(dir / "new.png")).rgba);
     },
     [](const fs::path& dir) {
       WriteFile(dir / "new.png", PngPicture(16, 8, test_support::AlphaCase::kSoft));
     }},
    {"AddToXboxTakesDxt3ForAlpha",
     {"add", "{dir}/xbox.bin", "{dir}/cutout.png", "--name", "CUTOUT", "--hash", "0x00000077", "-o",
      "{dir}/added-xbox.bin"},
     0,
     "",
     "CUTOUT (texture 5, #6, 16 \xC3\x97 64) added from",
     [](const fs::path& dir) {
       // No --format is given, so the format is the program's choice for a picture with alpha and
       // this platform. The new-pack row further down expects DXT5 for a PC pack.
       EXPECT_EQ(LoadPack(dir / "added-xbox.bin")->GetTexture(5).FmtFormat, codes::kFormatDxt3);
     },
     [](const fs::path& dir) {
       WriteFile(dir / "cutout.png", PngPicture(16, 64, test_support::AlphaCase::kCutOut));
     }},
    {"AddWithoutHashWherePackHashesAreNotOfNames",
     {"add", "{dir}/pc4.bin", "{dir}/new2.png", "--name", "NEW", "-o", "{dir}/nohash.bin"},
     1,
     English(msg::HashNeeded("NEW")) + " (--hash 0x1A2B3C4D)",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "nohash.bin")); },
     [](const fs::path& dir) {
       WriteFile(dir / "new2.png", PngPicture(8, 8, test_support::AlphaCase::kOpaque));
     }},
    {"AddLikeTakesTheTemplatesFormatAndSaysSo",
     {"add", "{dir}/pc4.bin", "{dir}/like.png", "--name", "LIKE_RINGS", "--hash", "0x0000ABCE", "--like",
      "P8_RINGS", "-o", "{dir}/added-like.bin"},
     0,
     "",
     "like.png as P8, the format of P8_RINGS (--like), saved as",
     [](const fs::path& dir) {
       // Nothing but --like names a format here, so P8 can only come from the texture it points
       // to.
       EXPECT_EQ(LoadPack(dir / "added-like.bin")->GetTexture(9).FmtFormat, codes::kFormatP8);
     },
     [](const fs::path& dir) {
       // Few colours, which a palette keeps exactly, on every system alike.
       WriteFile(dir / "like.png",
                 test_support::Png(test_support::FewColours(32, 16, 12), test_support::PngColour::kRgb));
     }},
    {"AddRefusesDxtSidesOffTheGrid",
     {"add", "{dir}/pc4.bin", "{dir}/odd.png", "--name", "ODD", "--hash", "0x0000ABCF", "--format", "DXT1",
      "-o", "{dir}/odd.bin"},
     1,
     English(msg::DxtSidesNotMultiplesOf4("DXT1", 100, 50, {100, 48}, {100, 52}, {100, 52})) +
         " (--resize scales it.)",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "odd.bin")); },
     [](const fs::path& dir) {
       // 100 is a multiple of 4 and 50 is not: its neighbours are 48 and 52, the two heights in
       // the expected message.
       WriteFile(dir / "odd.png", PngPicture(100, 50, test_support::AlphaCase::kOpaque));
     }},
    {"AddScalesDxtSidesToTheNearest",
     {"add", "{dir}/pc4.bin", "{dir}/odd.png", "--name", "ODD", "--hash", "0x0000ABCF", "--format", "DXT1",
      "--resize", "-o", "{dir}/odd-scaled.bin"},
     0,
     English(msg::TemplateDiffers("DXT1_CHECKER", 0, msg::TemplateDifference::kSize)),
     "ODD (texture 9, #10, 100 \xC3\x97 52) added from",
     nullptr,
     [](const fs::path& dir) {
       // The same picture as in the row above, written again so that this row does not depend on
       // that one. Its height lies halfway between 48 and 52, and the row expects 52.
       WriteFile(dir / "odd.png", PngPicture(100, 50, test_support::AlphaCase::kOpaque));
     }},
    {"RenameRefusesAControlCharacter",
     {"rename", "{dir}/pc4.bin", "0", "--name", "TAB\tNAME", "--hash", "0x0BADF00D", "-o", "{dir}/tab.bin"},
     1,
     Said(msg::kNameControlCharacter),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "tab.bin")); }},
    {"CopyRefusesATextureNamedTwice",
     {"copy", "{dir}/xbox-plain.bin", "0", "ROAD_P8", "--into", "{dir}/xbox.bin", "-o", "{dir}/twice.bin",
      "--replace"},
     1,
     English(msg::CopiedTwice("ROAD_P8", 0)),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "twice.bin")); }},
    {"AddRefusesAnUnknownFormatName",
     {"add", "{dir}/pc4.bin", "{dir}/new.png", "--name", "N", "--format", "DXT9", "-o", "{dir}/x.bin"},
     2,
     "--format takes DXT1, DXT3, DXT5, A8R8G8B8, X8R8G8B8 or P8, not 'DXT9'",
     ""},
    {"AddRefusesAHashOfOtherForm",
     {"add", "{dir}/pc4.bin", "{dir}/new.png", "--name", "N", "--hash", "ABCD", "-o", "{dir}/x.bin"},
     2,
     "a hash is written 0x and 8 hexadecimal digits (0x1A2B3C4D), not 'ABCD'",
     ""},
    {"Duplicate",
     {"duplicate", "{dir}/affix.bin", "1", "--name", "TWIN", "--hash", "0x00000002", "-o", "{dir}/twin.bin"},
     0,
     "",
     "duplicated from",
     [](const fs::path& dir) {
       const auto names = NamesIn(dir / "twin.bin");
       // The copy goes to the end of the list, not beside the texture it was made from.
       EXPECT_EQ(names.back(), "TWIN");
       EXPECT_EQ(names.size(), NamesIn(dir / "affix.bin").size() + 1);
     }},
    {"CopyRefusesANameTaken",
     {"copy", "{dir}/xbox-plain.bin", "0", "--into", "{dir}/xbox.bin", "-o", "{dir}/copied.bin"},
     1,
     English(msg::CopyNameTaken("ROAD_P8", 0)),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "copied.bin")); }},
    {"CopyReplacing",
     {"copy", "{dir}/xbox-plain.bin", "ROAD_P8", "1", "--into", "{dir}/xbox.bin", "-o", "{dir}/replaced.bin",
      "--replace"},
     0,
     "",
     "Copied ROAD_P8, SIGN_P8_FLAT from",
     [](const fs::path& dir) { EXPECT_EQ(NamesIn(dir / "replaced.bin"), NamesIn(dir / "xbox.bin")); }},
    {"CopyFromAnotherPlatform",
     {"copy", "{dir}/pc4.bin", "0", "--into", "{dir}/xbox.bin", "-o", "{dir}/mixed.bin"},
     1,
     Said(msg::kOtherPlatform),
     ""},
    {"Rename",
     {"rename", "{dir}/pc4.bin", "0", "--name", "RENAMED", "--hash", "0x0BADF00D", "-o", "{dir}/renamed.bin"},
     0,
     "",
     "DXT1_CHECKER renamed to RENAMED (texture 0, #1, 32 \xC3\x97 32), saved as",
     [](const fs::path& dir) { EXPECT_EQ(NamesIn(dir / "renamed.bin")[0], "RENAMED"); }},
    {"RenameToANameTooLong",
     {"rename", "{dir}/pc4.bin", "0", "--name", "NAME_OF_TWENTY_FOUR_CHRS", "--hash", "0x0BADF00D", "-o",
      "{dir}/long.bin"},
     1,
     English(msg::NameTooLong("NAME_OF_TWENTY_FOUR_CHRS")),
     ""},
    {"RenameWithoutName",
     {"rename", "{dir}/pc4.bin", "0", "-o", "{dir}/long.bin"},
     2,
     "--name NAME is required",
     ""},
    {"Remove",
     {"remove", "{dir}/pc4.bin", "0", "#3", "-o", "{dir}/removed.bin"},
     0,
     "",
     "Removed DXT1_CHECKER (texture 0, #1, 32 \xC3\x97 32), DXT2_PREMULTIPLIED (texture 2, #3, 8 \xC3\x97 "
     "16)",
     [](const fs::path& dir) {
       // The arguments mix both ways of counting: 0 is an index and #3 a number from one, thus
       // index 2. Both are meant as places in the pack as it was before the removal, so the second
       // does not slip by one.
       EXPECT_EQ(NamesIn(dir / "removed.bin"),
                 (std::vector<std::string>{"DXT1_ALPHA", "DXT3", "DXT4", "DXT5_GRADIENT_NAME_24_CH",
                                           "ARGB_Caf\xC3\xA9", "XRGB", "P8_RINGS"}));
     }},
    {"RemoveNamesATextureGivenTwiceOnce",
     {"remove", "{dir}/pc4.bin", "0", "0", "DXT1_CHECKER", "-o", "{dir}/removed-once.bin"},
     0,
     "",
     "Removed DXT1_CHECKER (texture 0, #1, 32 \xC3\x97 32), saved as",
     [](const fs::path& dir) { EXPECT_EQ(NamesIn(dir / "removed-once.bin").size(), 8u); }},
    {"RemoveEveryTexture",
     {"remove", "{dir}/pc4.bin", "0", "1", "2", "3", "4", "5", "6", "7", "8", "-o", "{dir}/none.bin"},
     1,
     Said(msg::kLastTexture),
     ""},
    {"Move",
     {"move", "{dir}/pc4.bin", "P8_RINGS", "0", "-o", "{dir}/moved.bin"},
     0,
     "",
     "P8_RINGS (texture 0, #1, 32 \xC3\x97 16) moved from texture 8",
     [](const fs::path& dir) {
       const auto names = NamesIn(dir / "moved.bin");
       EXPECT_EQ(names.front(), "P8_RINGS");
       // The textures in between move down by one place, so the former first comes second.
       EXPECT_EQ(names[1], "DXT1_CHECKER");
     }},
    {"MoveToItsOwnPlace",
     {"move", "{dir}/pc4.bin", "P8_RINGS", "8", "-o", "{dir}/not-moved.bin"},
     0,
     "",
     "P8_RINGS (texture 8, #9, 32 \xC3\x97 16) is at that place already: nothing moved, saved as",
     [](const fs::path& dir) { EXPECT_EQ(NamesIn(dir / "not-moved.bin"), NamesIn(dir / "pc4.bin")); }},
    {"MoveOutOfTheList",
     {"move", "{dir}/pc4.bin", "0", "9", "-o", "{dir}/moved9.bin"},
     1,
     English(msg::NoSuchPlace(9, 9)),
     ""},
    {"SetInfo",
     {"set-info", "{dir}/pc4.bin", "--identifier", "MY_MOD", "--hash", "0xCAFEBABE", "-o", "{dir}/info.bin"},
     0,
     "",
     "The pack's fields set, saved as",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "info.bin");
       EXPECT_EQ(pack->FileInfo.Identifier, "MY_MOD");
       EXPECT_EQ(static_cast<std::uint32_t>(pack->FileInfo.Hash), 0xCAFEBABEu);
       // A field that no option names has to stay as it was.
       EXPECT_EQ(pack->FileInfo.FilePath, LoadPack(dir / "pc4.bin")->FileInfo.FilePath);
     }},
    {"InfoMarksATextureWhoseHashIsNotOfItsName",
     {"info", "{dir}/hashed.bin"},
     0,
     "",
     "OTHER                     0BADF00D*     8       8  DXT1\n" + English(msg::kHashNotOfName) + "\n",
     nullptr,
     [](const fs::path& dir) {
       PackLayout layout;
       // Three textures whose hashes are those of their names, followed by one whose hash is not,
       // so that exactly one line of the listing gets the asterisk.
       for (const char* name : {"SKY", "ROAD", "SIGN"}) {
         layout.textures.push_back(
             test_support::MakeTexture(name, NameHash(name), test_support::PixelFormat::kDxt1, 8, 8));
       }
       layout.textures.push_back(
           test_support::MakeTexture("OTHER", 0x0BADF00D, test_support::PixelFormat::kDxt1, 8, 8));
       WriteFile(dir / "hashed.bin", test_support::PackBytes(layout));
     }},
    {"DiffOfAPackWithItself", {"diff", "{dir}/pc4.bin", "{dir}/pc4.bin"}, 0, "", ""},
    {"DiffListsWhatDiffers",
     {"diff", "{dir}/pc4.bin", "{dir}/pc4-edited.bin"},
     1,
     "",
     "removed  P8_RINGS (0x22220009), texture 8\nchanged  DXT3_RENAMED (0x22220004), texture 3: TexName\n",
     nullptr,
     [](const fs::path& dir) {
       PackLayout edited = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
       // The name changes and the hash stays. The row expects one "changed" line for it and not a
       // removal with an addition, so textures are paired by more than their names.
       edited.textures[3].name = "DXT3_RENAMED";
       // Takes away P8_RINGS, the last texture, which the diff has to report as removed with its
       // index in the first pack, 8.
       edited.textures.pop_back();
       WriteFile(dir / "pc4-edited.bin", test_support::PackBytes(edited));
     }},
    {"DiffAsJson",
     {"diff", "{dir}/pc4.bin", "{dir}/xbox.bin", "--json"},
     1,
     "",
     "{\n  \"equal\": false,\n  \"pack_fields\": [\n    \"Platform\",\n"},
    {"DiffOfAPackThatCannotBeRead", {"diff", "{dir}/pc4.bin", "{dir}/notpack.bin"}, 2, "notpack.bin", ""},
    {"DiffAsJsonOfAPackThatCannotBeRead",
     {"diff", "{dir}/pc4.bin", "{dir}/notpack.bin", "--json"},
     2,
     "notpack.bin",
     "{\n  \"error\": \"" + English(msg::kNotTextureFile) + "\",\n  \"file\": \""},
    {"SetInfoTooLong",
     {"set-info", "{dir}/pc4.bin", "--identifier", std::string(28, 'I'), "-o", "{dir}/info2.bin"},
     1,
     English(msg::PackFieldTooLong(msg::PackField::kIdentifier, 27)),
     ""},
};

// A suite of its own with a folder of its own: files made by the rows of the first table are not
// there.
INSTANTIATE_TEST_SUITE_P(Edits, CliTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Pack folders and mods --------------------------------------------------

void Cli(const fs::path& dir, const std::vector<std::string>& args) {
  std::vector<std::string> expanded;
  for (const std::string& arg : args) expanded.push_back(Expanded(arg, dir));
  // The run goes through the same two capture files as a row's own, so a check that still needs
  // the row's output has to read it before it calls this.
  const RunResult run = RunCli(expanded, dir, Program().path);
  // Ends this function alone; the setup or check that called it goes on with its next step.
  ASSERT_EQ(run.exitCode, 0) << run.err;
}

// pc4.bin with texture 0 given other pixels and texture 3 renamed, and a mod
// of that change, made once.
void MakeModFixtures(const fs::path& dir) {
  // The manifest of the mod stands for the whole set. The steps below start the program four
  // times, which is too slow to repeat for each row that needs them.
  if (fs::exists(dir / "mod-fixture" / "mod.json")) return;
  WriteFile(dir / "other-pixels.png", PngPicture(32, 32, test_support::AlphaCase::kOpaque));
  WriteFile(dir / "more-pixels.png", PngPicture(16, 16, test_support::AlphaCase::kOpaque));
  // modded.bin is made in two steps, each the output of one command and the input of the next:
  // other pixels first, then the new name. The two changes are what the mod rows count.
  Cli(dir, {"import", "{dir}/pc4.bin", "0", "{dir}/other-pixels.png", "-o", "{dir}/imported.bin"});
  Cli(dir, {"rename", "{dir}/imported.bin", "3", "--name", "RENAMED", "--hash", "0x0BADF00D", "-o",
            "{dir}/modded.bin"});
  Cli(dir, {"make-mod", "{dir}/pc4.bin", "{dir}/modded.bin", "-o", "{dir}/mod-fixture", "--name", "Fixture"});
  // Texture 0 with a third set of pixels, neither those the mod expects nor those it brings. Such
  // a pack is a conflict: apply refuses it, and replaces the texture with --force.
  Cli(dir, {"import", "{dir}/pc4.bin", "0", "{dir}/more-pixels.png", "--resize", "-o", "{dir}/elsewise.bin"});
}

void ExpectSamePacks(const fs::path& dir, const std::string& a, const std::string& b) {
  // Lets the program compare, so packs count as equal by what they hold and not by their bytes.
  // Both names are relative to the fixture folder.
  const RunResult diff =
      RunCli({"diff", Expanded("{dir}/" + a, dir), Expanded("{dir}/" + b, dir)}, dir, Program().path);
  // 0 is given for equal packs alone, so a difference and a pack that cannot be read both fail
  // here.
  EXPECT_EQ(diff.exitCode, 0) << diff.out;
}

// A template whose textures and own hash are the hashes of their names, the
// pictures new-pack takes (two of one name), and a folder of a short
// pack.json, made once.
void MakeNewPackFixtures(const fs::path& dir) {
  // Asks for the file that is written last, so a set that was left half made is made again.
  if (fs::exists(dir / "short-folder" / "pack.json")) return;
  PackLayout templ = test_support::SizeFollowingPack(test_support::kPlatformPc5, Storage::kCompressed);
  // Replaces the sample's hashes by those of the names. A template like this lets new-pack work
  // the hashes out itself, where pc4.bin as a template makes it ask for them.
  for (auto& texture : templ.textures) texture.hash = NameHash(texture.name);
  templ.identifier = "HASHED";
  // The pack's own hash follows its identifier too, which is why the row can expect the hash of
  // "NEW_PACK" without giving one.
  templ.hash = NameHash(templ.identifier);
  WriteFile(dir / "hashed-template.bin", test_support::PackBytes(templ));
  fs::create_directories(dir / "sub");
  WriteFile(dir / "sky.png", PngPicture(32, 32, test_support::AlphaCase::kOpaque));
  // The same file name in another folder gives a second texture "sky", which the program has to
  // rename to sky_2. Its cut-out alpha is what leads to DXT5.
  WriteFile(dir / "sub" / "sky.png", PngPicture(16, 16, test_support::AlphaCase::kCutOut));
  // A space and a check mark: the row expects the space to stay and the mark to become an
  // underscore, "road _".
  WriteFile(dir / "road \xE2\x9C\x93.png", PngPicture(16, 8, test_support::AlphaCase::kOpaque));
  fs::create_directories(dir / "short-folder");
  WriteFile(dir / "short-folder" / "decal.png", PngPicture(8, 8, test_support::AlphaCase::kOpaque));
  // Holds the pack's name and hash and one texture, and nothing about the platform or the storage,
  // which --like has to supply. The size is left to the picture.
  const std::string json =
      R"({"pack": {"identifier": "DECALS", "hash": "0x0DEC0001"},
"textures": [{"file": "decal.png", "name": "DECAL", "hash": "0x0DEC0002", "format": "A8R8G8B8"}]})";
  WriteFile(dir / "short-folder" / "pack.json", ByteArray(json.begin(), json.end()));
}

const CliCase kFolderCases[] = {
    {"NewPackMakesAPackOfPicturesLikeATemplate",
     {"new-pack", "--like", "{dir}/hashed-template.bin", "{dir}/sky.png", "{dir}/sub/sky.png",
      "{dir}/road \xE2\x9C\x93.png", "-o", "{dir}/new-pack.bin", "--identifier", "NEW_PACK"},
     0,
     " is named sky_2: another picture has its name already",
     "Made a new pack of 3 textures like hashed-template.bin, saved as ",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "new-pack.bin");
       EXPECT_EQ(pack->FileInfo.Identifier, "NEW_PACK");
       EXPECT_EQ(static_cast<std::uint32_t>(pack->FileInfo.Hash), NameHash("NEW_PACK"));
       ASSERT_EQ(pack->TextureCount(), 3);
       // In the order of the arguments, with the names already made unique and fit for a pack.
       const char* names[] = {"sky", "sky_2", "road _"};
       for (std::int32_t i = 0; i < 3; ++i) {
         EXPECT_EQ(pack->GetTexture(i).TexName, names[i]);
         EXPECT_EQ(static_cast<std::uint32_t>(pack->GetTexture(i).Hash), NameHash(names[i]));
       }
       // A picture with alpha becomes DXT5, as add makes it.
       EXPECT_EQ(pack->GetTexture(1).FmtFormat, codes::kFormatDxt5);
       // Cleared before the export so that the count below is that of this run. The export itself
       // shows that the new pack can be read and its textures decoded.
       fs::remove_all(dir / "new-pack-export");
       Cli(dir, {"export", "{dir}/new-pack.bin", "{dir}/new-pack-export", "--png"});
       EXPECT_EQ(std::distance(fs::directory_iterator(dir / "new-pack-export"), {}), 3);
     },
     MakeNewPackFixtures},
    {"NewPackRefusesATemplateWhoseHashesAreNotOfTheNames",
     {"new-pack", "--like", "{dir}/pc4.bin", "{dir}/sky.png", "-o", "{dir}/unhashed.bin", "--identifier", "X",
      "--hash", "0x00000001"},
     1,
     msg::HashNeededLikeTemplate("sky") + " " + msg::NewPackTextureHashHint(),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "unhashed.bin")); },
     MakeNewPackFixtures},
    {"NewPackNeedsAnIdentifier",
     {"new-pack", "--like", "{dir}/pc4.bin", "{dir}/sky.png", "-o", "{dir}/unnamed.bin"},
     2,
     msg::IdentifierRequired(),
     ""},
    {"PackTakesAShortPackJsonLikeAPackOfABundle",
     {"pack", "{dir}/short-folder", "--like", "{dir}/two.bun", "--pack", "ONE", "-o", "{dir}/decals.bin"},
     0,
     "",
     "Packed 1 texture like two.bun, pack 1: ONE into ",
     [](const fs::path& dir) {
       const auto pack = LoadPack(dir / "decals.bin");
       EXPECT_EQ(pack->FileInfo.Identifier, "DECALS");
       EXPECT_EQ(pack->TextureCount(), 1);
       // The folder says nothing about compression: this comes from the template, the pack ONE of
       // the bundle, which is stored compressed.
       EXPECT_TRUE(pack->CompressedData);
     },
     MakeNewPackFixtures},
    {"PackOfAShortPackJsonWithoutATemplateIsRefused",
     {"pack", "{dir}/short-folder", "-o", "{dir}/no-template.bin"},
     1,
     "pack.json, line 1, column 1: " + msg::ShortPackJsonNeedsTemplate(),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "no-template.bin")); },
     MakeNewPackFixtures},
    {"UnpackWritesPackJsonAndAFileForEachTexture",
     {"unpack", "{dir}/pc4.bin", "{dir}/unpacked-pc4"},
     0,
     "",
     "Unpacked 9 textures into",
     [](const fs::path& dir) {
       EXPECT_TRUE(fs::exists(dir / "unpacked-pc4" / "pack.json"));
       EXPECT_TRUE(fs::exists(dir / "unpacked-pc4" / "DXT1_CHECKER (22220001).dds"));
     },
     [](const fs::path& dir) { fs::remove_all(dir / "unpacked-pc4"); }},
    {"CountsOfOneTextureAreSingular",
     {"unpack", "{dir}/single.bin", "{dir}/unpacked-single"},
     0,
     "",
     "Unpacked 1 texture into",
     [](const fs::path& dir) {
       // Continues with the folder the row has just unpacked, so that the singular is checked for
       // both commands.
       const RunResult packed =
           RunCli({"pack", (dir / "unpacked-single").string(), "-o", (dir / "packed-single.bin").string()},
                  dir, Program().path);
       EXPECT_NE(packed.out.find("Packed 1 texture into"), std::string::npos) << packed.out;
     },
     [](const fs::path& dir) { fs::remove_all(dir / "unpacked-single"); }},
    {"PackOfAnUnpackedFolderIsTheFileSaveWrites",
     {"pack", "{dir}/unpacked-affix", "-o", "{dir}/packed-affix.bin"},
     0,
     "",
     "Packed 9 textures into",
     [](const fs::path& dir) { EXPECT_EQ(Bytes(dir / "packed-affix.bin"), Bytes(dir / "saved-affix.bin")); },
     [](const fs::path& dir) {
       fs::remove_all(dir / "unpacked-affix");
       // Two ways from the same pack: unpacked and packed again, or saved directly. The check
       // expects the same bytes from both, which makes the save the measure for pack.
       Cli(dir, {"unpack", "{dir}/affix.bin", "{dir}/unpacked-affix"});
       Cli(dir, {"save", "{dir}/affix.bin", "-o", "{dir}/saved-affix.bin"});
     }},
    {"UnpackRefusesAMissingParentFolder",
     {"unpack", "{dir}/pc4.bin", "{dir}/no-such/unpacked"},
     1,
     "no-such does not exist.",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "no-such")); }},
    {"UnpackRefusesAFolderThatHoldsFiles",
     {"unpack", "{dir}/pc4.bin", "{dir}/busy"},
     1,
     " is not empty: unpack into a new or empty folder.",
     "",
     [](const fs::path& dir) { EXPECT_EQ(Bytes(dir / "busy" / "mine.txt"), (ByteArray{'m'})); },
     [](const fs::path& dir) {
       fs::create_directories(dir / "busy");
       // One file is enough to make the folder count as in use; the check then finds it unharmed.
       WriteFile(dir / "busy" / "mine.txt", ByteArray{'m'});
     }},
    {"PackNamesTheLineOfABrokenValue",
     {"pack", "{dir}/broken-folder", "-o", "{dir}/broken.bin"},
     1,
     "(textures[0].width): expected a whole number",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "broken.bin")); },
     [](const fs::path& dir) {
       fs::remove_all(dir / "broken-folder");
       Cli(dir, {"unpack", "{dir}/pc4.bin", "{dir}/broken-folder"});
       ByteArray json = Bytes(dir / "broken-folder" / "pack.json");
       std::string text(json.begin(), json.end());
       // 9 is the length of "width": with its quotes, colon and space, so `at` is where the number
       // begins. The first one in the file belongs to texture 0, the one the message has to name.
       const std::size_t at = text.find("\"width\": ") + 9;
       // Puts a string in place of the number up to the comma. The JSON stays well formed, so the
       // error is over the kind of value and not over the syntax.
       text.replace(at, text.find(',', at) - at, "\"wide\"");
       WriteFile(dir / "broken-folder" / "pack.json", ByteArray(text.begin(), text.end()));
     }},
    {"MakeModWritesTheChanges",
     {"make-mod", "{dir}/pc4.bin", "{dir}/modded.bin", "-o", "{dir}/made-mod", "--name", "Test mod"},
     0,
     "",
     "Wrote a mod of 2 changes into",
     [](const fs::path& dir) { EXPECT_TRUE(fs::exists(dir / "made-mod" / "DXT1_CHECKER (22220001).dds")); },
     [](const fs::path& dir) {
       MakeModFixtures(dir);
       // Removes the output of this row alone; the packs it compares are shared and stay.
       fs::remove_all(dir / "made-mod");
     }},
    {"MakeModRefusesAMissingParentFolder",
     {"make-mod", "{dir}/pc4.bin", "{dir}/modded.bin", "-o", "{dir}/no-such/mod"},
     1,
     "no-such does not exist.",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "no-such")); },
     MakeModFixtures},
    {"MakeModRefusesPacksOfTwoPlatforms",
     {"make-mod", "{dir}/pc4.bin", "{dir}/xbox.bin", "-o", "{dir}/cross-mod"},
     1,
     English(msg::ModAcrossPlatforms("pc4.bin", 4, "xbox.bin", 3)),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "cross-mod")); }},
    {"ApplyDryRunSaysWhatItWillDo",
     {"apply", "{dir}/pc4.bin", "{dir}/mod-fixture", "--dry-run"},
     0,
     "",
     "rename   DXT3 (0x22220004): will be renamed\nreplace  DXT1_CHECKER (0x22220001): will be replaced\n" +
         English(msg::ModDryRun(2)) + "\n",
     nullptr,
     MakeModFixtures},
    {"ApplyGivesTheChangedPack",
     {"apply", "{dir}/pc4.bin", "{dir}/mod-fixture", "-o", "{dir}/applied.bin"},
     0,
     "",
     "Made 2 changes, saved as ",
     [](const fs::path& dir) { ExpectSamePacks(dir, "modded.bin", "applied.bin"); },
     MakeModFixtures},
    {"ApplyTwiceChangesNothing",
     {"apply", "{dir}/modded.bin", "{dir}/mod-fixture", "-o", "{dir}/applied-twice.bin"},
     0,
     "The mod is made for pc4.bin, not for modded.bin.",
     "Nothing to change: every change is there already; saved as ",
     nullptr,
     MakeModFixtures},
    {"ApplyForcedSaysWhatItReplaced",
     {"apply", "{dir}/elsewise.bin", "{dir}/mod-fixture", "-o", "{dir}/forced.bin", "--force"},
     0,
     "The mod is made for pc4.bin, not for elsewise.bin.",
     "replace  DXT1_CHECKER (0x22220001): " + English(msg::kModReplaced.forced) + "\n",
     [](const fs::path& dir) { ExpectSamePacks(dir, "modded.bin", "forced.bin"); },
     MakeModFixtures},
    {"ApplyRefusesATextureChangedSince",
     {"apply", "{dir}/elsewise.bin", "{dir}/mod-fixture", "-o", "{dir}/conflict.bin"},
     1,
     English(msg::ModRefused(true)),
     "replace  DXT1_CHECKER (0x22220001): " + English(msg::kModChangedSince),
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "conflict.bin")); },
     MakeModFixtures},
    {"UnapplyGivesTheOriginalBack",
     {"unapply", "{dir}/modded.bin", "{dir}/mod-fixture", "--original", "{dir}/pc4.bin", "-o",
      "{dir}/back.bin"},
     0,
     "The mod is made for pc4.bin, not for modded.bin.",
     "replace  DXT1_CHECKER (0x22220001): will be put back",
     [](const fs::path& dir) { ExpectSamePacks(dir, "pc4.bin", "back.bin"); },
     MakeModFixtures},
};

INSTANTIATE_TEST_SUITE_P(Folders, CliTest, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Where outputs land -----------------------------------------------------
//
// Each command that writes a file, into each kind of path: its bytes must be
// those it writes into a plain new file, and the path must stay what it was.

#if !defined(_WIN32)
// Reads a FIFO in the background into a file, as a program at the other end
// of a pipe would.
class FifoReader {
 public:
  static void Start(const fs::path& fifo, const fs::path& into) {
    // A std::thread that is still joinable must not be assigned to, as that ends the whole
    // program, so an earlier reader is finished first.
    Stop();
    // On a thread of its own because opening a FIFO for reading waits until someone opens it for
    // writing. The paths are copied, since the caller's may be gone by then.
    thread() = std::thread([fifo, into] {
      std::ifstream in(fifo, std::ios::binary);
      // Copies until the writer has closed its end, which is what ends the file for a reader of a
      // FIFO.
      std::ofstream(into, std::ios::binary) << in.rdbuf();
    });
  }
  // A reader still waiting for a writer (the command failed before it
  // opened the FIFO) is let go by a writer that opens and closes at once.
  static void Stop() {
    // Nothing to do before the first start or when the reader was already joined, so calling this
    // twice does no harm.
    if (!thread().joinable()) return;
    for (int attempt = 0; attempt < 100 && thread().joinable(); ++attempt) {
      // Without O_NONBLOCK this open would itself wait for a reader. With it the open succeeds
      // when a reader is there and fails with ENXIO when there is none.
      const int fd = ::open(Latest().c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      // Once opened and closed, the reader has seen its end of file. ENXIO says that nobody is
      // reading any more and ENOENT that the FIFO is gone; any other error, such as an interrupted
      // call, is tried again.
      if (fd >= 0 || errno == ENXIO || errno == ENOENT) break;
    }
    // After this the reader's output file is complete and closed, so it may be compared.
    thread().join();
  }
  // The FIFO that Stop opens to let a reader go; PrepareOutputPath sets it for each row that makes
  // one.
  static fs::path& Latest() {
    static fs::path path;
    return path;
  }

 private:
  // Kept between the setup, which starts the reader, and the check, which joins it. It has to be
  // joined before the program ends, since destroying a joinable thread ends the process with an
  // error.
  static std::thread& thread() {
    static std::thread reader;
    return reader;
  }
};
#endif

struct OutputCommand {
  const char* name;
  // The placeholder stands as an argument of its own, not as part of one.
  std::vector<std::string> args;  // "{out}" stands for the output path
};

// Each row's own folder holds game/ (the folder links point into) and the
// kinds of output path.
const OutputCommand kOutputCommands[] = {
    {"Save", {"save", "{dir}/pc4.bin", "-o", "{out}"}},
    {"Import", {"import", "{dir}/pc4.bin", "0", "{dir}/kinds-t0.dds", "-o", "{out}"}},
    {"FixPalette", {"fix-palette", "{dir}/pc4.bin", "8", "-o", "{out}"}},
    {"ExportDds", {"export-dds", "{dir}/pc4.bin", "0", "{out}"}},
    {"ExportPng", {"export-png", "{dir}/pc4.bin", "0", "{out}"}},
    {"BlockDecode", {"block", "decode", "{dir}/kinds-in.vrak", "{out}"}},
};

enum class OutputKind { kLink, kLinkChain, kDanglingLink, kFifo, kLinkToAFifo, kMissingFolder };

struct OutputKindRow {
  const char* name;
  OutputKind kind;
  // This is where the command is told to write; the bytes may land elsewhere, behind a link or at
  // the reader of a FIFO.
  const char* out;  // relative to the row's folder
};

const OutputKindRow kOutputKinds[] = {
    {"IntoALink", OutputKind::kLink, "link"},
    {"IntoALinkChain", OutputKind::kLinkChain, "first"},
    {"IntoADanglingLink", OutputKind::kDanglingLink, "link"},
    {"IntoAFifo", OutputKind::kFifo, "pipe"},
    {"IntoALinkToAFifo", OutputKind::kLinkToAFifo, "link"},
    {"IntoAMissingFolder", OutputKind::kMissingFolder, "nowhere/out"},
};

std::vector<std::string> WithOutput(const std::vector<std::string>& args, const std::string& out) {
  std::vector<std::string> result;
  // Compares the whole argument. The output put in may itself hold "{dir}", which is replaced
  // later with the others.
  for (std::string arg : args) result.push_back(arg == "{out}" ? out : arg);
  return result;
}

void PrepareOutputInputs(const fs::path& dir) {
  // Made by the first row that needs them and only read afterwards, so the rows can share them.
  if (!fs::exists(dir / "kinds-t0.dds")) WriteDdsOf(dir / "pc4.bin", 0, dir / "kinds-t0.dds");
  if (!fs::exists(dir / "kinds-in.vrak"))
    WriteFile(dir / "kinds-in.vrak", CompressData(ByteArray(700, 7), false));
}

void PrepareOutputPath(const fs::path& row, OutputKind kind) {
  // Links, pipes and files of an earlier run go first, because making a link or a FIFO fails where
  // the name is taken.
  fs::remove_all(row);
  fs::create_directories(row / "game");
  switch (kind) {
    case OutputKind::kLink:
      WriteFile(row / "game" / "real", ByteArray{'o', 'l', 'd'});
      // Read and write for the owner alone, narrower than a new file usually gets, so that the
      // check can tell whether the permissions were kept.
      fs::permissions(row / "game" / "real", fs::perms::owner_read | fs::perms::owner_write);
      // A relative target counts from the folder that holds the link, so this leads to
      // ROW/game/real.
      fs::create_symlink("game/real", row / "link");
      break;
    case OutputKind::kLinkChain:
      WriteFile(row / "game" / "real", ByteArray{'o', 'l', 'd'});
      // Counts from game/, where this link lies. Resolved from the folder of the first link it
      // would lead to a file that does not exist, so the row also checks that each link is
      // followed from its own place.
      fs::create_symlink("../game/real", row / "game" / "second");
      fs::create_symlink(row / "game" / "second", row / "first");
      break;
    case OutputKind::kDanglingLink:
      // The folder exists and the file does not: the program has to make the file the link names
      // and leave the link alone.
      fs::create_symlink("game/new", row / "link");
      break;
    case OutputKind::kFifo:
    case OutputKind::kLinkToAFifo:
#if !defined(_WIN32)
      // The link may be made before the FIFO, as a link does not need its target to exist.
      if (kind == OutputKind::kLinkToAFifo) fs::create_symlink("pipe", row / "link");
      ASSERT_EQ(::mkfifo((row / "pipe").c_str(), 0600), 0);
      FifoReader::Latest() = row / "pipe";
      // Started before the program runs, because opening a FIFO for writing waits for a reader,
      // and the run would not end.
      FifoReader::Start(row / "pipe", row / "pipe-read");
#endif
      break;
    // Making nothing is the preparation: the folder "nowhere" has to be missing.
    case OutputKind::kMissingFolder:
      break;
  }
}

// Where the bytes of a row's output are to be found, and that the path kept
// its kind.
void CheckOutputPath(const fs::path& row, OutputKind kind, const ByteArray& plain) {
  switch (kind) {
    case OutputKind::kLink:
      // A save that renamed a finished file over the path would have put a plain file where the
      // link was, and left the target with the old bytes.
      EXPECT_TRUE(fs::is_symlink(row / "link"));
      EXPECT_EQ(Bytes(row / "game" / "real"), plain);
      // The mask leaves the read, write and execute bits of owner, group and others, which have to
      // be those set before the run.
      EXPECT_EQ(fs::status(row / "game" / "real").permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
      break;
    case OutputKind::kLinkChain:
      EXPECT_TRUE(fs::is_symlink(row / "first"));
      // Both links have to survive, so the bytes may reach nothing but the file at the end of the
      // chain.
      EXPECT_TRUE(fs::is_symlink(row / "game" / "second"));
      EXPECT_EQ(Bytes(row / "game" / "real"), plain);
      break;
    case OutputKind::kDanglingLink:
      EXPECT_TRUE(fs::is_symlink(row / "link"));
      EXPECT_EQ(Bytes(row / "game" / "new"), plain);
      break;
    case OutputKind::kFifo:
    case OutputKind::kLinkToAFifo:
#if !defined(_WIN32)
      // Waits until the reader has written all it got, so it has to come before pipe-read is read.
      // It also frees a reader whose writer never came.
      FifoReader::Stop();
      if (kind == OutputKind::kLinkToAFifo) {
        EXPECT_TRUE(fs::is_symlink(row / "link"));
      }
      // Still a FIFO: the bytes went through it and no regular file took its place.
      EXPECT_TRUE(fs::is_fifo(row / "pipe"));
      EXPECT_EQ(Bytes(row / "pipe-read"), plain);
#endif
      break;
    case OutputKind::kMissingFolder:
      // The command has to fail without making the missing folder.
      EXPECT_FALSE(fs::exists(row / "nowhere"));
      break;
  }
  // A temporary file may be made beside the path that was named or beside the link's target, so
  // both folders are looked at.
  ExpectNoTemporaryFiles(row);
  ExpectNoTemporaryFiles(row / "game");
}

std::vector<CliCase> OutputCases() {
  // CliCase keeps no more than a pointer to its name. The literals of the other tables live as
  // long as the program; these names are put together here and have to be kept somewhere as
  // lasting.
  static std::vector<std::string> names;
  std::vector<CliCase> cases;
  // The pointers taken below go into the strings of this vector. If it grew, the strings would
  // move and the pointers of earlier rows would dangle, so room for all 6 x 6 = 36 names is made
  // first.
  names.reserve(std::size(kOutputCommands) * std::size(kOutputKinds));
  for (const OutputCommand& command : kOutputCommands) {
    for (const OutputKindRow& kind : kOutputKinds) {
      // The command's name and the kind's together, such as SaveIntoALink, with the folder
      // kinds-SaveIntoALink. No pair occurs twice, so neither do the folders.
      const std::string name = std::string(command.name) + kind.name;
      names.push_back(name);
      const std::string rowFolder = "kinds-" + name;
      // The one kind of path that is refused; for the others the command has to succeed without a
      // word on standard error.
      const bool missing = kind.kind == OutputKind::kMissingFolder;
      // The path still holds "{dir}", because the folder is not known when the rows are built. The
      // test replaces it when the row runs.
      CliCase row{names.back().c_str(), WithOutput(command.args, "{dir}/" + rowFolder + "/" + kind.out),
                  missing ? 1 : 0, missing ? "does not exist" : ""};
      // The bytes the command writes into a plain new file, made first.
      row.setup = [args = command.args, rowFolder, kind](const fs::path& dir) {
        PrepareOutputInputs(dir);
        // Beside the row's folder and not in it, since preparing the path clears that folder.
        const fs::path plain = dir / (rowFolder + "-plain");
        // An old file of this name would make the run one that overwrites, where the measure is to
        // be a new file.
        fs::remove(plain);
        std::vector<std::string> plainArgs;
        for (const std::string& arg : WithOutput(args, plain.string()))
          plainArgs.push_back(Expanded(arg, dir));
        // Needed for the missing folder as well: the inputs are shown to be good, so the failure
        // that follows is due to the path.
        ASSERT_EQ(RunCli(plainArgs, dir, Program().path).exitCode, 0);
        // Comes last, so that a FIFO and its waiting reader exist for the row's own run and for no
        // other.
        PrepareOutputPath(dir / rowFolder, kind.kind);
      };
      row.check = [rowFolder, kind](const fs::path& dir) {
        // Reads the reference when the check runs; when the rows are built there is no such file
        // yet.
        CheckOutputPath(dir / rowFolder, kind.kind, Bytes(dir / (rowFolder + "-plain")));
      };
      row.notOnWindows = "links and FIFOs of the test's own system, which wine shows to the program as files";
      // Moved, as the row is not used again. The name it points to lies in the static vector and
      // stays where it is.
      cases.push_back(std::move(row));
    }
  }
  return cases;
}

// The rows come from a function here, since each command is crossed with each kind of path.
INSTANTIATE_TEST_SUITE_P(Outputs, CliTest, ::testing::ValuesIn(OutputCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows' device names go to the device: nothing is written into a file of
// that name in the current folder.
const CliCase kDeviceCases[] = {
    {"ExportDdsToNulWritesNothing",
     {"export-dds", "{dir}/pc4.bin", "0", "NUL"},
     0,
     "",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "NUL")); },
     nullptr,
     nullptr,
     nullptr,
     "Windows' device names"},
    // Under wine the program has no console to write to: the write fails,
    // and no file is left behind.
    {"ExportDdsToConLeavesNoFile",
     {"export-dds", "{dir}/pc4.bin", "0", "CON"},
     1,
     "Cannot write CON",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "CON")); },
     nullptr,
     nullptr,
     nullptr,
     "Windows' device names"},
};

// These rows have no "{dir}" in their output argument: the device's bare name has to reach the
// program as it is, and the check looks for a file of that name in the folder the program runs in.
INSTANTIATE_TEST_SUITE_P(Devices, CliTest, ::testing::ValuesIn(kDeviceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files that hold packs among other chunks, or are compressed whole -------

std::shared_ptr<const BundleFile> BundleOf(const fs::path& path) {
  // Null for a file that was not opened as a bundle. That is reported here, and callers test for
  // it before they go on.
  std::shared_ptr<const BundleFile> bundle = OpenTextureFile(path).bundle;
  EXPECT_TRUE(bundle) << path;
  return bundle;
}

// The form with both ends also compares the lengths, so a span that is merely the beginning of the
// other is not equal.
bool SameSpan(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// The file at `b` holds `a`'s packs but `changed` byte for byte, and every
// other chunk of `a`.
void ExpectKept(const fs::path& a, const fs::path& b, std::int32_t changed) {
  const auto before = BundleOf(a);
  const auto after = BundleOf(b);
  // The failure is already recorded by BundleOf; going on would use a null pointer.
  if (!before || !after) return;
  EXPECT_EQ(ChangedOtherChunks(before.get(), after.get()), 0);
  // Fatal, because the loop reads the same index from both files.
  ASSERT_EQ(after->PackCount(), before->PackCount());
  for (std::int32_t k = 0; k < before->PackCount(); ++k) {
    // Works both ways: a pack other than `changed` has to be the same bytes, and `changed` itself
    // has to differ, so a command that did nothing fails too.
    EXPECT_EQ(SameSpan(after->PackBytes(k), before->PackBytes(k)), k != changed) << "pack " << k;
  }
}

// The bundles hold the pack ZERO at index 0 and ONE at index 1. --pack takes the index or the
// identifier, the latter without regard to case, as the row with "one" shows.
const CliCase kBundleCases[] = {
    {"InfoListsEveryPackOfABundle",
     {"info", "{dir}/two.bun"},
     0,
     "",
     "Pack 0: ZERO, PC (NFSU), 9 textures, at offset 48\nIndex      #  Name"},
    {"InfoOfOnePackIsInfoOfThatPackAlone",
     {"info", "{dir}/two.bun", "--pack", "one"},
     0,
     "",
     "Textures: 9   Platform: PC (NFS U2/MW)\nIndex      #  Name"},
    {"InfoJsonOfABundleListsItsPacks",
     {"info", "{dir}/two.lzc", "--json"},
     0,
     "",
     "{\n  \"packs\": [\n    {\n      \"index\": 0,\n      \"identifier\": \"ZERO\",\n      \"offset\": 48,\n"
     "      \"pack\": {\n        \"platform\": 4,"},
    {"AOnePackCommandOnSeveralPacksNeedsPack",
     {"export-dds", "{dir}/two.bun", "0", "{dir}/x.dds"},
     2,
     "two.bun holds 2 texture packs (0 ZERO, 1 ONE): choose one with --pack K, its index or its identifier.",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "x.dds")); }},
    {"APackPastTheLastIsRefused",
     {"export-dds", "{dir}/two.bun", "0", "{dir}/x.dds", "--pack", "2"},
     1,
     "two.bun has no pack 2: it holds 2 texture packs, numbered 0 to 1.",
     ""},
    {"ExportOfABundleWritesAFolderForEachPack",
     {"export", "{dir}/two.bun", "{dir}/bundle-export"},
     0,
     "",
     "9 files written to ",
     [](const fs::path& dir) {
       // Each pack gets a folder named by its index and its identifier, so packs with the same
       // textures do not write over each other's files.
       EXPECT_TRUE(fs::exists(dir / "bundle-export" / "0 ZERO" / "DXT1_CHECKER (22220001).dds"));
       EXPECT_EQ(std::distance(fs::directory_iterator(dir / "bundle-export" / "1 ONE"), {}), 9);
     }},
    {"RenameInAPackOfABundleKeepsAllElse",
     {"rename", "{dir}/two.bun", "2", "--name", "RENAMED", "--hash", "0x0BADF00D", "-o", "{dir}/renamed.bun",
      "--pack", "1"},
     0,
     English(msg::kBundleNothingMoved),
     "saved as ",
     [](const fs::path& dir) { ExpectKept(dir / "two.bun", dir / "renamed.bun", 1); }},
    {"APackFollowedByChunksKeepsThemOnSave",
     {"remove", "{dir}/first.bun", "0", "-o", "{dir}/first-out.bun"},
     0,
     English(msg::kBundleNothingMoved),
     "",
     [](const fs::path& dir) { ExpectKept(dir / "first.bun", dir / "first-out.bun", 0); }},
    {"AddToAPackThatOutgrowsItsRoomSaysWhatMoved",
     {"duplicate", "{dir}/two.bun", "0", "--name", "MORE", "--hash", "0x01020304", "-o", "{dir}/grown.bun",
      "--pack", "ZERO"},
     0,
     "Pack 0 outgrew its room: the 3 chunks after it moved 2048 bytes further on.",
     ""},
    {"SaveOfALzFileIsALzBlockAgain",
     {"save", "{dir}/two.lzc", "-o", "{dir}/saved.lzc"},
     0,
     English(msg::kBundleNothingMoved),
     "",
     [](const fs::path& dir) {
       EXPECT_EQ(KindOfBlock(Bytes(dir / "saved.lzc")), quillet::BlockKind::Lz);
       const auto before = BundleOf(dir / "two.lzc");
       const auto after = BundleOf(dir / "saved.lzc");
       if (before && after) {
         // Compares the contents after decompression. The compressed files may differ, because the
         // fixture's block and the program's need not come from the same compressor.
         EXPECT_TRUE(SameSpan(after->CopyContents(), before->CopyContents())) << "a canonical file";
       }
     }},
    {"PackIntoABundleGivesWhatSaveWrites",
     {"pack", "{dir}/unpacked-one", "--into", "{dir}/two.bun", "-o", "{dir}/packed.bun", "--pack", "1"},
     0,
     English(msg::kBundleNothingMoved),
     "Packed 9 textures",
     [](const fs::path& dir) {
       // The measure is a save of the same pack inside the same bundle, so the comparison takes in
       // the chunks around the packs too.
       Cli(dir, {"save", "{dir}/two.bun", "-o", "{dir}/resaved.bun", "--pack", "1"});
       EXPECT_EQ(Bytes(dir / "packed.bun"), Bytes(dir / "resaved.bun"));
     },
     [](const fs::path& dir) {
       fs::remove_all(dir / "unpacked-one");
       // Unpacks the pack that the row packs again, so nothing about it changes on the way.
       Cli(dir, {"unpack", "{dir}/two.bun", "{dir}/unpacked-one", "--pack", "1"});
     }},
    {"DiffOfTwoBundlesComparesPackByPackAndCountsOtherChunks",
     {"diff", "{dir}/two.bun", "{dir}/two-changed.bun"},
     1,
     "",
     "pack 1 (ONE):\nchanged  CHANGED_NAME (0xA2220003), texture 2: TexName\n1 other chunk changed\n"},
    {"AModOfABundleAppliesToItsPack",
     {"apply", "{dir}/two.bun", "{dir}/bundle-mod", "-o", "{dir}/applied.bun"},
     0,
     English(msg::kBundleNothingMoved),
     "",
     [](const fs::path& dir) {
       const auto applied = BundleOf(dir / "applied.bun");
       const auto changed = BundleOf(dir / "two-changed.bun");
       if (applied && changed) {
         // Pack 1 alone is compared: two-changed.bun also has a longer last leaf, which a mod does
         // not carry over, so the files as wholes differ.
         EXPECT_TRUE(SameSpan(applied->PackBytes(1), changed->PackBytes(1)));
       }
     },
     [](const fs::path& dir) {
       fs::remove_all(dir / "bundle-mod");
       Cli(dir,
           {"make-mod", "{dir}/two.bun", "{dir}/two-changed.bun", "-o", "{dir}/bundle-mod", "--pack", "ONE"});
       // The mod records which pack it is for, and the row relies on that: its apply has no --pack
       // although the bundle holds two.
       EXPECT_NE(ReadText(dir / "bundle-mod" / "mod.json").find("\"pack\": \"ONE\""), std::string::npos);
     }},
    {"CopyFromAPackFileIntoAPackOfABundle",
     {"copy", "{dir}/pc4.bin", "0", "--into", "{dir}/two.bun", "-o", "{dir}/copied.bun", "--replace",
      "--pack", "ZERO"},
     0,
     "Pack 0 outgrew its room: the 3 chunks after it moved 2048 bytes further on.",
     "saved as ",
     [](const fs::path& dir) { ExpectKept(dir / "two.bun", dir / "copied.bun", 0); }},
    {"ABundleWithoutAPackIsRefused",
     {"info", "{dir}/nopack.bun"},
     1,
     "nopack.bun holds no texture pack.",
     ""},
    {"ADamagedBundleIsRefusedNamingTheChunk",
     {"save", "{dir}/cut.bun", "-o", "{dir}/cut-out.bun"},
     1,
     "cut.bun is damaged: the chunk at offset ",
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "cut-out.bun")); }},
};

INSTANTIATE_TEST_SUITE_P(Bundles, CliTest, ::testing::ValuesIn(kBundleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Mods installed into a game folder ---------------------------------------

// The sample game folder as game-original, a copy with a texture of its PC
// pack given other pixels, a texture of the bundle's GLOBAL pack renamed and
// its text changed, the mod of that ("Game mod"), and another that gives the
// PC pack's texture yet other pixels ("Other mod"); made once.
void MakeGameModFixtures(const fs::path& dir) {
  // The set is made once per table, since it takes several runs of the program. The file asked for
  // is the manifest of the first mod.
  if (fs::exists(dir / "game-mod" / "mod.json")) return;
  test_support::WriteGameFolder(dir / "game-original");
  for (const char* copy : {"game-changed", "game-other"}) {
    // Removes copies that an interrupted earlier attempt may have left, as copying over existing
    // files would fail.
    fs::remove_all(dir / copy);
    fs::copy(dir / "game-original", dir / copy, fs::copy_options::recursive);
  }
  WriteFile(dir / "game-pixels.png", PngPicture(32, 32, test_support::AlphaCase::kOpaque));
  WriteFile(dir / "game-pixels-2.png",
            test_support::Png(test_support::FewColours(32, 32, 5), test_support::PngColour::kRgb));
  // The output is the input file itself, so the game folder stays complete and has one changed
  // file in it.
  Cli(dir, {"import", "{dir}/game-changed/CARS/TEXTURES.BIN", "0", "{dir}/game-pixels.png", "-o",
            "{dir}/game-changed/CARS/TEXTURES.BIN"});
  Cli(dir, {"rename", "{dir}/game-changed/GLOBAL/GLOBALB.BUN", "2", "--name", "RENAMED", "--hash",
            "0x0BADF00D", "-o", "{dir}/game-changed/GLOBAL/GLOBALB.BUN", "--pack", "GLOBAL"});
  // A change outside any texture pack. make-mod has to report the file as left out, and an
  // installed game has to keep its old text.
  std::ofstream(dir / "game-changed" / "README.TXT", std::ios::app) << "changed\n";
  // The same texture as in game-changed but with other pixels, which makes the two mods conflict
  // when both are installed.
  Cli(dir, {"import", "{dir}/game-other/CARS/TEXTURES.BIN", "0", "{dir}/game-pixels-2.png", "-o",
            "{dir}/game-other/CARS/TEXTURES.BIN"});
  Cli(dir, {"make-mod", "--game", "{dir}/game-original", "{dir}/game-changed", "-o", "{dir}/game-mod",
            "--name", "Game mod"});
  Cli(dir, {"make-mod", "--game", "{dir}/game-original", "{dir}/game-other", "-o", "{dir}/other-mod",
            "--name", "Other mod"});
}

// A fresh copy of game-original as `name`, with the mods named installed.
std::function<void(const fs::path&)> FreshGame(std::string name, std::vector<std::string> mods = {}) {
  // Captured by value, as the function is kept in a table and called long after these parameters
  // are gone.
  return [name, mods](const fs::path& dir) {
    MakeGameModFixtures(dir);
    fs::remove_all(dir / name);
    fs::copy(dir / "game-original", dir / name, fs::copy_options::recursive);
    // Installed in the order given, which is the order that `mods` lists. --force is needed for
    // the second mod: it finds a texture that the first has already changed.
    for (const std::string& mod : mods) Cli(dir, {"install", "{dir}/" + name, "{dir}/" + mod, "--force"});
  };
}

// The game mod with its first file's path replaced.
std::function<void(const fs::path&)> ModWithPath(std::string mod, std::string path) {
  return [mod, path](const fs::path& dir) {
    // Makes the game folder the row installs into, and with it the fixtures, among them the mod
    // copied below.
    FreshGame("game-paths")(dir);
    fs::remove_all(dir / mod);
    fs::copy(dir / "game-mod", dir / mod, fs::copy_options::recursive);
    std::string text = ReadText(dir / mod / "mod.json");
    // Has to match the text that make-mod writes, down to the space. If it is not found, replace
    // throws for a position past the end, so the row fails instead of testing an unchanged mod.
    const std::string from = "\"path\": \"CARS/TEXTURES.BIN\"";
    // The path goes into the JSON as it is, so a caller that wants a backslash in it has to pass
    // it escaped.
    text.replace(text.find(from), from.size(), "\"path\": \"" + path + "\"");
    WriteFile(dir / mod / "mod.json", ByteArray(text.begin(), text.end()));
  };
}

void ExpectSameGamePacks(const fs::path& dir, const std::string& a, const std::string& b) {
  ExpectSamePacks(dir, a + "/CARS/TEXTURES.BIN", b + "/CARS/TEXTURES.BIN");
  // The packs of the bundle are compared one at a time, since the bundle holds two and each needs
  // its own --pack. The first file is a pack by itself.
  for (const char* pack : {"FRONTEND", "GLOBAL"}) {
    const RunResult diff = RunCli({"diff", Expanded("{dir}/" + a + "/GLOBAL/GLOBALB.BUN", dir),
                                   Expanded("{dir}/" + b + "/GLOBAL/GLOBALB.BUN", dir), "--pack", pack},
                                  dir, Program().path);
    EXPECT_EQ(diff.exitCode, 0) << pack << diff.out;
  }
}

// The same lines are expected of a dry run and of a real install; only the closing line differs.
// It stands above the table because the table's rows are built from it when the globals are
// initialised in order.
const std::string kGameModChecks =
    "CARS/TEXTURES.BIN\n  replace  DXT1_CHECKER (0x22220001): will be replaced\n"
    "GLOBAL/GLOBALB.BUN, pack GLOBAL\n  rename   DXT2_PREMULTIPLIED (0xA2220003): will be renamed\n";

const CliCase kGameModCases[] = {
    {"MakeModOfAGameFolderSaysWhatItCompared",
     {"make-mod", "--game", "{dir}/game-original", "{dir}/game-changed", "-o", "{dir}/game-mod-made"},
     0,
     "",
     "compared CARS/TEXTURES.BIN: 1 change\ncompared GLOBAL/GLOBALB.BUN, pack GLOBAL: 1 change\n" +
         msg::GameIgnoredNoPack("README.TXT") + "\nWrote a mod of 2 changes in 2 files into ",
     [](const fs::path& dir) {
       // No --name was given, so the mod takes the name of the changed folder.
       EXPECT_NE(ReadText(dir / "game-mod-made" / "mod.json").find("\"name\": \"game-changed\""),
                 std::string::npos);
     },
     [](const fs::path& dir) {
       MakeGameModFixtures(dir);
       fs::remove_all(dir / "game-mod-made");
     }},
    {"InstallDryRunSaysWhatItWillDoAndWritesNothing",
     {"install", "{dir}/game-dry", "{dir}/game-mod", "--dry-run"},
     0,
     "",
     kGameModChecks + msg::InstallDryRun("Game mod", 2, 2) + "\n",
     [](const fs::path& dir) {
       // A dry run must not even make the folder in which installed mods are recorded.
       EXPECT_FALSE(fs::exists(dir / "game-dry" / ".quillet"));
       ExpectSamePacks(dir, "game-dry/CARS/TEXTURES.BIN", "game-original/CARS/TEXTURES.BIN");
     },
     FreshGame("game-dry")},
    {"InstallChangesEveryFileOfTheMod",
     {"install", "{dir}/game-installed", "{dir}/game-mod"},
     0,
     "",
     kGameModChecks + msg::Installed("Game mod", 2, 2) + "\n",
     [](const fs::path& dir) {
       ExpectSameGamePacks(dir, "game-installed", "game-changed");
       // Each installed mod has a folder under its name, and its journal is what uninstall and the
       // list of mods depend on being there.
       EXPECT_TRUE(fs::exists(dir / "game-installed" / ".quillet" / "mods" / "Game mod" / "journal.json"));
       // The text file was changed in game-changed, but the mod does not carry it, so the
       // installed game still has the original.
       EXPECT_EQ(Bytes(dir / "game-installed" / "README.TXT"), Bytes(dir / "game-original" / "README.TXT"));
     },
     FreshGame("game-installed")},
    {"ModsListsTheInstalledModsAndTheirConflicts",
     {"mods", "{dir}/game-listed"},
     0,
     "",
     "1. Game mod: 2 changes in 2 files\n   CARS/TEXTURES.BIN\n     replaced DXT1_CHECKER (0x22220001)\n"
     "   GLOBAL/GLOBALB.BUN, pack GLOBAL\n     renamed  DXT2_PREMULTIPLIED (0xA2220003) to RENAMED "
     "(0x0BADF00D)\n"
     "   " +
         msg::ConflictsWithLater("Other mod") + "\n2. Other mod: 1 change in 1 file\n",
     nullptr,
     FreshGame("game-listed", {"game-mod", "other-mod"})},
    {"ModsOfAFolderWithoutMods",
     {"mods", "{dir}/game-original"},
     0,
     "",
     "No mods are installed in ",
     nullptr,
     MakeGameModFixtures},
    {"UninstallPutsBackWhatTheModReplaced",
     {"uninstall", "{dir}/game-uninstalled", "game MOD"},
     0,
     "",
     "Uninstalled Game mod: 2 changes taken back in 2 files.\n",
     [](const fs::path& dir) {
       // The argument spells the mod's name in other case, so this also shows that mods are found
       // without regard to it.
       ExpectSameGamePacks(dir, "game-uninstalled", "game-original");
       // The record of the mod goes with its changes; left behind, it would keep the mod in the
       // list.
       EXPECT_FALSE(fs::exists(dir / "game-uninstalled" / ".quillet" / "mods" / "Game mod"));
     },
     FreshGame("game-uninstalled", {"game-mod"})},
    {"UninstallWaitsForAModInstalledLater",
     {"uninstall", "{dir}/game-later", "Game mod"},
     1,
     msg::UninstallLaterModsFirst("Other mod"),
     "    " + msg::ChangedByLaterMod("Other mod") + "\n",
     [](const fs::path& dir) {
       // The refusal has to leave the record in place, so that the mod can still be uninstalled
       // after the later one.
       EXPECT_TRUE(fs::exists(dir / "game-later" / ".quillet" / "mods" / "Game mod" / "journal.json"));
     },
     FreshGame("game-later", {"game-mod", "other-mod"})},
    {"InstallOfAModOfOnePackIsRefused",
     {"install", "{dir}/game-original", "{dir}/mod-fixture"},
     1,
     English(msg::InstallNeedsGameMod("Fixture")),
     "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "game-original" / ".quillet")); },
     [](const fs::path& dir) {
       // The mod of one pack is made here again, because this table has a folder of its own and
       // does not see the files of the folder rows.
       MakeModFixtures(dir);
       MakeGameModFixtures(dir);
     }},
    {"AGameModAppliesToOneOfItsPacks",
     {"apply", "{dir}/game-original/CARS/TEXTURES.BIN", "{dir}/game-mod", "-o", "{dir}/game-applied.bin"},
     0,
     "",
     "Made 1 change, saved as ",
     [](const fs::path& dir) { ExpectSamePacks(dir, "game-applied.bin", "game-changed/CARS/TEXTURES.BIN"); },
     MakeGameModFixtures},
};

INSTANTIATE_TEST_SUITE_P(GameMods, CliTest, ::testing::ValuesIn(kGameModCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths that lead out of the game folder, on either system: refused before
// anything is written, naming the path.
CliCase PathRow(const char* name, const char* mod, std::string path, std::string shown) {
  // `path` is the text put into the JSON and `shown` is what the program reads from it and names
  // in the message. They differ for backslashes alone, which JSON writes twice.
  return {name,
          {"install", "{dir}/game-paths", "{dir}/" + std::string(mod)},
          1,
          "(files[0].path): " + msg::GamePathNotInside(shown),
          "",
          [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "game-paths" / ".quillet")); },
          ModWithPath(mod, path)};
}

// All rows install into game-paths, which each setup makes anew, while each has a mod folder of
// its own. The program has to refuse the forms of both systems wherever it runs, so no row is
// skipped on either.
const CliCase kGamePathCases[] = {
    PathRow("InstallRefusesAPathWithBackslashes", "mod-backslash", "CARS\\\\TEXTURES.BIN",
            "CARS\\TEXTURES.BIN"),
    PathRow("InstallRefusesADriveLetter", "mod-drive", "C:/GAME/CARS/TEXTURES.BIN",
            "C:/GAME/CARS/TEXTURES.BIN"),
    PathRow("InstallRefusesAPathUpAndOut", "mod-up", "../game-original/CARS/TEXTURES.BIN",
            "../game-original/CARS/TEXTURES.BIN"),
    PathRow("InstallRefusesAnAbsolutePath", "mod-absolute", "/CARS/TEXTURES.BIN", "/CARS/TEXTURES.BIN"),
    PathRow("InstallRefusesADeviceName", "mod-device", "CARS/NUL.BIN", "CARS/NUL.BIN"),
};

INSTANTIATE_TEST_SUITE_P(GamePaths, CliTest, ::testing::ValuesIn(kGamePathCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
