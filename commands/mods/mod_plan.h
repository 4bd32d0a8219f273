#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/mods/mod_file.h"
#include "commands/session/session.h"

// Mods made from two states of a pack, and checked against a pack before
// they are applied or taken back: a plan of steps, each saying what it will
// do or why it cannot, which Session::RunModPlan carries out all or nothing.
namespace quillet {

struct ModInfo {
  std::string name;
  std::string author;
  std::string description;
  std::string target;  // the pack's file name
  // Its identifier, where the file holds packs among other chunks.
  std::optional<std::string> pack = std::nullopt;
  // Of a mod of a game folder: the two folders as messages name them.
  std::string originalFolder = {};
  std::string changedFolder = {};
};

struct MadeMod {
  Mod mod;  // of one file
  // What differs and a mod does not carry: textures moved in the list, the
  // pack's platform or link values.
  std::vector<Text> notes;
};

// Texture `index` of the session's pack as decoding shows it, a copy of its
// own that outlives the session and its changes (decoding shows a texture
// that holds its pixels as the pack's own). Throws std::runtime_error with
// the message where it cannot be decoded.
std::shared_ptr<const CTpkTexture> DecodedCopyOf(const Session& session, std::int32_t index);

// The mod that changes the pack of `original` into that of `changed`.
// Throws std::runtime_error with the message where a texture cannot be
// decoded, and CodecUnavailable.
MadeMod MakeMod(const Session& original, const Session& changed, const ModInfo& info);

struct MadeGameMod {
  Mod mod;  // of a game folder: a file for each pack that differs
  // One line for each file or pack compared, and each ignored with why.
  std::vector<Text> lines;
  std::vector<Text> notes;     // what differs and a mod does not carry
  std::int64_t sameFiles = 0;  // files whose bytes are the same in both
};

// The mod of a game folder that changes the packs of the files of
// `original` into those of `changed`, two game folders: each file of both
// whose bytes differ is opened, and each of its packs (by identifier) that
// differs gives the mod's changes for it, as MakeMod makes them. Files that
// hold no pack, and files or packs that only one folder has, are ignored,
// saying so. Throws std::runtime_error with the message as MakeMod does, and
// FileError where a folder cannot be read.
MadeGameMod MakeGameMod(const std::filesystem::path& original, const std::filesystem::path& changed,
                        const ModInfo& info);

struct ModStep {
  enum class State {
    kReady,     // it can be done
    kDone,      // the pack holds its result already
    kConflict,  // the texture was changed by something else; done only when forced
    kBlocked,   // it cannot be done at all (the texture is missing, say)
  };
  enum class Action { kNone, kCopyIn, kCopyReplacing, kRemove, kRename, kSetInfo };
  State state = State::kReady;
  Action action = Action::kNone;
  Text line;  // "replace  SKY (0x22220001): will be replaced"
  // kConflict: the line when the step is forced, which says what is done.
  Text forcedLine;
  const Text& Line(bool force) const { return state == State::kConflict && force ? forcedLine : line; }
  // Whether running the plan carries it out.
  bool Runs(bool force) const { return state == State::kReady || (state == State::kConflict && force); }
  std::uint32_t hash = 0;  // the texture acted on
  // kCopyIn and kCopyReplacing: the texture that goes in; after kCopyIn it
  // moves to `moveTo` when given (an added texture, or a removed one put
  // back, in its place).
  std::shared_ptr<const CTpkTexture> texture;
  std::optional<std::int32_t> moveTo;
  TextureNaming naming;  // kRename
  PackInfoChange info;   // kSetInfo
};

struct ModPlan {
  Text title;  // the undo step's name
  std::vector<ModStep> steps;
  std::vector<Text> warnings;  // another platform, another target file
  // Whether it can run: no blocked step, and no conflict unless forced.
  bool CanRun(bool force) const;
  bool ChangesAnything(bool force) const;
};

// The changes of `mod` that apply to the session's pack: the one file of a
// mod of one pack; of a mod of a game folder, the one file whose path ends in
// the session's file name (ignoring case) and, in a file of several packs,
// whose pack is the chosen one (or its one file, whatever its name). Null,
// with the reason in `refusal`, where no file or more than one fits.
const ModFile* ModFileFor(const Session& session, const Mod& mod, Text& refusal);

// Checks every change of `file`, one of `mod`'s, against the session's pack.
ModPlan PlanApply(const Session& session, const Mod& mod, const ModFile& file);
// Takes the changes back with the textures and fields of `original`, the
// pack the mod was made for; textures that other mods changed stay.
ModPlan PlanUnapply(const Session& session, const Mod& mod, const ModFile& file,
                    const std::shared_ptr<const CTpkFile>& original);
// The same for a mod of one pack: its one file.
inline ModPlan PlanApply(const Session& session, const Mod& mod) {
  return PlanApply(session, mod, mod.files.at(0));
}
inline ModPlan PlanUnapply(const Session& session, const Mod& mod,
                           const std::shared_ptr<const CTpkFile>& original) {
  return PlanUnapply(session, mod, mod.files.at(0), original);
}

// What running a plan changes in the session's pack, kept before it runs,
// so that it can be put back: each texture it replaces, removes or renames,
// decoded, with its place, and the pack's own fields.
class TakeBack {
 public:
  // The pack of `session` as running `plan` (with `force`) will find it.
  // Throws std::runtime_error with the message where a texture it changes
  // cannot be decoded.
  TakeBack(const Session& session, const ModPlan& plan, bool force);
  TakeBack(TakeBack&&) noexcept;
  TakeBack& operator=(TakeBack&&) noexcept;
  ~TakeBack();

  // Once the plan has run on the session: the changes that give the pack
  // back what it replaced, in the order a made mod has them, each recording
  // the contents the plan left as those it expects.
  std::vector<ModChange> Changes(const Session& session) const;

 private:
  struct Kept;
  std::vector<Kept> kept_;
  CTpkFileInfo info_;
};

}  // namespace quillet
