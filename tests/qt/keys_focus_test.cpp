// Keys and the focus colour with real widgets: Alt with a letter is a menu key and types
// nothing into a box (the profile windows have no menu), and a profile window closed with its
// frame's close button while a box has the focus comes back with only the box that really has
// the focus green; a button pressed while a box refuses to be left (its warning calls the focus
// back) does nothing more, so one press brings one warning.
#include <QLineEdit>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class KeysAndFocus : public ScenarioTest {
 protected:
  // The boxes of a window whose back colour is the focus colour, green.
  std::vector<std::string> GreenBoxes(const std::string& form) {
    std::vector<std::string> green;
    for (const auto& c : program().forms[form].controls()) {
      if (c->kind() != platform::ControlKind::TextBox) continue;
      auto* e = qobject_cast<QLineEdit*>(Window(form).widget(c->key()));
      if (e && e->palette().color(QPalette::Base) == QColor(0, 255, 0)) green.push_back(c->key());
    }
    return green;
  }
};

TEST_F(KeysAndFocus, AltWithALetterTypesNothingIntoABox) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "isth", "25");
  for (Qt::Key k : {Qt::Key_F, Qt::Key_E, Qt::Key_X}) Key(k, Qt::AltModifier);
  EXPECT_EQ(Text("p22", "isth"), "25");
  // The same in the project box, and a plain letter there still types.
  TypeWithoutLeaving("p22", "iproj", "Hall");
  Key(Qt::Key_F, Qt::AltModifier);
  Keys("s");
  EXPECT_EQ(Text("p22", "iproj"), "Halls");
  EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(KeysAndFocus, AWindowClosedWithABoxFocusedComesBackWithOneGreenBox) {
  Click("velmora", "p22i");
  WaitActive("p22");
  Click("p22", "istb1");
  ASSERT_EQ(FocusedName(), "istb1");
  EXPECT_EQ(GreenBoxes("p22"), std::vector<std::string>{"istb1"});
  Window("p22").window()->close();
  Settle();
  ASSERT_FALSE(program().forms["p22"].visible());
  Click("velmora", "p22i");
  WaitActive("p22");
  const std::string focused = FocusedName();
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(GreenBoxes("p22"), std::vector<std::string>{focused});
  Screenshots("keys-reopened");
  // Into another box: the focus colour moves with the focus.
  Click("p22", "isth");
  EXPECT_EQ(GreenBoxes("p22"), std::vector<std::string>{"isth"});
  EXPECT_TRUE(TakeWarnings().empty());
}

// A click on a button leaves the box first; when the box warns and calls the focus back, the
// click ends there: the Material window's OK neither warns a second time nor closes the window
// (a density outside the range, once warned of, lets the next press through), and "Transform
// CoG to (0,0)" moves nothing while the rectangle's width is refused.
TEST_F(KeysAndFocus, AButtonPressedWhileTheBoxRefusesToBeLeftDoesNothingMore) {
  Click("velmora", "p22i");
  WaitActive("p22");
  ChooseMenu("mnumat");
  WaitActive("mat");
  struct Case {
    const char* typed;
    const char* warning;
  };
  for (const Case& c : {Case{"abc", "Input string mismatch "}, Case{"0", " 50 <= dens <= 12000 "},
                        Case{"12001", " 50 <= dens <= 12000 "}}) {
    SCOPED_TRACE(c.typed);
    TypeWithoutLeaving("mat", "imat", c.typed);
    Click("mat", "Command1");
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{c.warning});
    EXPECT_TRUE(program().forms["mat"].visible());
    EXPECT_EQ(FocusedName(), "imat");
  }
  // 12001 is kept as typed, and every window weighs it: the solid rectangle 300 x 100 mm,
  // 0.03 m2 x 12001 kg/m3 = 360.03 kg/m.
  EXPECT_EQ(Text("p22", "ostg"), Number("360.0") + " kg/m");
  Screenshots("keys-density-warned");
  // Warned of once and not typed again, the density is taken without a second word: the next
  // press on OK closes the window and keeps what was stored.
  Click("mat", "Command1");
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_FALSE(program().forms["mat"].visible());
  EXPECT_EQ(Text("p22", "ostg"), Number("360.0") + " kg/m");

  Click("velmora", "p71i");
  WaitActive("p71");
  const std::string y = Text("p71", "iy(1)");
  TypeWithoutLeaving("p71", "ib(1)", "abc");
  Click("p71", "Command1");
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(Text("p71", "iy(1)"), y);
  EXPECT_EQ(Text("p71", "ib(1)"), "abc");
  EXPECT_EQ(FocusedName(), "ib(1)");
}

}  // namespace
