// The T-bulb window on real widgets (offscreen), driven with QTest key and mouse events: a
// click into the height box, a typed 0 and Tab bring " h > 0 " with the focus back in the box
// and the stored height shown again; heights and thicknesses typed with Enter move through the
// Enter cycle and recalculate; the arrow key in the size list picks another bulb; a click on
// the figure toggles the figure mode. The program runs on the platform fakes (warnings are
// recorded) with a small bulb table of our own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "qt/form_binding.h"
#include "shell/filecommands.h"

namespace {

// A started program whose forms are bound to widgets at 96 dpi, the main window shown.
struct QtProgram : ::testing::Test {
  QtProgram() : application(fake) {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = STIFFENER_QT_DATA;
    application.Start(o);
    bindings = std::make_unique<qtui::FormSetBinding>(p().forms, 96, 96);
    p().forms["velmora"].Show();
  }
  shell::Program& p() { return application.program(); }
  template <class W>
  W* Widget(const std::string& form, const std::string& key) {
    qtui::FormBinding* b = bindings->binding(form);
    if (!b) return nullptr;
    return qobject_cast<W*>(b->widget(key));
  }
  platform::FakePlatform fake;
  app::Application application;
  std::unique_ptr<qtui::FormSetBinding> bindings;
};

void Retype(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClicks(box, text);
}

TEST_F(QtProgram, TBulbWindowTypedBoxesListAndFigure) {
  p().Document.CurrentType = 20;
  velmora::ShowProfileWindow(p());
  QApplication::processEvents();
  auto* h = Widget<QLineEdit>("p20", "isth");
  auto* tw = Widget<QLineEdit>("p20", "isttw");
  auto* list = Widget<QComboBox>("p20", "cbo");
  auto* area = Widget<QLabel>("p20", "osta");
  ASSERT_TRUE(h && tw && list && area);
  EXPECT_EQ(h->text(), "450.0");
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentText(), "TB 50x20");
  EXPECT_EQ(area->text(), "6.060E+3 mm2");

  // 0 refused: the message, the focus back in the box, the stored 450 shown again.
  Retype(h, "0");
  QTest::keyClick(h, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(fake.warnings, std::vector<std::string>{" h > 0 "});
  EXPECT_TRUE(h->hasFocus());
  EXPECT_EQ(h->text(), "450.0");
  EXPECT_EQ(p().Inputs.p20.h, 450.0f);
  EXPECT_EQ(area->text(), "6.060E+3 mm2");

  // h 200 and tw 10 with Enter: the focus goes on to tw, then to the list.
  Retype(h, "200");
  QTest::keyClick(h, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(tw->hasFocus());
  Retype(tw, "10");
  QTest::keyClick(tw, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(p().Inputs.p20.h, 200.0f);
  EXPECT_EQ(p().Inputs.p20.tw, 10.0f);
  EXPECT_EQ(area->text(), "2.700E+3 mm2");
  EXPECT_EQ(Widget<QLabel>("p20", "ostiy")->text(), "1.089E+7 mm4");

  // The arrow key picks the next bulb: 60 x 25, A 13.5 cm2 on a web of 175 x 10.
  QTest::keyClick(list, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(p().Inputs.p20.SizeIndex, 1);
  EXPECT_EQ(area->text(), "3.100E+3 mm2");

  // A click on the figure toggles the mode.
  QWidget* figure = bindings->binding("p20")->widget("pic2");
  ASSERT_NE(figure, nullptr);
  const int mode = p().Document.FigureNotToScale;
  QTest::mouseClick(figure, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  QApplication::processEvents();
  EXPECT_EQ(p().Document.FigureNotToScale, 1 - mode);
  EXPECT_EQ(Widget<QLabel>("p20", "figtoscale")->text(),
            mode ? "Figure to Scale" : "Figure not to Scale");
}

}  // namespace
