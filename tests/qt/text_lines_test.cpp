// Texts on the screen as a user reads them: in every profile window the captions before a box
// (the row's group name too) and the unit after it stand on the line of the box's text (their
// glyphs end on the same pixel row), and a value label shows its whole number on one line,
// however long the number.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace scenario {
namespace {

// The last pixel row of a widget's picture that holds a dark pixel of text, in the window's
// coordinates; inset leaves out a box's frame. -1 when nothing dark shows.
int TextBottom(QWidget* w, int inset) {
  const QImage look = w->grab().toImage();
  for (int y = look.height() - 1 - inset; y >= inset; --y)
    for (int x = inset; x < look.width() - inset; ++x)
      if (qGray(look.pixel(x, y)) < 110) return w->mapTo(w->window(), QPoint(0, y)).y();
  return -1;
}

// A caption or unit without glyphs below the line ("h =", "mm", "b1 ="): its glyphs end on
// the line itself.
bool EndsOnTheLine(const QString& text) {
  static const QString below = "gjpqy(),;[]{}|/";
  if (text.trimmed().isEmpty()) return false;
  for (QChar c : text)
    if (below.contains(c)) return false;
  return true;
}

struct Misplaced {
  std::string form, box, label;
  int offset;  // pixels the label's text ends above (negative: below) the box's
};

// The captions and units in the rows of the shown text boxes of a window that end off the
// line of the box's text.
std::vector<Misplaced> OffTheLine(QWidget* window, const std::string& form, int* pairs) {
  std::vector<Misplaced> out;
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    const QString name = e->objectName();
    // The dimension boxes (the project and identification boxes have no caption beside them;
    // a combo box's own edit has no name of a control).
    if (e->isVisible() && !name.isEmpty() && name != "iproj" && name != "iident") boxes.push_back(e);
  }
  std::vector<QLabel*> labels;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisible()) labels.push_back(l);
  for (QLineEdit* bw : boxes) {
    if (QApplication::focusWidget() == bw) continue;  // its caret is dark too
    const QRect b(bw->mapTo(bw->window(), QPoint(0, 0)), bw->size());
    const int boxLine = TextBottom(bw, 3);
    if (boxLine < 0) continue;
    for (QLabel* lw : labels) {
      if (lw->parentWidget() != bw->parentWidget() || !EndsOnTheLine(lw->text())) continue;
      const QRect l(lw->mapTo(lw->window(), QPoint(0, 0)), lw->size());
      // In the box's row: overlapping its height, before it or after it.
      const bool level = l.top() < b.bottom() && l.bottom() > b.top();
      if (!level || !(l.right() < b.left() || l.left() > b.right())) continue;
      const int labelLine = TextBottom(lw, 0);
      if (labelLine < 0) continue;
      ++*pairs;
      if (labelLine != boxLine)
        out.push_back({form, bw->objectName().toStdString(), lw->objectName().toStdString(),
                       boxLine - labelLine});
    }
  }
  return out;
}

TEST_F(ScenarioTest, CaptionsAndUnitsStandOnTheLineOfTheBoxText) {
  int pairs = 0;
  for (int code : shell::TypeCodes()) {
    const std::string form = code < 10 ? "p0" + std::to_string(code) : "p" + std::to_string(code);
    Click("velmora", form + "i");
    WaitActive(form);
    Settle();
    for (const Misplaced& m : OffTheLine(Window(form).window(), form, &pairs))
      ADD_FAILURE() << m.form << "." << m.label << " beside " << m.box << " ends " << m.offset
                    << " px above the box's text";
    Window(form).window()->close();
    Settle();
  }
  EXPECT_GT(pairs, 200) << "the captions and units beside the boxes were not found";
}

// The rows of a widget's picture that hold dark pixels of text: the first and the last.
std::pair<int, int> TextRows(QWidget* w) {
  const QImage look = w->grab().toImage();
  int first = -1, last = -1;
  for (int y = 0; y < look.height(); ++y)
    for (int x = 0; x < look.width(); ++x)
      if (qGray(look.pixel(x, y)) < 110) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

// A solid square of b = 1e30: the weight and the perimeter area are numbers of some sixty
// digits. Each stays one line of its label, beginning at the label's left edge, and none of
// it goes onto a second line (which the label's height would cut off).
TEST_F(ScenarioTest, AHugeNumberStaysOnOneLineOfItsLabel) {
  Click("velmora", "p21i");
  WaitActive("p21");
  TypeInto("p21", "istb1", "1e30");
  Key(Qt::Key_Return);
  Screenshots("huge-number");
  for (const char* name : {"ostg", "ostf", "osta", "ostiy"}) {
    SCOPED_TRACE(name);
    auto* label = As<QLabel>("p21", name);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->text().size(), 10);
    const QFontMetrics metrics(label->font());
    // Given room for more lines below, the label still shows one line only.
    const QSize size = label->size();
    label->resize(size.width(), 4 * size.height());
    const auto [first, last] = TextRows(label);
    label->resize(size);
    ASSERT_GE(first, 0) << "the label shows nothing";
    EXPECT_LE(first, 3) << "the text begins on the label's first line";
    EXPECT_LT(last - first, metrics.height()) << label->text().toStdString() << " goes on a second line";
  }
}

}  // namespace
}  // namespace scenario
