// The old equal angles' window on the real program, driven through its widgets: the type
// button opens it with the first size, a project name typed and left is kept through the
// recalculations that follow, the arrow keys walk the size list and every size is computed
// at once, Enter cycles the focus list -> project -> identification -> list, the unequal
// angles' window keeps its own size, a click on the figure toggles the figure mode and a
// second one brings it back, and the printed report names the old size.
#include <QComboBox>
#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

bool Listed(const std::vector<std::string>& texts, const std::string& s) {
  return std::find(texts.begin(), texts.end(), s) != texts.end();
}

// The bundled old equal angles start with L 16x16x3, L 16x16x4, L 20x20x3, L 20x20x4 and
// L 25x25x5 (root radius 7, toe radius 3.5 mm). L 25x25x5 by hand: A = t (2a - t) plus the root
// fillet less the two toe roundings, 5 x 45 + (1 - pi/4)(7^2 - 2 x 3.5^2) = 230.26 mm2;
// Ix = t^3 (a - t/2) 2/3 = 125 x 22.5 x 2/3 = 1875 mm4; alfa 45 degrees.
TEST_F(ScenarioTest, TheOldEqualAnglesPickedWithTheKeyboard) {
  Click("velmora", "p86i");
  EXPECT_EQ(Window("p86").window()->windowTitle().toStdString(), "L-equal - old");
  auto* sizes = As<QComboBox>("p86", "cbo");
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->count(), 62);
  EXPECT_EQ(sizes->currentText().toStdString(), "L 16x16x3");
  EXPECT_EQ(Text("p86", "sth"), "16.0 mm");
  EXPECT_EQ(FocusedName(), "iproj") << "the activation puts the focus in the project box";

  // A project name typed and left with Tab is stored: the recalculation of every pick below
  // writes the stored name back into the box.
  TypeInto("p86", "iproj", "North bridge");
  Key(Qt::Key_Tab);

  Click("p86", "cbo");
  Key(Qt::Key_Escape);  // the list that the click opened closes; the box keeps the focus
  ASSERT_EQ(Focused(), sizes);
  for (int k = 0; k < 4; ++k) Key(Qt::Key_Down);
  EXPECT_EQ(sizes->currentText().toStdString(), "L 25x25x5");
  EXPECT_EQ(Text("p86", "sth"), "25.0 mm");
  EXPECT_EQ(Text("p86", "stb"), "25.0 mm");
  EXPECT_EQ(Text("p86", "sttw"), "5.0 mm");
  EXPECT_EQ(Text("p86", "str"), "7.0 mm");
  EXPECT_EQ(Text("p86", "osta"), "2.303E+2 mm2");
  EXPECT_EQ(Text("p86", "ostix"), "1.875E+3 mm4");
  EXPECT_EQ(Text("p86", "ostalfa"), "45.0 deg");
  EXPECT_EQ(Text("p86", "iproj"), "North bridge");

  // Enter moves the focus round the three controls and changes nothing.
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "iproj");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "iident");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), sizes);
  EXPECT_EQ(sizes->currentText().toStdString(), "L 25x25x5");
  Screenshots("old86");

  // The unequal angles keep their own first size; back in the equal angles the pick stands.
  Click("velmora", "p87i");
  EXPECT_EQ(Window("p87").window()->windowTitle().toStdString(), "L-unequal - old");
  EXPECT_EQ(As<QComboBox>("p87", "cbo")->currentText().toStdString(), "L 30x20x3");
  EXPECT_EQ(Text("p87", "iproj"), "Project");
  Screenshots("old87");
  Click("velmora", "p86i");
  EXPECT_EQ(sizes->currentText().toStdString(), "L 25x25x5");
  EXPECT_EQ(Text("p86", "osta"), "2.303E+2 mm2");

  // The figure click toggles the shared figure mode; a second click brings it back.
  const std::string mode = Text("p86", "figtoscale");
  Click("p86", "pic2");
  EXPECT_NE(Text("p86", "figtoscale"), mode);
  EXPECT_EQ(Text("p86", "osta"), "2.303E+2 mm2") << "the click computes nothing anew";
  Screenshots("old86-figure");
  Click("p86", "pic2");
  EXPECT_EQ(Text("p86", "figtoscale"), mode);

  // The report prints the old size with the type name of the old angles.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("old86.pdf");
  std::vector<std::string> page = PrintToPdf(pdf);
  EXPECT_TRUE(Listed(page, "L-old 25x25x5"));
  EXPECT_TRUE(Listed(page, "2.303E+2 mm2"));
  EXPECT_TRUE(Listed(page, "North bridge"));
  if (QByteArray shots = qgetenv("VELMORA_SCENARIO_SHOTS"); !shots.isEmpty())
    QFile::copy(pdf, QString::fromUtf8(shots) + "/old86-report.pdf");
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace
