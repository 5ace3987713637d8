// The small desktop conventions on the real widgets, with real keys and clicks: Escape closes
// the About box; the Figure menu marks the figure mode in force (two checkable items, one
// checked), however the mode was set; and a command of the main window given while a profile
// window was the active one (Save, Save As, Open, a recent file, both Print commands) leaves
// that window active again with the focus where it was, or the window the command showed.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <string>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class DesktopConventions : public ScenarioTest {
 protected:
  // The Figure menu's item of a mode, as the open menu shows it.
  QAction* FigureItem(const std::string& key) { return Window("velmora").action(key); }
  // Opens the Figure menu with a click, reads its two marks and closes it with Escape.
  std::pair<bool, bool> FigureMarks() {
    QMenu* menu = OpenMenu("mnufigure");
    EXPECT_NE(menu, nullptr) << "the Figure menu did not open";
    if (!menu) return {false, false};
    QAction* toScale = FigureItem("mnutruefigure");
    QAction* notToScale = FigureItem("mnustaticfigure");
    EXPECT_TRUE(toScale->isCheckable());
    EXPECT_TRUE(notToScale->isCheckable());
    const std::pair<bool, bool> marks{toScale->isChecked(), notToScale->isChecked()};
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, scenario::kWaitMs));
    return marks;
  }
};

// The About box, opened from the Help menu, closes with the Escape key; the main window is
// then the active one again and its menus answer.
TEST_F(DesktopConventions, EscapeClosesTheAboutBox) {
  ChooseMenu("mnuhelpabout");
  QWidget* about = Window("about").window();
  ASSERT_TRUE(QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }, scenario::kWaitMs));
  Screenshots("about");
  // The key goes where the keyboard focus is: the About box's own window, no control of it
  // taking keys.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : about;
  QTest::keyClick(target, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([about] { return !about->isVisible(); }, scenario::kWaitMs));
  EXPECT_FALSE(program().forms["about"].loaded());
  // Another key leaves it open.
  ChooseMenu("mnuhelpabout");
  ASSERT_TRUE(QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }, scenario::kWaitMs));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_A);
  Settle();
  EXPECT_TRUE(about->isVisible());
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([about] { return !about->isVisible(); }, scenario::kWaitMs));
  ChooseMenu("mnuunit");
  EXPECT_TRUE(QTest::qWaitFor([this] { return Window("unit").window()->isVisible(); }, scenario::kWaitMs));
}

// "Figure not to Scale" is checked at start-up; the menu's other item checks "Figure to
// Scale" alone; a click on a window's figure toggles the mode, and the menu shows it.
TEST_F(DesktopConventions, TheFigureMenuMarksTheModeInForce) {
  EXPECT_EQ(FigureMarks(), std::make_pair(false, true));
  ChooseMenu("mnutruefigure");
  EXPECT_EQ(FigureMarks(), std::make_pair(true, false));
  // The same item again keeps its mark (it does not toggle itself off).
  ChooseMenu("mnutruefigure");
  EXPECT_EQ(FigureMarks(), std::make_pair(true, false));
  Click("velmora", "p22i");
  WaitActive("p22");
  EXPECT_EQ(Text("p22", "figtoscale"), "Figure to Scale");
  Click("p22", "pic2");
  EXPECT_EQ(Text("p22", "figtoscale"), "Figure not to Scale");
  EXPECT_EQ(FigureMarks(), std::make_pair(false, true));
  ChooseMenu("mnustaticfigure");
  EXPECT_EQ(FigureMarks(), std::make_pair(false, true));
}

// The solid rectangle's window with the focus in Identification, its text typed and not left:
// Save As (a dialog), Save (none), both Print commands (the printer dialog) and a cancelled
// Open each give the window back, the focus in Identification. Open of
// the document from the I-profile's window, and its recent-file entry, show the rectangle's
// window with the focus in its project box.
TEST_F(DesktopConventions, TheProfileWindowIsActiveAgainAfterACommand) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("rectangle.velm");
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "iident", "Beam 4");

  AnswerFileDialog(path);
  ChooseMenu("mnufilesaveas");
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_TRUE(ActiveWithFocus("p22", "iident")) << "after Save As";
  Screenshots("back-after-save-as");
  ChooseMenu("mnufilesave");
  EXPECT_TRUE(ActiveWithFocus("p22", "iident")) << "after Save";
  QTemporaryDir out;
  const std::vector<std::string> page = PrintToPdf(out.filePath("report.pdf"));
  EXPECT_TRUE(scenario::Contains(page, "Beam 4"));
  EXPECT_TRUE(ActiveWithFocus("p22", "iident")) << "after Print";
  QPrinter& device = static_cast<qtui::QtPrinter&>(sys_->printer()).device();
  device.setOutputFileName(out.filePath("file-print.pdf"));
  ChooseMenu("mnuprint1");
  EXPECT_TRUE(ActiveWithFocus("p22", "iident")) << "after File Print";
  ChooseMenu("mnufileopen");  // no answer: the dialog is cancelled
  EXPECT_TRUE(ActiveWithFocus("p22", "iident")) << "after a cancelled Open";
  EXPECT_EQ(Text("p22", "iident"), "Beam 4");

  Click("velmora", "p31i");
  WaitActive("p31");
  Click("p31", "isttw");
  AnswerFileDialog(path);
  ChooseMenu("mnufileopen");
  EXPECT_TRUE(ActiveWithFocus("p22", "iproj")) << "after Open";
  Click("p31", "isttw");
  ChooseMenu("mnurecentfile(1)");
  EXPECT_TRUE(ActiveWithFocus("p22", "iproj")) << "after the recent file";
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

}  // namespace
