// A new pack like a template taking the open pack's place, to be saved as a
// file of its own.
#include "commands/packs/new_pack.h"
#include "commands/session/session.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/textures/safe_file_name.h"

namespace quillet {

// TakeOpenedPack drops the template, so a pack opened later does not count as new even if its path
// is empty.
bool Session::IsNewPack() const {
  return currentFile_ && templates_ && currentFile_->OriginalFilename.empty();
}

// Every refusal returns before TakeOpenedPack, so the pack that was open stays open when a
// template, identifier or hash will not do.
CommandResult Session::StartNewPack(std::shared_ptr<const CTpkFile> templ, Text templateTitle,
                                    const NewPackNaming& naming) {
  if (!templ) return {Outcome::kCancelled, {}, {}, {}};
  if (const auto refusal = TemplateRefusal(*templ, templateTitle)) return Show(Outcome::kRefused, *refusal);
  if (naming.identifier.empty()) return Show(Outcome::kRefused, msg::NewPackIdentifierEmpty());
  if (const auto refusal = PackInfoRefusal(templ->FileInfo.Platform, {naming.identifier, {}, {}}))
    return Show(Outcome::kRefused, *refusal);
  CommandResult result;
  std::optional<std::uint32_t> hash = naming.hash;
  if (!hash) {
    // A hash given by the caller is used as it is. Only without one is it derived from the
    // identifier, and the result's note then tells which hash was chosen.
    hash = HashOfNewIdentifier(*templ, naming.identifier);
    if (!hash) {
      Text refusal = msg::NewPackHashNeeded(naming.identifier);
      if (!naming.hashHint.empty())
        refusal = msg::TwoSentences(refusal, Text::Verbatim(std::string(naming.hashHint)));
      return Show(Outcome::kRefused, refusal);
    }
    result.note = msg::NewPackHashOfIdentifier(naming.identifier, *hash);
  }
  // The empty path leaves OriginalFilename empty, which IsNewPack relies on.
  TakeOpenedPack(EmptyPackLike(*templ, naming.identifier, *hash), {});
  fileSize_.reset();
  // What Save As proposes.
  fileTitle_ = SafeFileNamePart(naming.identifier) + ".bin";
  // Must follow TakeOpenedPack, which resets the template and its title. The template is moved
  // only here, after its last use above.
  templates_ = std::move(templ);
  templateTitle_ = std::move(templateTitle);
  result.listChanged = true;
  return result;
}

}  // namespace quillet
