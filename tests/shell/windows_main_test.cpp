// The main window: its menus in order with their mnemonics, the button panel with its eight
// coloured groups and 64 type buttons at their places, the type buttons, the Figure and Help
// menus, Exit, and the first activation with a command-line document.
#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/application.h"
#include "fixture.h"
#include "platform/checked.h"
#include "platform/textfile.h"
#include "figure/sketches.h"
#include "shell/buttonpictures.h"
#include "shell/document.h"
#include "shell/mainwindow.h"
#include "shell/recalc.h"
#include "shell/recent.h"

using platform::ControlKind;
using platform::RGB;

namespace {

// A platform that counts the calls to end the event loop.
struct QuitCountingPlatform : platform::FakePlatform {
  // A count and not a flag, so that a second call to end the loop during one closing is noticed.
  int quits = 0;
  void Quit() override { ++quits; }
};

struct MainFixture : ProgramFixture {
  // The registry is empty unless a test hands one in. That is enough for the main window, whose
  // menus and type buttons do not depend on the registry's rows; tests of a type's window or of a
  // hook pass their own.
  explicit MainFixture(shell::Registry r = {}) : ProgramFixture(std::move(r)) { Start(); }
  platform::Form& main() { return p().forms["velmora"]; }
};

// The type codes as they stand on the panel, group by group from the top and row by row within a
// group, which is not their numeric order: the last row of the first group reads 18, 19, 20, 17.
// The groups hold 20 + 4 + 12 + 12 + 3 + 3 + 7 + 3 = 64 codes. Their order must match the list of
// labels in the test that walks through them.
std::vector<std::vector<int>> AllCodesByGroup() {
  return {{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 151, 18, 19, 20, 17},
          {21, 22, 23, 24},
          {31, 32, 33, 34, 35, 37, 36, 41, 39, 42, 40, 38},
          {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62},
          {91, 92, 93},
          {101, 102, 103},
          {82, 83, 84, 81, 85, 86, 87},
          {71, 72, 73}};
}

}  // namespace

TEST(WindowsMain, MenusInOrderWithTheirCaptionsAndParents) {
  MainFixture f;
  struct Item {
    const char* key;
    const char* caption;
    const char* parent;
  };
  // The order of the rows matters, since they are compared by position with the window's menu
  // items. An empty parent marks an entry of the menu bar itself, and a "-" caption a separator.
  const Item expected[] = {
      {"mnufile", "File", ""},
      {"mnufileopen", "&Open", "mnufile"},
      {"mnufilesave", "&Save", "mnufile"},
      {"mnufilesaveas", "Save &As", "mnufile"},
      {"mnuspace0", "-", "mnufile"},
      {"mnuprint1", "Print", "mnufile"},
      {"mnurecentfile(0)", "-", "mnufile"},
      {"mnurecentfile(1)", "", "mnufile"},
      {"mnurecentfile(2)", "", "mnufile"},
      {"mnurecentfile(3)", "", "mnufile"},
      {"mnurecentfile(4)", "", "mnufile"},
      {"mnuspace1", "-", "mnufile"},
      {"mnuexit", "Exit", "mnufile"},
      {"mnumat", "&Material", ""},
      {"mnuunit", "&Units", ""},
      {"mnufigure", "Figure", ""},
      {"mnutruefigure", "Figure to Scale", "mnufigure"},
      {"mnustaticfigure", "Figure not to Scale", "mnufigure"},
      {"mnuprint", "Print", ""},
      {"mnuhelp", "Help", ""},
      {"mnuUpdate", "Update Information", "mnuhelp"},
      {"mnuTheory", "Theory and Verification Manual", "mnuhelp"},
      {"mnuspace", "-", "mnuhelp"},
      {"mnuhelpabout", "About Velmora", "mnuhelp"},
  };
  std::vector<platform::Control*> menus;
  for (auto& c : f.main().controls())
    if (c->kind() == ControlKind::MenuItem) menus.push_back(c.get());
  // Stops the test on a different count, because the loop below uses one index for both lists and
  // would otherwise run past the end of the shorter one.
  ASSERT_EQ(menus.size(), std::size(expected));
  for (std::size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(menus[i]->key(), expected[i].key) << i;
    EXPECT_EQ(menus[i]->text(), expected[i].caption) << expected[i].key;
    EXPECT_EQ(menus[i]->menuParent, expected[i].parent) << expected[i].key;
    EXPECT_TRUE(menus[i]->shortcut.empty()) << "no keyboard shortcuts: " << expected[i].key;
  }
  // Element 0 is the separator above the recent files and is hidden with them, so an empty list
  // leaves no stray line in the File menu.
  for (int k = 0; k <= 4; ++k)
    EXPECT_FALSE(f.main().At("mnurecentfile", k).visible()) << "hidden until the list fills them";
}

TEST(WindowsMain, GroupLabelsWithTheirColours) {
  MainFixture f;
  struct Label {
    const char* name;
    const char* caption;
    int top, height;
    uint32_t back, fore;
  };
  const uint32_t white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  // The tops leave room for each group's rows of buttons. The first label ends at 240 and its
  // buttons begin at 270; the last one, 285 high, ends at 9405 + 285 = 9690 with its buttons at
  // 9720.
  const Label labels[] = {
      {"Label1", "Database profiles", 0, 240, RGB(128, 128, 255), white},
      {"Label2", "Solid profiles", 2655, 240, RGB(192, 192, 0), white},
      {"Label3", "General profiles", 3375, 240, RGB(255, 255, 128), black},
      {"Label4", "Stiffened plate", 5085, 240, RGB(255, 128, 0), black},
      {"Label7", "Reinforced profiles", 6750, 240, RGB(255, 0, 0), white},
      {"Labeluk", "British profiles", 7470, 240, RGB(255, 0, 128), white},
      {"Label6", "Old profiles", 8190, 240, RGB(0, 255, 0), black},
      {"Label5", "Built-up", 9405, 285, RGB(0, 255, 255), black},
  };
  for (const Label& l : labels) {
    platform::Control& c = f.main()[l.name];
    EXPECT_EQ(c.kind(), ControlKind::Label) << l.name;
    EXPECT_EQ(c.parent, "pic1") << l.name;
    EXPECT_EQ(c.text(), l.caption) << l.name;
    EXPECT_EQ(c.left(), 0) << l.name;
    EXPECT_EQ(c.top(), l.top) << l.name;
    EXPECT_EQ(c.width(), 1905) << l.name;
    EXPECT_EQ(c.height(), l.height) << l.name;
    EXPECT_EQ(c.backColour(), l.back) << l.name;
    EXPECT_EQ(c.foreColour(), l.fore) << l.name;
    EXPECT_EQ(c.font().name, "Arial") << l.name;
    EXPECT_EQ(c.font().size, 9.0f) << l.name;
  }
  platform::Control& panel = f.main()["pic1"];
  EXPECT_EQ(panel.left(), 0);
  EXPECT_EQ(panel.top(), 0);
  EXPECT_EQ(panel.width(), 1920);
  // Compared with the window's inside height and not its outer one, which also holds the title
  // bar, the menu bar and the borders.
  EXPECT_EQ(panel.height(), f.main().scaleHeight()) << "over the window's full height";
}

TEST(WindowsMain, PanelFollowsTheWindowHeight) {
  MainFixture f;
  // The new size is followed by the resize event, whose handler fits the panel: its height becomes
  // the new inside height of 9000 and its width stays at 1920.
  f.main().SetClientSize(15000, 9000);
  f.main().RaiseResize();
  EXPECT_EQ(f.main()["pic1"].height(), 9000);
  EXPECT_EQ(f.main()["pic1"].width(), 1920);
}

TEST(WindowsMain, SixtyFourTypeButtonsAtTheirPlaces) {
  MainFixture f;
  struct Place {
    int code;
    const char* name;
    int left, top, width, height;
  };
  // A sample from every group, chosen so that first and last columns and several rows occur. In
  // the rows of four the last column begins at 1440 and ends at 1440 + 465 = 1905, inside the
  // panel's 1920; the three wider built-up buttons end at 1260 + 625 = 1885.
  const Place places[] = {
      {1, "p01i", 0, 270, 465, 465},        {4, "p04i", 1440, 270, 465, 465},
      {9, "p09i", 1440, 735, 465, 465},     {10, "p10i", 0, 1215, 465, 465},
      {151, "p151i", 1440, 1695, 465, 465}, {17, "p17i", 1440, 2175, 465, 465},
      {18, "p18i", 0, 2175, 465, 465},      {24, "p24i", 1440, 2925, 465, 465},
      {31, "p31i", 0, 3645, 465, 465},      {36, "p36i", 960, 4125, 465, 465},
      {38, "p38i", 1440, 4605, 465, 465},   {51, "p51i", 0, 5355, 465, 465},
      {57, "p57i", 960, 5820, 465, 465},    {62, "p62i", 1440, 6300, 465, 465},
      {93, "p93i", 960, 7020, 465, 465},    {101, "p101i", 0, 7720, 465, 480},
      {103, "p103i", 960, 7720, 465, 480},  {82, "p82i", 0, 8460, 465, 465},
      {81, "p81i", 1440, 8460, 465, 465},   {87, "p87i", 960, 8955, 465, 465},
      {71, "p71i", 0, 9720, 625, 555},      {72, "p72i", 630, 9720, 625, 555},
      {73, "p73i", 1260, 9720, 625, 555},
  };
  for (const Place& pl : places) {
    platform::Control* b = velmora::TypeButton(f.p(), pl.code);
    // TypeButton answers null for a code that has no button, so the pointer is checked before it
    // is used.
    ASSERT_NE(b, nullptr) << pl.code;
    EXPECT_EQ(b->key(), pl.name);
    EXPECT_EQ(b->kind(), ControlKind::CommandButton);
    EXPECT_EQ(b->parent, "pic1");
    EXPECT_EQ(b->text(), "") << "a picture and no caption";
    EXPECT_EQ(b->left(), pl.left) << pl.name;
    EXPECT_EQ(b->top(), pl.top) << pl.name;
    EXPECT_EQ(b->width(), pl.width) << pl.name;
    EXPECT_EQ(b->height(), pl.height) << pl.name;
  }
  int buttons = 0;
  for (auto& c : f.main().controls())
    if (c->kind() == ControlKind::CommandButton) ++buttons;
  // The count and the loop below complete each other: the loop finds a button for every type code,
  // and the count shows how many the whole window holds.
  EXPECT_EQ(buttons, 64);
  for (int16_t code : shell::TypeCodes()) EXPECT_NE(velmora::TypeButton(f.p(), code), nullptr) << code;
  // Codes in a gap between the groups or beyond them give null, not a neighbour's button.
  EXPECT_EQ(velmora::TypeButton(f.p(), 7), nullptr);
  EXPECT_EQ(velmora::TypeButton(f.p(), 25), nullptr);
  EXPECT_EQ(velmora::TypeButton(f.p(), 200), nullptr);
}

TEST(WindowsMain, ButtonsOfAGroupStandInRowsUnderItsLabel) {
  MainFixture f;
  const auto groups = AllCodesByGroup();
  // In the order of the groups above, which is the order down the panel and not that of the
  // labels' numbers: Label7 and Labeluk stand between Label4 and Label6.
  const char* labels[] = {"Label1", "Label2", "Label3", "Label4", "Label7", "Labeluk", "Label6", "Label5"};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    platform::Control& label = f.main()[labels[g]];
    // The last group has no label below it, so its limit is a number far beyond any position on
    // the panel. For the second group the limit is 3375, and its buttons end at 2925 + 465 = 3390,
    // just the 15 twips that the check below allows.
    int nextLabelTop = g + 1 < groups.size() ? f.main()[labels[g + 1]].top() : 1 << 30;
    for (std::size_t k = 0; k < groups[g].size(); ++k) {
      platform::Control& b = *velmora::TypeButton(f.p(), groups[g][k]);
      EXPECT_GE(b.top(), label.top() + label.height()) << b.key();
      // The design lets a last row reach one pixel (15 twips) under the next label.
      EXPECT_LE(b.top() + b.height(), nextLabelTop + 15) << b.key() << " overlaps the next group";
      EXPECT_LE(b.left() + b.width(), 1920) << b.key() << " inside the panel";
    }
  }
}

TEST(WindowsMain, TypeButtonMakesItsTypeCurrentWithoutRecalculating) {
  int shown = 0;
  std::vector<shell::TypeRow> rows(1);
  // A registry of one row is enough here: type 31 gets an empty window, and the other types have
  // none, which the end of the test relies on.
  rows[0].code = 31;
  rows[0].windowName = "p31";
  rows[0].createWindow = [](shell::Program& p) { p.forms.Create("p31"); };
  MainFixture f(shell::Registry(std::move(rows)));
  // Hooked in before the click, so the counter holds the activations that the click itself causes:
  // exactly one.
  f.p().forms["p31"].onActivate = [&shown] { ++shown; };
  f.main().Show();
  velmora::TypeButton(f.p(), 31)->onClick();
  EXPECT_EQ(f.p().Document.CurrentType, 31);
  EXPECT_TRUE(f.p().forms["p31"].visible());
  EXPECT_EQ(f.p().forms["p31"].owner, "velmora");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f.main().caption(), "Velmora") << "the button does not recalculate";
  // A type without a window: the code becomes current and nothing is shown.
  velmora::TypeButton(f.p(), 1)->onClick();
  EXPECT_EQ(f.p().Document.CurrentType, 1);
}

TEST(WindowsMain, EveryButtonHasAPictureAndTheNamedSeriesTheirName) {
  MainFixture f;
  for (int16_t code : shell::TypeCodes()) {
    platform::Control& b = *velmora::TypeButton(f.p(), code);
    ASSERT_TRUE(b.hasCanvas()) << code;
    const platform::DisplayList& list = b.canvas().list();
    EXPECT_GE(list.ops.size(), 1u) << code;
    // Empty for a type whose picture carries no name.
    std::string name = velmora::ButtonPictureName(code);
    bool named = false;
    for (const platform::DrawOp& op : list.ops)
      if (op.kind == platform::DrawOp::Text && op.text == name) named = true;
    // The check works both ways: a type with a name must have that very text among its drawing
    // operations, and for a type without one the search must find nothing.
    EXPECT_EQ(named, !name.empty()) << code;
    // Everything lies on the button.
    for (const platform::DrawOp& op : list.ops)
      for (const platform::Pt& pt : op.pts) {
        // The points are in the button's own twips, counted from its top left corner, with a slack
        // of one for rounding.
        EXPECT_GE(pt.x, -1) << code;
        EXPECT_LE(pt.x, b.width() + 1) << code;
        EXPECT_GE(pt.y, -1) << code;
        EXPECT_LE(pt.y, b.height() + 1) << code;
      }
  }
}

TEST(WindowsMain, PictureNamesWhereTheShapeDoesNotTell) {
  struct Row {
    int code;
    const char* name;
  };
  // Both kinds of row are needed: codes whose series has a name, and codes for which the function
  // must return an empty string, so that no text is drawn on their buttons.
  const Row rows[] = {{1, "HEA"}, {2, "HEB"},   {3, "HEM"},   {4, "IPE"},  {5, "INP"},
                      {6, "UPE"}, {8, "UNP"},   {12, "HP"},   {13, "SHS"}, {15, "RHS"},
                      {151, "OVAL"}, {101, "UB"}, {102, "J"}, {103, "PFC"}, {83, "DIP"},
                      {9, ""},    {17, ""},     {21, ""},     {31, ""},    {73, ""}};
  for (const Row& r : rows) EXPECT_EQ(velmora::ButtonPictureName(r.code), r.name) << r.code;
}

TEST(WindowsMain, PictureColoursByGroup) {
  MainFixture f;
  // True when at least one operation fills an area with exactly this colour. A line or an outline
  // in the colour does not count, which is why type 72, drawn with wide lines, is looked at
  // separately below.
  auto fills = [&](int code, uint32_t colour) {
    for (const platform::DrawOp& op : velmora::TypeButton(f.p(), code)->canvas().list().ops)
      if (op.filled && op.fillColour == colour) return true;
    return false;
  };
  const uint32_t olive = RGB(128, 128, 0), red = RGB(255, 0, 0), cyan = RGB(0, 255, 255);
  for (int code : {21, 22, 23, 24}) EXPECT_TRUE(fills(code, olive)) << code;
  for (int code : {91, 92, 93}) EXPECT_TRUE(fills(code, red)) << code;
  for (int code : {71, 73}) EXPECT_TRUE(fills(code, cyan)) << code;
  for (int code : {1, 31, 51, 101, 81}) EXPECT_FALSE(fills(code, olive)) << code << " is an outline";
  // The strips are drawn as wide cyan lines.
  bool cyanLines = false;
  for (const platform::DrawOp& op : velmora::TypeButton(f.p(), 72)->canvas().list().ops)
    if (op.kind == platform::DrawOp::Line && op.colour == cyan && op.width > 1) cyanLines = true;
  EXPECT_TRUE(cyanLines);
  EXPECT_EQ(velmora::ButtonPictureSize(71).width, 40);
  EXPECT_EQ(velmora::ButtonPictureSize(71).height, 30);
  EXPECT_EQ(velmora::ButtonPictureSize(73).height, 33);
}

TEST(WindowsMain, HelpMenuOpensTheManualsInTheHelpFolder) {
  MainFixture f;
  namespace fs = std::filesystem;
  // The process number in the name keeps two test runs at the same time out of each other's
  // folder.
  const fs::path help = fs::temp_directory_path() / ("velmora-help-" + std::to_string(::getpid()));
  fs::create_directories(help);
  // The trailing slash is needed: the expected paths are made by putting the file name straight
  // after the folder.
  f.p().Shell.HelpFolder = help.string() + "/";
  const std::string theory = f.p().Shell.HelpFolder + "Velmora Theory and Verification Manual.pdf";
  const std::string updates = f.p().Shell.HelpFolder + "Velmora Update Information.pdf";
  // The files only have to exist, as the program looks for a manual before it hands it on; nothing
  // here reads their content.
  for (const std::string& manual : {theory, updates}) std::ofstream(manual) << "%PDF-1.4\n";
  f.main()["mnuTheory"].onClick();
  f.main()["mnuUpdate"].onClick();
  EXPECT_EQ(f.fake.opened, (std::vector<std::string>{theory, updates}));
  EXPECT_TRUE(f.fake.warnings.empty());
  // No program on the system shows it: the warning names the file, which the user can open
  // by hand.
  f.fake.shellOpenFails = true;
  f.main()["mnuTheory"].onClick();
  EXPECT_EQ(f.fake.warnings,
            std::vector<std::string>{"no program to show the manual was found - " + theory});
  // A manual that is not there is not handed on.
  f.fake.warnings.clear();
  // Emptied so that the check below proves the point: the path of a removed manual never reaches
  // the desktop. The fake is still set to fail at this stage, yet the warning is the one for a
  // file that cannot be found, so the look for the file comes first.
  f.fake.opened.clear();
  fs::remove(updates);
  f.main()["mnuUpdate"].onClick();
  EXPECT_TRUE(f.fake.opened.empty());
  EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't find file - " + updates});
  fs::remove_all(help);
}

TEST(WindowsMain, FigureMenuSetsTheModeAndRedraws) {
  int drawn = 0;
  shell::Hooks hooks;
  // The hook stands in for the drawing and counts its calls, so the test sees a redraw without any
  // figure.
  hooks.drawFigure = [&drawn](shell::Program&) { ++drawn; };
  MainFixture f(shell::Registry({}, hooks));
  f.main()["mnutruefigure"].onClick();
  EXPECT_EQ(f.p().Document.FigureNotToScale, 0);
  EXPECT_EQ(drawn, 1);
  // Choosing the mode that is already set must not be skipped as a change of nothing: the figure
  // is drawn again and the count goes from 1 to 2.
  f.main()["mnutruefigure"].onClick();
  EXPECT_EQ(f.p().Document.FigureNotToScale, 0);
  EXPECT_EQ(drawn, 2) << "redrawn unchanged";
  f.main()["mnustaticfigure"].onClick();
  EXPECT_EQ(f.p().Document.FigureNotToScale, 1);
  EXPECT_EQ(drawn, 3);
}

TEST(WindowsMain, BothPrintItemsPrint) {
  int printed = 0;
  shell::Hooks hooks;
  // One hook serves both entries, the Print of the menu bar and the one in the File menu.
  hooks.printDocument = [&printed](shell::Program&) { ++printed; };
  MainFixture f(shell::Registry({}, hooks));
  f.main()["mnuprint"].onClick();
  f.main()["mnuprint1"].onClick();
  EXPECT_EQ(printed, 2);
}

TEST(WindowsMain, OtherWindowsAreOwnedByTheMainWindow) {
  MainFixture f;
  // The windows exist with their owner before any of them has been shown.
  for (const char* name : {"unit", "mat", "about"}) EXPECT_EQ(f.p().forms[name].owner, "velmora") << name;
  f.main()["mnuunit"].onClick();
  EXPECT_TRUE(f.p().forms["unit"].visible());
  EXPECT_FALSE(f.p().forms["unit"].modal);
  f.main()["mnumat"].onClick();
  EXPECT_TRUE(f.p().forms["mat"].visible());
  EXPECT_FALSE(f.p().forms["mat"].modal);
  f.main()["mnuhelpabout"].onClick();
  EXPECT_TRUE(f.p().forms["about"].visible());
  EXPECT_TRUE(f.p().forms["about"].modal);
}

TEST(WindowsMain, ExitAndClosingUnloadEveryWindowAndEndTheProgram) {
  // Both ways out must end the same, so each gets a fresh program and platform.
  for (bool byMenu : {true, false}) {
    shell::Registry registry;
    QuitCountingPlatform sys;
    shell::Program p(sys, registry);
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    velmora::Start(p, o);
    p.forms["velmora"].Show();
    // Two further windows are opened first, so that the closing has more than the main window to
    // unload.
    p.forms["velmora"]["mnuunit"].onClick();
    p.forms["velmora"]["mnumat"].onClick();
    if (byMenu)
      p.forms["velmora"]["mnuexit"].onClick();
    else
      p.forms["velmora"].Unload();  // the close box
    for (auto& form : p.forms.forms()) {
      EXPECT_FALSE(form->loaded()) << form->name();
      EXPECT_FALSE(form->visible()) << form->name();
    }
    // Exactly one call: unloading the main window from the Exit entry must not end the loop a
    // second time.
    EXPECT_EQ(sys.quits, 1) << (byMenu ? "Exit" : "close box");
    EXPECT_TRUE(sys.warnings.empty()) << "nothing is asked";
  }
}

namespace {

// A document of type 1 written by the program into a fresh folder.
std::string WriteTypeOneDocument(const std::string& folder) {
  std::filesystem::create_directories(folder);
  // The document is written by a program of its own. The one under test starts without the project
  // name, so "Bridge" can reach it only through the file.
  ProgramFixture writer(app::BuildRegistry());
  writer.Start();
  writer.p().Document.CurrentType = 1;
  writer.p().Materials.Density[0] = 7850;  // as the bundled list gives it (a document's density is above 0)
  writer.p().Inputs.p01.Project = "Bridge";
  std::string path = folder + "/hea.velm";
  // An EXPECT and not an ASSERT, since a fatal assertion returns without a value and cannot stand
  // in a function that returns a string.
  EXPECT_EQ(velmorabas::WriteDocument(writer.p(), path), velmorabas::FileStatus::Ok);
  return path;
}

}  // namespace

TEST(WindowsMain, FirstActivationOpensTheCommandLineDocumentOnce) {
  std::string folder = (std::filesystem::temp_directory_path() /
                        ("velmora_windows_first-" + std::to_string(::getpid()))).string();
  // Clears what an earlier run that ended early may have left under the same process number.
  std::filesystem::remove_all(folder);
  std::string path = WriteTypeOneDocument(folder);

  ProgramFixture f(app::BuildRegistry());
  velmora::StartOptions o;
  o.programFolder = "/opt/velmora";
  // The path is handed over in quotes, as a command line may carry it; the program has to strip
  // them before it looks for the file.
  o.commandLineFile = "\"" + path + "\"";
  velmora::Start(f.p(), o);
  platform::Form& main = f.p().forms["velmora"];
  EXPECT_EQ(main.caption(), "Velmora") << "nothing is opened before the activation";
  // Showing the window activates it for the first time, and that activation opens the document.
  main.Show();
  EXPECT_EQ(f.p().Shell.FirstActivation, 0);
  EXPECT_EQ(f.p().Shell.CommandLineFile, path) << "without its quotes";
  EXPECT_EQ(f.p().Inputs.p01.Project, "Bridge");
  EXPECT_EQ(main.caption(), "Velmora: Filename: " + path);
  // Index 1 is the first file of the recent list, as element 0 of the menu array is its separator.
  EXPECT_EQ(velmorabas::RecentItemPath(f.p(), 1), path);
  EXPECT_TRUE(main.At("mnurecentfile", 1).visible());

  // A second activation opens nothing, even when the document has changed or gone.
  f.p().Inputs.p01.Project = "changed";
  // With the project changed in memory and the file gone, a second reading could not pass
  // unnoticed: it would either bring "Bridge" back or warn of a file it cannot find.
  std::filesystem::remove(path);
  f.p().forms["unit"].Show();  // another window becomes active
  main.RaiseActivate();
  EXPECT_EQ(f.p().Inputs.p01.Project, "changed");
  EXPECT_TRUE(f.fake.warnings.empty());
  std::filesystem::remove_all(folder);
}

TEST(WindowsMain, FirstActivationWithoutADocumentOrWithAMissingOne) {
  {
    ProgramFixture f;
    f.Start();
    f.p().forms["velmora"].Show();
    EXPECT_EQ(f.p().Shell.FirstActivation, 0);
    EXPECT_EQ(f.p().forms["velmora"].caption(), "Velmora");
    // The program starts on type 1 when no document sets another.
    EXPECT_EQ(f.p().Document.CurrentType, 1);
    EXPECT_TRUE(f.fake.warnings.empty());
  }
  {
    ProgramFixture f;
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.commandLineFile = "/nowhere/missing.velm";
    velmora::Start(f.p(), o);
    f.p().forms["velmora"].Show();
    ASSERT_EQ(f.fake.warnings.size(), 1u);
    EXPECT_EQ(f.fake.warnings[0], "can't find file - /nowhere/missing.velm");
    // The mark is cleared although the document could not be opened; otherwise each later
    // activation would try again and repeat the warning.
    EXPECT_EQ(f.p().Shell.FirstActivation, 0);
    EXPECT_EQ(f.p().forms["velmora"].caption(), "Velmora") << "nothing recalculated";
    f.p().forms["unit"].Show();
    f.p().forms["velmora"].RaiseActivate();
    EXPECT_EQ(f.fake.warnings.size(), 1u) << "the second activation reads nothing";
  }
}

TEST(WindowsMain, SizedForTheScreenAtStartUp) {
  for (int dpi : {96, 120}) {
    ProgramFixture f;
    // Set before the start, since the window gets its size there. At 96 dots per inch a pixel is
    // 15 twips and 1024 x 15 = 15360; at 120 it is 12 twips and the width 1280 pixels, again
    // 15360. The height is 741.12 x 15 = 11116.8, cut to 11116.
    f.fake.dpiX = f.fake.dpiY = dpi;
    f.Start();
    // 1024 by 741.12 pixels at 96 dpi, scaled with the resolution: the same twips.
    EXPECT_EQ(f.p().forms["velmora"].width(), 15360) << dpi;
    EXPECT_EQ(f.p().forms["velmora"].height(), 11116) << dpi;
  }
}

// The program draws its type buttons with the sketch book's small pictures.
TEST(WindowsMain, TheProgramDrawsTheButtonsFromTheSketchBook) {
  MainFixture f(app::BuildRegistry());
  for (int16_t code : shell::TypeCodes()) {
    platform::Control& b = *velmora::TypeButton(f.p(), code);
    // The expected picture is drawn on an empty canvas of the button's own size, since the drawing
    // may depend on it. The two are then compared by their number of operations.
    platform::Canvas expected(b.width(), b.height());
    figure::DrawButtonPicture(expected, code);
    // Without this, two empty pictures would count as equal.
    ASSERT_FALSE(expected.list().ops.empty()) << code;
    EXPECT_EQ(b.canvas().list().ops.size(), expected.list().ops.size()) << code;
  }
}

// A failure that a window's handler let escape is told in the program's words: the action
// could not be completed, and why (a fault's own cause where it gives one).
TEST(WindowsMain, AFailureOutOfAHandlerIsToldWithItsCause) {
  struct Case {
    // An exception pointer lets one table hold failures of unrelated types, even a plain number,
    // which has no text to tell.
    std::exception_ptr failure;
    const char* message;
  };
  using platform::RuntimeFault;
  // The optional third argument of a RuntimeFault is its own cause and goes before the general
  // text. A std::bad_alloc is also a std::exception, so it has to be told apart before the general
  // case that repeats the exception's own text, or "not enough memory" would never appear.
  const Case cases[] = {
      {std::make_exception_ptr(RuntimeFault(RuntimeFault::Overflow, "Overflow")),
       "can't complete the action - Overflow"},
      {std::make_exception_ptr(RuntimeFault(RuntimeFault::Overflow, "Overflow",
                                            "a value is too large to compute")),
       "can't complete the action - a value is too large to compute"},
      {std::make_exception_ptr(RuntimeFault(RuntimeFault::DivisionByZero, "Division by zero")),
       "can't complete the action - Division by zero"},
      {std::make_exception_ptr(std::bad_alloc()), "can't complete the action - not enough memory"},
      {std::make_exception_ptr(std::runtime_error("no room")), "can't complete the action - no room"},
      {std::make_exception_ptr(5), "can't complete the action - an unknown failure"},
  };
  for (const Case& c : cases) EXPECT_EQ(velmora::FaultMessage(c.failure), c.message);
}

// The program answers such a failure with its warning box; the windows and the document stay.
TEST(WindowsMain, AFailureOutOfAHandlerShowsTheWarningAndTheProgramGoesOn) {
  MainFixture f;
  f.main().Show();
  // The start must have installed the handler; calling an empty one would throw and hide the real
  // result.
  ASSERT_TRUE(f.p().forms.onFault);
  const std::string project = f.p().Inputs.p22.Project;
  f.p().forms.onFault(std::make_exception_ptr(
      platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow")));
  EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't complete the action - Overflow"});
  EXPECT_TRUE(f.main().visible());
  EXPECT_EQ(f.p().Inputs.p22.Project, project);
}

// A command of the main window given from a profile window that fails (a figure that fails to
// draw through the Figure menu, the memory running out while printing) is told, by the
// program's warning, and gives the window back, the focus where it was, as every command does.
// The window's activation failing as well is told after it when its cause is another, and not
// a second time when it is the same.
TEST(WindowsMain, AFailedCommandIsToldAndGivesTheProfileWindowBack) {
  std::vector<shell::TypeRow> rows(1);
  rows[0].code = 31;
  rows[0].windowName = "p31";
  // Two text boxes are needed: the focus is put on the second one, so a window that merely went
  // back to its first box would fail the last check.
  rows[0].createWindow = [](shell::Program& p) {
    platform::Form& w = p.forms.Create("p31");
    w.Add(ControlKind::TextBox, "iproj");
    w.Add(ControlKind::TextBox, "iident");
  };
  shell::Hooks hooks;
  hooks.drawFigure = [](shell::Program&) {
    throw platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow");
  };
  hooks.printDocument = [](shell::Program&) { throw std::bad_alloc(); };
  MainFixture f(shell::Registry(std::move(rows), hooks));
  f.main().Show();
  velmora::TypeButton(f.p(), 31)->onClick();
  platform::Form& window = f.p().forms["p31"];
  // Its activation draws its figure anew, which fails as well, with an overflow.
  window.onActivate = [&f] { velmorabas::DrawFigure(f.p()); };
  constexpr const char* kOverflow = "can't complete the action - Overflow";
  constexpr const char* kNoMemory = "can't complete the action - not enough memory";
  struct Case {
    const char* item;
    std::vector<std::string> told;
  };
  // For the figure entry the command fails with an overflow and the window's activation with the
  // same one, so one warning is told. For the print entries the command runs out of memory and the
  // activation overflows: two causes, two warnings, the command's first.
  for (const Case& c : {Case{"mnutruefigure", {kOverflow}},
                        Case{"mnuprint", {kNoMemory, kOverflow}},
                        Case{"mnuprint1", {kNoMemory, kOverflow}}}) {
    SCOPED_TRACE(c.item);
    window.SetFocus(window["iident"]);
    f.main().RaiseActivate();  // the press on the menu bar
    ASSERT_EQ(f.p().forms.active, &f.main());
    // Emptied after the press on the menu bar, so that the list holds only what the command itself
    // brings about.
    f.fake.warnings.clear();
    // The entry's handler has to deal with the failure itself, since the fixture calls it directly
    // and nothing around the call would catch it.
    EXPECT_NO_THROW(f.main()[c.item].onClick());
    EXPECT_EQ(f.fake.warnings, c.told);
    EXPECT_EQ(f.p().forms.active, &window);
    EXPECT_EQ(window.focus(), window.Find("iident"));
  }
}

// A command that ran through is done (a page printed, the figure mode set): the window it
// gives back failing to activate (here before its recalculation, the memory running out as
// it lays itself out) is never told as the command's failure. That window shows it as a
// failed recalculation shows its own: blank values, the cause on its failure line, and Print
// refuses it until it computes again.
TEST(WindowsMain, ACommandDoneLeavesTheFailureOfTheWindowGivenBackOnThatWindow) {
  std::vector<shell::TypeRow> rows(1);
  rows[0].code = 31;
  rows[0].windowName = "p31";
  rows[0].createWindow = [](shell::Program& p) {
    platform::Form& w = p.forms.Create("p31");
    w.Add(ControlKind::TextBox, "iproj");
    w.Add(ControlKind::TextBox, "iident");
    w.Add(ControlKind::Frame, "fr3").SetText("Output ");
    w.Add(ControlKind::TextBox, "osta");
  };
  // Called when the type's values have to go; the last check of the loop relies on it to empty the
  // output box.
  rows[0].blankOutput = [](shell::Program& p) { p.forms["p31"]["osta"].SetText(""); };
  int printed = 0;
  shell::Hooks hooks;
  hooks.printDocument = [&printed](shell::Program&) { ++printed; };
  MainFixture f(shell::Registry(std::move(rows), hooks));
  f.main().Show();
  velmora::TypeButton(f.p(), 31)->onClick();
  platform::Form& window = f.p().forms["p31"];
  // Switched on only around the click on the menu entry, so that the opening and the preparations
  // of each pass activate the window without a failure.
  bool failing = false;
  window.onActivate = [&failing] {
    if (failing) throw std::bad_alloc();
  };
  // The pages tell a command that printed from one that did not: 1 for both print entries, 0 for
  // the figure entry, which prints nothing.
  struct Case {
    const char* item;
    int pages;
  };
  for (const Case& c : {Case{"mnuprint", 1}, Case{"mnuprint1", 1}, Case{"mnutruefigure", 0}}) {
    SCOPED_TRACE(c.item);
    // Each pass leaves the window in its failed state, so the mark, the cause, the frame's
    // caption, the value and the page count are set back first. Otherwise the second pass would
    // find the expected state already there and prove nothing.
    f.p().Document.RecalcFailed[31] = false;
    f.p().Document.RecalcFailure[31].clear();
    window["fr3"].SetText("Output ");
    window["osta"].SetText("1.464E+4 mm2");
    printed = 0;
    window.SetFocus(window["iident"]);
    f.main().RaiseActivate();  // the press on the menu bar
    ASSERT_EQ(f.p().forms.active, &f.main());
    f.fake.warnings.clear();
    failing = true;
    EXPECT_NO_THROW(f.main()[c.item].onClick());
    failing = false;
    EXPECT_EQ(printed, c.pages) << "the command ran through";
    EXPECT_EQ(f.fake.warnings, std::vector<std::string>{}) << "nothing is told";
    EXPECT_EQ(f.p().forms.active, &window) << "the window is in front";
    EXPECT_TRUE(f.p().Document.RecalcFailed[31]);
    // The caption "Output " has turned into the failure line, with the same words for the cause as
    // the warning box uses for a std::bad_alloc.
    EXPECT_EQ(window["fr3"].text(), "Output: no values - not enough memory");
    EXPECT_EQ(window["osta"].text(), "") << "no value stands beside the failure";
  }
}
