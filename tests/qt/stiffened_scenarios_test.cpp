// The windows of the plates with a stiffener given by its dimensions on Qt, driven through
// their widgets with the keyboard and the mouse: the lying channel's plate narrower than the
// channel brings " b1 >= h " with the focus back in b1; Enter walks the trough's cycle and a
// negative a is replaced by 0 with the webs upright; a click on the figure toggles its mode;
// the square tube's report prints its side twice; each window is shot for review by eye.
#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

int Count(const std::vector<std::string>& texts, const std::string& s) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), s));
}

// New document h = 200: b1 150 and Tab bring the message and b1 := 200; the channel's web
// then reaches the plate's edges.
TEST_F(ScenarioTest, LyingChannelsPlateAtLeastAsWideAsTheChannel) {
  Click("velmora", "p58i");
  ASSERT_EQ(FocusedName(), "iproj");
  EXPECT_EQ(Text("p58", "ostezpl"), "30.3 mm");  // 12 + 550 / 30
  TypeInto("p58", "istb1", "150");
  Key(Qt::Key_Tab);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{" b1 >= h "});
  EXPECT_EQ(Text("p58", "istb1"), "200.0");
  EXPECT_EQ(FocusedName(), "istb1");
  // Plate 200 x 12 = 2400 of 7100: flanges case, e = 12 + (3550 - 2400) / 30 = 50.3.
  EXPECT_EQ(Text("p58", "ostezpl"), "50.3 mm");
  Keys("300");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(FocusedName(), "istt1");
  EXPECT_EQ(Text("p58", "ostezpl"), "30.3 mm");
}

// Enter walks project, identification, b1, t1, h, b, a, t and back; a = -5 becomes 0:
// Az = 2 x 8 x 242 = 3872 mm2, perimeter 2 x 600 + 2 x 250 = 1700 mm.
TEST_F(ScenarioTest, TroughsEnterCycleAndItsOffset) {
  Click("velmora", "p62i");
  ASSERT_EQ(FocusedName(), "iproj");
  for (const char* next : {"iident", "istb1", "istt1", "isth", "istb2", "ista", "isttw", "iproj"}) {
    Key(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), next);
  }
  EXPECT_TRUE(TakeWarnings().empty());
  TypeInto("p62", "ista", "-5");
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeWarnings(), std::vector<std::string>{" a >= 0 "});
  EXPECT_EQ(Text("p62", "ista"), "0.0");
  EXPECT_EQ(FocusedName(), "ista");
  EXPECT_EQ(Text("p62", "ostaz"), "3.872E+3 mm2");
  EXPECT_EQ(Text("p62", "ostf"), "1.700 m2/m (Perimeter area)");

  EXPECT_EQ(Text("p62", "figtoscale"), "Figure not to Scale");
  Click("p62", "pic2");
  EXPECT_EQ(Text("p62", "figtoscale"), "Figure to Scale");
}

TEST_F(ScenarioTest, SquareTubesReportPrintsItsSideTwice) {
  Click("velmora", "p60i");
  EXPECT_EQ(Text("p60", "ostwpy"), "2.016E+5 mm3");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("report.pdf");
  const std::vector<std::string> page = PrintToPdf(pdf);
  EXPECT_TRUE(TakeWarnings().empty());
  EXPECT_EQ(Count(page, "Stiffened plate"), 1);
  EXPECT_EQ(Count(page, "100.0 mm"), 2);  // h and b
  EXPECT_EQ(Count(page, "2.016E+5 mm3"), 1);
  EXPECT_EQ(Count(page, "34.0 mm"), 1);
  EXPECT_GT(QFile(pdf).size(), 1000);
  if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty())
    QFile::copy(pdf, QString::fromUtf8(shots) + "/stiffened-p60-report.pdf");
}

// Each window in both figure modes, for review by eye (and its report as a PDF), one at a
// time: the seven share their caption.
TEST_F(ScenarioTest, EveryWindowShotForReview) {
  for (const char* type : {"53", "55", "58", "59", "60", "61", "62"}) {
    const std::string form = std::string("p") + type;
    Click("velmora", form + "i");
    ASSERT_EQ(Text(form, "lbl_stiffener"), "Stiffener:");
    EXPECT_FALSE(Text(form, "ostwpy").empty()) << form;
    Screenshots("stiffened-" + form + "-sketch");
    Click(form, "pic2");
    Screenshots("stiffened-" + form + "-scale");
    if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty()) {
      PrintToPdf(QString::fromUtf8(shots) + "/stiffened-" + QString::fromStdString(form) + "-report.pdf");
    }
    Click(form, "pic2");
    Window(form).window()->close();
    Settle();
  }
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace
