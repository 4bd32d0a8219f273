#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "commands/texts/text_template.h"

// The languages the desktop programs speak, the one chosen in Preferences
// (the system's by default), and their translations loaded at start-up.
namespace quillet::app {

struct LanguageChoice {
  std::string_view code;  // as the settings keep it and the .qm files are named; empty: the system's
  TextTemplate name;      // as Preferences offers it: each language by its own name
};

// Preferences' order. A language's own name is the same in every language:
// it is not translated.
inline constexpr std::array<LanguageChoice, 4> kLanguages = {{
    {"", QUILLET_TEXT("Preferences", "System")},
    {"en", {"Preferences", "English"}},
    {"ru", {"Preferences", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"}},
    {"pt_BR", {"Preferences", "Portugu\xC3\xAAs (Brasil)"}},
}};

// The language of the window: `chosen`, or for an empty one the first of the
// system's languages that the programs speak ("en" where none is).
QString WindowLanguage(const QString& chosen);

// Loads the programs' translation into `language` and Qt's own for its
// dialogs and buttons, for the whole application; numbers are written as
// the language writes them. English needs none. Returns whether the
// programs' translation was found.
bool InstallTranslations(const QString& language);

}  // namespace quillet::app
