// The stiffened plate windows on Qt, driven through their widgets with the keyboard and the
// mouse: the flat-bar plate's Enter cycle through its boxes and size list, a plate width below
// the limit (the warning, 0.1 shown and computed with), a size picked with the arrow key; the
// type-57 window's option buttons switching between the welded T's four boxes and the T-bulb's
// two boxes with its list, each kind with its own Enter cycle.
#include <QComboBox>
#include <QRadioButton>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

TEST_F(ScenarioTest, ThePlateWithAFlatBarTakesItsPlateAndBar) {
  Click("velmora", "p51i");
  ASSERT_EQ(FocusedName(), "iproj");
  EXPECT_EQ(Text("p51", "osta"), "5.700E+3 mm2");  // Fb 70 x 30 under 300 x 12
  for (const char* next : {"iident", "istb1", "istt1", "cbo", "iproj"}) {
    Key(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), next);
  }
  TypeInto("p51", "istb1", "0.05");
  Key(Qt::Key_Tab);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{" b1 >= 0.1 "});
  EXPECT_EQ(Text("p51", "istb1"), "0.1");
  EXPECT_EQ(Text("p51", "osta"), "2.101E+3 mm2");  // 0.1 x 12 + 2100
  TypeInto("p51", "istb1", "300");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "istt1");
  Key(Qt::Key_Return);
  auto* sizes = As<QComboBox>("p51", "cbo");
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(Focused(), sizes);
  Key(Qt::Key_Down);
  EXPECT_EQ(sizes->currentText().toStdString(), "Fb 70x35");
  EXPECT_EQ(Text("p51", "osta"), "6.050E+3 mm2");  // 3600 + 70 x 35
  Screenshots("stiffened51");
}

TEST_F(ScenarioTest, ThePlateWithATOrTBulbSwitchesItsKind) {
  Click("velmora", "p57i");
  ASSERT_EQ(FocusedName(), "iproj");
  EXPECT_EQ(Text("p57", "osta"), "1.440E+4 mm2");
  EXPECT_TRUE(Widget("p57", "isth")->isVisible());
  EXPECT_FALSE(Widget("p57", "isthtb")->isVisible());
  for (const char* next : {"iident", "istb1", "istt1", "isth", "istb2", "isttw", "isttf2", "iproj"}) {
    Key(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), next);
  }
  Screenshots("stiffened57t");

  Click("p57", "opttb");
  EXPECT_FALSE(Widget("p57", "isth")->isVisible());
  EXPECT_FALSE(Widget("p57", "isttf2")->isVisible());
  for (const char* shown : {"isthtb", "isttwtb", "cbo", "i7", "fbmm"})
    EXPECT_TRUE(Widget("p57", shown)->isVisible()) << shown;
  EXPECT_EQ(Text("p57", "osta"), "") << "the bundled T-bulb table is empty: nothing computed";
  Click("p57", "iproj");
  for (const char* next : {"iident", "istb1", "istt1", "isthtb", "isttwtb", "cbo", "iproj"}) {
    Key(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), next);
  }
  Screenshots("stiffened57tb");

  Click("p57", "optt");
  EXPECT_TRUE(Widget("p57", "isth")->isVisible());
  EXPECT_EQ(Text("p57", "isth"), "600.0");
  EXPECT_EQ(Text("p57", "osta"), "1.440E+4 mm2");
  EXPECT_TRUE(TakeWarnings().empty());
}

// The angle, bulb flat and T windows open with their table's row (hand sums: 3600 + 90 x 14
// + 9 x 186 for L 200x90x9x14, 3600 + 18.9 cm2 for BF 180x8, 3600 + 15 x 3 + 3 x 12 for T 15x15x3x3).
TEST_F(ScenarioTest, TheOtherPlatesOpenWithTheirRow) {
  struct Case {
    const char* button;
    const char* form;
    const char* area;
  };
  for (const Case& c : {Case{"p52i", "p52", "6.534E+3 mm2"}, Case{"p54i", "p54", "5.490E+3 mm2"},
                        Case{"p56i", "p56", "3.681E+3 mm2"}}) {
    Click("velmora", c.button);
    EXPECT_EQ(FocusedName(), "iproj") << c.form;
    EXPECT_EQ(Text(c.form, "osta"), c.area) << c.form;
    Click(c.form, "pic2");  // the section drawn to scale
    EXPECT_EQ(Text(c.form, "figtoscale"), "Figure to Scale");
    Screenshots(std::string("stiffened") + c.form);
    Click(c.form, "pic2");
  }
}

}  // namespace
