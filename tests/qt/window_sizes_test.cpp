// The two windows the user can size by their border, the stiffened plate with an I (55) and the
// polygon section (73), keep the size they open with as their smallest on every show: closed
// with the close button (or minimised) and shown again by the type button, File Open or the
// recent-file entry of their own document, each asked for 100 x 100 pixels stays at the size it
// opened with, and every control that shows still lies inside it.
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "platform/checked.h"
#include "tests/qt/scenario_fixture.h"

namespace {

using scenario::ScenarioTest;

class SizableWindows : public ScenarioTest {
 protected:
  // Asks the window for 100 x 100 pixels, as a drag of its border to there would; the window
  // system keeps it at its smallest size, and the form hears of the size it kept.
  void AskForTheSmallest(const std::string& form, QSize opened) {
    QWidget* w = Window(form).window();
    w->resize(100, 100);
    EXPECT_EQ(w->size(), opened);
    EXPECT_EQ(w->minimumSize(), opened);
    const platform::Form& f = program().forms[form];
    // The form's size in twips as the window's whole pixels give it back (15 twips a pixel).
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(f.width() - f.minWidth) <= 15; }, scenario::kWaitMs))
        << f.width() << " twips wide, the smallest " << f.minWidth;
    EXPECT_NEAR(f.height(), f.minHeight, 15);
    ExpectControlsInside(form);
  }
};

TEST_F(SizableWindows, KeepTheirSmallestSizeOnEveryShow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* form : {"p55", "p73"}) {
    SCOPED_TRACE(form);
    const std::string button = std::string(form) + "i";
    Click("velmora", button);
    WaitActive(form);
    QWidget* w = Window(form).window();
    const QSize opened = w->size();
    ASSERT_GT(opened.width(), 300);
    AskForTheSmallest(form, opened);
    // Its own document, for File Open and the recent-file entry.
    const QString path = dir.filePath(QString(form) + ".velm");
    AnswerFileDialog(path);
    ChooseMenu("mnufilesaveas");
    ASSERT_TRUE(QFile::exists(path));

    struct Path {
      const char* name;
      std::function<void()> close, show;
    };
    const std::vector<Path> paths = {
        {"its type button", [&] { ASSERT_TRUE(CloseBox(form)); }, [&] { Click("velmora", button); }},
        {"File Open", [&] { ASSERT_TRUE(CloseBox(form)); },
         [&] {
           AnswerFileDialog(path);
           ChooseMenu("mnufileopen");
         }},
        {"its recent file", [&] { ASSERT_TRUE(CloseBox(form)); },
         [&] { ChooseMenu("mnurecentfile(1)"); }},
        {"its type button after it was minimised",
         [&] {
           w->showMinimized();
           ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMinimized(); }, scenario::kWaitMs));
         },
         [&] { Click("velmora", button); }},
    };
    for (const Path& at : paths) {
      SCOPED_TRACE(at.name);
      at.close();
      at.show();
      WaitActive(form);
      EXPECT_FALSE(w->isMinimized());
      EXPECT_EQ(w->size(), opened) << "it opens at its smallest size";
      AskForTheSmallest(form, opened);
      Screenshots(std::string(form) + "-smallest");
    }
  }
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_TRUE(warnings.empty()) << scenario::Joined(warnings);
}

// A failure out of a window's handler (here the polygon window's layout, made to fail as a
// layout that cannot hold its size would) ends only that event: the program's warning says so,
// the window stays shown with what the user typed and its values, and the program goes on (the
// window lays out at its next size, the document is saved).
TEST_F(SizableWindows, AFailureOutOfALayoutIsToldAndTheProgramGoesOn) {
  Click("velmora", "p73i");
  WaitActive("p73");
  // Point 3 from (300, 0) to (300, 100): the triangle's area 400 x 300 / 2.
  TypeInto("p73", "iz1(3)", "100");
  Key(Qt::Key_Tab);
  ASSERT_EQ(Text("p73", "osta"), "6.000E+4 mm2");
  platform::Form& f = program().forms["p73"];
  const std::function<void()> layout = f.onResize;
  ASSERT_TRUE(layout);
  f.onResize = [] { throw platform::RuntimeFault(platform::RuntimeFault::Overflow, "Overflow"); };
  const shell::p73Input before = program().Inputs.p73;
  QWidget* w = Window("p73").window();
  const QSize opened = w->size();
  w->resize(opened + QSize(200, 100));
  std::vector<std::string> warnings;
  scenario::WaitFor([&] {
    for (const std::string& t : TakeWarnings()) warnings.push_back(t);
    return !warnings.empty();
  }, "the warning of the failed layout");
  Settle();
  for (const std::string& t : TakeWarnings()) warnings.push_back(t);
  EXPECT_EQ(warnings, std::vector<std::string>{"can't complete the action - Overflow"});
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(Text("p73", "iz1(3)"), "100.0");
  EXPECT_EQ(Text("p73", "osta"), "6.000E+4 mm2");
  EXPECT_EQ(program().Inputs.p73.Z1[3], 100.0);
  EXPECT_TRUE(program().Inputs.p73 == before) << "the failed event changed the document";

  f.onResize = layout;
  w->resize(opened + QSize(400, 200));
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.width() > 15 * (opened.width() + 390); }, scenario::kWaitMs));
  EXPECT_NEAR(f["fr1"].width(), 0.45 * f.width(), 1) << "the window lays out at its new size";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("after-the-failure.velm");
  AnswerFileDialog(path);
  ChooseMenu("mnufilesaveas");
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(TakeWarnings().empty());
}

}  // namespace
