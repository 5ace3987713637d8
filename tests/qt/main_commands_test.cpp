// The main window's commands given from a profile window, on the real widgets with real keys
// and clicks: a box whose text the command rewrote ("610" taken as "610.0") has that text
// selected, so that the next key types over it; every command (the Figure menu's items, Units
// and Material closed by OK or by their close box, the About box closed) leaves the profile
// window active again with the focus where it was, and the keys typed next reach that box;
// the printed report names the document's path with its own letter case.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class MainCommands : public ScenarioTest {};

// 610 typed into h of the solid rectangle and not left; Save (into a temporary folder), Save
// again, Save As and both Print commands each take it and show it as "610.0": the box keeps
// the focus with its whole text selected, as when it takes the focus, and "5" typed next
// gives "5", not "6105.0".
TEST_F(MainCommands, ARewrittenBoxIsSelectedForTheNextKey) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("caret.velm");
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  Click("velmora", "p22i");
  WaitActive("p22");
  struct Command {
    const char* what;
    std::function<void()> give;
  };
  const std::vector<Command> commands = {
      {"Save (its file dialog)", [&] {
         AnswerFileDialog(path);
         ChooseMenu("mnufilesave");
       }},
      {"Save (no dialog)", [&] { ChooseMenu("mnufilesave"); }},
      {"Save As", [&] {
         AnswerFileDialog(dir.filePath("caret-as.velm"));
         ChooseMenu("mnufilesaveas");
       }},
      {"Print", [&] { PrintToPdf(out.filePath("report.pdf")); }},
      {"File Print", [&] {
         QPrinter& device = static_cast<qtui::QtPrinter&>(sys_->printer()).device();
         device.setOutputFileName(out.filePath("file-print.pdf"));
         ChooseMenu("mnuprint1");
       }},
  };
  for (const Command& c : commands) {
    TypeWithoutLeaving("p22", "isth", QString::fromStdString(Number("610")));
    c.give();
    ASSERT_TRUE(ActiveWithFocus("p22", "isth")) << c.what;
    auto* h = As<QLineEdit>("p22", "isth");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->text().toStdString(), Number("610.0")) << c.what;
    EXPECT_EQ(h->selectedText().toStdString(), Number("610.0")) << c.what;
    Keys("5");
    EXPECT_EQ(Text("p22", "isth"), "5") << c.what;
  }
  EXPECT_TRUE(QFile::exists(path));
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// The solid rectangle's window with the focus in Identification, "Beam" typed: each of the
// main window's commands that shows no file dialog gives the window back when it ends, or
// when the window it showed closes, the focus in Identification, and a key typed next
// reaches the box at its caret.
TEST_F(MainCommands, EveryCommandGivesTheProfileWindowBack) {
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "iident", "Beam");
  struct Command {
    const char* what;
    std::function<void()> give;
  };
  const std::vector<Command> commands = {
      {"Figure to Scale", [&] { ChooseMenu("mnutruefigure"); }},
      {"Figure not to Scale", [&] { ChooseMenu("mnustaticfigure"); }},
      {"Units, OK", [&] {
         ChooseMenu("mnuunit");
         WaitShown("unit");
         Click("unit", "Command1");
       }},
      {"Units, its close box", [&] {
         ChooseMenu("mnuunit");
         WaitShown("unit");
         CloseBox("unit");
       }},
      {"Material, OK", [&] {
         ChooseMenu("mnumat");
         WaitShown("mat");
         Click("mat", "Command1");
       }},
      {"Material, its close box", [&] {
         ChooseMenu("mnumat");
         WaitShown("mat");
         CloseBox("mat");
       }},
      {"About, Escape", [&] {
         ChooseMenu("mnuhelpabout");
         WaitShown("about");
         QWidget* about = Window("about").window();
         QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about,
                         Qt::Key_Escape);
         scenario::WaitFor([about] { return !about->isVisible(); }, "the About box to close");
       }},
      {"About, its close box", [&] {
         ChooseMenu("mnuhelpabout");
         WaitShown("about");
         CloseBox("about");
       }},
  };
  std::string expected = "Beam";
  for (const Command& c : commands) {
    c.give();
    ASSERT_TRUE(ActiveWithFocus("p22", "iident")) << "after " << c.what;
    Keys("1");
    expected += "1";
    EXPECT_EQ(Text("p22", "iident"), expected) << "after " << c.what;
  }
  // The Units window closed while another profile window is the one the user was in last
  // gives that one back.
  ChooseMenu("mnuunit");
  WaitShown("unit");
  Click("velmora", "p31i");
  WaitActive("p31");
  Click("p31", "isttw");
  ActivateWindowOf(Window("unit").window());
  Click("unit", "Command1");
  EXPECT_TRUE(ActiveWithFocus("p31", "isttw")) << "after Units closed from the I-profile";
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// The HEA window's document saved as HEA300.velm in a folder of capitals: the printed File line
// names that path, letter for letter; a type never saved prints "new file".
TEST_F(MainCommands, ThePrintedFileLineKeepsThePathsCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("Hall B"));
  const QString path = dir.filePath("Hall B/HEA300.velm");
  Click("velmora", "p01i");
  WaitActive("p01");
  AnswerFileDialog(path);
  ChooseMenu("mnufilesaveas");
  ASSERT_TRUE(QFile::exists(path));
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const std::vector<std::string> page = PrintToPdf(out.filePath("hea.pdf"));
  const std::string line = "File: " + path.toStdString();
  EXPECT_TRUE(scenario::Contains(page, line)) << line << " in " << scenario::Joined(page);
  EXPECT_FALSE(scenario::Contains(page, "File: " + path.toLower().toStdString()))
      << scenario::Joined(page);
  Click("velmora", "p31i");
  WaitActive("p31");
  const std::vector<std::string> fresh = PrintToPdf(out.filePath("fresh.pdf"));
  EXPECT_TRUE(scenario::Contains(fresh, "File: new file")) << scenario::Joined(fresh);
}

}  // namespace
