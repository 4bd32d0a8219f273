// The filter field above the texture list.
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

class Filter : public MainWindowTest {
 protected:
  Filter() {
    Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, test_support::Storage::kCompressed)));
    window_.show();
    window_.activateWindow();
    // hasFocus is true just for a widget in the active window, so the focus test needs the
    // activation to finish before a key is sent.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    List().setFocus();
  }
  QLineEdit& Field() { return *window_.findChild<QLineEdit*>("txtFilter"); }
};

struct FilterCase {
  const char* typed;
  std::vector<std::string> names;
};

TEST_F(Filter, KeepsRowsWhoseNameOrHashContainsTheTextInAnyCase) {
  // Names are listed in row order. "2222000" is part of eight of the nine hashes, leaving out
  // DXT2_PREMULTIPLIED with its a2220003, and the capital \xC3\x89 must match the small \xC3\xA9,
  // so case is ignored beyond ASCII too.
  const FilterCase cases[] = {
      {"dxt1", {"DXT1_CHECKER", "DXT1_ALPHA"}},
      {"Gradient", {"DXT5_GRADIENT_NAME_24_CH"}},
      {"a2220003", {"DXT2_PREMULTIPLIED"}},    // the hash, in lower case
      {"0xA2220003", {"DXT2_PREMULTIPLIED"}},  // as the command line writes it
      {"2222000",
       {"DXT1_CHECKER", "DXT1_ALPHA", "DXT3", "DXT4", "DXT5_GRADIENT_NAME_24_CH", "ARGB_Caf\xC3\xA9", "XRGB",
        "P8_RINGS"}},
      {"caf\xC3\x89", {"ARGB_Caf\xC3\xA9"}},
      {"nothing", {}},
  };
  for (const FilterCase& c : cases) {
    Field().setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(Column(1), c.names) << c.typed;
    EXPECT_EQ(window_.Status().Count().toStdString(), std::to_string(c.names.size()) + " of 9 textures")
        << c.typed;
  }
  // An empty field means no filter: all nine rows return and the count disappears instead of
  // reading "9 of 9 textures".
  Field().clear();
  EXPECT_EQ(Column(1).size(), 9u);
  EXPECT_EQ(window_.Status().Count(), "");
  // The pack's facts stay beside the count.
  EXPECT_EQ(window_.Status().Facts(), "Textures: 9   Platform: PC (NFS U2/MW)");
}

TEST_F(Filter, CtrlFFocusesItAndEscClearsIt) {
  QTest::keyClick(&List(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(Field().hasFocus());
  QTest::keyClicks(&Field(), "dxt");
  // The text matches the two DXT1 rows and one each of DXT2, DXT3, DXT4 and DXT5.
  EXPECT_EQ(Column(1).size(), 6u);
  QTest::keyClick(&Field(), Qt::Key_Escape);
  EXPECT_EQ(Field().text(), "");
  EXPECT_EQ(Column(1).size(), 9u);
}

TEST_F(Filter, StaysWhenAnotherPackOpensAndCountsItsRows) {
  Field().setText("dxt");
  Open(WritePack(test_support::SamplePack(test_support::kPlatformXbox, test_support::Storage::kPlain),
                 "xbox.bin"));
  EXPECT_EQ(window_.Status().Count(), "2 of 5 textures");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"SKY_DXT1", "CAR_DXT3"}));
}

TEST_F(Filter, SortingStillAppliesToTheRowsKept) {
  Field().setText("dxt");
  emit List().header()->sectionClicked(1);
  // The second click on the same header turns the order round to descending, so DXT5 comes first
  // and DXT1_ALPHA, which sorts before DXT1_CHECKER, comes last.
  emit List().header()->sectionClicked(1);
  EXPECT_EQ(Column(1).front(), "DXT5_GRADIENT_NAME_24_CH");
  EXPECT_EQ(Column(1).back(), "DXT1_ALPHA");
}

}  // namespace
}  // namespace quillet::test_support
