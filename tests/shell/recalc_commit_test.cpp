// A recalculation that fails of a failure that is not the program's own (out of memory inside
// a compute) commits nothing, as one that fails of the program's own fault: the records the
// compute fills are as they were, the type is marked failed with its values blank and the
// cause on its failure line, and the failure goes on to the step that tells it, once. Nothing
// of the failed compute is left in the records for a later one to trip over: the next type
// computes and shows its values, and the printed page shows what the window shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "app/application.h"
#include "fixture.h"
#include "shell/mainwindow.h"
#include "shell/recalc.h"
#include "shell/unitwindow.h"

namespace {

// The whole program, with one type's compute failing for lack of memory while `failing` holds.
struct Program {
  explicit Program(int failingCode) : fixture(Registry(failingCode, failing)) {
    fixture.fake.printerDevice.pageWidthTwips = 11906;
    fixture.fake.printerDevice.pageHeightTwips = 16838;
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_SOURCE_DATA;  // the bundled material list: steel, 7850 kg/m3
    velmora::Start(p(), o);
    p().forms["velmora"].Show();
  }
  static shell::Registry Registry(int failingCode, const bool& failing) {
    shell::Registry base = app::BuildRegistry();
    std::vector<shell::TypeRow> rows = base.rows();
    for (shell::TypeRow& row : rows) {
      if (row.code != failingCode) continue;
      // The compute has written part of its values when the memory runs out.
      row.compute = [compute = row.compute, &failing](shell::Program& p) {
        compute(p);
        if (failing) throw std::bad_alloc();
      };
    }
    return shell::Registry(rows, base.hooks());
  }
  shell::Program& p() { return fixture.p(); }
  platform::Form& Window(int code) { return p().forms[p().registry.Find(code)->windowName]; }

  // A user's command, as the window system runs it: a failure that escapes it is told by the
  // program's warning, once the command is over.
  void Command(const std::function<void()>& step) {
    try {
      step();
    } catch (...) {
      p().forms.onFault(std::current_exception());
    }
  }
  void Button(int code) {
    Command([&] { velmora::TypeButton(p(), code)->onClick(); });
  }
  void Print() {
    fixture.fake.printerAnswers.push_back({false, 1});
    Command([&] { p().forms["velmora"]["mnuprint"].onClick(); });
  }

  bool failing = true;
  ProgramFixture fixture;
};

// 31 at start-up: an I 600 x 300 with a web 12 and flanges 15 thick, in steel of 7850 kg/m3.
// Ax = 2 x 300 x 15 + 570 x 12 = 15 840 mm2; Ay = 2 x 300 x 15 = 9 000; Az = 570 x 12 = 6 840;
// Iy = (300 x 600^3 - 288 x 570^3) / 12 = 9.55368E+8 mm4; Iz = 2 x 15 x 300^3 / 12 + 570 x 12^3
// / 12 = 6.758208E+7; Wey = Iy / 300 = 3.18456E+6 mm3; Wez = Iz / 150 = 4.50547E+5; Wpy =
// 300 x 15 x 585 + 12 x 570^2 / 4 = 3.6072E+6; the weight 15 840E-6 m2 x 7850 = 124.344 kg/m.
struct Shown {
  const char* box;
  const char* text;
};
constexpr Shown k31[] = {
    {"osta", "1.584E+4 mm2"},  {"ostay", "9.000E+3 mm2"},  {"ostaz", "6.840E+3 mm2"},
    {"ostiy", "9.554E+8 mm4"}, {"ostiz", "6.758E+7 mm4"},  {"ostwey", "3.185E+6 mm3"},
    {"ostwez", "4.505E+5 mm3"}, {"ostwpy", "3.607E+6 mm3"}, {"ostg", "124.3 kg/m"},
};

void ExpectResultsWithoutMarks(const shell::Results& r, const char* when) {
  for (double v : {r.Ax, r.Ay, r.Az, r.Iy, r.Iz, r.Iu, r.Iv, r.I1, r.I2})
    EXPECT_TRUE(std::isfinite(v)) << "a value of the failed compute's is left: " << when;
}

TEST(RecalcCommit, AComputeOutOfMemoryCommitsNothingAndTheNextComputesAndPrints) {
  // Another type fails (the T-profile), or 31 itself before it computes again.
  for (int failingCode : {33, 31}) {
    SCOPED_TRACE("the failing type " + std::to_string(failingCode));
    Program pr(failingCode);
    pr.failing = false;
    pr.Button(failingCode);
    platform::Form& failed = pr.Window(failingCode);
    ASSERT_TRUE(failed.visible());
    ASSERT_NE(failed["osta"].text(), "") << "the window shows its values";
    const shell::Results before = pr.p().Results;

    // A new height, and the memory runs out in the middle of the compute.
    pr.failing = true;
    pr.Command([&] { TypeInto(failed, "isth", "500"); });
    EXPECT_EQ(pr.fixture.fake.warnings,
              std::vector<std::string>{"can't complete the action - not enough memory"});
    EXPECT_TRUE(pr.p().Document.RecalcFailed[static_cast<std::size_t>(failingCode)]);
    EXPECT_EQ(failed["fr3"].text(), "Output: no values - not enough memory");
    for (const char* box : {"osta", "ostiy", "ostiz", "ostg"}) EXPECT_EQ(failed[box].text(), "") << box;
    EXPECT_EQ(failed["isth"].text(), "500.0") << "the input stays shown";
    EXPECT_TRUE(failed["pic2"].canvas().list().ops.empty()) << "the figure is blank";
    EXPECT_EQ(pr.p().Results.Ax, before.Ax) << "the records are as they were";
    EXPECT_EQ(pr.p().Results.Iy, before.Iy);
    ExpectResultsWithoutMarks(pr.p().Results, "after the failure");
    // Print refuses the failed type with the window's cause: it prints no earlier values.
    pr.fixture.fake.warnings.clear();
    pr.Print();
    EXPECT_EQ(pr.fixture.fake.warnings, std::vector<std::string>{"can't print - not enough memory"});
    EXPECT_TRUE(pr.fixture.fake.printerDevice.pages.empty());

    // The memory is back: 31 at its start-up section computes and shows its values.
    pr.failing = false;
    pr.fixture.fake.warnings.clear();
    if (failingCode == 31)
      pr.Command([&] { TypeInto(failed, "isth", "600"); });
    else
      pr.Button(31);
    platform::Form& w = pr.Window(31);
    ASSERT_TRUE(w.visible());
    EXPECT_TRUE(pr.fixture.fake.warnings.empty()) << pr.fixture.fake.warnings.front();
    EXPECT_FALSE(pr.p().Document.RecalcFailed[31]) << pr.p().Document.RecalcFailure[31];
    EXPECT_EQ(w["fr3"].text(), "Output ");
    for (const Shown& s : k31) EXPECT_EQ(w[s.box].text(), s.text) << s.box;
    EXPECT_FALSE(w["pic2"].canvas().list().ops.empty()) << "the figure is drawn";

    // The page prints what the window shows.
    pr.Print();
    EXPECT_TRUE(pr.fixture.fake.warnings.empty()) << pr.fixture.fake.warnings.front();
    ASSERT_EQ(pr.fixture.fake.printerDevice.pages.size(), 1u);
    const std::string page = PageText(pr.fixture.fake.printerDevice.pages[0]);
    EXPECT_NE(page.find("I-profile"), std::string::npos) << page;
    for (const Shown& s : k31) EXPECT_NE(page.find(std::string(s.text) + "|"), std::string::npos) << s.box;
  }
}

}  // namespace

namespace {

// A change every window shows (here the section-property unit) recalculates every open window
// even when one fails out of memory on the way: the failed one is blank with its cause, the
// others show the new unit, and the failure is told once.
TEST(RecalcCommit, AWindowOutOfMemoryStopsNoOtherWindowOfAUnitChange) {
  Program pr(31);
  pr.failing = false;
  pr.Button(31);
  pr.Button(33);  // the T-profile, current; 31 comes first among the open windows
  ASSERT_TRUE(pr.Window(31).visible());
  ASSERT_TRUE(pr.Window(33).visible());
  pr.failing = true;
  velmora::ShowUnitWindow(pr.p());
  platform::Control& prop = pr.p().forms["unit"]["cbo_secprop"];
  pr.Command([&] {
    prop.SetListIndex(1);  // cm
    prop.onClick();
  });
  EXPECT_EQ(pr.fixture.fake.warnings,
            std::vector<std::string>{"can't complete the action - not enough memory"});
  EXPECT_TRUE(pr.p().Document.RecalcFailed[31]);
  EXPECT_EQ(pr.Window(31)["fr3"].text(), "Output: no values - not enough memory");
  EXPECT_EQ(pr.Window(31)["osta"].text(), "");
  EXPECT_FALSE(pr.p().Document.RecalcFailed[33]) << pr.p().Document.RecalcFailure[33];
  EXPECT_EQ(pr.p().Document.CurrentType, 33);
  const std::string area = pr.Window(33)["osta"].text();
  EXPECT_NE(area.find(" cm2"), std::string::npos) << "the T-profile shows the new unit: " << area;
}

}  // namespace
