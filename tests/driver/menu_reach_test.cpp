// The driver's menu command reaches only what a user can choose: an item of a menu that is
// hidden or disabled is refused like a hidden or disabled item, and so is a separator line;
// the script stops there with nothing run.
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

TEST(DriverMenuReach, AnItemOfAHiddenOrDisabledMenuIsRefused) {
  Started s("velmora-menu-reach-settings.txt");
  driver::Driver& d = s.d;
  platform::Form& main = d.application().program().forms["velmora"];
  platform::Control& help = main["mnuhelp"];
  for (bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "disabled");
    if (hidden) help.SetVisible(false);
    else help.SetEnabled(false);
    try {
      d.Execute("menu mnuhelpabout");
      ADD_FAILURE() << "the item of a " << (hidden ? "hidden" : "disabled") << " menu was run";
    } catch (const driver::DriverError& e) {
      EXPECT_EQ(e.message, std::string("velmora.mnuhelpabout cannot be reached: mnuhelp is ") +
                               (hidden ? "hidden" : "disabled"));
    }
    EXPECT_FALSE(d.application().program().forms["about"].visible());
    help.SetVisible(true);
    help.SetEnabled(true);
  }
  // Nothing was warned of; the item runs once its menu is back.
  EXPECT_EQ(s.out.str(), "");
  EXPECT_NO_THROW(d.Execute("menu mnuhelpabout"));
  EXPECT_TRUE(d.application().program().forms["about"].visible());
}

TEST(DriverMenuReach, ASeparatorIsNoCommand) {
  Started s("velmora-menu-separator-settings.txt");
  driver::Driver& d = s.d;
  for (const char* item : {"mnuspace0", "mnuspace1", "mnuspace"}) {
    SCOPED_TRACE(item);
    try {
      d.Execute(std::string("menu ") + item);
      ADD_FAILURE() << "a separator was run as a command";
    } catch (const driver::DriverError& e) {
      EXPECT_EQ(e.message, std::string("velmora.") + item + " is a separator, no command");
    }
  }
}

}  // namespace
