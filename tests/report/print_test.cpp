// The print command: the printer dialog and its copies, one print job per copy, the silent
// cancel, the warnings of a failed job, a failure on the page and a type whose recalculation
// failed, the report dispatch through the registry rows, and the printed figure in its frame
// (to scale with one scale across and down, or the sketch; the oval always its sketch).
#include <exception>
#include <new>

#include "platform/checked.h"
#include "report/blocks.h"
#include "report_fixture.h"

namespace {

using platform::DrawOp;

// The figure frame on the A4 sheet by hand, in millimetres: 297.0 x 15 / 67 = 66.49 high and
// wide, left 210.0 x 105.45 / 111 - 66.49 - 10 = 123.01, top 297.0 x 11 / 67 = 48.76.
constexpr double kMm = 1440 / 25.4;  // twips per millimetre
const double kSheetWmm = kSheetWidth / kMm, kSheetHmm = kSheetHeight / kMm;
const double kFrameSide = kSheetHmm * 15 / 67;
const double kFrameLeft = kSheetWmm * (0.95f * 111 / 111) - kFrameSide - 10;
const double kFrameTop = kSheetHmm * 11 / 67;

bool IsFrame(const DrawOp& op) {
  return op.kind == DrawOp::Box && op.pts.size() == 2 &&
         std::fabs(op.pts[0].x / kMm - kFrameLeft) < 0.01 && std::fabs(op.pts[0].y / kMm - kFrameTop) < 0.01 &&
         std::fabs(op.pts[1].x / kMm - (kFrameLeft + kFrameSide)) < 0.01 &&
         std::fabs(op.pts[1].y / kMm - (kFrameTop + kFrameSide)) < 0.01;
}

// The program with a registry whose rows the test may change.
struct CustomFixture {
  explicit CustomFixture(const std::function<void(std::vector<shell::TypeRow>&)>& change)
      : fixture(MakeRegistry(change)) {
    fixture.fake.printerDevice.pageWidthTwips = kSheetWidth;
    fixture.fake.printerDevice.pageHeightTwips = kSheetHeight;
    fixture.Start();
    fixture.p().Materials.Name[0] = "Steel";
    fixture.p().Materials.Density[0] = 7850;
  }
  static shell::Registry MakeRegistry(const std::function<void(std::vector<shell::TypeRow>&)>& change) {
    shell::Registry base = app::BuildRegistry();
    std::vector<shell::TypeRow> rows = base.rows();
    change(rows);
    return shell::Registry(rows, base.hooks());
  }
  shell::Program& p() { return fixture.p(); }
  ProgramFixture fixture;
};

shell::TypeRow& RowOf(std::vector<shell::TypeRow>& rows, int code) {
  for (auto& r : rows)
    if (r.code == code) return r;
  throw std::logic_error("no row");
}

// A stand-in sketch: one line across its 100 by 80 pixel picture.
void TestSketch(shell::Program&, platform::Canvas& c) {
  c.Resize(1500, 1200);
  c.Cls();
  c.SetScaleMode(platform::ScaleMode::Pixels);
  c.Line(0, 0, 100, 80);
}

TEST(PrintCommand, CopiesCancelAndJobs) {
  struct Case { bool cancel; int copies; std::size_t pages; };
  for (const Case& c : {Case{true, 3, 0}, Case{false, 1, 1}, Case{false, 3, 3}, Case{false, 0, 0}}) {
    ReportFixture f;
    f.p().Document.CurrentType = 31;
    velmorabas::Recalculate(f.p());
    f.fake.printerAnswers.push_back({c.cancel, c.copies});
    velmorabas::PrintDocument(f.p());
    EXPECT_EQ(f.fake.printerDevice.pages.size(), c.pages) << c.copies;
    EXPECT_TRUE(f.fake.warnings.empty()) << "nothing is said";
  }
}

TEST(PrintCommand, EachCopyReadsTheClockAgain) {
  ReportFixture f;
  f.p().Document.CurrentType = 31;
  velmorabas::Recalculate(f.p());
  f.fake.printerAnswers.push_back({false, 2});
  int copy = 0;
  f.fake.printerDevice.onPage = [&](const platform::DisplayList&) { f.fake.now.minute = 6 + copy++; };
  velmorabas::PrintDocument(f.p());
  ASSERT_EQ(f.fake.printerDevice.pages.size(), 2u);
  EXPECT_TRUE(HasText(TextsOf(f.fake.printerDevice.pages[0]), "Time: 9:5"));
  EXPECT_TRUE(HasText(TextsOf(f.fake.printerDevice.pages[1]), "Time: 9:6"));
}

TEST(PrintCommand, FailedJobEndsTheCommandWithAWarning) {
  ReportFixture f;
  f.p().Document.CurrentType = 31;
  velmorabas::Recalculate(f.p());
  f.fake.printerDevice.failNextJob = true;
  f.fake.printerAnswers.push_back({false, 3});
  velmorabas::PrintDocument(f.p());
  EXPECT_TRUE(f.fake.printerDevice.pages.empty()) << "no further copy is printed";
  EXPECT_EQ(f.fake.warnings, std::vector<std::string>{"can't print - the printer did not accept the page"});
}

// A failure on the page ends the command, told by its cause in the words every failure the
// program tells has: a fault's own cause where it gives one, else what failed; the memory
// running out is "not enough memory", never the name of an exception.
TEST(PrintCommand, FailureOnThePageEndsTheCommandWithItsReason) {
  struct Case {
    std::exception_ptr failure;
    const char* told;
  };
  using platform::RuntimeFault;
  const Case cases[] = {
      {std::make_exception_ptr(RuntimeFault(RuntimeFault::DivisionByZero, "Division by zero")),
       "can't print - Division by zero"},
      {std::make_exception_ptr(RuntimeFault(RuntimeFault::Overflow, "Overflow",
                                            "a value is too large to compute")),
       "can't print - a value is too large to compute"},
      {std::make_exception_ptr(std::bad_alloc()), "can't print - not enough memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    CustomFixture f([&c](std::vector<shell::TypeRow>& rows) {
      RowOf(rows, 33).printBody = [&c](shell::Program&, platform::Canvas&) {
        std::rethrow_exception(c.failure);
      };
    });
    f.p().Document.CurrentType = 33;
    velmorabas::Recalculate(f.p());
    f.fixture.fake.printerAnswers.push_back({false, 2});
    velmorabas::PrintDocument(f.p());
    EXPECT_TRUE(f.fixture.fake.printerDevice.pages.empty());
    EXPECT_EQ(f.fixture.fake.warnings, std::vector<std::string>{c.told});
  }
}

TEST(PrintCommand, TypeWhoseRecalculationFailedIsNotPrinted) {
  ReportFixture f;
  // A box whose flanges fill its height, h = tf: webs h - 2 tf = -20 high.
  shell::p35Input& box = f.p().Inputs.p35;
  box.b = 300; box.a = 10; box.tw = 10; box.h = 20; box.tf = 20;
  f.p().Document.CurrentType = 35;
  velmorabas::Recalculate(f.p());
  ASSERT_TRUE(f.p().Document.RecalcFailed[35]);
  f.fake.printerAnswers.push_back({false, 1});
  velmorabas::PrintDocument(f.p());
  EXPECT_TRUE(f.fake.printerDevice.pages.empty());
  EXPECT_EQ(f.fake.printerAnswers.size(), 1u) << "the dialog is not shown";
  ASSERT_EQ(f.fake.warnings.size(), 1u);
  EXPECT_EQ(f.fake.warnings[0].rfind("can't print - ", 0), 0u);
  // Once it computes again it prints.
  box.h = 600;
  f.fake.printerAnswers.clear();
  f.PrintType(35);
  EXPECT_FALSE(f.p().Document.RecalcFailed[35]);
}

// A report holds one type's values: when the results are another type's (its window was
// activated without a recalculation) or nobody's (straight after start-up), the current type
// is recalculated before it is printed. I-profile 600 x 300 x 12 x 15: Ax = 2 x 300 x 15 +
// 570 x 12 = 15840 mm2; T-profile with the same defaults: Ax = 300 x 15 + 585 x 12 = 11520 mm2.
TEST(PrintCommand, TheResultsOfAnotherTypeAreRecalculatedFirst) {
  ReportFixture f;
  f.p().Document.CurrentType = 31;
  const auto first = TextsOf(f.PrintCurrent());
  EXPECT_TRUE(HasText(first, "I-profile"));
  EXPECT_TRUE(HasText(first, "1.584E+4 mm2")) << "not a report of zeros";
  EXPECT_EQ(f.p().Results.ComputedType, 31);

  f.p().Document.CurrentType = 33;
  const auto second = TextsOf(f.PrintCurrent());
  EXPECT_TRUE(HasText(second, "T-profile"));
  EXPECT_FALSE(HasText(second, "I-profile"));
  EXPECT_FALSE(HasText(second, "1.584E+4 mm2"));
  EXPECT_TRUE(HasText(second, "1.152E+4 mm2"));
  EXPECT_EQ(f.p().Results.ComputedType, 33);
  EXPECT_TRUE(f.fake.warnings.empty());
}

TEST(PrintCommand, DispatchThroughTheRows) {
  // A later type plugs in its body and a shared block through its row.
  CustomFixture f([](std::vector<shell::TypeRow>& rows) {
    RowOf(rows, 6).printBody = [](shell::Program& p, platform::Canvas& c) {
      p.PrintLayout.BodyTop = p.PrintLayout.Y;
      c.currentX = p.PrintLayout.Left;
      c.currentY = p.PrintLayout.Y;
      c.Print("channel body");
    };
    RowOf(rows, 6).printOutput = report::PrintOutputFull;
    // The fixture has no size tables: the type computes nothing (the print recalculates it).
    RowOf(rows, 6).recalculate = [](shell::Program&) {};
  });
  f.p().Document.CurrentType = 6;
  f.fixture.fake.printerAnswers.push_back({false, 1});
  velmorabas::PrintDocument(f.p());
  ASSERT_EQ(f.fixture.fake.printerDevice.pages.size(), 1u);
  const auto t = TextsOf(f.fixture.fake.printerDevice.pages[0]);
  ExpectTexts(t, {{"channel body", kLeft, 11}, {"OUTPUT:", kLeft, 26},
                  {"Warping constant:", kLeft, 43}});
}

TEST(PrintedFigure, ToScaleInItsFrameWithOneScale) {
  ReportFixture f;
  const platform::DisplayList& page = f.PrintType(31, 0);
  const shell::PrintLayout& L = f.p().PrintLayout;
  EXPECT_NEAR(L.FigureWidth, kFrameSide, 1e-3);
  EXPECT_NEAR(L.FigureHeight, kFrameSide, 1e-3);
  EXPECT_NEAR(L.FigureLeft, kFrameLeft, 1e-3);
  EXPECT_NEAR(L.FigureTop, kFrameTop, 1e-3);
  std::size_t frame = page.ops.size();
  for (std::size_t i = 0; i < page.ops.size(); ++i)
    if (IsFrame(page.ops[i])) frame = i;
  ASSERT_LT(frame, page.ops.size()) << "the frame is drawn";
  ASSERT_LT(frame + 1, page.ops.size()) << "the section is drawn";
  // Every point of the figure lies in the frame.
  for (std::size_t i = frame + 1; i < page.ops.size(); ++i)
    for (const platform::Pt& pt : page.ops[i].pts) {
      EXPECT_GE(pt.x / kMm, kFrameLeft - 1e-6);
      EXPECT_LE(pt.x / kMm, kFrameLeft + kFrameSide + 1e-6);
      EXPECT_GE(pt.y / kMm, kFrameTop - 1e-6);
      EXPECT_LE(pt.y / kMm, kFrameTop + kFrameSide + 1e-6);
    }
  // One scale across and down: the top flange (300 x 15) is 20 times as wide as high, and the
  // section's height (600) spans 600 / (1.8 x 600) of the frame.
  const DrawOp& flange = page.ops[frame + 1];
  ASSERT_EQ(flange.kind, DrawOp::Box);
  const double w = std::fabs(flange.pts[1].x - flange.pts[0].x);
  const double h = std::fabs(flange.pts[1].y - flange.pts[0].y);
  EXPECT_NEAR(w / h, 20, 1e-6);
  EXPECT_NEAR(w / kMm, kFrameSide * 300 / 1080, 1e-6);
}

TEST(PrintedFigure, SketchModeAndTheOval) {
  CustomFixture f([](std::vector<shell::TypeRow>& rows) {
    RowOf(rows, 31).sketch = TestSketch;
    RowOf(rows, 151).sketch = TestSketch;
  });
  struct Case { int code; int notToScale; };
  for (const Case& c : {Case{31, 1}, Case{151, 0}, Case{151, 1}}) {
    SCOPED_TRACE(c.code);
    // The figure record still holds the I-profile's rectangles when the oval is printed.
    f.p().Document.CurrentType = 31;
    velmorabas::Recalculate(f.p());
    f.p().Document.CurrentType = static_cast<int16_t>(c.code);
    f.p().Document.FigureNotToScale = static_cast<int16_t>(c.notToScale);
    f.fixture.fake.printerAnswers.push_back({false, 1});
    velmorabas::PrintDocument(f.p());
    ASSERT_FALSE(f.fixture.fake.printerDevice.pages.empty());
    const platform::DisplayList& page = f.fixture.fake.printerDevice.pages.back();
    const DrawOp& last = page.ops.back();
    ASSERT_EQ(last.kind, DrawOp::Picture) << "the sketch ends the page";
    EXPECT_NEAR(last.pts[0].x / kMm, kFrameLeft, 0.01);
    EXPECT_NEAR(last.pts[0].y / kMm, kFrameTop, 0.01);
    EXPECT_NEAR(last.pts[1].x / kMm, kFrameLeft + kFrameSide, 0.01);
    EXPECT_NEAR(last.pts[1].y / kMm, kFrameTop + kFrameSide, 0.01);
    ASSERT_TRUE(last.picture);
    EXPECT_EQ(last.picture->ops.size(), 1u);
    for (const DrawOp& op : page.ops) EXPECT_FALSE(IsFrame(op)) << "no frame line";
  }
}

}  // namespace
