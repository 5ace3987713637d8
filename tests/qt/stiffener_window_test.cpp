// The T-bulb window on real widgets (offscreen), driven with QTest key and mouse events: a
// click into the height box, a typed 0 and Tab bring " h > 0 " with the focus back in the box
// and the stored height shown again; heights and thicknesses typed with Enter move through the
// Enter cycle and recalculate; the arrow key in the size list picks another bulb; a click on
// the figure toggles the figure mode. The program runs on the Qt platform (warning boxes are
// answered and their texts kept) with a small bulb table of our own.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "shell/filecommands.h"
#include "tests/qt/scenario_fixture.h"

namespace {

// The program started on a data folder with a small bulb table of its own, its forms bound to
// widgets at 96 dpi, the main window shown.
struct QtProgram : scenario::ScenarioTest {
  QtProgram() {
    dataFolder_ = STIFFENER_QT_DATA;
    dpi_ = 96;
  }
  shell::Program& p() { return program(); }
};

void Retype(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClicks(box, text);
}

TEST_F(QtProgram, TBulbWindowTypedBoxesListAndFigure) {
  p().Document.CurrentType = 20;
  velmora::ShowProfileWindow(p());
  WaitActive("p20");
  auto* h = As<QLineEdit>("p20", "isth");
  auto* tw = As<QLineEdit>("p20", "isttw");
  auto* list = As<QComboBox>("p20", "cbo");
  auto* area = As<QLabel>("p20", "osta");
  ASSERT_TRUE(h && tw && list && area);
  EXPECT_EQ(h->text(), "450.0");
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentText(), "TB 50x20");
  EXPECT_EQ(area->text(), "6.060E+3 mm2");

  // 0 refused: the message, the focus back in the box, the stored 450 shown again.
  Retype(h, "0");
  QTest::keyClick(h, Qt::Key_Tab);
  Settle();
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{" h > 0 "});
  EXPECT_TRUE(h->hasFocus());
  EXPECT_EQ(h->text(), "450.0");
  EXPECT_EQ(p().Inputs.p20.h, 450.0f);
  EXPECT_EQ(area->text(), "6.060E+3 mm2");

  // h 200 and tw 10 with Enter: the focus goes on to tw, then to the list.
  Retype(h, "200");
  QTest::keyClick(h, Qt::Key_Return);
  Settle();
  EXPECT_TRUE(tw->hasFocus());
  Retype(tw, "10");
  QTest::keyClick(tw, Qt::Key_Return);
  Settle();
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(p().Inputs.p20.h, 200.0f);
  EXPECT_EQ(p().Inputs.p20.tw, 10.0f);
  EXPECT_EQ(area->text(), "2.700E+3 mm2");
  EXPECT_EQ(As<QLabel>("p20", "ostiy")->text(), "1.089E+7 mm4");

  // The arrow key picks the next bulb: 60 x 25, A 13.5 cm2 on a web of 175 x 10.
  QTest::keyClick(list, Qt::Key_Down);
  Settle();
  EXPECT_EQ(p().Inputs.p20.SizeIndex, 1);
  EXPECT_EQ(area->text(), "3.100E+3 mm2");

  // A click on the figure toggles the mode.
  QWidget* figure = Widget("p20", "pic2");
  ASSERT_NE(figure, nullptr);
  const int mode = p().Document.FigureNotToScale;
  QTest::mouseClick(figure, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  Settle();
  EXPECT_EQ(p().Document.FigureNotToScale, 1 - mode);
  EXPECT_EQ(As<QLabel>("p20", "figtoscale")->text(),
            mode ? "Figure to Scale" : "Figure not to Scale");
}

}  // namespace
