// The two windows the user can size by their border, the stiffened plate with an I (55) and the
// polygon section (73), keep the size they open with as their smallest on every show: closed
// with the close button (or minimised) and shown again by the type button, File Open or the
// recent-file entry of their own document, each asked for 100 x 100 pixels stays at the size it
// opened with, and every control that shows still lies inside it.
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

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
    for (const auto& c : f.controls()) {
      QWidget* cw = Window(form).widget(c->key());
      if (!cw || !cw->isVisible()) continue;
      const QRect at(cw->mapTo(w, QPoint(0, 0)), cw->size());
      EXPECT_TRUE(w->rect().contains(at)) << c->key() << " at " << at.x() << "," << at.y() << " "
                                          << at.width() << "x" << at.height();
    }
  }
  // Closes the window with its close button, as the title bar's button does.
  void CloseWithItsButton(const std::string& form) {
    QWidget* w = Window(form).window();
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, scenario::kWaitMs)) << form << " stays open";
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
        {"its type button", [&] { CloseWithItsButton(form); }, [&] { Click("velmora", button); }},
        {"File Open", [&] { CloseWithItsButton(form); },
         [&] {
           AnswerFileDialog(path);
           ChooseMenu("mnufileopen");
         }},
        {"its recent file", [&] { CloseWithItsButton(form); },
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

}  // namespace
