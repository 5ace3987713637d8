// The state of the program right after start-up.
#include <gtest/gtest.h>

#include "fixture.h"

TEST(StartUp, ProgramStateAfterStartUp) {
  ProgramFixture f;
  f.Start();
  const shell::Program& p = f.p();
  EXPECT_EQ(p.Document.CurrentType, 1);
  EXPECT_EQ(p.Document.FigureNotToScale, 1);
  EXPECT_EQ(p.Document.MaterialIndex, 0);
  EXPECT_EQ(p.Document.TypeName, "");
  // Pi is compared exactly with the six-decimal 3.141593, so a closer value of pi would fail here.
  EXPECT_EQ(p.Document.Pi, 3.141593);
  for (int code = 0; code <= 200; ++code) {
    // Codes 1 to 110 and 151 start with a name; 0, 111 to 150 and 152 to 200 must stay empty.
    bool named = (code >= 1 && code <= 110) || code == 151;
    EXPECT_EQ(p.Document.FileName[static_cast<std::size_t>(code)], named ? "New File" : "")
        << code;
  }
  EXPECT_EQ(p.Shell.FirstActivation, -1);
  EXPECT_EQ(p.Shell.LinkColour, platform::RGB(0, 85, 152));
  EXPECT_EQ(p.Shell.HelpFolder, "/opt/velmora/Help/");
  EXPECT_EQ(p.Shell.LastFolder, "") << "the dialogs start in the user's documents folder";
  EXPECT_EQ(p.Shell.DecimalComma, 0);
}

TEST(StartUp, MainWindowCaptionAndFirstActivation) {
  ProgramFixture f;
  f.Start();
  platform::Form& main = f.p().forms["velmora"];
  EXPECT_EQ(main.caption(), "Velmora");
  // The first showing of the main window takes FirstActivation from the -1 that start-up leaves to
  // 0.
  main.Show();
  EXPECT_EQ(f.p().Shell.FirstActivation, 0);
}
