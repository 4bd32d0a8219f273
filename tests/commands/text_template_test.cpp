// Texts filled in one pass from whole templates.
#include "commands/texts/text_template.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(TextTemplate, FillsNumberedPlacesInOnePass) {
  struct Case {
    std::string_view pattern;
    std::initializer_list<std::string_view> values;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Editing %1 in %2", {"PROGRAM_LOGO", "PROGRAM"}, "Editing PROGRAM_LOGO in PROGRAM"},
      // A value is never read again: a place in it stays, as do its words.
      {"%1 and %2", {"%2", "b"}, "%2 and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1%1", {"x"}, "xx"},
      // A place without a value, a % before anything else and a % at the end.
      {"%1 of %3", {"a", "b"}, "a of %3"},
      {"100% of %1 %", {"it"}, "100% of it %"},
      {"%0 %a", {"a"}, "%0 %a"},
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPattern(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(TextTemplate, ValuesOfEveryKindAndCountsChooseTheirForm) {
  EXPECT_EQ(
      FillText(QUILLET_TEXT("test", "texture %1 (%2) of %3"), std::int64_t{-4}, "SKY", std::string("a.bin")),
      "texture -4 (SKY) of a.bin");
  const PluralTemplate saved = QUILLET_TEXT_N("test", "Saved %1: %n textures", "Saved %1: %n texture");
  EXPECT_EQ(FillText(saved, 1, "a.bin"), "Saved a.bin: 1 texture");
  EXPECT_EQ(FillText(saved, 0, "a.bin"), "Saved a.bin: 0 textures");
  EXPECT_EQ(FillText(saved, 2, "a.bin"), "Saved a.bin: 2 textures");
  // Without a count, %n is no place.
  EXPECT_EQ(FillText(QUILLET_TEXT("test", "%n and %1"), 7), "%n and 7");
}

// A text keeps its template and values apart; its English is the template
// filled, each text among its values filled first, a verbatim value as it is.
TEST(TextTemplate, TextsHoldTheirTemplateAndValuesAndFillTheirEnglish) {
  const PluralTemplate files = QUILLET_TEXT_N("test", "%n files in %1", "%n file in %1");
  const Text inner(files, 21, std::string("%2 folder"));
  const Text outer(QUILLET_TEXT("test", "%1: %2 (%3)"), Text::Verbatim("a.bin"), inner, std::int64_t{7});
  EXPECT_EQ(outer.English(), "a.bin: 21 files in %2 folder (7)");
  EXPECT_EQ(Text(files, 1, "x").English(), "1 file in x");
  ASSERT_EQ(outer.Places().size(), 3u);
  EXPECT_TRUE(outer.Places()[0].IsVerbatim());
  EXPECT_TRUE(outer.Places()[1].IsPlural());
  EXPECT_EQ(outer.Places()[1].Count(), 21);
  EXPECT_EQ(outer.Template().source, "%1: %2 (%3)");
  // Equal texts are made of the same templates and values.
  EXPECT_EQ(outer, Text(QUILLET_TEXT("test", "%1: %2 (%3)"), Text::Verbatim("a.bin"), inner, 7));
  EXPECT_NE(outer, Text(QUILLET_TEXT("test", "%1: %2 (%3)"), Text::Verbatim("b.bin"), inner, 7));
  EXPECT_TRUE(Text().empty());
  EXPECT_TRUE(Text::Verbatim("").empty());
  EXPECT_FALSE(Text(QUILLET_TEXT("test", "x")).empty());
  // A failure carries its text, what() its English.
  const TextError error(outer);
  EXPECT_EQ(error.GetText(), outer);
  EXPECT_STREQ(error.what(), "a.bin: 21 files in %2 folder (7)");
}

}  // namespace
}  // namespace quillet
