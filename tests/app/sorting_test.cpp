// The texture list's column-click rule and the keys that keep rows and
// textures together whatever the order.
#include <QHeaderView>
#include <QTest>

#include "app/list/column_sort_rule.h"
#include "app/list/texture_list_model.h"
#include "gui_test_support.h"

namespace quillet::test_support {
namespace {

using app::ColumnSortRule;

// Checks sorting from the bottom up: first the rule that turns heading clicks into a column and an
// order, then the parsing of keys into texture indexes, then both at work in a window whose
// headings are clicked with the mouse. The window tests read columns back as text and compare the
// selected texture's index with its row, which part ways once the list is sorted.
TEST(ColumnSortRule, FollowsTheClicks) {
  struct Step {
    int click;
    int column;
    Qt::SortOrder order;
  };
  const Step steps[] = {
      {1, 1, Qt::AscendingOrder},   // unsorted: ascending by the column
      {1, 1, Qt::DescendingOrder},  // the same column: flipped
      {1, 1, Qt::AscendingOrder},
      {2, 2, Qt::AscendingOrder},  // another column: ascending
      {2, 2, Qt::DescendingOrder},
      {0, 0, Qt::AscendingOrder},  // from descending, another column is ascending too
  };
  // One rule takes all the clicks, so each step's result depends on those before it and the
  // table's order matters.
  ColumnSortRule rule;
  EXPECT_FALSE(rule.Sorted());
  for (const Step& step : steps) {
    rule.Click(step.click);
    EXPECT_TRUE(rule.Sorted());
    EXPECT_EQ(rule.Column(), step.column);
    EXPECT_EQ(rule.Order(), step.order);
  }
}

// The number is the texture's index in base 16: H3E8 is 3 × 256 + 14 × 16 + 8 = 1000. A missing or
// different letter, no digits, a non-hexadecimal digit or a sign gives no index.
TEST(TextureIndexOfKey, ReadsTheHexadecimalAfterH) {
  EXPECT_EQ(app::TextureIndexOfKey("H0"), 0);
  EXPECT_EQ(app::TextureIndexOfKey("HB"), 11);
  EXPECT_EQ(app::TextureIndexOfKey("H3E8"), 1000);
  for (const char* key : {"", "H", "0", "X1", "Hzz", "H-1"})
    EXPECT_EQ(app::TextureIndexOfKey(key), std::nullopt) << key;
}

test_support::TextureLayout Argb(const char* name, std::uint32_t hash, int width) {
  return test_support::MakeTexture(name, hash, test_support::PixelFormat::kA8R8G8B8, width, 4);
}

class ListSorting : public MainWindowTest {
 protected:
  ListSorting() {
    test_support::PackLayout layout;
    // Index, name, hash and width each put these three in a different ascending order, so sorting
    // by the wrong column shows. By hash it is beta, gamma, Alpha; by width Alpha, gamma, beta.
    layout.textures = {Argb("beta", 0x30, 1024), Argb("Alpha", 0xFFFFFFFF, 64), Argb("gamma", 0x200, 128)};
    Open(WritePack(layout));
  }
  void ClickHeading(int column) {
    QHeaderView& header = *List().header();
    // The section's position is relative to the header's viewport, so the click lands in the
    // column even if the header is scrolled.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
  }
};

TEST_F(ListSorting, StartsInIndexOrder) {
  EXPECT_EQ(Column(1), (std::vector<std::string>{"beta", "Alpha", "gamma"}));
  // No column counts as sorted until a heading is clicked.
  EXPECT_FALSE(List().header()->isSortIndicatorShown());
}

TEST_F(ListSorting, ClicksSortByTextWithoutRegardToCase) {
  ClickHeading(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_TRUE(List().header()->isSortIndicatorShown());
  EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::AscendingOrder);
  ClickHeading(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"gamma", "beta", "Alpha"}));
  EXPECT_EQ(List().header()->sortIndicatorOrder(), Qt::DescendingOrder);
  ClickHeading(2);  // hashes: leading zeros make text order value order
  EXPECT_EQ(Column(2), (std::vector<std::string>{"00000030", "00000200", "FFFFFFFF"}));
  ClickHeading(3);  // widths: leading blanks likewise
  // A blank sorts before a digit, so " 128" precedes "1024"; without the padding, text order would
  // put 1024 first.
  EXPECT_EQ(Column(3), (std::vector<std::string>{"  64", " 128", "1024"}));
}

TEST_F(ListSorting, RowsKeepTheirTexturesWhenSorted) {
  ClickHeading(1);
  ClickHeading(1);  // gamma, beta, Alpha
  SelectRow(0);
  // The top row is gamma, the third texture of the pack, so the index is 2 where the row is 0. The
  // export below must follow the index, or it would propose beta's name.
  EXPECT_EQ(window_.SelectedTexture(), 2);
  Run("mnuTexExport");
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].proposedName, "gamma.dds");
}

TEST_F(ListSorting, SortStaysForTheNextPack) {
  ClickHeading(1);
  ClickHeading(1);
  test_support::PackLayout layout;
  layout.textures = {Argb("b", 1, 4), Argb("c", 2, 4), Argb("a", 3, 4)};
  Open(WritePack(layout, "second.bin"));
  // Two clicks left the names descending, and the new pack is listed that way without another
  // click. Its top row is c, which has index 1.
  EXPECT_EQ(Column(1), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(window_.SelectedTexture(), 1);  // the top row is selected
}

}  // namespace
}  // namespace quillet::test_support
