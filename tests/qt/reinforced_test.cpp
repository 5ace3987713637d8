// The reinforced windows on the offscreen platform, driven through their widgets: the kind
// buttons (their pictures as icons), the stacked kind frames, the kind-3 labels, the Enter
// cycle through the chosen kind, and the rolled window's series switch with its size list.
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace scenario {
namespace {

// The red parts a kind button shows on the screen: its pieces of red pixels, each piece four-way
// connected and parted from the others by the black edges. A part whose edges fall on
// neighbouring pixels shows no piece at all.
int RedPieces(QRadioButton* button) {
  const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
  const int w = icon.width(), h = icon.height();
  std::vector<char> red(static_cast<std::size_t>(w) * h), seen(red.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QColor c = icon.pixelColor(x, y);
      red[y * w + x] = c.red() >= 200 && c.green() <= 80 && c.blue() <= 80;
    }
  int pieces = 0;
  for (int start = 0; start < w * h; ++start) {
    if (!red[start] || seen[start]) continue;
    ++pieces;
    std::vector<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const int i = todo.back(), x = i % w, y = i / w;
      todo.pop_back();
      const int next[][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : next) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const int j = ny * w + nx;
        if (red[j] && !seen[j]) seen[j] = 1, todo.push_back(j);
      }
    }
  }
  return pieces;
}

// Every red part of every kind button of a window shows red: the T's web and flange, the two
// hanging plates, the two widening plates with their two lips, the two box plates.
void ExpectEveryRedPartShows(qtui::FormBinding& window, int kinds) {
  const int parts[] = {2, 2, 4, 2};
  for (int k = 0; k < kinds; ++k) {
    auto* button = qobject_cast<QRadioButton*>(window.widget("reinf" + std::to_string(k)));
    ASSERT_NE(button, nullptr) << "kind " << k;
    EXPECT_EQ(RedPieces(button), parts[k]) << "kind " << k;
  }
}

TEST_F(ScenarioTest, ReinforcedKindButtonsShowTheirFrameAndResults) {
  Click("velmora", "p92i");
  auto* kind3 = As<QRadioButton>("p92", "reinf3");
  ASSERT_NE(kind3, nullptr);
  EXPECT_FALSE(kind3->icon().isNull()) << "the kind button shows no picture";
  // The hanging plates of kind 1 show red on the screen on both sides of the web.
  {
    auto* kind1 = As<QRadioButton>("p92", "reinf1");
    ASSERT_NE(kind1, nullptr);
    const QImage icon = kind1->icon().pixmap(kind1->iconSize()).toImage();
    int leftRed = 0, rightRed = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) {
        const QColor c = icon.pixelColor(x, y);
        if (c.red() < 200 || c.green() > 80 || c.blue() > 80) continue;
        ++(2 * x < icon.width() ? leftRed : rightRed);
      }
    EXPECT_GT(leftRed, 0) << "no red on the left of the web";
    EXPECT_GT(rightRed, 0) << "no red on the right of the web";
  }
  ExpectEveryRedPartShows(Window("p92"), 4);
  EXPECT_EQ(Text("p92", "osta"), "1.160E+4 mm2");
  EXPECT_EQ(Text("p92", "ostezpl"), "285.4 mm");
  Screenshots("reinforced-p92-kind0");
  // The base frame's line stands above its first row, clear of the box (the caption sits on
  // the line).
  {
    QWidget* frame = Widget("p92", "fr11");
    QWidget* box = Widget("p92", "isthp92");
    ASSERT_EQ(box->parentWidget(), frame);
    const QImage look = frame->grab().toImage();
    const int x = box->geometry().center().x();
    int line = -1;
    for (int y = 0; y < box->y() && line < 0; ++y)
      if (qGray(look.pixel(x, y)) < 200) line = y;
    EXPECT_GE(line, 0) << "no frame line above the first box";
    EXPECT_LE(line, box->y() - 3) << "the frame's line runs along the first box";
  }
  const char* shots[] = {"reinforced-p92-kind1", "reinforced-p92-kind2", "reinforced-p92-kind3"};
  for (int k = 1; k <= 3; ++k) {
    Click("p92", "reinf" + std::to_string(k));
    EXPECT_TRUE(As<QRadioButton>("p92", "reinf" + std::to_string(k))->isChecked());
    for (int i = 0; i <= 3; ++i)
      EXPECT_EQ(Widget("p92", "reinf_92" + std::to_string(i))->isVisible(), i == k) << k << " " << i;
    Screenshots(shots[k - 1]);
  }
  EXPECT_EQ(Text("p92", "ostiw"), "1.676E+11 mm6");
  EXPECT_EQ(Text("p92", "owey1"), "Wey =  ");
  EXPECT_FALSE(Widget("p92", "ostezel")->isVisible());
  // Enter from the last base box goes into the box plates' frame.
  Click("p92", "isttfp92");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "isttwrp923");
  TypeInto("p92", "isttwrp923", "20");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "istarp923");
  EXPECT_EQ(Text("p92", "osta"), "1.950E+4 mm2");  // 14100 + 2 x 10 x 270
  Click("p92", "reinf0");
  EXPECT_TRUE(Widget("p92", "ostezel")->isVisible());
  EXPECT_EQ(Text("p92", "owey1"), "Wey1 = ");

  Click("velmora", "p93i");
  EXPECT_EQ(Window("p93").widget("reinf3"), nullptr) << "the unequal I has no box plates";
  ExpectEveryRedPartShows(Window("p93"), 3);
  for (int k = 0; k <= 2; ++k) {
    Click("p93", "reinf" + std::to_string(k));
    Screenshots("reinforced-p93-kind" + std::to_string(k));
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(ScenarioTest, RolledReinforcedSeriesSwitch) {
  Click("velmora", "p91i");
  ExpectEveryRedPartShows(Window("p91"), 4);
  auto* sizes = As<QComboBox>("p91", "cbo");
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->count(), 24);
  EXPECT_EQ(sizes->currentText().toStdString(), "HEA100");
  Click("p91", "prof2");
  EXPECT_EQ(sizes->count(), 18);
  EXPECT_EQ(sizes->currentText().toStdString(), "IPE80");
  EXPECT_EQ(Text("p91", "osthp91"), "80.0 mm");
  Click("p91", "cbo");
  Key(Qt::Key_Escape);
  Key(Qt::Key_Down);
  EXPECT_EQ(Text("p91", "osthp91"), "100.0 mm");
  Click("p91", "prof0");
  EXPECT_EQ(sizes->currentText().toStdString(), "HEA100");
  Click("p91", "prof2");
  EXPECT_EQ(sizes->currentText().toStdString(), "IPE100") << "the IPE size is not kept";
  for (int k = 0; k <= 3; ++k) {
    Click("p91", "reinf" + std::to_string(k));
    Screenshots("reinforced-p91-kind" + std::to_string(k));
  }
  Click("p91", "iident");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "isttwrp913");
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace
}  // namespace scenario
