// The About window: centred and modal, its texts and link colour, the clicks that close it,
// the links handed to the desktop, the warning of a failing hand-over and the hover underline.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "fixture.h"
#include "shell/aboutwindow.h"

namespace {

// A desktop whose shell-open call fails outright.
struct FailingPlatform : platform::FakePlatform {
  // Throwing is a different failure from the shellOpenFails flag used further down: with the flag
  // set the About window stays silent, while an exception out of ShellOpen must end in a warning.
  bool ShellOpen(const std::string&) override { throw std::runtime_error("no handler"); }
};

// Opens the About window in the constructor, so a test body starts with it visible and calls the
// controls' handlers directly.
struct AboutFixture : ProgramFixture {
  AboutFixture() {
    Start();
    p().forms["velmora"].Show();
    velmora::ShowAboutWindow(p());
  }
  platform::Form& about() { return p().forms["about"]; }
  // A null name stands for the window's own background, whose move handler belongs to the form and
  // not to a control.
  void Move(const char* control) {
    if (control) {
      about()[control].onMouseMove(0, 0, 10, 10);
    } else {
      // The point 100, 3300 still lies within the window's inside of 6684 x 3384.
      about().onMouseMove(0, 0, 100, 3300);
    }
  }
  bool Underlined(const char* c) { return about()[c].font().underline; }
};

}  // namespace

TEST(WindowsAbout, DeclarationAndTexts) {
  AboutFixture f;
  platform::Form& a = f.about();
  EXPECT_TRUE(a.visible());
  EXPECT_TRUE(a.modal);
  EXPECT_EQ(a.caption(), "About Velmora");
  EXPECT_EQ(a.scaleWidth(), 6684) << "the inside of the window";
  EXPECT_EQ(a.scaleHeight(), 3384);
  EXPECT_GE(a.scaleHeight(), a["ab6"].top() + a["ab6"].height()) << "the links inside";
  // Centred on the fakes' screen of 28800 x 16200 twips. The outer width is the inside and 120 for
  // the borders, 6684 + 120 = 6804, so the left edge is 14400 - 3402 = 10998, the number checked
  // below.
  EXPECT_EQ(a.left(), 28800 / 2 - a.width() / 2);
  EXPECT_EQ(a.top(), 16200 / 2 - a.height() / 2);
  EXPECT_EQ(a.left(), 10998);
  EXPECT_EQ(a["ab1"].text(), "Velmora");
  EXPECT_EQ(a["ab2"].text(), "Velmora Property program");
  EXPECT_EQ(a["ab3"].text(), "Version 5.1.2 ");
  EXPECT_EQ(a["ab4"].text(), velmora::kCompanyLine);
  EXPECT_EQ(a["ab5"].text(), velmora::kWebText);
  EXPECT_EQ(a["ab6"].text(), velmora::kMailText);
  const uint32_t link = platform::RGB(0, 85, 152);
  for (const char* c : {"ab1", "ab5", "ab6"}) EXPECT_EQ(a[c].foreColour(), link) << c;
  for (const char* c : {"ab2", "ab3", "ab4"}) EXPECT_EQ(a[c].foreColour(), platform::RGB(0, 0, 0)) << c;
  EXPECT_EQ(a["ab1"].font().size, 27.6f);
  EXPECT_TRUE(a["ab1"].font().bold);
  EXPECT_EQ(a["ab5"].font().size, 9.6f);
  EXPECT_EQ(a["Line1"].y1, 1800);
  EXPECT_EQ(a["Line1"].x2, 6705);
  EXPECT_GT(a["Picture5"].canvas().list().ops.size(), 0u) << "the program's picture";
  EXPECT_GT(a["Picture1"].canvas().list().ops.size(), 0u) << "the project's logo";
}

TEST(WindowsAbout, TextsFitTheirLabels) {
  AboutFixture f;
  const platform::TextMetrics& m = f.fake.metrics();
  for (const char* c : {"ab2", "ab3", "ab4", "ab5", "ab6"}) {
    platform::Control& l = f.about()[c];
    // The metrics measure in points and a label's width is in twips, 20 to the point.
    EXPECT_LE(m.Width(l.font(), l.text()) * 20, l.width()) << c;
    EXPECT_LE(l.left() + l.width(), f.about().scaleWidth()) << c << " inside the window";
  }
  EXPECT_GE(f.about()["ab5"].width(), 1515);
}

TEST(WindowsAbout, LinksOpenThroughTheDesktopAndTheWindowStays) {
  AboutFixture f;
  f.about()["ab5"].onClick();
  f.about()["ab6"].onClick();
  ASSERT_EQ(f.fake.opened.size(), 2u);
  EXPECT_EQ(f.fake.opened[0], "https://www.velmora.example/");
  EXPECT_EQ(f.fake.opened[1], "mailto:info@velmora.example");
  EXPECT_TRUE(f.about().visible());
  // A target the desktop merely cannot open goes unreported.
  f.fake.shellOpenFails = true;
  f.about()["ab5"].onClick();
  EXPECT_TRUE(f.fake.warnings.empty());
}

TEST(WindowsAbout, AFailingHandOverIsReported) {
  FailingPlatform sys;
  // The platform and the registry are declared before the program, so they are destroyed after it.
  shell::Registry registry;
  shell::Program p(sys, registry);
  velmora::StartOptions o;
  o.programFolder = "/opt/velmora";
  velmora::Start(p, o);
  velmora::ShowAboutWindow(p);
  for (const char* link : {"ab5", "ab6"}) {
    // Emptied for each link, so that the one warning expected below belongs to this click.
    sys.warnings.clear();
    p.forms["about"][link].onClick();
    ASSERT_EQ(sys.warnings.size(), 1u) << link;
    EXPECT_EQ(sys.warnings[0], " There was an error when trying to open a default browser ");
    EXPECT_TRUE(p.forms["about"].visible());
  }
}

TEST(WindowsAbout, ClicksThatCloseAndClicksThatDoNot) {
  for (const char* c : {"Picture5", "ab1", "ab2", "ab3"}) {
    // A click that closes the window would spoil the next case, so each control gets a program of
    // its own.
    AboutFixture f;
    f.about()[c].onClick();
    EXPECT_FALSE(f.about().visible()) << c;
  }
  for (const char* c : {"ab4", "Picture1"}) {
    AboutFixture f;
    // A control without a click handler passes too: it has nothing that could close the window.
    if (f.about()[c].onClick) f.about()[c].onClick();
    EXPECT_TRUE(f.about().visible()) << c;
  }
}

TEST(WindowsAbout, UnderlineFollowsTheMouse) {
  AboutFixture f;
  struct Step {
    const char* over;  // nullptr: the window's background
    bool web, mail;
  };
  // The steps run in order on one window, each starting from the underlines the step before left.
  // Entering a link underlines it and leaves the other as it is; only the background clears both,
  // which is why the fourth step expects two underlines.
  const Step steps[] = {
      {"ab5", true, false},
      {nullptr, false, false},
      {"ab6", false, true},
      {"ab5", true, true},  // straight from one link to the other
      {nullptr, false, false},
  };
  for (const Step& s : steps) {
    f.Move(s.over);
    EXPECT_EQ(f.Underlined("ab5"), s.web) << (s.over ? s.over : "background");
    EXPECT_EQ(f.Underlined("ab6"), s.mail) << (s.over ? s.over : "background");
  }
}
