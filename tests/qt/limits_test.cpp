// The whole program on Qt's offscreen platform, driven through its real widgets with QTest
// key and mouse events: with the section dimensions switched to metres in the Units window,
// the I-profile takes a 12 mm web typed as 0.012 and an 8 mm one typed as 0.008 without a
// limit warning, and its area follows the boxes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <string>

#include "shell/mainwindow.h"
#include "tests/qt/scenario_fixture.h"

namespace {

// The program as main() starts it, on the Qt platform with its windows bound to widgets;
// warning boxes are answered with OK and their texts kept, so that a scenario that brings one
// fails instead of waiting for a user.
struct LimitsOnQt : scenario::ScenarioTest {
  // A click on a top-level menu of the main window's menu bar.
  void ClickMenu(const std::string& key) {
    qtui::FormBinding& b = Window("velmora");
    QMenuBar* bar = b.menuBar();
    QAction* a = b.action(key);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(a, nullptr) << key;
    QRect r = bar->actionGeometry(a);
    ASSERT_TRUE(r.isValid()) << key;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
  }
  // Replaces a box's text as a user does: a click into it, Ctrl+A, the keys; then Tab.
  void TypeAndTab(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    // A warning box is modal: the key returns once it has been answered.
    Settle();
  }
  // Every warning shown since the last look, each in quotes.
  std::string Warnings() {
    std::string all;
    for (const std::string& w : TakeWarnings()) all += "\"" + w + "\"";
    return all;
  }
};

// I-profile 600 x 300 x 12 x 15 mm: Ax = 2 b tf + tw (h - 2 tf) = 9000 + 570 tw mm2, so
// 1.584E+4 mm2 with tw 12 mm and 1.356E+4 mm2 with tw 8 mm (the properties stay in mm).
TEST_F(LimitsOnQt, ThinWebTypedInMetres) {
  WaitActive("velmora");

  // The Units window: the section dimensions from mm to m, two steps down its list.
  ClickMenu("mnuunit");
  WaitActive("unit");
  auto* units = As<QComboBox>("unit", "cbo_secdim");
  ASSERT_NE(units, nullptr);
  ASSERT_EQ(units->currentText(), "mm");
  units->setFocus();
  QTest::keyClick(units, Qt::Key_Down);
  QTest::keyClick(units, Qt::Key_Down);
  ASSERT_EQ(units->currentText(), "m");

  // The I-profile's type button on the main window.
  WaitActive("velmora");
  QWidget* button = Widget("velmora", velmora::TypeButtonName(31));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  WaitActive("p31");
  auto* unit = As<QLabel>("p31", "mm(2)");
  ASSERT_NE(unit, nullptr);
  auto* tw = As<QLineEdit>("p31", "isttw");
  auto* area = As<QLabel>("p31", "osta");
  ASSERT_NE(tw, nullptr);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(unit->text().toStdString(), " m");
  EXPECT_EQ(area->text().toStdString(), Number("1.584E+4 mm2"));

  TypeAndTab(tw, QString::fromStdString(Number("0.012")));
  EXPECT_EQ(Warnings(), "");
  EXPECT_EQ(program().Inputs.p31.tw, 0.012f);
  EXPECT_EQ(area->text().toStdString(), Number("1.584E+4 mm2"));

  TypeAndTab(tw, QString::fromStdString(Number("0.008")));
  EXPECT_EQ(Warnings(), "");
  EXPECT_EQ(program().Inputs.p31.tw, 0.008f);
  EXPECT_EQ(area->text().toStdString(), Number("1.356E+4 mm2"));
  Screenshots("limits");
}

}  // namespace
