// The scenario fixture itself: what it met on the way is kept with each box's text and each
// dialog's type, title and answer (a failing scenario prints this list), a file dialog is
// answered with the path asked for however soon the dialog has the keyboard, and a dialog the
// scenario gave no answer for is closed, not waited on.
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::Contains;
using scenario::Joined;

class ScenarioRecord : public scenario::ScenarioTest {};

TEST_F(ScenarioRecord, EveryDialogAndBoxIsKeptWithItsTextAndItsAnswer) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString saved = dir.filePath("first.velm");
  const QString broken = dir.filePath("broken.velm");
  Click("velmora", "p01i");
  WaitActive("p01");

  // Save As twice to one name, removed before each: the second time the dialog answers once
  // its list has dropped the file it showed.
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    QFile::remove(saved);
    AnswerFileDialog(saved);
    ChooseMenu("mnufilesaveas");
    ASSERT_TRUE(QFile::exists(saved)) << Joined(Met());
  }
  ASSERT_EQ(Met().size(), 2u) << Joined(Met());
  EXPECT_EQ(Met()[0].rfind("QFileDialog \"", 0), 0u) << Met()[0];
  EXPECT_TRUE(Contains(Met(), ", answered with " + saved.toStdString())) << Joined(Met());

  // A file that is no document: the program's warning is kept with its text.
  {
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no document\n");
  }
  AnswerFileDialog(broken);
  ChooseMenu("mnufileopen");
  const std::vector<std::string> warnings = TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u) << Joined(Met());
  ASSERT_EQ(Met().size(), 4u) << Joined(Met());
  EXPECT_TRUE(Contains({Met()[2]}, ", answered with " + broken.toStdString())) << Met()[2];
  EXPECT_EQ(Met()[3].rfind("QMessageBox \"", 0), 0u) << Met()[3];
  EXPECT_TRUE(Contains({Met()[3]}, warnings[0] + "\", answered OK")) << Met()[3];

  // No answer given: the dialog is closed and the list says so.
  ChooseMenu("mnufileopen");
  ASSERT_EQ(Met().size(), 5u) << Joined(Met());
  EXPECT_TRUE(Contains({Met()[4]}, "closed: the scenario gave it no answer")) << Met()[4];
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace
