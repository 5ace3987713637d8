// The size lists of the database windows on real widgets, driven with the keyboard and the
// mouse: a list offers only the rows of its table that hold a size, and whatever entry is
// picked (arrow keys, Home, End, a click in the opened list) the window shows the values of
// that entry's own table row, also where the list skips an empty row in the middle of the
// table.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

// The texts of a combo box's entries.
QStringList Entries(QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Cold-formed square hollow sections: the bundled table holds 96 sizes in its 105 rows; rows 96
// to 104 are empty. The figures are the published ones of the tables (EN 10219-2): the window
// shows the tabulated A and I, and the cold-formed radius rule r = 2 t (t <= 6), 2.5 t
// (6 < t <= 10), 3 t (t > 10).
TEST_F(ScenarioTest, TheColdFormedSquareListOffersItsSizesOnlyAndEveryPickShowsItsRow) {
  Click("velmora", "p14i");
  auto* sizes = As<QComboBox>("p14", "cbo");
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(sizes->count(), 96) << "the list offers the 96 sizes, not the 105 rows";
  for (const QString& e : Entries(sizes))
    EXPECT_FALSE(e.contains("x0x0") || e.startsWith("CFRHS 0")) << e.toStdString();
  EXPECT_EQ(sizes->itemText(0).toStdString(), "CFRHS 25x25x2");
  EXPECT_EQ(sizes->itemText(95).toStdString(), "CFRHS 400x400x12.5");
  ASSERT_EQ(sizes->currentIndex(), 0);
  EXPECT_EQ(Text("p14", "osta"), "1.740E+2 mm2");  // 1.74 cm2

  // The click opens the list; Escape closes it and the box keeps the focus for the keys.
  Click("p14", "cbo");
  Key(Qt::Key_Escape);
  ASSERT_EQ(Focused(), sizes);

  // End: the last size, SHS 400x400x12.5 (A 187 cm2, I 45900 cm4, r = 3 x 12.5).
  Key(Qt::Key_End);
  EXPECT_EQ(sizes->currentText().toStdString(), "CFRHS 400x400x12.5");
  EXPECT_EQ(Text("p14", "sth"), "400.0 mm");
  EXPECT_EQ(Text("p14", "sttw"), "12.5 mm");
  EXPECT_EQ(Text("p14", "str"), "37.5 mm");
  EXPECT_EQ(Text("p14", "osta"), "1.870E+4 mm2");
  EXPECT_EQ(Text("p14", "ostiy"), "4.590E+8 mm4");
  // Down at the last size reaches no empty row: the pick and the values stay.
  Key(Qt::Key_Down);
  EXPECT_EQ(sizes->currentIndex(), 95);
  EXPECT_EQ(Text("p14", "osta"), "1.870E+4 mm2");
  // Up twice: SHS 400x400x12 (A 180 cm2, I 44300 cm4, r = 3 x 12), then SHS 400x400x10
  // (A 153 cm2, I 38200 cm4, r = 2.5 x 10).
  Key(Qt::Key_Up);
  EXPECT_EQ(sizes->currentText().toStdString(), "CFRHS 400x400x12");
  EXPECT_EQ(Text("p14", "str"), "36.0 mm");
  EXPECT_EQ(Text("p14", "osta"), "1.800E+4 mm2");
  EXPECT_EQ(Text("p14", "ostiy"), "4.430E+8 mm4");
  Key(Qt::Key_Up);
  EXPECT_EQ(Text("p14", "sttw"), "10.0 mm");
  EXPECT_EQ(Text("p14", "str"), "25.0 mm");
  EXPECT_EQ(Text("p14", "osta"), "1.530E+4 mm2");
  // Home: the first size again, SHS 25x25x2 (I 1.48 cm4, r = 2 x 2).
  Key(Qt::Key_Home);
  EXPECT_EQ(sizes->currentIndex(), 0);
  EXPECT_EQ(Text("p14", "str"), "4.0 mm");
  EXPECT_EQ(Text("p14", "ostiy"), "1.480E+4 mm4");

  // The mouse: a click opens the list, a click on the eleventh entry picks SHS 50x50x3
  // (A 5.41 cm2, I 19.5 cm4, r = 2 x 3).
  Click("p14", "cbo");
  QAbstractItemView* view = sizes->view();
  ASSERT_TRUE(view->isVisible()) << "the click did not open the list";
  const QModelIndex eleventh = view->model()->index(10, 0);
  view->scrollTo(eleventh);
  Settle();
  // The pointer moves from the box down to the entry, then clicks it. (The opened list takes
  // no click before the pointer has moved, within a double-click time of its opening.)
  const QPoint entry = view->visualRect(eleventh).center();
  ASSERT_TRUE(view->viewport()->rect().contains(entry));
  QTest::mouseMove(view->viewport(), entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, entry);
  Settle();
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(sizes->currentText().toStdString(), "CFRHS 50x50x3");
  EXPECT_EQ(Text("p14", "sth"), "50.0 mm");
  EXPECT_EQ(Text("p14", "str"), "6.0 mm");
  EXPECT_EQ(Text("p14", "osta"), "5.410E+2 mm2");
  EXPECT_EQ(Text("p14", "ostiy"), "1.950E+5 mm4");
  EXPECT_TRUE(TakeWarnings().empty());
  Screenshots("cfshs-list");
}

// The scenario's data folder: a copy of the bundled one whose HEA table has lost its third row
// (HEA 140), as a table with a gap in the middle has.
class GapInTheHeaTable : public ScenarioTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    const QDir bundled(QString::fromStdString(platform::DefaultDataFolder()));
    for (const QString& name : bundled.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(bundled.filePath(name), data_.filePath(name))) << name.toStdString();
    QFile hea(data_.filePath("hea.dat"));
    ASSERT_TRUE(hea.open(QIODevice::ReadWrite));
    constexpr int kRecordBytes = 11 * 4;  // 11 singles a record
    ASSERT_TRUE(hea.seek(2 * kRecordBytes));
    ASSERT_EQ(hea.write(QByteArray(kRecordBytes, '\0')), kRecordBytes);
    hea.close();
    ASSERT_EQ(setenv("VELMORA_DATA_DIR", data_.path().toUtf8().constData(), 1), 0);
    ScenarioTest::SetUp();
  }
  void TearDown() override {
    ScenarioTest::TearDown();
    unsetenv("VELMORA_DATA_DIR");
  }

 private:
  QTemporaryDir data_;
};

// The list goes HEA 100, HEA 120, HEA 160: the entry after HEA 120 is HEA 160, and the window
// shows HEA 160 (row 3), not the empty row 2. A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2:
// HEA 120: 2 x 120 x 8 + 98 x 5 + (4 - pi) 144 = 2533.6 mm2;
// HEA 160: 2 x 160 x 9 + 134 x 6 + (4 - pi) 225 = 3877.1 mm2 (published 25.34 and 38.77 cm2).
TEST_F(GapInTheHeaTable, TheEntryAfterTheGapShowsItsOwnRow) {
  Click("velmora", "p01i");
  auto* sizes = As<QComboBox>("p01", "cbo");
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(sizes->count(), 23);
  EXPECT_EQ(sizes->itemText(1).toStdString(), "HEA120");
  EXPECT_EQ(sizes->itemText(2).toStdString(), "HEA160");
  EXPECT_FALSE(Entries(sizes).contains("HEA0"));
  Click("p01", "cbo");
  Key(Qt::Key_Escape);
  ASSERT_EQ(Focused(), sizes);
  Key(Qt::Key_Down);
  EXPECT_EQ(Text("p01", "osta"), "2.534E+3 mm2");
  Key(Qt::Key_Down);
  EXPECT_EQ(sizes->currentText().toStdString(), "HEA160");
  EXPECT_EQ(Text("p01", "sth"), "152.0 mm");
  EXPECT_EQ(Text("p01", "sttf"), "9.0 mm");
  EXPECT_EQ(Text("p01", "str"), "15.0 mm");
  EXPECT_EQ(Text("p01", "osta"), "3.877E+3 mm2");
  // Back over the gap with Up: HEA 120 again.
  Key(Qt::Key_Up);
  EXPECT_EQ(sizes->currentText().toStdString(), "HEA120");
  EXPECT_EQ(Text("p01", "sth"), "114.0 mm");
  EXPECT_EQ(Text("p01", "osta"), "2.534E+3 mm2");
  EXPECT_TRUE(TakeWarnings().empty());
  Screenshots("hea-gap");
}

}  // namespace
