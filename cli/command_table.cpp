/*
 * Holds the command line's table of subcommands: an entry joins the word that names a command with
 * a synopsis of its arguments, a help text and the handler that does the work. Commands hands the
 * table out as a read-only view, and Synopsis turns one entry into the argument line to show,
 * adding the --pack option where the entry asks for it. The handlers are declared in
 * cli/commands.h and share one signature, so code that has picked an entry can call it without
 * knowing which command it is. The texts are for people: nothing here parses them, and options are
 * taken and checked in the handlers.
 */
#include "cli/cli_command.h"
#include "cli/commands.h"

namespace quillet::cli {

// The span points into an array with static storage, so the view, and a reference to an entry
// taken from it, stay usable after the call without copying. The array is initialised no later
// than the first call, and C++ does that once even when threads arrive together; later calls only
// make a new view. A caller that itself runs during static initialisation therefore still gets a
// filled table, which a namespace-scope array in another source file would not promise in general.
// The entries are const, so callers share one table and see it in the order written here.
std::span<const Command> Commands() {
  // An entry gives name, synopsis, help text and handler, in that order; install, uninstall, mods
  // and block add a final false, and the others leave that field to its default in Command.
  // Neighbouring string literals are joined with nothing between them, so a piece that breaks
  // between words has to end in a space: without it "holds " and "several packs" would read
  // "holdsseveral packs". A comma inside such a run would start the next field. Square brackets
  // mark what may be left out: new-pack shows --like and --identifier without them, and RunNewPack
  // throws UsageError when either is absent.
  static const Command kCommands[] = {
      {"info", "PACK [--json]",
       "show the pack's platform and its texture list (--json: as one JSON object); of a file that holds "
       "several packs, or packs among other chunks, each pack with where it lies",
       RunInfo},
      {"export", "PACK DIR [--png]",
       "write every texture as a DDS file \"NAME (HASH).dds\" into DIR (--png: as PNG files \"NAME "
       "(HASH).png\"); of a file that holds packs among other chunks, each pack's into a folder \"K "
       "IDENTIFIER\" of DIR",
       RunExport},
      {"export-dds", "PACK TEXTURE OUT.dds", "write one texture as a DDS file", RunExportDds},
      {"export-png", "PACK TEXTURE OUT.png", "write the top level of one texture as a PNG file with alpha",
       RunExportPng},
      {"export-bmp", "PACK TEXTURE OUT.bmp", "write one P8 or A8R8G8B8 texture as a BMP file", RunExportBmp},
      {"import", "PACK TEXTURE IN -o OUT.bin [--resize] [--new-size] [--fast] [--compress reference|fast|default|best]",
       "take a DDS file or a PNG, TGA, BMP or JPEG image into one texture, converted to its format with its "
       "mipmaps (--resize: scale an image of another size; --new-size: the texture takes the image's size, "
       "sides powers of two from 1 to 4096, DXT from 4; --fast: quicker, rougher DXT compression), and save "
       "the pack as OUT",
       RunImport},
      {"import-all",
       "PACK DIR -o OUT.bin [--resize] [--new-size] [--fast] [--keep-going] [--compress reference|fast|default|best]",
       "import every file of DIR named \"NAME (HASH).ext\", \"NAME.ext\" or \"HASH.ext\" (8 hex digits) into "
       "its texture as import does (--resize, --new-size, --fast), one line per file; save OUT only if every "
       "matched file imported (--keep-going: save what imported, exit status 1)",
       RunImportAll},
      {"fix-palette", "PACK TEXTURE -o OUT.bin [--compress reference|fast|default|best]",
       "swap red and blue in a P8 palette and save the pack as OUT", RunFixPalette},
      {"add",
       "PACK PICTURE -o OUT.bin --name NAME [--hash HASH] [--format DXT1|DXT3|DXT5|A8R8G8B8|X8R8G8B8|P8] "
       "[--like TEXTURE] [--resize] [--fast] [--compress reference|fast|default|best]",
       "add a picture or DDS file as a new texture at the end of the list, converted as import does, and "
       "save "
       "the pack as OUT; the values whose meaning is not known are copied from TEXTURE (--like), else from a "
       "texture of the same format and size; without --hash the hash of the name, where the pack's textures "
       "confirm how names give hashes; without --format the format of TEXTURE (--like), else DXT1, or DXT5 "
       "(Xbox: DXT3) for a picture with alpha; a DXT texture's sides are multiples of 4 (--resize: a picture "
       "of other sides is scaled to the nearest)",
       RunAdd},
      {"duplicate",
       "PACK TEXTURE -o OUT.bin --name NAME [--hash HASH] [--compress reference|fast|default|best]",
       "copy a texture under a new name and hash to the end of the list and save the pack as OUT",
       RunDuplicate},
      {"copy",
       "FROM.bin TEXTURE... --into PACK -o OUT.bin [--replace] [--compress reference|fast|default|best]",
       "copy textures of FROM, a pack of the same platform, to the end of PACK's list and save it as OUT; a "
       "name or "
       "hash PACK has already is refused (--replace: that texture takes the copy's contents)",
       RunCopy},
      {"rename", "PACK TEXTURE -o OUT.bin --name NAME [--hash HASH] [--compress reference|fast|default|best]",
       "give a texture a new name (and hash) and save the pack as OUT", RunRename},
      {"remove", "PACK TEXTURE... -o OUT.bin [--compress reference|fast|default|best]",
       "remove textures from the pack and save it as OUT", RunRemove},
      {"move", "PACK TEXTURE INDEX -o OUT.bin [--compress reference|fast|default|best]",
       "move a texture to another place of the list (0-based) and save the pack as OUT", RunMove},
      {"set-info",
       "PACK -o OUT.bin [--identifier TEXT] [--path TEXT] [--hash HASH] [--compress "
       "reference|fast|default|best]",
       "set the pack's own identifier, file path or hash and save it as OUT", RunSetInfo},
      {"diff", "A.bin B.bin [--json]",
       "list the textures removed from A, and added, moved or changed in B (which fields; whether the pixels "
       "differ, with the PSNR of the top level), matched by hash, one line each; exit status 0 when the "
       "packs "
       "are the same, 1 when they differ, 2 when one cannot be read (--json: as one JSON object)",
       RunDiff},
      {"unpack", "PACK DIR [--png]",
       "write the pack into DIR, a new or empty folder, as a file for each texture (a DDS file of its own "
       "format; --png: a PNG picture), the stored blocks of a compressed pack under DIR/blocks, and "
       "DIR/pack.json with the pack's and every texture's fields in list order",
       RunUnpack},
      {"pack",
       "DIR -o OUT.bin [--into FILE] [--like TEMPLATE.bin] [--resize] [--fast] [--compress "
       "reference|fast|default|best]",
       "build the pack that DIR/pack.json describes and save it as OUT: DDS files of a texture's own format "
       "go in as they are, others are converted as import does; an unchanged folder gives the pack that "
       "save writes (--into: the pack takes the place of FILE's pack, and FILE with all else it holds is "
       "saved as OUT; --like: a short pack.json, of the pack's identifier and hash and each texture's file "
       "and name, takes every other value from TEMPLATE, as add takes them)",
       RunPack},
      {"new-pack",
       "--like TEMPLATE.bin PICTURE... -o OUT.bin --identifier TEXT [--hash HASH] [--resize] [--fast] "
       "[--compress reference|fast|default|best]",
       "make a new pack of the pictures or DDS files, each a texture named after its file, and save it as "
       "OUT; every value not given comes from TEMPLATE: the pack's own fields and layout, each texture's "
       "values of unknown meaning (as add takes them), the hashes of the names where TEMPLATE's textures "
       "confirm them, and without --hash the pack's hash of its identifier where TEMPLATE's is its own",
       RunNewPack},
      {"make-mod",
       "ORIGINAL.bin CHANGED.bin -o MOD_DIR [--name TEXT] [--author TEXT] [--description TEXT] | --game "
       "ORIGINAL_DIR CHANGED_DIR -o MOD_DIR [--name TEXT] [--author TEXT] [--description TEXT]",
       "write a mod into MOD_DIR, a new or empty folder: mod.json and the files of the textures it replaces "
       "or adds, for the changes that make CHANGED of ORIGINAL (textures replaced, added, removed, renamed; "
       "the pack's own fields); with --game, of two game folders: the changes of every pack and bundle that "
       "differs between them, each file named by its path in the folder (files that hold no pack are "
       "ignored; a line says what was compared)",
       RunMakeMod},
      {"apply", "PACK MOD_DIR -o OUT.bin [--dry-run] [--force] [--compress reference|fast|default|best]",
       "check every change of the mod against PACK, print what it will do, and apply all of them or none and "
       "save the pack as OUT; a change already made is left as it is, a texture changed by something else "
       "since is refused (--force: changed too; --dry-run: only check)",
       RunApply},
      {"unapply",
       "PACK MOD_DIR --original ORIGINAL.bin -o OUT.bin [--dry-run] [--force] [--compress "
       "reference|fast|default|best]",
       "take the mod's changes back with the textures of ORIGINAL, the pack it was made for, and save the "
       "pack as OUT; textures that other mods changed stay as they are",
       RunUnapply},
      {"install", "GAME_DIR MOD_DIR [--dry-run] [--force]",
       "check every change of every file of the mod against the game folder, print what it will do, and "
       "install all of them or none: each changed file is written beside its target and then takes its "
       "place, and a journal in GAME_DIR/.quillet/mods/ keeps what was replaced (a stop in the middle is "
       "finished or rolled back by the next command on the folder); --force: textures changed since too; "
       "--dry-run: only check",
       RunInstall, false},
      {"uninstall", "GAME_DIR NAME [--dry-run] [--force]",
       "put back what the installed mod NAME replaced, keeping every other mod's changes; refused where a "
       "mod installed later changed the same textures (uninstall that first, or --force)",
       RunUninstall, false},
      {"mods", "GAME_DIR",
       "list the mods installed in the game folder in the order they were installed, their files and "
       "textures, and which other mods each conflicts with",
       RunMods, false},
      {"save", "PACK -o OUT.bin [--decode-all] [--compress reference|fast|default|best]",
       "save the pack unchanged as OUT (--decode-all: every texture decoded first, every block made anew); "
       "of a file that holds packs among other chunks, every pack is written anew and all else kept",
       RunSave},
      {"block", "decode IN OUT | encode IN OUT [--stored] [--level fast|default|best]",
       "decode a texture data block, or make one from plain bytes (an LZ block as the reference encoder makes "
       "it; --level: smaller, by the LZ encoder at that level; --stored: a stored block)",
       RunBlock, false},
  };
  // The length of the span comes from the array's type, so an added entry is counted with no
  // number to update. Only a pointer and a length are returned, which is why the array must stay
  // static: a view of an ordinary local would dangle as soon as the function returned. The
  // compiler checks a handler's signature but not its texts, so an option added to or dropped from
  // a handler needs its synopsis and help changed by hand as well.
  return kCommands;
}

// Builds the argument line from a copy of the entry's synopsis and adds the --pack option at the
// end when opensPacks is set: "PACK [--json]" then becomes "PACK [--json] [--pack K]", and with
// the flag off the text comes back as it stands. The option is written here alone, so a synopsis
// in the table must not spell it out too, or it would show twice. Handlers find its value in the
// Console, not among their own arguments, and may limit it further: RunPack throws UsageError if a
// pack is named with neither --like nor --into given.
std::string Synopsis(const Command& command) {
  std::string synopsis(command.synopsis);
  if (command.opensPacks) synopsis += " [--pack K]";
  return synopsis;
}

}  // namespace quillet::cli
