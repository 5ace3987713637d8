// The failure line on the real widgets, in the windows nobody can widen: a data folder deep in
// the user's documents whose table has a damaged first record, so that the window opens on a
// size without values and its Output frame's caption names the file and the record. At the
// window's fixed size the caption is wider than the frame: the folders of the path give way,
// the file's name, its record, the value and why stay whole and the shown text fits inside the
// frame; where even that is too wide the caption shows its end. The frame's tooltip holds the
// whole line, which the form keeps as its text. HEA, UNP, the oval and the reinforced HEA are
// each opened on a damaged table of their own; in HEA a sound size then gives the frame its
// own caption again, whole, and the tooltip goes.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "qt/widgets.h"
#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

// Where an engineer keeps the program's data: folders under the documents folder, named as
// people name them (blanks and all), long enough that no window holds the path whole.
const char* const kDeepFolder =
    "Documents/Engineering projects 2024/Structural calculations/Velmora 5.1.2 shared/tables/data";

// The bundled binary table `name` with value `column` (from 0) of its first record set to `value`.
QByteArray DamagedBinary(const QString& name, int column, float value) {
  QFile bundled(QDir(QString::fromStdString(platform::DefaultDataFolder())).filePath(name));
  if (!bundled.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = bundled.readAll();
  std::memcpy(bytes.data() + column * static_cast<int>(sizeof(float)), &value, sizeof(float));
  return bytes;
}

// The bundled text table `name` with field `field` (from 0) of its first line replaced by `text`.
QByteArray DamagedText(const QString& name, int field, const QByteArray& text) {
  QFile bundled(QDir(QString::fromStdString(platform::DefaultDataFolder())).filePath(name));
  if (!bundled.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = bundled.readAll();
  const qsizetype lineEnd = bytes.indexOf('\n');
  QList<QByteArray> fields = bytes.left(lineEnd).split('\t');
  if (field >= fields.size()) return {};
  fields[field] = text;
  return fields.join('\t') + bytes.mid(lineEnd);
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One window with a damaged table: the button that opens it, its name, the table's file and
// what the damaged table holds, and the damaged record's words.
struct Damage {
  const char* what;
  const char* button;
  const char* window;
  const char* file;
  std::function<QByteArray()> table;
  const char* record;
};

const Damage& DamageAt(int i) {
  static const Damage kDamages[] = {
      // The bundled HEA table with its first record's warping constant negative.
      {"HEA", "p01i", "p01", "hea.dat", [] { return FileBytes(HEA_DAMAGED_TABLE); },
       "record 1: Iw -2.475 is not above 0"},
      // UNP: h, b, tw, tf, r1, r2, et, et + es, A, then Iy (cm4), set to -1.
      {"UNP", "p08i", "p08", "unp.dat", [] { return DamagedBinary("unp.dat", 9, -1.0f); },
       "record 1: Iy -1 is not above 0"},
      // The oval: h, b, t, a value not read, then A (cm2), written "-54.5"; a text table's
      // record is named with its line.
      {"oval", "p151i", "p151", "oval.dat", [] { return DamagedText("oval.dat", 4, "-54.5"); },
       "record 1, line 1: A -54.5 is not above 0"},
      // The reinforced HEA opens on the first HEA size: the HEA table's damage is its own.
      {"reinforced HEA", "p91i", "p91", "hea.dat", [] { return FileBytes(HEA_DAMAGED_TABLE); },
       "record 1: Iw -2.475 is not above 0"},
  };
  return kDamages[i];
}

class FailureLineInFixedWindows : public ScenarioTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    const QString data = home_.filePath(kDeepFolder);
    ASSERT_TRUE(QDir().mkpath(data));
    const QDir bundled(QString::fromStdString(platform::DefaultDataFolder()));
    for (const QString& name : bundled.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(bundled.filePath(name), QDir(data).filePath(name))) << name.toStdString();
    const Damage& d = DamageAt(GetParam());
    const QByteArray damaged = d.table();
    ASSERT_FALSE(damaged.isEmpty()) << d.file;
    QFile table(QDir(data).filePath(d.file));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate)) << d.file;
    ASSERT_EQ(table.write(damaged), damaged.size());
    table.close();
    path_ = table.fileName().toStdString();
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

TEST_P(FailureLineInFixedWindows, TheFileTheRecordAndWhyStayVisibleWhileTheFoldersGiveWay) {
  const Damage& d = DamageAt(GetParam());
  SCOPED_TRACE(d.what);
  Click("velmora", d.button);
  WaitActive(d.window);
  const std::string tail = std::string(d.file) + " - " + d.record;
  const std::string line = "Output: no values - can't read file - " + path_ + " - " + d.record;
  EXPECT_EQ(program().forms[d.window]["fr3"].text(), line);
  auto* frame = As<QGroupBox>(d.window, "fr3");
  ASSERT_NE(frame, nullptr);
  const QString shown = frame->title();
  Screenshots(std::string("failure-line-") + d.window);
  const QFontMetrics metrics(frame->font());
  const int room = frame->width() - 2 * (qtui::kFrameTitleLeft + qtui::kFrameTitlePadding);
  ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(line)), room) << "the line fits whole";
  EXPECT_LE(metrics.horizontalAdvance(shown), room) << shown.toStdString();
  // The file, its record, the value and why, whole at the end; the outer folders gone.
  EXPECT_TRUE(shown.endsWith(QString::fromStdString("/" + tail))) << shown.toStdString();
  EXPECT_FALSE(shown.contains("Engineering projects 2024")) << shown.toStdString();
  // Where the line without its folders fits the frame, it shows from its start, with as many of
  // the inner folders as fit: one folder more would not.
  const std::string head = "Output: no values - can't read file - …";
  if (metrics.horizontalAdvance(QString::fromStdString(head + "/" + tail)) <= room) {
    const std::string text = shown.toStdString();
    ASSERT_EQ(text.rfind(head, 0), 0u) << text;
    const std::string kept = text.substr(head.size(), text.size() - head.size() - tail.size());
    const std::string folders = path_.substr(0, path_.size() - std::strlen(d.file));
    ASSERT_TRUE(folders.ends_with(kept)) << kept;
    const std::size_t outer = folders.rfind('/', folders.size() - kept.size() - 1);
    ASSERT_NE(outer, std::string::npos) << kept;
    const std::string oneMore = head + folders.substr(outer) + tail;
    EXPECT_GT(metrics.horizontalAdvance(QString::fromStdString(oneMore)), room) << oneMore;
  } else {
    EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << shown.toStdString();
  }
  EXPECT_EQ(frame->toolTip().toStdString(), line);
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(scenario::Contains(warnings, path_ + " - " + d.record)) << scenario::Joined(warnings);
}

INSTANTIATE_TEST_SUITE_P(HeaUnpOvalReinforced, FailureLineInFixedWindows, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(DamageAt(info.param).window);
                         });

using FailureLineOfHea = FailureLineInFixedWindows;

// Once the size is a sound one, the frame's own caption, whole, without the tooltip.
TEST_P(FailureLineOfHea, ASoundSizeGivesTheFrameItsOwnCaptionBack) {
  Click("velmora", "p01i");
  WaitActive("p01");
  auto* frame = As<QGroupBox>("p01", "fr3");
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->toolTip().toStdString(), "");
  auto* sizes = As<QComboBox>("p01", "cbo");
  ASSERT_NE(sizes, nullptr);
  ASSERT_GT(sizes->count(), 1);
  Click("p01", "cbo");
  Key(Qt::Key_Escape);
  Key(Qt::Key_Down);
  EXPECT_EQ(frame->title().toStdString(), program().forms["p01"]["fr3"].text());
  EXPECT_EQ(frame->title().toStdString().rfind("Output", 0), 0u) << frame->title().toStdString();
  EXPECT_TRUE(frame->toolTip().isEmpty()) << frame->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hea, FailureLineOfHea, ::testing::Values(0));

}  // namespace
