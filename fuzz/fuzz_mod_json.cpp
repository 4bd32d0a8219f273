// Any text as a mod's mod.json, read with the mod's files, checked against
// the plain sample pack and applied to it in memory: every fault is a
// refusal naming where it is, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "commands/json_document.h"
#include "fuzz/json_folders.h"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    std::filesystem::path made = quillet::fuzz::ProcessFolder("mod-json");
    quillet::fuzz::MakeModFolder(made);
    return made;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(Root() / "mod" / "mod.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  quillet::Mod mod;
  try {
    mod = quillet::ReadModFolder(Root() / "mod");
  } catch (const quillet::JsonFileError&) {
    return 0;
  } catch (const quillet::FileError&) {
    return 0;
  }
  quillet::fuzz::QuietReporter reporter;
  quillet::Session session(reporter);
  if (!session.OpenFile(Root() / "b.bin").Done()) return 0;
  const quillet::ModPlan plan = quillet::PlanApply(session, mod);
  session.RunModPlan(plan, data[0] & 1);
  return 0;
}
