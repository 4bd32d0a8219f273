/*
 * Turns the command line into one call of a command and its outcome into an exit status. The
 * arguments go to Run, which answers help and version requests itself, looks the first argument up
 * among Commands() and hands the remaining ones to that command. For commands that open packs,
 * --pack is first moved from the arguments into a copy of the console, where the pack session
 * reads it. The exceptions listed in Run become a message on the error stream and status 1 or 2;
 * otherwise the command's own return value is the status.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/console.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "pack/codec_glue.h"

namespace quillet::cli {
namespace {

constexpr std::string_view kProgram = "quillet-cli";

void PrintHelp(std::ostream& out) {
  out << "Usage: " << kProgram << " COMMAND [ARGUMENTS]\n"
      << "       " << kProgram << " COMMAND --help\n"
      << "       " << kProgram << " --help | --version\n\n"
      << "Reads and writes the texture packs (.bin) of NFSU, NFSU2 and NFSMW.\n\n"
      << "Commands:\n";
  // The same list serves FindCommand, so a command added to it is both listed here and callable.
  for (const Command& command : Commands()) {
    out << "  " << command.name << ' ' << Synopsis(command) << "\n      " << command.summary << '\n';
  }
  out << "\nTEXTURE is a texture's index (digits only, counting from 0 in the order of the pack's texture\n"
      << "list), its number in the desktop program's \"#\" column written #N (counting from 1; quote it,\n"
      << "as shells take # for a comment: '#19'), its name (ignoring case; a name that two textures share\n"
      << "is refused), or its hash written\n"
      << "0x and 8 hexadecimal digits (0x22220001).\n"
      << "Images are read by their content (PNG, TGA, BMP, JPEG, DDS), whatever their extension.\n"
      << "PACK may also be a file that holds texture packs among other chunks (.bun, .bin) or is\n"
      << "compressed whole (.lzc), told by its content; --pack K names one of its packs by its index\n"
      << "(from 0, in file order) or its identifier. A command that works on one pack needs --pack\n"
      << "for a file of several; info, export and save without it take every pack.\n"
      << "--compress says how the commands that write a pack compress the blocks they make anew:\n"
      << "reference (the default) as the reference encoder makes them, byte for byte (the largest:\n"
      << "runs of equal bytes, or stored blocks); fast, default or best with the LZ encoder, smaller\n"
      << "and slower in that order. A file compressed whole (.lzc) is itself written as a block at\n"
      << "default unless --compress says otherwise.\n"
      << "Exit status: 0 done, 1 refused or failed (the message says why), 2 wrong usage.\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
  out << "Usage: " << kProgram << ' ' << command.name << ' ' << Synopsis(command) << "\n\n"
      << command.summary << '\n';
}

// The match is exact, case included. The pointer refers into the list that Commands() gives and is
// null for an unknown name.
const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// Expects the command's name at args[0], so the program's own name must already be gone.
int Run(std::vector<std::string> args, Console& console) {
  // Without arguments the help is an error answer: it goes to the error stream with status 2,
  // while --help writes it to standard output with status 0.
  if (args.empty()) {
    PrintHelp(console.err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    PrintHelp(console.out);
    return kExitOk;
  }
  if (args[0] == "--version") {
    console.out << kProgram << ' ' << QUILLET_VERSION << '\n';
    return kExitOk;
  }
  const Command* command = FindCommand(args[0]);
  if (command == nullptr) {
    console.err << kProgram << ": unknown command '" << args[0] << "' (see " << kProgram << " --help)\n";
    return kExitUsage;
  }
  const Arguments rest(args.begin() + 1, args.end());
  // Only the first argument after the command counts as a help request; a later --help reaches the
  // command like any other argument.
  if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
    PrintCommandHelp(*command, console.out);
    return kExitOk;
  }
  try {
    // Such a command gets its arguments untouched, with any --pack still among them.
    if (!command->opensPacks) return command->run(rest, console);
    std::vector<std::string> args(rest.begin(), rest.end());
    // Looked up before TakeOption removes the option: an empty pack name otherwise means that
    // --pack was not given, so --pack "" would pass unnoticed.
    const bool packGiven = std::find(args.begin(), args.end(), "--pack") != args.end();
    // The copy keeps the caller's console without a pack, and it lives until the command has
    // returned.
    Console withPack = console;
    withPack.pack = TakeOption(args, "--pack");
    if (packGiven && withPack.pack.empty()) throw UsageError("--pack needs a pack's index or identifier");
    return command->run(args, withPack);
  } catch (const UsageError& error) {
    console.err << kProgram << ' ' << command->name << ": " << error.what() << '\n';
    console.err << "Usage: " << kProgram << ' ' << command->name << ' ' << Synopsis(*command) << '\n';
    return kExitUsage;
  } catch (const CodecUnavailable& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  } catch (const CodecRefused& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  } catch (const FileError& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  } catch (const std::bad_alloc&) {
    console.err << msg::kNotEnoughMemory << '\n';
    return kExitFailed;
  }
}

}  // namespace
}  // namespace quillet::cli

int main(int argc, char** argv) {
  using namespace quillet::cli;
  // Made before the arguments are read and anything is printed, and kept until Run has returned.
  const ConsoleSession session;
  std::vector<std::string> args = Utf8Arguments(argc, argv);
  Console console{std::cout, std::cerr, StandardErrorIsTerminal()};
  return Run(std::move(args), console);
}
