// The Qt front end on the offscreen platform: a form model with every kind of control is
// mirrored by real widgets in both directions (code-side changes raise no model events,
// the user's do), menus become actions, picture boxes replay their canvas and report the
// mouse in user units, and display lists replay onto an image with every drawing
// operation in its place.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "failing_allocation.h"
#include "platform/checked.h"
#include "platform/form.h"
#include "qt/enter_keys.h"
#include "qt/form_binding.h"
#include "qt/widgets.h"
#include "qt/painter.h"
#include "qt/qt_platform.h"

using platform::ControlKind;
using platform::RGB;

namespace {

void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

void Press(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

QColor ToColour(uint32_t c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

bool Near(QColor a, QColor b, int tol = 40) {
  return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
         std::abs(a.blue() - b.blue()) <= tol;
}

// Some pixel within one pixel of (x, y) has the colour (lines may fall either side of a
// pixel edge).
bool NearAround(const QImage& img, int x, int y, QColor c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Near(At(img, x + dx, y + dy), c)) return true;
  return false;
}

// A window in the program's manner: 96 dpi, so 15 twips are one pixel.
class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &set.Create("p31");
    platform::Form& f = *form;
    f.SetCaption("Test window");
    f.Move(0, 0, 6000 + 120, 4500 + 570);  // client area 400 x 300 pixels

    auto& txt = f.Add(ControlKind::TextBox, "txt");
    txt.Move(150, 150, 1500, 300);
    auto& lbl = f.Add(ControlKind::Label, "lbl");
    lbl.SetText("&Thickness");
    lbl.Move(1800, 150, 1500, 300);
    lbl.SetForeColour(RGB(255, 0, 0));
    auto& fr = f.Add(ControlKind::Frame, "fr");
    fr.SetText("Units");
    fr.SetForeColour(RGB(0, 0, 255));
    fr.Move(150, 600, 3000, 1500);
    for (int i = 0; i < 2; ++i) {
      auto& o = f.Add(ControlKind::OptionButton, "opt", i);
      o.parent = "fr";
      o.SetText(i == 0 ? "&Metric" : "&Imperial");
      o.Move(150, 300 + 450 * i, 2400, 300);
      o.onClick = [this, i] { optClicks[i]++; };
    }
    auto& chk = f.Add(ControlKind::CheckBox, "chk");
    chk.SetText("Show &axes");
    chk.Move(150, 2250, 2400, 300);
    chk.onClick = [this] { chkClicks++; };
    auto& cbo = f.Add(ControlKind::ComboBox, "cbo");
    cbo.Move(150, 2700, 1500, 330);
    for (const char* s : {"S235", "S275", "S355"}) cbo.AddItem(s);
    cbo.onClick = [this] { cboClicks++; };
    auto& lst = f.Add(ControlKind::ListBox, "lst");
    lst.Move(1800, 2700, 1500, 1200);
    for (const char* s : {"IPE 100", "IPE 120", "IPE 140"}) lst.AddItem(s);
    lst.onClick = [this] { lstClicks++; };
    auto& pic = f.Add(ControlKind::PictureBox, "pic");
    pic.Move(3600, 600, 1500, 1500);  // 100 x 100 pixels
    auto& cmd = f.Add(ControlKind::CommandButton, "cmd");
    cmd.SetText("&OK");
    cmd.Move(3600, 2700, 1200, 375);
    cmd.onClick = [this] { cmdClicks++; };
    auto& grd = f.Add(ControlKind::Grid, "grd");
    grd.Move(150, 3000, 3000, 900);
    grd.SetGridSize(3, 3);
    grd.SetFixedRows(1);
    auto& btn = f.Add(ControlKind::CommandButton, "btn");  // a button with a picture
    btn.Move(5100, 2700, 450, 450);
    auto& ln = f.Add(ControlKind::Line, "ln");
    ln.x1 = 150;
    ln.y1 = 4200;
    ln.x2 = 5850;
    ln.y2 = 4200;
    ln.Move(0, 0, 0, 0);

    auto menu = [&](const std::string& name, int index, const std::string& caption,
                    const std::string& parent) -> platform::Control& {
      auto& m = f.Add(ControlKind::MenuItem, name, index);
      m.SetText(caption);
      m.menuParent = parent;
      return m;
    };
    menu("mnuFile", -1, "&File", "");
    menu("mnuOpen", -1, "&Open...", "mnuFile").shortcut = "Ctrl+O";
    menu("mnuSep", -1, "-", "mnuFile");
    menu("mnuExit", -1, "E&xit", "mnuFile").onClick = [this] { exitClicks++; };
    menu("mnuUnits", -1, "&Units", "");
    menu("mnuUnit", 0, "&Metric", "mnuUnits").SetChecked(true);
    menu("mnuUnit", 1, "&Imperial", "mnuUnits");

    binding = std::make_unique<qtui::FormBinding>(f, enterKeys, &set, 96, 96);
  }

  template <class W>
  W* Widget(const std::string& key) {
    W* w = dynamic_cast<W*>(binding->widget(key));
    EXPECT_NE(w, nullptr) << key;
    return w;
  }

  qtui::EnterKeys enterKeys;
  platform::FormSet set;
  platform::Form* form = nullptr;
  std::unique_ptr<qtui::FormBinding> binding;
  int optClicks[2] = {0, 0};
  int chkClicks = 0, cboClicks = 0, lstClicks = 0, cmdClicks = 0, exitClicks = 0;
};

TEST_F(BindingTest, TextBoxMirrorsBothWaysAndOnlyTheUserRaisesEvents) {
  platform::Control& txt = (*form)["txt"];
  auto* edit = Widget<QLineEdit>("txt");
  int changes = 0;
  std::vector<int> keys;
  txt.onChange = [&] {
    changes++;
    // A handler's own changes to other controls reach their widgets.
    (*form)["lbl"].SetText("Length " + std::to_string(txt.text().size()));
  };
  txt.onKeyPress = [&](int16_t& k) {
    keys.push_back(k);
    if (k == 'x') k = 0;    // swallowed
    if (k == ',') k = '.';  // replaced
  };

  txt.SetText("12.5");
  EXPECT_EQ(edit->text(), "12.5");
  EXPECT_EQ(changes, 0);

  edit->setCursorPosition(4);
  Type(edit, "7");
  EXPECT_EQ(txt.text(), "12.57");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Widget<QLabel>("lbl")->text(), "Length 5");

  Type(edit, "x");
  EXPECT_EQ(txt.text(), "12.57");
  EXPECT_EQ(edit->text(), "12.57");
  EXPECT_EQ(changes, 1);

  Type(edit, ",");
  EXPECT_EQ(txt.text(), "12.57.");
  EXPECT_EQ(changes, 2);

  Press(edit, Qt::Key_Return, "\r");
  EXPECT_EQ(keys, (std::vector<int>{'7', 'x', ',', 13}));
  EXPECT_EQ(txt.text(), "12.57.");

  txt.SetText("3.25");
  // Without the focus the box shows its text from the first character, whatever the model's
  // caret or selection; with the focus it shows them.
  txt.SetSelection(2, 2);
  EXPECT_EQ(edit->cursorPosition(), 0);
  EXPECT_FALSE(edit->hasSelectedText());
  form->SetFocus(txt);
  txt.SetSelection(0, 1);
  EXPECT_EQ(edit->selectedText(), "3");
  EXPECT_EQ(changes, 2);
}

TEST_F(BindingTest, ChoicesRaiseClickWhenTheUserMakesThem) {
  platform::Form& f = *form;
  auto* metric = Widget<QRadioButton>("opt(0)");
  auto* imperial = Widget<QRadioButton>("opt(1)");

  imperial->click();
  EXPECT_TRUE(f["opt(1)"].value());
  EXPECT_FALSE(f["opt(0)"].value());
  EXPECT_EQ(optClicks[1], 1);

  f.SetOptionValue(f["opt(0)"], true);  // the model raises this Click itself
  EXPECT_TRUE(metric->isChecked());
  EXPECT_FALSE(imperial->isChecked());
  EXPECT_EQ(optClicks[0], 1);
  EXPECT_EQ(optClicks[1], 1);

  f["opt(0)"].SetValueSilently(false);  // an exclusive option can be cleared from code
  EXPECT_FALSE(metric->isChecked());
  EXPECT_FALSE(imperial->isChecked());

  Widget<QCheckBox>("chk")->click();
  EXPECT_TRUE(f["chk"].value());
  EXPECT_EQ(chkClicks, 1);
  f["chk"].SetValueSilently(false);
  EXPECT_FALSE(Widget<QCheckBox>("chk")->isChecked());
  EXPECT_EQ(chkClicks, 1);

  auto* combo = Widget<QComboBox>("cbo");
  f["cbo"].SetListIndex(1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(combo->currentText(), "S275");
  EXPECT_EQ(cboClicks, 0);
  Press(combo, Qt::Key_Down);
  EXPECT_EQ(f["cbo"].listIndex(), 2);
  EXPECT_EQ(f["cbo"].text(), "S355");
  EXPECT_EQ(cboClicks, 1);

  auto* list = Widget<QListWidget>("lst");
  list->setCurrentRow(2);  // as a click on the third row does
  EXPECT_EQ(f["lst"].listIndex(), 2);
  EXPECT_EQ(lstClicks, 1);
  f["lst"].Clear();
  f["lst"].AddItem("HEA 100");
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_EQ(lstClicks, 1);

  Widget<QPushButton>("cmd")->click();
  EXPECT_EQ(cmdClicks, 1);
}

TEST_F(BindingTest, MenuItemsBecomeActionsWithMnemonicsSeparatorsAndShortcuts) {
  QMenuBar* bar = binding->menuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_EQ(file->actions()[0]->text(), "&Open...");
  EXPECT_EQ(file->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  EXPECT_EQ(file->actions()[2], binding->action("mnuExit"));

  binding->action("mnuExit")->trigger();
  EXPECT_EQ(exitClicks, 1);

  QAction* metric = binding->action("mnuUnit(0)");
  QAction* imperial = binding->action("mnuUnit(1)");
  ASSERT_NE(metric, nullptr);
  EXPECT_TRUE(metric->isChecked());
  (*form)["mnuUnit(0)"].SetChecked(false);
  (*form)["mnuUnit(1)"].SetChecked(true);
  EXPECT_FALSE(metric->isChecked());
  EXPECT_TRUE(imperial->isChecked());
  // Choosing an item does not tick it: the program does.
  imperial->trigger();
  EXPECT_TRUE(imperial->isChecked());

  (*form)["mnuOpen"].SetEnabled(false);
  (*form)["mnuSep"].SetVisible(false);
  EXPECT_FALSE(file->actions()[0]->isEnabled());
  EXPECT_FALSE(file->actions()[1]->isVisible());
}

TEST_F(BindingTest, PropertiesOfControlsAndWindowReachTheWidgets) {
  platform::Form& f = *form;
  QWidget* win = binding->window();
  EXPECT_EQ(win->windowTitle(), "Test window");
  EXPECT_EQ(binding->client()->size(), QSize(400, 300));
  EXPECT_EQ(f.scaleWidth(), 6000);
  EXPECT_EQ(f.scaleHeight(), 4500);
  // A fixed border: the window cannot be resized and has no maximise button.
  win->adjustSize();
  EXPECT_EQ(win->minimumSize(), win->maximumSize());
  EXPECT_FALSE(win->windowFlags() & Qt::WindowMaximizeButtonHint);

  auto* edit = Widget<QLineEdit>("txt");
  EXPECT_EQ(edit->geometry(), QRect(10, 10, 100, 20));
  f["txt"].Move(300, 450, 1200, 315);
  EXPECT_EQ(edit->geometry(), QRect(20, 30, 80, 21));

  // A frame's controls are its children, placed inside it.
  auto* frame = Widget<QGroupBox>("fr");
  EXPECT_EQ(Widget<QRadioButton>("opt(1)")->parentWidget(), frame);
  EXPECT_EQ(Widget<QRadioButton>("opt(1)")->geometry().topLeft(), QPoint(10, 50));
  EXPECT_EQ(frame->title(), "Units");

  auto* label = Widget<QLabel>("lbl");
  EXPECT_EQ(label->text(), "Thickness");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  f["lbl"].SetBackColour(RGB(0, 128, 255));
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 128, 255));
  EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  platform::Font font;
  font.name = "Arial";
  font.size = 12;
  font.bold = true;
  f["lbl"].SetFont(font);
  EXPECT_TRUE(label->font().bold());
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);

  f["txt"].SetVisible(false);
  f["cmd"].SetEnabled(false);
  EXPECT_TRUE(edit->isHidden());
  EXPECT_FALSE(Widget<QPushButton>("cmd")->isEnabled());

  f.SetCaption("Renamed");
  EXPECT_EQ(win->windowTitle(), "Renamed");
}

// A frame caption wider than its frame (a failure line naming a file and its record) gives way
// in the folders of its path first, whole folders from the outside, so that the file, its
// record and what failed stay; in a frame too narrow even for that it shows its end. The whole
// caption is in the tooltip; as the frame widens to hold it the whole caption stands again and
// the tooltip is gone, and a narrower frame fits it anew.
TEST_F(BindingTest, AFrameCaptionGivesWayInItsFoldersThenShowsItsEndAtEverySize) {
  platform::Form& f = *form;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(binding->window(), 20000));
  auto* frame = Widget<QGroupBox>("fr");
  const QFontMetrics metrics(frame->font());
  const std::string line = "Output: no values - can't read file - /data/tables/hea.dat - record 5";
  const QString whole = QString::fromStdString(line);
  const QString oneFolder = "Output: no values - can't read file - …/tables/hea.dat - record 5";
  const QString noFolder = "Output: no values - can't read file - …/hea.dat - record 5";
  // A frame as wide as a caption of that width needs: the caption's place and room on the right
  // (6 and 2 pixels on either side), 15 twips to the pixel.
  const auto holding = [&](const QString& caption) {
    return (metrics.horizontalAdvance(caption) + 2 * (qtui::kFrameTitleLeft + qtui::kFrameTitlePadding)) * 15;
  };
  f["fr"].SetText(line);
  ASSERT_GT(metrics.horizontalAdvance(whole), frame->width()) << "a frame 200 wide";
  const QString end = frame->title();
  EXPECT_TRUE(end.startsWith(QChar(0x2026))) << end.toStdString();
  EXPECT_TRUE(end.endsWith("hea.dat - record 5")) << end.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(end), frame->width() - 2 * (qtui::kFrameTitleLeft + qtui::kFrameTitlePadding))
      << end.toStdString();
  EXPECT_EQ(frame->toolTip(), whole);
  f["fr"].Move(150, 600, holding(oneFolder), 1500);
  EXPECT_EQ(frame->title(), oneFolder);
  EXPECT_EQ(frame->toolTip(), whole);
  f["fr"].Move(150, 600, holding(noFolder), 1500);
  EXPECT_EQ(frame->title(), noFolder);
  f["fr"].Move(150, 600, holding(whole) + 40 * 15, 1500);
  EXPECT_EQ(frame->title(), whole);
  EXPECT_TRUE(frame->toolTip().isEmpty()) << frame->toolTip().toStdString();
  f["fr"].Move(150, 600, 3000, 1500);
  EXPECT_NE(frame->title(), whole);
  EXPECT_EQ(frame->toolTip(), whole);
  f["fr"].SetText("Units");
  EXPECT_EQ(frame->title(), "Units");
  EXPECT_TRUE(frame->toolTip().isEmpty()) << frame->toolTip().toStdString();
}

TEST_F(BindingTest, PictureBoxReplaysItsCanvasAndReportsTheMouseInUserUnits) {
  platform::Control& pic = (*form)["pic"];
  platform::Canvas& canvas = pic.canvas();
  canvas.Scale(0, 100, 100, 0);  // y runs upwards
  canvas.FilledBox(0, 100, 50, 50, RGB(255, 0, 0));  // the top-left quarter

  QWidget* w = Widget<QWidget>("pic");
  ASSERT_EQ(w->size(), QSize(100, 100));
  QImage img = w->grab().toImage();
  EXPECT_TRUE(Near(At(img, 25, 25), QColor(255, 0, 0)));
  EXPECT_TRUE(Near(At(img, 75, 75), QColor(255, 255, 255)));

  std::vector<std::string> seen;
  auto record = [&](const char* what) {
    return [&seen, what](int16_t button, int16_t, float x, float y) {
      seen.push_back(std::string(what) + " " + std::to_string(button) + " " +
                     std::to_string(static_cast<int>(std::lround(x))) + "," +
                     std::to_string(static_cast<int>(std::lround(y))));
    };
  };
  pic.onMouseDown = record("down");
  pic.onMouseMove = record("move");
  pic.onMouseUp = record("up");
  pic.onClick = [&] { seen.push_back("click"); };
  // Pixel (10, 20) is 150, 300 twips: x 10 and y 100 - 20 = 80 on the user scale.
  Mouse(w, QEvent::MouseButtonPress, QPoint(10, 20), Qt::LeftButton, Qt::LeftButton);
  Mouse(w, QEvent::MouseMove, QPoint(30, 40), Qt::NoButton, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, QPoint(30, 40), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 10,80", "move 1 30,60", "up 1 30,60",
                                            "click"}));
}

// A picture box drawn on outside any event of its window (as a command of another window draws
// a figure): blanked and drawn again 20 times with one filled box each, the same number of
// operations every time, the box reaching to another place. The window on the screen (what its
// backing store holds, never a fresh paint) shows each drawing in turn, however the canvas's
// lists come and go in memory.
TEST_F(BindingTest, EveryNewDrawingOfAPictureBoxReachesTheScreen) {
  platform::Control& pic = (*form)["pic"];
  platform::Canvas& canvas = pic.canvas();
  canvas.Scale(0, 100, 100, 0);  // one user unit a pixel, y upwards
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(binding->window(), 20000));
  QWidget* w = Widget<QWidget>("pic");
  ASSERT_NE(w, nullptr);
  const QPoint corner = w->mapTo(binding->window(), QPoint(0, 0));
  const auto onScreen = [&] {
    return binding->window()->screen()->grabWindow(binding->window()->winId(), corner.x(), corner.y(), 100, 100).toImage();
  };
  for (int i = 1; i <= 20; ++i) {
    canvas.Cls();
    canvas.Cls();
    const int right = 4 * i;  // the box's right edge, in pixels
    canvas.FilledBox(0, 100, right, 50, RGB(255, 0, 0));
    QImage shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          shown = onScreen();
          return !shown.isNull() && Near(At(shown, right - 2, 25), QColor(255, 0, 0)) &&
                 Near(At(shown, right + 2, 25), QColor(255, 255, 255));
        },
        20000))
        << "drawing " << i << " (a box to " << right << " px) did not reach the screen";
  }
}

TEST_F(BindingTest, GridsAndButtonPicturesFollowTheModel) {
  platform::Control& grd = (*form)["grd"];
  auto* table = Widget<QTableWidget>("grd");
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->columnCount(), 3);
  grd.SetCellText(0, 1, "Axis y");
  grd.SetCellText(0, 2, "Axis y");
  grd.SetMergeRow(0, true);
  grd.SetCellText(2, 0, "12.5");
  grd.SetCellAlignment(2, 0, 1);
  grd.SetCellBackColour(2, 0, RGB(255, 255, 0));
  grd.SetColumnWidth(0, 1500);
  EXPECT_EQ(table->item(0, 1)->text(), "Axis y");
  EXPECT_EQ(table->columnSpan(0, 1), 2);  // equal neighbours of a merged row are one cell
  EXPECT_EQ(table->columnSpan(1, 1), 1);
  EXPECT_EQ(table->item(2, 0)->text(), "12.5");
  EXPECT_TRUE(table->item(2, 0)->textAlignment() & Qt::AlignRight);
  EXPECT_EQ(table->item(2, 0)->background().color(), QColor(255, 255, 0));
  EXPECT_EQ(table->item(0, 0)->background().color(), ToColour(grd.fixedBackColour));
  EXPECT_EQ(table->item(1, 0)->background().color(), ToColour(grd.backColour()));
  EXPECT_EQ(table->columnWidth(0), 100);
  grd.SetGridSize(2, 3);
  EXPECT_EQ(table->rowCount(), 2);

  // A button's picture is drawn from its canvas: a filled green box over the whole of it.
  platform::Control& btn = (*form)["btn"];
  btn.canvas().FilledBox(0, 0, 450, 450, RGB(0, 200, 0));
  binding->form().Show();
  auto* button = Widget<QPushButton>("btn");
  ASSERT_TRUE(QTest::qWaitFor([button] { return !button->icon().isNull(); }, 20000));
  EXPECT_EQ(button->iconSize(), QSize(30, 30));
  QImage icon = button->icon().pixmap(button->iconSize()).toImage();
  EXPECT_TRUE(Near(icon.pixelColor(15, 15), QColor(0, 200, 0)));
  binding->form().Hide();
}

TEST_F(BindingTest, FocusMovesTheModelsFocusAndTheModelMovesTheWidgetsFocus) {
  platform::Form& f = *form;
  std::vector<std::string> events;
  f["txt"].onGotFocus = [&] { events.push_back("got txt"); };
  f["txt"].onLostFocus = [&] { events.push_back("lost txt"); };
  f["cbo"].onGotFocus = [&] { events.push_back("got cbo"); };
  f.Show();
  QApplication::setActiveWindow(binding->window());
  ASSERT_TRUE(QTest::qWaitFor([&] { return binding->window()->isActiveWindow(); }, 20000));

  Widget<QLineEdit>("txt")->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(f.focus(), &f["txt"]);
  f.SetFocus(f["cbo"]);
  EXPECT_TRUE(Widget<QComboBox>("cbo")->hasFocus());
  EXPECT_EQ(events, (std::vector<std::string>{"got txt", "lost txt", "got cbo"}));
  f.Hide();
}

TEST(FormSetBinding, FormsDeclaredAfterBindingAreBuiltShownOwnedAndUnloaded) {
  platform::FormSet set;
  qtui::EnterKeys enterKeys;
  qtui::FormSetBinding bindings(set, enterKeys, 96, 96);
  int lastHidden = 0;
  bindings.onLastWindowHidden = [&] { lastHidden++; };

  platform::Form& main = set.Create("main");
  main.Move(0, 0, 4620, 3570);
  auto& fr = main.Add(ControlKind::Frame, "fr");
  fr.Move(150, 150, 3000, 1500);
  auto& txt = main.Add(ControlKind::TextBox, "txt");
  txt.Move(150, 300, 1500, 300);
  txt.SetText("7.5");
  txt.parent = "fr";  // set after the control was first changed
  int unloads = 0, activations = 0;
  main.onUnload = [&] { unloads++; };
  main.onActivate = [&] { activations++; };

  platform::Form& units = set.Create("units");
  units.owner = "main";
  units.Move(0, 0, 3120, 2070);

  main.Show();
  units.Show();
  qtui::FormBinding* b = bindings.binding("main");
  ASSERT_NE(b, nullptr);
  auto* edit = qobject_cast<QLineEdit*>(b->widget("txt"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "7.5");
  EXPECT_EQ(edit->parentWidget(), b->widget("fr"));
  EXPECT_TRUE(b->window()->isVisible());
  EXPECT_EQ(bindings.binding("units")->window()->parentWidget(), b->window());

  // A control added while the form is shown is built at the next turn of the event loop.
  main.Add(ControlKind::Label, "late").SetText("Late");
  ASSERT_TRUE(QTest::qWaitFor([&] { return b->widget("late") != nullptr; }, 20000));
  auto* late = qobject_cast<QLabel*>(b->widget("late"));
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->text(), "Late");

  // Activation by the window system reaches the form once.
  set.active = nullptr;
  activations = 0;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(b->window(), &activate);
  QApplication::sendEvent(b->window(), &activate);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(set.active, &main);

  bindings.binding("units")->window()->close();
  EXPECT_FALSE(units.visible());
  EXPECT_EQ(lastHidden, 0);
  b->window()->close();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(main.loaded());
  EXPECT_FALSE(b->window()->isVisible());
  EXPECT_EQ(lastHidden, 1);
}

// A 3000 x 3000 twip list drawn into 200 x 200 pixels: 15 twips to the pixel.
TEST(Painter, ReplaysEveryOperationInPlace) {
  platform::DisplayList list;
  list.widthTwips = 3000;
  list.heightTwips = 3000;
  list.background = RGB(255, 255, 255);
  auto op = [&](platform::DrawOp::Kind k, std::vector<platform::Pt> pts, uint32_t colour) {
    platform::DrawOp o;
    o.kind = k;
    o.pts = std::move(pts);
    o.colour = colour;
    list.ops.push_back(o);
    return &list.ops.back();
  };
  const uint32_t red = RGB(255, 0, 0), green = RGB(0, 160, 0), blue = RGB(0, 0, 255);
  const uint32_t magenta = RGB(255, 0, 255), orange = RGB(255, 128, 0);

  auto* o = op(platform::DrawOp::Box, {{150, 150}, {750, 750}}, red);  // pixels 10..50
  o->filled = true;
  o->fillColour = red;
  op(platform::DrawOp::Box, {{1050, 150}, {1650, 750}}, green);        // outline 70..110
  o = op(platform::DrawOp::Line, {{1950, 300}, {2850, 300}}, blue);    // y = 20, 5 px wide
  o->width = 5;
  o = op(platform::DrawOp::Circle, {{450, 1500}}, orange);            // centre 30,100 r 20
  o->radius = 300;
  o->filled = true;
  o->fillColour = orange;
  o = op(platform::DrawOp::Circle, {{1350, 1500}}, blue);             // centre 90,100 r 20
  o->radius = 300;
  o = op(platform::DrawOp::Arc, {{2250, 1500}}, green);               // centre 150,100 r 30
  o->radius = 450;
  o->startAngle = 0;
  o->endAngle = std::numbers::pi / 2;  // the upper right quarter
  o->width = 3;
  o = op(platform::DrawOp::Polygon, {{150, 2250}, {750, 2250}, {450, 2850}}, red);
  o->filled = true;
  o->fillColour = blue;                                                 // 10,150 50,150 30,190
  o = op(platform::DrawOp::Text, {{1050, 2250}}, 0);                   // top-left 70,150
  o->text = "HHH";
  o->font.size = 12;                                                   // 240 twips: 16 px
  platform::DisplayList nested;
  nested.widthTwips = 1500;
  nested.heightTwips = 1500;
  nested.background = RGB(255, 255, 255);
  platform::DrawOp half;
  half.kind = platform::DrawOp::Box;
  half.pts = {{0, 0}, {750, 1500}};  // its left half
  half.colour = magenta;
  half.filled = true;
  half.fillColour = magenta;
  nested.ops.push_back(half);
  o = op(platform::DrawOp::Picture, {{1950, 2100}, {2850, 2850}}, 0);  // 130,140 - 190,190
  o->picture = std::make_shared<platform::DisplayList>(nested);
  o = op(platform::DrawOp::Line, {{0, 2970}, {3000, 2970}}, RGB(0, 0, 0));  // y = 198
  o->style = platform::DrawStyle::Dash;

  QImage img(200, 200, QImage::Format_RGB32);
  img.fill(Qt::gray);
  {
    QPainter p(&img);
    qtui::Replay(p, list, QRectF(0, 0, 200, 200));
  }
  const QColor white(255, 255, 255);
  EXPECT_TRUE(Near(At(img, 5, 5), white));  // the background was painted

  EXPECT_TRUE(Near(At(img, 30, 30), QColor(255, 0, 0)));
  EXPECT_TRUE(Near(At(img, 52, 30), white));

  EXPECT_TRUE(NearAround(img, 70, 30, QColor(0, 160, 0)));
  EXPECT_TRUE(Near(At(img, 90, 30), white));  // an outline only

  EXPECT_TRUE(Near(At(img, 160, 20), QColor(0, 0, 255)));
  EXPECT_TRUE(Near(At(img, 160, 21), QColor(0, 0, 255)));  // the width is in pixels
  EXPECT_TRUE(Near(At(img, 160, 26), white));

  EXPECT_TRUE(Near(At(img, 30, 100), QColor(255, 128, 0)));
  EXPECT_TRUE(Near(At(img, 90, 100), white));
  EXPECT_TRUE(NearAround(img, 110, 100, QColor(0, 0, 255)));
  EXPECT_TRUE(NearAround(img, 90, 80, QColor(0, 0, 255)));

  // Counter-clockwise from the positive x axis: the quarter above and to the right.
  EXPECT_TRUE(NearAround(img, 171, 79, QColor(0, 160, 0)));
  EXPECT_FALSE(NearAround(img, 171, 121, QColor(0, 160, 0)));
  EXPECT_FALSE(NearAround(img, 129, 79, QColor(0, 160, 0)));

  EXPECT_TRUE(Near(At(img, 30, 165), QColor(0, 0, 255)));
  EXPECT_TRUE(Near(At(img, 13, 185), white));

  // The text hangs below its point, inside 70..130 x 150..166.
  int darkInside = 0, darkAbove = 0;
  for (int y = 140; y < 170; ++y)
    for (int x = 70; x < 130; ++x)
      if (At(img, x, y).lightness() < 100) (y < 150 ? darkAbove : darkInside)++;
  EXPECT_GT(darkInside, 40);
  EXPECT_EQ(darkAbove, 0);

  // The nested picture is stretched: its left half fills 130..160.
  EXPECT_TRUE(Near(At(img, 140, 165), QColor(255, 0, 255)));
  EXPECT_TRUE(Near(At(img, 157, 165), QColor(255, 0, 255)));
  EXPECT_TRUE(Near(At(img, 170, 165), white));
  EXPECT_TRUE(Near(At(img, 185, 145), white));

  int dark = 0;
  for (int x = 0; x < 200; ++x)
    if (At(img, x, 198).lightness() < 100) dark++;
  EXPECT_GT(dark, 60);   // a dashed line: marks
  EXPECT_LT(dark, 180);  // and gaps
}

TEST(QtPlatform, FiltersSettingsAndSeparators) {
  EXPECT_EQ(qtui::ToQtNameFilters("Velmora (*.velm)|*.velm|Old files|*.P*;*.Q*"),
            (QStringList{"Velmora (*.velm)", "Old files (*.P* *.Q*)"}));
  EXPECT_TRUE(qtui::IsLink("https://example.org/help"));
  EXPECT_TRUE(qtui::IsLink("mailto:someone@example.org"));
  EXPECT_FALSE(qtui::IsLink("/home/user/Help/velmora.pdf"));
  EXPECT_EQ(qtui::SeparatorChar(QString(QChar(0x202F))), ',');
  EXPECT_EQ(qtui::SeparatorChar("."), '.');
  EXPECT_EQ(qtui::GroupFor(',', ','), ' ');
  EXPECT_EQ(qtui::GroupFor('.', ','), ',');

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  qtui::QtSettings settings(dir.path());
  settings.Set("Velmora", "Recent Files", "File2", "/b.velm");
  settings.Set("Velmora", "Recent Files", "File1", "/a.velm");
  EXPECT_EQ(settings.Get("Velmora", "Recent Files", "File1"), "/a.velm");
  EXPECT_EQ(settings.Get("Velmora", "Recent Files", "File3", "none"), "none");
  using KV = std::pair<std::string, std::string>;
  EXPECT_EQ(settings.GetAll("Velmora", "Recent Files"),
            (std::vector<KV>{{"File1", "/a.velm"}, {"File2", "/b.velm"}}));

  qtui::QtTextMetrics metrics;
  platform::Font arial;
  arial.size = 10;
  // Liberation Sans: "H" is 0.722 em wide, so 7.22 points at 10 points.
  EXPECT_NEAR(metrics.Width(arial, "HH"), 14.44, 0.1);
  // Its ascent and descent are 0.905 and 0.212 em.
  EXPECT_NEAR(metrics.Height(arial), 11.17, 0.1);
}

// A warning box is wide enough for its title in a window manager's title bar: the title in
// the application's font made bold, as window managers write it, beside the frame's icon and
// three buttons (squares as wide as the bar is high, a line and a half); also where its text
// is as narrow as a limit's. The box is met as the user meets it, shown by the program's
// Warning and answered with OK; under a window manager (xcb) with VELMORA_SCENARIO_SHOTS set
// the screen is kept as it shows the box, for review by eye.
TEST(QtPlatform, AWarningBoxIsWideEnoughForItsTitle) {
  qtui::QtPlatform sys("Velmora");
  const struct {
    const char* text;
    const char* title;
  } cases[] = {{" h >= 0.1 ", ""}, {"Input string mismatch ", ""},
               {" b >= 0.1 ", "Velmora Property program"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QString title;
    int width = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (!box->isVisible() || !box->button(QMessageBox::Ok)) {
        if (clock.elapsed() > 10000) box->reject();
        return;
      }
      title = box->windowTitle();
      width = box->width();
      const QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS");
      if (!shots.isEmpty() && QGuiApplication::platformName() == "xcb") {
        // Once the window manager has framed it and it is drawn.
        const bool framed = box->frameGeometry() != box->geometry();
        const bool exposed = box->windowHandle() && box->windowHandle()->isExposed();
        if (!(exposed && framed) && clock.elapsed() < 10000) return;
        box->repaint();
        const QRect at = box->frameGeometry().adjusted(-20, -20, 20, 20);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
            .save(QString::fromUtf8(shots) + "/warning-" + QString::number(&c - cases) + ".png");
      }
      box->button(QMessageBox::Ok)->click();
    });
    look.start();
    sys.Warning(c.text, c.title);
    look.stop();
    ASSERT_FALSE(title.isEmpty()) << "the box was not shown whole within 10 s";
    EXPECT_EQ(title, *c.title ? QString(c.title) : QString("Velmora"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int needed = fm.horizontalAdvance(title) + 4 * fm.height() * 3 / 2;
    EXPECT_GE(width, needed) << "the title " << title.toStdString() << " takes "
                             << fm.horizontalAdvance(title) << " pixels, a line " << fm.height();
  }
}

// Every way Qt calls into the program ends a step that fails there: nothing reaches Qt, the
// failure is told to the set once the event is over (not from inside it), and the window goes
// on taking what the user does. A key the program failed on types nothing, a close it failed on
// leaves the window shown, as its form is.
TEST_F(BindingTest, AFailureOutOfAHandlerEndsItsEventAndIsToldOnceTheEventIsOver) {
  platform::Form& f = *form;
  std::vector<std::string> told;
  set.onFault = [&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      told.push_back(e.what());
    }
  };
  f.border = platform::BorderStyle::Sizable;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(binding->window(), 20000));
  auto* edit = Widget<QLineEdit>("txt");
  QWidget* picture = Widget<QWidget>("pic");
  QWidget* window = binding->window();
  platform::Control& pic = f["pic"];
  pic.autoRedraw = false;
  bool failing = false;
  int steps = 0;
  // A handler that fails while `failing` holds and counts its runs otherwise.
  auto step = [&] {
    if (failing) throw platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow");
    ++steps;
  };
  f["txt"].onKeyPress = [&](int16_t&) { step(); };
  f["cmd"].onClick = step;
  f["mnuExit"].onClick = step;
  pic.onMouseDown = [&](int16_t, int16_t, float, float) { step(); };
  pic.onPaint = step;
  f.onResize = step;
  f.onUnload = step;

  struct Entry {
    const char* what;
    std::function<void()> act;
  };
  int width = window->width();
  const std::vector<Entry> entries = {
      {"a key typed into a box", [&] { Type(edit, "7"); }},
      {"a button's click", [&] { QTest::mouseClick(Widget<QPushButton>("cmd"), Qt::LeftButton); }},
      {"a menu item", [&] { binding->action("mnuExit")->trigger(); }},
      {"a press on a picture",
       [&] { Mouse(picture, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton); }},
      {"a picture's paint", [&] { picture->repaint(); }},
      {"the window's resize", [&] { window->resize(width += 10, window->height()); }},
      {"the close button", [&] { window->close(); }},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.what);
    told.clear();
    edit->setText("12.5");
    f["txt"].SetText("12.5");
    failing = true;
    steps = 0;
    e.act();
    EXPECT_TRUE(told.empty()) << "told from inside the event";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 20000));
    EXPECT_EQ(told, std::vector<std::string>{"Overflow"});
    EXPECT_EQ(f["txt"].text(), "12.5");
    EXPECT_EQ(edit->text(), "12.5") << "the key the program failed on typed";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(f.visible());
    // The window goes on: the same act runs its step.
    failing = false;
    e.act();
    EXPECT_GE(steps, 1);
    if (!window->isVisible()) f.Show();
  }
}

// Enter as the window system delivers it at a window, with the server's times: a key held
// down repeats as a release and a press of the same time, which Qt marks as a repeat only when
// it finds both together. The focused button is pressed by the first press only, whether or not
// a repeat is marked; another window (given back while the key is held) takes no repeat; a
// release and a press of their own times are the next press.
TEST_F(BindingTest, AHeldEnterPressesAButtonOnceAndReachesNoOtherWindow) {
  platform::Form& f = *form;
  platform::Form& other = set.Create("p33");
  other.Move(0, 0, 3120, 2070);
  other.Add(ControlKind::TextBox, "box").Move(150, 150, 1500, 300);
  int enters = 0;
  other["box"].onKeyPress = [&](int16_t& key) {
    if (key == 13) ++enters;
  };
  qtui::FormBinding second(other, enterKeys, &set, 96, 96);
  f.Show();
  other.Show();
  QWindow* first = binding->window()->windowHandle();
  QWindow* given = second.window()->windowHandle();
  ASSERT_TRUE(first && given);
  f.SetFocus(f["cmd"]);
  other.SetFocus(other["box"]);
  auto key = [](QWindow* at, QEvent::Type type, quint64 time, bool marked = false) {
    QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, "\r", marked);
    e.setTimestamp(time);
    QApplication::sendEvent(at, &e);
  };
  // Held on the button: pressed at 5000, the server's repeats from 5660 on, one marked by Qt.
  key(first, QEvent::KeyPress, 5000);
  EXPECT_EQ(cmdClicks, 1);
  key(first, QEvent::KeyRelease, 5660);
  key(first, QEvent::KeyPress, 5660);
  key(first, QEvent::KeyRelease, 5700, true);
  key(first, QEvent::KeyPress, 5700, true);
  EXPECT_EQ(cmdClicks, 1) << "a repeat pressed the button";
  // The other window given back while the key is still held takes none of its repeats.
  key(given, QEvent::KeyRelease, 5740);
  key(given, QEvent::KeyPress, 5740);
  key(given, QEvent::KeyRelease, 5780, true);
  key(given, QEvent::KeyPress, 5780, true);
  EXPECT_EQ(enters, 0) << "a repeat moved the other window's focus on";
  // Released at 6000; pressed again there at 6400, and on the button at 7000.
  key(given, QEvent::KeyRelease, 6000);
  key(given, QEvent::KeyPress, 6400);
  EXPECT_EQ(enters, 1);
  key(given, QEvent::KeyRelease, 6500);
  key(first, QEvent::KeyPress, 7000);
  key(first, QEvent::KeyRelease, 7100);
  EXPECT_EQ(cmdClicks, 2);
  other.Hide();
  f.Hide();
}

// A step that fails at every event while its failure is on its way (a picture repainted again
// and again) is told once; a later failure is told again.
TEST_F(BindingTest, TheRepeatsOfAFailureAreToldOnce) {
  platform::Form& f = *form;
  int told = 0;
  set.onFault = [&](std::exception_ptr) { ++told; };
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(binding->window(), 20000));
  platform::Control& pic = f["pic"];
  pic.autoRedraw = false;
  pic.onPaint = [] { throw std::runtime_error("no room"); };
  QWidget* picture = Widget<QWidget>("pic");
  for (int i = 0; i < 5; ++i) picture->repaint();
  ASSERT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 20000));
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(told, 1);
  picture->repaint();
  EXPECT_TRUE(QTest::qWaitFor([&] { return told == 2; }, 20000));
  pic.onPaint = nullptr;
}

// A failure whose telling cannot even be arranged, the memory short from the failure on, ends
// its step as every failed step ends, with a line on the standard error in place of the box;
// the next failure, with memory enough, is told.
TEST_F(BindingTest, AFailureThatTheMemoryIsTooShortToTellLeavesTheNextOneTold) {
  int told = 0;
  set.onFault = [&](std::exception_ptr) { ++told; };
  const auto fail = [] { throw std::runtime_error("no room"); };
  allocation::FailNth(1, 100000);
  binding->Guarded(fail);
  const bool short_ = allocation::Stop();
  EXPECT_TRUE(short_) << "the step and its telling asked for no memory";
  QCoreApplication::processEvents();
  EXPECT_EQ(told, 0);
  binding->Guarded(fail);
  EXPECT_TRUE(QTest::qWaitFor([&] { return told == 1; }, 20000));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A link label's hover: the mouse moving over a label and over the window's background reach
// the model with no button held, in twips.
TEST_F(BindingTest, MouseMovesOverLabelsAndTheWindowReachTheModel) {
  float labelX = -1, formX = -1;
  int16_t labelButton = -1;
  (*form)["lbl"].onMouseMove = [&](int16_t b, int16_t, float x, float) {
    labelButton = b;
    labelX = x;
  };
  form->onMouseMove = [&](int16_t, int16_t, float x, float) { formX = x; };
  form->Show();
  QWidget* label = Widget<QLabel>("lbl");
  ASSERT_NE(label, nullptr);
  Mouse(label, QEvent::MouseMove, QPoint(4, 2), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(labelButton, 0);
  EXPECT_NEAR(labelX, 4 * 15.0f, 0.5f) << "4 pixels at 96 dpi are 60 twips";
  Mouse(label->parentWidget(), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
  EXPECT_NEAR(formX, 150.0f, 0.5f);
}
