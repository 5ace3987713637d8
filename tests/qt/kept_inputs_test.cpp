// What the user typed and what a file held stay through the real window system's focus moves
// and activations: File Open with the focus still in Identification shows, prints and stores
// the file's identification; a project name typed without Tab or Enter survives a switch to
// another window and back and is printed; a click into a box of a window that is not active
// puts the typed text into that box, not into the project box.
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::Contains;
using scenario::ScenarioTest;

class KeptInputs : public ScenarioTest {};

TEST_F(KeptInputs, FileOpenWithTheFocusInIdentificationShowsTheFilesIdentification) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("plate.velm");
  for (const char* button : {"p22i", "p12i"}) {
    SCOPED_TRACE(button);
    const std::string form = std::string(button) == "p22i" ? "p22" : "p12";
    Click("velmora", button);
    WaitActive(form);
    TypeWithoutLeaving(form, "iident", "From the file");
    AnswerFileDialog(path);
    ChooseMenu("mnufilesaveas");
    ASSERT_TRUE(QFile::exists(path));
    // Typed over after the save, still in the box with the focus.
    TypeWithoutLeaving(form, "iident", "Typed later");
    ASSERT_EQ(FocusedName(), "iident");
    AnswerFileDialog(path);
    ChooseMenu("mnufileopen");
    EXPECT_EQ(Text(form, "iident"), "From the file");
    QTemporaryDir out;
    std::vector<std::string> page = PrintToPdf(out.filePath("report.pdf"));
    EXPECT_TRUE(Contains(page, "From the file"));
    EXPECT_FALSE(Contains(page, "Typed later"));
    // Leaving the box now stores nothing stale either.
    Click(form, "iproj");
    EXPECT_EQ(Text(form, "iident"), "From the file");
    EXPECT_TRUE(TakeWarnings().empty());
    QFile::remove(path);
  }
}

TEST_F(KeptInputs, AProjectTypedWithoutLeavingTheBoxSurvivesAWindowSwitchAndIsPrinted) {
  Click("velmora", "p01i");
  WaitActive("p01");
  TypeWithoutLeaving("p01", "iproj", "Bridge A");
  Click("velmora", "p31i");
  WaitActive("p31");
  Click("velmora", "p01i");
  WaitActive("p01");
  EXPECT_EQ(Text("p01", "iproj"), "Bridge A");
  QTemporaryDir out;
  std::vector<std::string> page = PrintToPdf(out.filePath("report.pdf"));
  EXPECT_TRUE(Contains(page, "Bridge A"));
  // Nothing printed of the default project name.
  EXPECT_EQ(std::count(page.begin(), page.end(), std::string("Project")), 0);
}

TEST_F(KeptInputs, AClickIntoABoxOfAnInactiveWindowTypesIntoThatBox) {
  struct Case {
    const char* button;
    const char* form;
    const char* box;
  };
  for (const Case& c : {Case{"p71i", "p71", "ib(2)"}, Case{"p91i", "p91", "isttwrp910"}}) {
    SCOPED_TRACE(c.form);
    Click("velmora", c.button);
    WaitActive(c.form);
    const std::string project = Text(c.form, "iproj");
    // The main window becomes the active one.
    Click("velmora", "pic1");
    QWidget* top = Window(c.form).window();
    ASSERT_NE(QApplication::activeWindow(), top);
    // As a window manager does it: the press lands in the box, then the window is activated.
    QWidget* box = Widget(c.form, c.box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    top->activateWindow();
    QApplication::setActiveWindow(top);
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), top);
    EXPECT_EQ(FocusedName(), c.box);
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys("7");
    EXPECT_EQ(Text(c.form, c.box), "7");
    EXPECT_EQ(Text(c.form, "iproj"), project);
  }
}

}  // namespace

namespace {

// The output frame's caption as the widget shows it.
std::string Caption(QWidget* w) {
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
  return {};
}

class FailureLine : public scenario::ScenarioTest {};

// Dimensions that do not form a section blank the values, and the output frame says why; the
// line goes when the values come back. One window of each kit: the general profiles (I), the
// polygon (its third point moved onto the line of the other two), the reinforced I, and the
// T-bulb of the database kit, whose table is empty.
TEST_F(FailureLine, TheOutputFrameSaysWhyTheValuesAreBlankUntilTheyComeBack) {
  const std::string noSection = "Output: no values - the dimensions do not form a section";
  const std::string onALine = "Output: no values - an outline is no thicker than the rounding of its points";
  struct Case {
    const char* button;
    const char* form;
    const char* box;
    const char* failing;
    const char* good;
    const char* frame;
    const std::string& cause;
  };
  for (const Case& c : {Case{"p31i", "p31", "isttf", "400", "15", "fr3", noSection},
                        Case{"p92i", "p92", "isttfp92", "200", "15", "fr3", noSection},
                        Case{"p73i", "p73", "iz1(3)", "400", "0", "fr3", onALine}}) {
    SCOPED_TRACE(c.form);
    Click("velmora", c.button);
    WaitActive(c.form);
    QWidget* frame = Widget(c.form, c.frame);
    const std::string own = Caption(frame);
    EXPECT_EQ(own.rfind("Output", 0), 0u) << own;
    TypeInto(c.form, c.box, QString::fromStdString(Number(c.failing)));
    Key(Qt::Key_Tab);
    TakeWarnings();
    EXPECT_EQ(Text(c.form, "osta"), "");
    EXPECT_EQ(Caption(frame), c.cause);
    Screenshots(std::string("failure-") + c.form);
    TypeInto(c.form, c.box, QString::fromStdString(Number(c.good)));
    Key(Qt::Key_Tab);
    EXPECT_NE(Text(c.form, "osta"), "");
    EXPECT_EQ(Caption(frame), own);
  }
  // The database kit: the bundled T-bulb table is empty, and the line says so.
  Click("velmora", "p20i");
  WaitActive("p20");
  EXPECT_EQ(Text("p20", "osta"), "");
  const std::string line = Caption(Widget("p20", "fr3"));
  EXPECT_EQ(line.rfind("Output: no values - ", 0), 0u) << line;
  EXPECT_NE(line.find("T-bulb"), std::string::npos) << line;
}

}  // namespace
