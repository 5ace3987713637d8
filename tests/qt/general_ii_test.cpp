// The general profiles II on Qt, driven through their widgets with the keyboard and the mouse:
// the U-profile's window opened with its type button, a section typed box by box with Enter,
// a limit warning followed by typing and Tab, the figure toggled by a click (the sketch shown
// at its own size inside the figure frame), and the report printed to PDF with the type's
// designation and the typed section's values.
#include <QFile>
#include <QFrame>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::Contains;
using scenario::Joined;
using scenario::ScenarioTest;

// The widget lies wholly inside its parent (the frame that holds it).
bool InsideParent(QWidget* w) {
  return w && w->parentWidget() && w->parentWidget()->rect().contains(w->geometry());
}

// U-profile h 600, b 100, a 0, tw 20, tf 10 (the flanges flush with the back of the web):
// Ax = 2 x 100 x 10 + 20 x 580 = 13600 mm2; half the area is more than the flange outstands
// hold (2 x 10 x 80 = 1600 < 6800), so the plastic axis about z lies in the web at
// 6800 / 600 = 11.333 mm from the back, and
// Wpz = 88.667^2 x 10 + 580 x 8.667^2 / 2 + 11.333^2 x 600 / 2 = 1.389E+5 mm3.
TEST_F(ScenarioTest, TheUProfileWindowTypedWithEnterAndTabFiguredAndPrinted) {
  Click("velmora", "p39i");
  ASSERT_EQ(QApplication::activeWindow(), Window("p39").window());
  EXPECT_EQ(FocusedName(), "iproj");
  // The defaults 600 x 300, a 10, tw 12, tf 15: Ax = 2 x 300 x 15 + 570 x 12 = 15840 mm2.
  EXPECT_EQ(Text("p39", "osta"), "1.584E+4 mm2");

  // b, then Enter through a, tw and tf: each box is read when Enter leaves it.
  TypeInto("p39", "istb1", "100");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "ista");
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys("0");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "isttw");
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys("20");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "isttf");
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys("10");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "iproj") << "Enter from the last box goes back to the project box";
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(Text("p39", "osta"), "1.360E+4 mm2");
  EXPECT_EQ(Text("p39", "osteypl"), "11.3 mm");
  EXPECT_EQ(Text("p39", "ostwpz"), "1.389E+5 mm3");

  // tf -1 and Tab: " tf >= 0.1 ", tf 0.1 (Ax = 2 x 100 x 0.1 + 20 x 599.8 = 12016 mm2) and the
  // focus back in tf with its text selected; 10 and Tab are read again.
  TypeInto("p39", "isttf", "-1");
  Key(Qt::Key_Tab);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{" tf >= 0.1 "});
  EXPECT_EQ(Text("p39", "isttf"), "0.1");
  EXPECT_EQ(Text("p39", "osta"), "1.202E+4 mm2");
  EXPECT_EQ(FocusedName(), "isttf");
  Keys("10");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(Text("p39", "isttf"), "10.0");
  EXPECT_EQ(Text("p39", "osta"), "1.360E+4 mm2");

  // The figure: the sketch at its own size (227 x 228 pixels) inside the figure frame, with its
  // caption under it; a click draws the section to scale in the declared box, and back.
  auto* figure = As<QFrame>("p39", "pic2");
  ASSERT_NE(figure, nullptr);
  QWidget* caption = Widget("p39", "figtoscale");
  EXPECT_EQ(Text("p39", "figtoscale"), "Figure not to Scale");
  EXPECT_EQ(figure->size(), QSize(227, 228));
  EXPECT_TRUE(InsideParent(figure));
  EXPECT_TRUE(InsideParent(caption));
  EXPECT_EQ(caption->y(), figure->geometry().bottom() + 1) << "the caption stands right under the box";
  const QPoint centre = figure->geometry().center();
  Screenshots("u-sketch");
  Click("p39", "pic2");
  EXPECT_EQ(Text("p39", "figtoscale"), "Figure to Scale");
  EXPECT_EQ(figure->size(), QSize(216, 211)) << "to scale the box has its declared size";
  EXPECT_LE((figure->geometry().center() - centre).manhattanLength(), 2) << "the box keeps its centre";
  EXPECT_TRUE(InsideParent(figure));
  EXPECT_EQ(Text("p39", "osta"), "1.360E+4 mm2") << "the click computes nothing anew";
  Screenshots("u-toscale");
  Click("p39", "pic2");
  EXPECT_EQ(Text("p39", "figtoscale"), "Figure not to Scale");
  EXPECT_EQ(figure->size(), QSize(227, 228));

  // The report: the type's designation and the typed section's values, nothing of another type.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("u.pdf");
  std::vector<std::string> page = PrintToPdf(pdf);
  EXPECT_TRUE(TakeWarnings().empty());
  ASSERT_FALSE(page.empty()) << "nothing was printed";
  EXPECT_TRUE(Contains(page, "U-profile")) << Joined(page);
  EXPECT_TRUE(Contains(page, "1.360E+4 mm2")) << Joined(page);
  EXPECT_TRUE(Contains(page, "1.389E+5 mm3")) << Joined(page);
  EXPECT_TRUE(Contains(page, "11.3 mm")) << Joined(page);
  EXPECT_GT(QFile(pdf).size(), 1000) << "the PDF file was not written";
  if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty())
    QFile::copy(pdf, QString::fromUtf8(shots) + "/u-report.pdf");
}


// Each window of the family opened with its type button, as a user tours them: it comes
// forward with the focus in the project box, its figure (sketch and to scale) stays inside
// the figure frame with its caption under it, and its printed page names its type. The
// pictures of every window in both modes and of every page are kept for review by eye when
// VELMORA_SCENARIO_SHOTS names a folder.
TEST_F(ScenarioTest, EveryWindowOfTheFamilyFiguresAndPrintsItsType) {
  const struct {
    const char* window;
    const char* designation;
  } windows[] = {{"p21", "Solid square"}, {"p22", "Solid rectangle"}, {"p23", "Solid roundbar"},
                 {"p37", "Box-profile"},  {"p38", "Tube"},            {"p39", "U-profile"},
                 {"p40", "X-profile"},    {"p41", "HSQ-profile"},     {"p42", "C-profile"}};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    Click("velmora", std::string(w.window) + "i");
    ASSERT_EQ(QApplication::activeWindow(), Window(w.window).window());
    EXPECT_EQ(FocusedName(), "iproj");
    EXPECT_FALSE(Text(w.window, "osta").empty()) << "the defaults are computed";
    auto* figure = As<QFrame>(w.window, "pic2");
    ASSERT_NE(figure, nullptr);
    for (const char* mode : {"Figure not to Scale", "Figure to Scale"}) {
      EXPECT_EQ(Text(w.window, "figtoscale"), mode);
      EXPECT_TRUE(InsideParent(figure)) << mode;
      EXPECT_TRUE(InsideParent(Widget(w.window, "figtoscale"))) << mode;
      Screenshots(std::string(w.window) + (mode[7] == 'n' ? "-sketch" : "-toscale"));
      Click(w.window, "pic2");
    }
    const QString pdf = dir.filePath(QString::fromUtf8(w.window) + ".pdf");
    std::vector<std::string> page = PrintToPdf(pdf);
    EXPECT_TRUE(TakeWarnings().empty());
    EXPECT_TRUE(Contains(page, w.designation)) << Joined(page);
    if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty())
      QFile::copy(pdf, QString::fromUtf8(shots) + "/" + QString::fromUtf8(w.window) + "-report.pdf");
    Window(w.window).window()->close();
    Settle();
  }
}

}  // namespace
