// The whole program on Qt's offscreen platform, driven through its real widgets with QTest
// key and mouse events: with the section dimensions switched to metres in the Units window,
// the I-profile takes a 12 mm web typed as 0.012 and an 8 mm one typed as 0.008 without a
// limit warning, and its area follows the boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "qt/form_binding.h"
#include "qt/qt_platform.h"
#include "shell/mainwindow.h"

namespace {

// The program as main() starts it, on the Qt platform with its windows bound to widgets.
// Warning boxes are answered with OK by a watcher and their texts kept, so that a scenario
// that brings one fails instead of waiting for a user.
class ProgramOnQt {
 public:
  ProgramOnQt() {
    // The per-user settings of this run stay in a folder of their own.
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    application_ = std::make_unique<app::Application>(platform_);
    binding_ = std::make_unique<qtui::FormSetBinding>(application_->program().forms);
    velmora::StartOptions o;
    o.programFolder = VELMORA_DATA_FOLDER "/..";
    o.dataFolder = VELMORA_DATA_FOLDER;
    application_->Start(o);
    application_->program().forms["velmora"].Show();
    watcher_.setInterval(10);
    QObject::connect(&watcher_, &QTimer::timeout, [this] { AnswerWarning(); });
    watcher_.start();
    Activate("velmora");
  }

  template <class W = QWidget>
  W* Widget(const std::string& form, const std::string& key) {
    qtui::FormBinding* b = binding_->binding(form);
    return b ? qobject_cast<W*>(b->widget(key)) : nullptr;
  }
  QWidget* Window(const std::string& form) {
    qtui::FormBinding* b = binding_->binding(form);
    return b ? b->window() : nullptr;
  }
  // The window comes to the front as the window manager brings it when the user shows it.
  void Activate(const std::string& form) {
    QWidget* w = Window(form);
    ASSERT_NE(w, nullptr) << form;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << form;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << form;
  }
  // A click on a top-level menu of the main window's menu bar.
  void ClickMenu(const std::string& key) {
    qtui::FormBinding* b = binding_->binding("velmora");
    ASSERT_NE(b, nullptr);
    QMenuBar* bar = b->menuBar();
    QAction* a = b->action(key);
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
    QTest::qWait(30);  // a warning box would be up and answered by now
  }
  // The text of a number as the user types it on this system.
  static std::string Number(const char* pointText) {
    return QString(pointText).replace('.', QLocale::system().decimalPoint()).toStdString();
  }
  // With VELMORA_QT_SCREENSHOTS=FOLDER every shown window is saved there as
  // NAME-CAPTION.png, for looking at what a scenario leaves on the screen.
  void SaveScreenshots(const char* name) {
    QString folder = qEnvironmentVariable("VELMORA_QT_SCREENSHOTS");
    if (folder.isEmpty()) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible())
        w->grab().save(folder + "/" + name + "-" + w->windowTitle().replace(' ', '_') + ".png");
  }
  shell::Program& program() { return application_->program(); }
  // Every warning shown so far, each in quotes.
  std::string Warnings() const {
    std::string all;
    for (const std::string& w : warnings_) all += "\"" + w + "\"";
    return all;
  }

 private:
  void AnswerWarning() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    warnings_.push_back(box->text().toStdString());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
  }

  QTemporaryDir config_;
  qtui::QtPlatform platform_{"Velmora"};
  std::unique_ptr<app::Application> application_;
  std::unique_ptr<qtui::FormSetBinding> binding_;
  QTimer watcher_;
  std::vector<std::string> warnings_;
};

// I-profile 600 x 300 x 12 x 15 mm: Ax = 2 b tf + tw (h - 2 tf) = 9000 + 570 tw mm2, so
// 1.584E+4 mm2 with tw 12 mm and 1.356E+4 mm2 with tw 8 mm (the properties stay in mm).
TEST(LimitsOnQt, ThinWebTypedInMetres) {
  ProgramOnQt q;

  // The Units window: the section dimensions from mm to m, two steps down its list.
  q.ClickMenu("mnuunit");
  q.Activate("unit");
  auto* units = q.Widget<QComboBox>("unit", "cbo_secdim");
  ASSERT_NE(units, nullptr);
  ASSERT_EQ(units->currentText(), "mm");
  units->setFocus();
  QTest::keyClick(units, Qt::Key_Down);
  QTest::keyClick(units, Qt::Key_Down);
  ASSERT_EQ(units->currentText(), "m");

  // The I-profile's type button on the main window.
  q.Activate("velmora");
  QWidget* button = q.Widget("velmora", velmora::TypeButtonName(31));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  q.Activate("p31");
  auto* unit = q.Widget<QLabel>("p31", "mm(2)");
  ASSERT_NE(unit, nullptr);
  auto* tw = q.Widget<QLineEdit>("p31", "isttw");
  auto* area = q.Widget<QLabel>("p31", "osta");
  ASSERT_NE(tw, nullptr);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(unit->text().toStdString(), " m");
  EXPECT_EQ(area->text().toStdString(), ProgramOnQt::Number("1.584E+4 mm2"));

  q.TypeAndTab(tw, QString::fromStdString(ProgramOnQt::Number("0.012")));
  EXPECT_EQ(q.Warnings(), "");
  EXPECT_EQ(q.program().Inputs.p31.tw, 0.012f);
  EXPECT_EQ(area->text().toStdString(), ProgramOnQt::Number("1.584E+4 mm2"));

  q.TypeAndTab(tw, QString::fromStdString(ProgramOnQt::Number("0.008")));
  EXPECT_EQ(q.Warnings(), "");
  EXPECT_EQ(q.program().Inputs.p31.tw, 0.008f);
  EXPECT_EQ(area->text().toStdString(), ProgramOnQt::Number("1.356E+4 mm2"));
  q.SaveScreenshots("limits");
}

}  // namespace
