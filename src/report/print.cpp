#include "report/print.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "figure/figure.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/registry.h"

namespace report {
namespace {

const figure::BuiltUpFigures& NoBuiltUpFigures() {
  static const figure::BuiltUpFigures none;
  return none;
}

// The type's sketch, as its figure box would take it, stretched into the frame.
void PrintSketch(shell::Program& p, platform::Canvas& page, const shell::TypeRow& row) {
  if (!row.sketch) return;
  platform::Canvas sketch(1, 1);
  row.sketch(p, sketch);
  if (sketch.list().ops.empty()) return;
  const shell::PrintLayout& L = p.PrintLayout;
  page.PaintPicture(sketch.list(), L.FigureLeft, L.FigureTop, L.FigureWidth, L.FigureHeight);
}

}  // namespace

void PrintFigure(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  const int code = p.Document.CurrentType;
  page.SetScaleMode(platform::ScaleMode::Millimetres);
  L.FigureWidth = static_cast<float>(page.scaleHeight() * (15 / L.PageLines));
  L.FigureHeight = L.FigureWidth;
  L.FigureLeft = static_cast<float>(page.scaleWidth() * (L.Right / L.PageChars) - L.FigureWidth - 10);
  L.FigureTop = static_cast<float>(page.scaleHeight() * (L.InputTop / L.PageLines));

  const shell::TypeRow* row = p.registry.Find(code);
  if (!row) return;
  // The oval's window always shows its sketch, and so does its report.
  if (p.Document.FigureNotToScale != 0 || row->figureShown == shell::FigureShown::Sketch) {
    PrintSketch(p, page, *row);
    return;
  }
  page.fillStyle = platform::FillStyle::Transparent;
  page.Box(L.FigureLeft, L.FigureTop, L.FigureLeft + L.FigureWidth, L.FigureTop + L.FigureHeight,
           page.foreColour);
  // Every type is drawn with its screen drawer, at one scale across and down, centred in the
  // frame; a figure without extent leaves the frame empty.
  figure::DrawToScale(p, page, L.FigureLeft, L.FigureTop, L.FigureWidth, L.FigureHeight);
}

void PrintBuiltUpFigure(shell::Program& p, platform::Canvas& page,
                        const figure::BuiltUpFigure* builtUp) {
  shell::PrintLayout& L = p.PrintLayout;
  shell::Figure& f = p.Figure;
  page.font.size = L.FontSize - 1;
  const figure::BuiltUpFrame frame = figure::PaperBuiltUpFrame(page);
  f.PicWidth = frame.picWidth;
  f.PicHeight = frame.picHeight;
  figure::ApplyBuiltUpScale(page, frame);
  L.FigureLeft = frame.left;
  L.FigureWidth = frame.right;
  L.FigureTop = frame.lower;
  L.FigureHeight = frame.upper;
  f.UsableWidth = frame.UsableWidth();
  f.UsableHeight = frame.UsableHeight();

  page.fillStyle = platform::FillStyle::Transparent;
  const figure::Rect& box = frame.bounds;
  page.Box(box.left, box.top, box.right, box.bottom, page.foreColour);

  if (!builtUp) return;
  const figure::BuiltUpMapping m =
      figure::MapBuiltUp(f, frame, page.widthTwips(), page.heightTwips());
  if (!m.valid) return;
  // The labels keep a little inside the frame's line.
  figure::BuiltUpLabels labels(box.Inset(0.3 * page.TextWidth("S")));
  for (const figure::BuiltUpStep& step : builtUp->paperSteps.empty() ? builtUp->steps : builtUp->paperSteps)
    if (step) step(p, page, m, labels);
}

}  // namespace report

namespace velmorabas {

void PrintPage(shell::Program& p, platform::Canvas& page, const figure::BuiltUpFigures& builtUp) {
  using namespace report;
  const int code = p.Document.CurrentType;
  SetUpPrinter(p, page);
  MeasurePage(p, page);
  DrawFrame(p, page);
  PrintHeader(p, page, p.platform.Now());
  PrintInputHeading(p, page);
  SetTabColumns(p, page);

  // The report dispatch: the type's body, then the shared output block its row names.
  const shell::TypeRow* row = p.registry.Find(code);
  if (row && row->printBody) row->printBody(p, page);
  if (row && row->printOutput) row->printOutput(p, page);

  if (row && row->figureShown == shell::FigureShown::BuiltUp) {
    auto it = builtUp.find(code);
    PrintBuiltUpFigure(p, page, it == builtUp.end() ? nullptr : &it->second);
  } else {
    PrintFigure(p, page);
  }
}

void PrintPage(shell::Program& p, platform::Canvas& page) {
  PrintPage(p, page, report::NoBuiltUpFigures());
}

namespace {

// Tells why the print command ended: kCantPrint and the reason that `reason` words. Should the
// telling fail (the memory short as the words or the box are made), it is tried once more, in
// the memory's words.
template <class Reason>
void TellCantPrint(shell::Program& p, Reason&& reason) {
  try {
    p.platform.Warning(report::kCantPrint + reason());
  } catch (const std::bad_alloc&) {
    p.platform.Warning(std::string(report::kCantPrint) + velmorabas::kNoMemory);
  }
}

// The print command's steps, from the typing taken to the last job ended; a failure on the way
// is let out, and the copies ended before it stay printed.
void PrintCopies(shell::Program& p, const figure::BuiltUpFigures& builtUp) {
  // The page prints what the windows show, a box not yet left included.
  if (!profileframe::TakeTyping(p)) return;
  const int code = p.Document.CurrentType;
  // The results of another type, or of no recalculation yet (a print straight after start-up),
  // are not this type's: it is recalculated first, so a report never mixes two types.
  if (p.registry.Find(code) && p.Results.ComputedType != code) velmorabas::Recalculate(p);
  if (code >= 0 && code < shell::kTypeCodes && p.Document.RecalcFailed[static_cast<std::size_t>(code)]) {
    // Its outputs are blank and the records hold another compute's values. The refusal gives
    // the cause in the words the window shows.
    const std::string& cause = p.Document.RecalcFailure[static_cast<std::size_t>(code)];
    TellCantPrint(p, [&cause] { return cause.empty() ? std::string(report::kNotCalculated) : cause; });
    return;
  }
  const platform::PrinterDialogResult answer = p.platform.PrinterDialog(1);
  if (answer.cancelled) return;
  const int16_t copies = platform::ToInt16(answer.copies);
  platform::Printer& printer = p.platform.printer();
  for (int copy = 1; copy <= copies; ++copy) {
    // An unfinished page is abandoned: its job is never ended; the next job starts afresh.
    platform::Canvas& page = printer.BeginJob();
    PrintPage(p, page, builtUp);
    // Ending the job sends the page, and is the print's as well.
    if (!printer.EndDoc()) {
      TellCantPrint(p, [] { return std::string(report::kJobFailed); });
      return;
    }
  }
}

}  // namespace

void PrintDocument(shell::Program& p, const figure::BuiltUpFigures& builtUp) {
  // Whatever fails, from the typing taken to the last job ended, is told as the print's: the
  // reason in the words of every failure the program tells ("not enough memory").
  std::exception_ptr failure;
  try {
    PrintCopies(p, builtUp);
    return;
  } catch (...) {
    failure = std::current_exception();
  }
  TellCantPrint(p, [&failure] { return velmorabas::FailureCause(failure); });
}

void PrintDocument(shell::Program& p) { PrintDocument(p, report::NoBuiltUpFigures()); }

}  // namespace velmorabas
