// A number typed with real keys and not left (no Tab, no Enter, no click into another box) is
// taken when its window stops being the active one: a click on the main window and File/Save
// As writes the typed value, a click into another window and back keeps it, and a text the
// number entry refuses stops the save with its warning and stays in its box.
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

// A box of the general kit and one of the built-up grid: its value before, the value typed
// and what the box and the area then show (b x h of the solid rectangle; the rectangles of
// the built-up default, whose first one is 400 x 20).
struct Case {
  const char* button;
  const char* form;
  const char* box;
  const char* typed;
  const char* shown;
  const char* area;
};
const Case kCases[] = {
    {"p22i", "p22", "isth", "30", "30.0", "3.000E+3 mm2"},
    // 400 x 20 becomes 390 x 20: 200 mm2 less than the default's 2 x 8000 + 3600.
    {"p71i", "p71", "ib(1)", "390", "390.0", "1.940E+4 mm2"},
};

class PendingTyping : public ScenarioTest {
 public:
  static std::vector<std::string> FileLines(const QString& path) {
    std::vector<std::string> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return lines;
    QTextStream in(&f);
    while (!in.atEnd()) lines.push_back(in.readLine().toStdString());
    return lines;
  }
  static bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(PendingTyping, AClickOnTheMainWindowAndSaveAsWriteTheTypedValue) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.form);
    const QString path = dir.filePath(QString(c.form) + ".velm");
    Click("velmora", c.button);
    WaitActive(c.form);
    TypeWithoutLeaving(c.form, c.box, Number(c.typed).c_str());
    // The box keeps the focus in its window; the main window is clicked, then its menu.
    Click("velmora", "pic1");
    EXPECT_EQ(Text(c.form, c.box), c.shown);
    EXPECT_EQ(Text(c.form, "osta"), c.area);
    AnswerFileDialog(path);
    ChooseMenu("mnufilesaveas");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(Holds(FileLines(path), c.typed));
    EXPECT_TRUE(TakeWarnings().empty());
  }
}

TEST_F(PendingTyping, TypingKeptThroughAnotherWindowAndAClickBack) {
  Click("velmora", "p01i");
  WaitActive("p01");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.form);
    Click("velmora", c.button);
    WaitActive(c.form);
    TypeWithoutLeaving(c.form, c.box, Number(c.typed).c_str());
    Click("p01", "iproj");
    ASSERT_EQ(QApplication::activeWindow(), Window("p01").window());
    // Back with a click on the input frame of the window typed in.
    Click(c.form, "fr1");
    ASSERT_EQ(QApplication::activeWindow(), Window(c.form).window());
    EXPECT_EQ(Text(c.form, c.box), c.shown);
    EXPECT_EQ(Text(c.form, "osta"), c.area);
    EXPECT_TRUE(TakeWarnings().empty());
    Screenshots(std::string("pending-back-") + c.form);
  }
}

TEST_F(PendingTyping, ARefusedTextStopsSaveAs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("refused.velm");
  Click("velmora", "p22i");
  WaitActive("p22");
  TypeWithoutLeaving("p22", "isth", "6x0");
  AnswerFileDialog(path);
  ChooseMenu("mnufilesaveas");
  EXPECT_FALSE(QFile::exists(path));
  // Said once, by the command: leaving the window for the menu reads nothing refused.
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Input string mismatch "});
  // The box keeps the text and the focus in its window; the stored height is the default.
  EXPECT_EQ(Text("p22", "isth"), "6x0");
  EXPECT_EQ(program().Inputs.p22.h, 300.0f);
  Screenshots("pending-refused");
  // Back in the window the text is still there as typed, and leaving the box refuses it.
  Click("p22", "fr1");
  EXPECT_EQ(Text("p22", "isth"), "6x0");
  EXPECT_TRUE(TakeWarnings().empty());
  Key(Qt::Key_Tab);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(FocusedName(), "isth");
}

}  // namespace
