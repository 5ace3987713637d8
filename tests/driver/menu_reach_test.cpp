// The driver's menu command reaches only what a user can choose: an item of a menu that is
// hidden or disabled is refused like a hidden or disabled item, and so is a separator line;
// the script stops there with nothing run. Enter likewise reaches only a button a user can
// give the focus.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/driver.h"

namespace {

driver::Options WithSettings(const std::string& name) {
  driver::Options o;
  o.dataFolder = VELMORA_TEST_DATA;
  o.settingsFile = ::testing::TempDir() + name;
  return o;
}

// A driver that has run `start`.
struct Started {
  std::ostringstream out, err;
  driver::Driver d;
  explicit Started(const std::string& settings) : d(WithSettings(settings), out, err) {
    d.Execute("start");
  }
};

// The message with which the driver refused the line, or "" when it ran the line.
std::string Refusal(driver::Driver& d, const std::string& line) {
  try {
    d.Execute(line);
  } catch (const driver::DriverError& e) {
    return e.message;
  }
  return "";
}

TEST(DriverMenuReach, AnItemOfAHiddenOrDisabledMenuIsRefused) {
  Started s("velmora-menu-reach-settings.txt");
  driver::Driver& d = s.d;
  platform::Form& main = d.application().program().forms["velmora"];
  platform::Control& help = main["mnuhelp"];
  for (bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "disabled");
    if (hidden) help.SetVisible(false);
    else help.SetEnabled(false);
    EXPECT_EQ(Refusal(d, "menu mnuhelpabout"),
              std::string("velmora.mnuhelpabout cannot be reached: mnuhelp is ") + (hidden ? "hidden" : "disabled"));
    EXPECT_FALSE(d.application().program().forms["about"].visible());
    help.SetVisible(true);
    help.SetEnabled(true);
  }
  // Nothing was warned of; the item runs once its menu is back.
  EXPECT_EQ(s.out.str(), "");
  EXPECT_NO_THROW(d.Execute("menu mnuhelpabout"));
  EXPECT_TRUE(d.application().program().forms["about"].visible());
}

// Enter reaches only a control that a user can give the focus: a disabled or hidden button is
// refused and not pressed; the Units window stays open and the focus where it was. The same
// button enabled again is pressed by Enter.
TEST(DriverMenuReach, EnterOnAButtonThatCannotBeReachedIsRefused) {
  Started s("velmora-enter-reach-settings.txt");
  driver::Driver& d = s.d;
  d.Execute("button 22");
  d.Execute("menu mnuunit");
  platform::Form& unit = d.application().program().forms["unit"];
  platform::Control& ok = unit["Command1"];
  ASSERT_TRUE(unit.visible());
  platform::Control* focused = unit.focus();
  for (bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "disabled");
    if (hidden) ok.SetVisible(false);
    else ok.SetEnabled(false);
    EXPECT_EQ(Refusal(d, "enter unit.Command1"),
              std::string("unit.Command1 cannot be reached: it is ") + (hidden ? "hidden" : "disabled"));
    EXPECT_TRUE(unit.visible()) << "the Units window was closed";
    EXPECT_EQ(unit.focus(), focused);
    ok.SetVisible(true);
    ok.SetEnabled(true);
  }
  EXPECT_NO_THROW(d.Execute("enter unit.Command1"));
  EXPECT_FALSE(unit.visible());
}

TEST(DriverMenuReach, ASeparatorIsNoCommand) {
  Started s("velmora-menu-separator-settings.txt");
  driver::Driver& d = s.d;
  for (const char* item : {"mnuspace0", "mnuspace1", "mnuspace"}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(Refusal(d, std::string("menu ") + item), std::string("velmora.") + item + " is a separator, no command");
  }
}

}  // namespace
