#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/mod_file.h"
#include "commands/session.h"

// Mods made from two states of a pack, and checked against a pack before
// they are applied or taken back: a plan of steps, each saying what it will
// do or why it cannot, which Session::RunModPlan carries out all or nothing.
namespace quillet {

struct ModInfo {
  std::string name;
  std::string author;
  std::string description;
  std::string target;               // the pack's file name
  // Its identifier, where the file holds packs among other chunks.
  std::optional<std::string> pack = std::nullopt;
};

struct MadeMod {
  Mod mod;
  // What differs and a mod does not carry: textures moved in the list, the
  // pack's platform or link values.
  std::vector<Text> notes;
};

// The mod that changes the pack of `original` into that of `changed`.
// Throws std::runtime_error with the message where a texture cannot be
// decoded, and CodecUnavailable.
MadeMod MakeMod(const Session& original, const Session& changed, const ModInfo& info);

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

// Checks every change of `mod` against the session's pack.
ModPlan PlanApply(const Session& session, const Mod& mod);
// Takes the mod's changes back with the textures and fields of `original`,
// the pack the mod was made for; textures that other mods changed stay.
ModPlan PlanUnapply(const Session& session, const Mod& mod, const std::shared_ptr<const CTpkFile>& original);

}  // namespace quillet
