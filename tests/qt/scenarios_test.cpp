// The real program on Qt, driven through its widgets with the keyboard and the mouse: a type
// button of a window already open brings that window forward and makes its type the one that
// is printed; after a limit warning the boxes go on being read; Enter and the arrow keys walk
// through a window; a click on the figure toggles its mode and the figure box's frame with it.
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::Contains;
using scenario::Joined;
using scenario::ScenarioTest;

QColor Base(QWidget* w) { return w->palette().color(QPalette::Base); }

// HEA, I-profile, HEA again: the last click brings the HEA window forward with the focus, and
// the printed report is the HEA's alone: its designation and its values (HEA 100: Ax 21.24 cm2,
// Iy 349.2 cm4 in the published tables), nothing of the I-profile.
TEST_F(ScenarioTest, TheTypeButtonOfAnOpenWindowBringsItForwardAndThePrintIsOfThatType) {
  // The File menu's "-" items are plain separator lines.
  QMenu* file = OpenMenu("mnufile");
  ASSERT_NE(file, nullptr);
  int separators = 0;
  for (QAction* a : file->actions()) {
    if (!a->isSeparator()) continue;
    ++separators;
    EXPECT_TRUE(a->text().isEmpty()) << "a separator shows its caption";
  }
  EXPECT_GE(separators, 2);
  // Each menu of the menu bar opens (its picture is saved) with its items in order; none
  // shows a "-" caption. The menu bar itself holds the menus and the three commands.
  QStringList bar;
  for (QAction* a : Window("velmora").menuBar()->actions())
    if (a->isVisible()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"File", "&Material", "&Units", "Figure", "Print", "Help"}));
  const struct {
    const char* menu;
    QStringList items;  // "" a separator line
  } menus[] = {{"mnufile", {"&Open", "&Save", "Save &As", "", "Print", "", "Exit"}},
               {"mnufigure", {"Figure to Scale", "Figure not to Scale"}},
               {"mnuhelp", {"Update Information", "Theory and Verification Manual", "", "About Velmora"}}};
  for (const auto& m : menus) {
    QMenu* open = std::string(m.menu) == "mnufile" ? file : OpenMenu(m.menu);  // File is open
    ASSERT_NE(open, nullptr) << m.menu;
    EXPECT_TRUE(open->isVisible()) << m.menu;
    QStringList items;
    for (QAction* a : open->actions()) {
      if (!a->isVisible()) continue;
      EXPECT_NE(a->text(), "-") << m.menu;
      EXPECT_FALSE(a->isSeparator() && !a->text().isEmpty()) << m.menu;
      items << (a->isSeparator() ? QString() : a->text());
      // A shown item lies inside its open menu.
      EXPECT_TRUE(open->rect().contains(open->actionGeometry(a))) << a->text().toStdString();
    }
    EXPECT_EQ(items, m.items) << m.menu;
    // Escape goes to the open menu, which holds the keyboard while it is open.
    QTest::keyClick(open, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(open->isVisible()) << m.menu;
  }

  Click("velmora", "p01i");
  Click("velmora", "p31i");
  EXPECT_EQ(QApplication::activeWindow(), Window("p31").window());
  Click("velmora", "p01i");
  EXPECT_EQ(QApplication::activeWindow(), Window("p01").window())
      << "the HEA window is not brought forward";
  EXPECT_EQ(Focused(), Widget("p01", "iproj")) << "the activation puts the focus in the project box";
  EXPECT_EQ(Text("p01", "osta"), "2.124E+3 mm2");
  Screenshots("buttons");

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("report.pdf");
  std::vector<std::string> page = PrintToPdf(pdf);
  EXPECT_TRUE(TakeWarnings().empty());
  ASSERT_FALSE(page.empty()) << "nothing was printed";
  EXPECT_TRUE(Contains(page, "HEA 100")) << Joined(page);
  EXPECT_FALSE(Contains(page, "I-profile")) << Joined(page);
  EXPECT_TRUE(Contains(page, "2.124E+3 mm2")) << Joined(page);
  EXPECT_TRUE(Contains(page, "3.492E+6 mm4")) << Joined(page);
  EXPECT_GT(QFile(pdf).size(), 1000) << "the PDF file was not written";
  if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty())
    QFile::copy(pdf, QString::fromUtf8(shots) + "/buttons-report.pdf");
}

// I-profile 600 x 300 x 12 x 15: tw -1 and Tab bring " tw >= 0.1 " and tw 0.1; the focus stays
// in tw with its text selected, so 2 and Tab give tw 2: Ax = 2 x 300 x 15 + 570 x 2 = 10140 mm2
// and Iy = (300 x 600^3 - 298 x 570^3) / 12 = 8.010E+8 mm4.
TEST_F(ScenarioTest, AfterALimitWarningTheBoxesGoOnBeingRead) {
  Click("velmora", "p31i");
  ASSERT_EQ(Text("p31", "osta"), "1.584E+4 mm2");  // 2 x 300 x 15 + 570 x 12
  TypeInto("p31", "isttw", "-1");
  Key(Qt::Key_Tab);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{" tw >= 0.1 "});
  EXPECT_EQ(Text("p31", "isttw"), "0.1");
  EXPECT_EQ(Text("p31", "osta"), "9.057E+3 mm2");  // 9000 + 570 x 0.1
  EXPECT_EQ(FocusedName(), "isttw") << "the focus is put back into tw";
  EXPECT_EQ(Base(Widget("p31", "isttw")), QColor(0, 255, 0));
  EXPECT_EQ(Base(Widget("p31", "isttf")), QColor(255, 255, 255));

  Keys("2");
  EXPECT_EQ(Text("p31", "isttw"), "2") << "the typed text replaces the selected value";
  Key(Qt::Key_Tab);
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(Text("p31", "isttw"), "2.0");
  EXPECT_EQ(Text("p31", "osta"), "1.014E+4 mm2");
  EXPECT_EQ(Text("p31", "ostiy"), "8.010E+8 mm4");
  EXPECT_EQ(FocusedName(), "isttf");
  EXPECT_EQ(Base(Widget("p31", "isttw")), QColor(255, 255, 255));
  EXPECT_EQ(Base(Widget("p31", "isttf")), QColor(0, 255, 0));

  // The next box is read as well: tf 10 gives Ax = 2 x 300 x 10 + 580 x 2 = 7160 mm2.
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys("10");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text("p31", "osta"), "7.160E+3 mm2");
  EXPECT_EQ(FocusedName(), "iproj");
  Screenshots("limit");
}

// Enter walks the I-profile window's cycle: project, identification, h, b, tw, tf and back to
// the project; each box is green while it has the focus and white once left. In the HEA
// window the arrow keys walk the size list and every size is computed at once (HEA 120:
// Ax 25.34 cm2; HEA 100: 21.24 cm2). The I-profile's button then brings its window back with
// the focus in the project box, where Enter goes on.
TEST_F(ScenarioTest, EnterAndTheArrowKeysWalkThroughAWindow) {
  Click("velmora", "p31i");
  ASSERT_EQ(FocusedName(), "iproj");
  const std::vector<std::string> cycle = {"iident", "isth", "istb1", "isttw", "isttf", "iproj"};
  std::string left = "iproj";
  for (const std::string& next : cycle) {
    Key(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), next) << "Enter after " << left;
    EXPECT_EQ(Base(Widget("p31", next)), QColor(0, 255, 0)) << next;
    EXPECT_EQ(Base(Widget("p31", left)), QColor(255, 255, 255)) << left;
    left = next;
  }
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(Text("p31", "isth"), "600.0") << "Enter changes no value";

  Click("velmora", "p01i");
  auto* sizes = As<QComboBox>("p01", "cbo");
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(sizes->currentIndex(), 0);
  Click("p01", "cbo");
  Key(Qt::Key_Escape);  // the list that the click opened closes; the box keeps the focus
  ASSERT_EQ(Focused(), sizes);
  Key(Qt::Key_Down);
  EXPECT_EQ(sizes->currentIndex(), 1);
  EXPECT_EQ(Text("p01", "osta"), "2.534E+3 mm2");
  Key(Qt::Key_Up);
  EXPECT_EQ(sizes->currentIndex(), 0);
  EXPECT_EQ(Text("p01", "osta"), "2.124E+3 mm2");

  Click("velmora", "p31i");
  EXPECT_EQ(FocusedName(), "iproj") << "the I-profile window is not brought back with the focus";
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "isth");
  EXPECT_EQ(Base(Widget("p31", "isth")), QColor(0, 255, 0));
  Screenshots("keys");
}

// A click on the figure toggles its mode: the sketch without a frame, the section to scale in a
// single sunken frame that shows on all four sides, and back; the caption under it follows. The labels on a frame paint no
// background of their own: a caption label's empty part looks like the frame beside it.
TEST_F(ScenarioTest, AClickOnTheFigureTogglesItsModeAndItsFrame) {
  Click("velmora", "p31i");
  auto* figure = As<QFrame>("p31", "pic2");
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(Text("p31", "figtoscale"), "Figure not to Scale");
  EXPECT_EQ(figure->frameShape(), QFrame::NoFrame);
  const QImage sketch = figure->grab().toImage();

  Click("p31", "pic2");
  EXPECT_EQ(Text("p31", "figtoscale"), "Figure to Scale");
  EXPECT_EQ(figure->frameShape(), QFrame::StyledPanel) << "the to-scale figure has its frame";
  const QImage toScale = figure->grab().toImage();
  // The frame shows on all four sides, not only at the top and left (the picture is white).
  const int w = toScale.width(), h = toScale.height();
  for (const QPoint& edge : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
    EXPECT_LT(qGray(toScale.pixel(edge)), 200) << "no frame line at " << edge.x() << "," << edge.y();
  EXPECT_NE(sketch, toScale);
  EXPECT_EQ(Text("p31", "osta"), "1.584E+4 mm2") << "the click computes nothing anew";
  Screenshots("figure");

  Click("p31", "pic2");
  EXPECT_EQ(Text("p31", "figtoscale"), "Figure not to Scale");
  EXPECT_EQ(figure->frameShape(), QFrame::NoFrame) << "the sketch has no frame";
  EXPECT_EQ(figure->grab().toImage(), sketch);

  // "Ax =" stands in the output frame; its right end holds no text.
  QWidget* caption = Widget("p31", "lbl_osta");
  ASSERT_NE(caption, nullptr);
  QWidget* frame = caption->parentWidget();
  QImage look = frame->grab().toImage();
  QPoint inLabel = caption->geometry().topRight() + QPoint(-2, caption->height() / 2);
  QPoint beside(frame->width() / 2, frame->height() - 12);  // under the last row
  EXPECT_EQ(look.pixelColor(inLabel), look.pixelColor(beside))
      << "the label paints a background of its own";
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
