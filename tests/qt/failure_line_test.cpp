// The failure line on the real widgets: a data folder at an ordinary path whose HEA table has a
// damaged first record, so that the HEA window opens on a size without values and its Output
// frame's caption names the file and the record. At the window's size the caption is wider than
// the frame: it shows its start and its end with "…" between, inside the frame, and the frame's
// tooltip holds the whole line, file and record. The form keeps the whole line as its text.
// Once the size is a sound one, the caption is the frame's own again, whole, and the tooltip
// goes.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class DamagedTableFailureLine : public ScenarioTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    // Where an engineer keeps the program: a folder under the documents folder.
    const QString data = home_.filePath("Documents/Velmora-5/data");
    ASSERT_TRUE(QDir().mkpath(data));
    const QDir bundled(QString::fromStdString(platform::DefaultDataFolder()));
    for (const QString& name : bundled.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(bundled.filePath(name), QDir(data).filePath(name))) << name.toStdString();
    // The bundled HEA table with its first record's warping constant negative.
    QFile hea(QDir(data).filePath("hea.dat"));
    ASSERT_TRUE(hea.remove());
    ASSERT_TRUE(QFile::copy(HEA_DAMAGED_TABLE, hea.fileName()));
    path_ = hea.fileName().toStdString();
    ASSERT_EQ(setenv("VELMORA_DATA_DIR", data.toUtf8().constData(), 1), 0);
    ScenarioTest::SetUp();
  }
  void TearDown() override {
    ScenarioTest::TearDown();
    unsetenv("VELMORA_DATA_DIR");
  }

  QTemporaryDir home_;
  std::string path_;
};

TEST_F(DamagedTableFailureLine, ALongCauseShowsItsEndsAndTheWholeLineInTheTooltip) {
  Click("velmora", "p01i");
  WaitActive("p01");
  // The load warned of the damaged record: answered by the fixture.
  const std::string record = "record 1: Iw -2.475 is not above 0";
  const std::string line = "Output: no values - can't read file - " + path_ + " - " + record;
  EXPECT_EQ(program().forms["p01"]["fr3"].text(), line);
  auto* frame = As<QGroupBox>("p01", "fr3");
  ASSERT_NE(frame, nullptr);
  const QString shown = frame->title();
  Screenshots("failure-line");
  // The start says what failed; the middle of the folder gives way, the file name, the record
  // and why stay.
  EXPECT_TRUE(shown.startsWith("Output: no values - can't read file - ")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QString::fromStdString("/hea.dat - " + record))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LT(QFontMetrics(frame->font()).horizontalAdvance(shown), frame->width()) << shown.toStdString();
  EXPECT_EQ(frame->toolTip().toStdString(), line);
  // A sound size: the frame's own caption, whole, without the tooltip.
  auto* sizes = As<QComboBox>("p01", "cbo");
  ASSERT_NE(sizes, nullptr);
  ASSERT_GT(sizes->count(), 1);
  Click("p01", "cbo");
  Key(Qt::Key_Escape);
  Key(Qt::Key_Down);
  EXPECT_EQ(frame->title().toStdString(), program().forms["p01"]["fr3"].text());
  EXPECT_EQ(frame->title().toStdString().rfind("Output", 0), 0u) << frame->title().toStdString();
  EXPECT_TRUE(frame->toolTip().isEmpty()) << frame->toolTip().toStdString();
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(scenario::Contains(warnings, path_ + " - " + record)) << scenario::Joined(warnings);
}

}  // namespace
