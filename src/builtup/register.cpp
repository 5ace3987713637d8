/*
 * Fills the registry rows of types 71, 72 and 73 with the functions that compute, show and print
 * them, and gathers their figures under the same numbers. Types 71 and 72 share one filler, whose
 * show steps hand the type's grid spec to the window kit, while 73 supplies its own function for
 * each such step. The stored functions keep no program state: they work on the program passed to
 * them when they run.
 */
#include "builtup/register.h"

#include "builtup/drawers.h"
#include "builtup/p71bas.h"
#include "builtup/p72bas.h"
#include "builtup/p73bas.h"
#include "builtup/section.h"

namespace builtup {

namespace {

// A built-up type whose window is declared by its grid spec: its compute, the window kit's show
// steps, its legacy items and its report body.
void FillGrid(shell::TypeRow& r, const builtupwindow::Spec& (*window)(), shell::Procedure compute,
              decltype(shell::TypeRow::walkLegacy) walkLegacy,
              decltype(shell::TypeRow::printBody) printBody) {
  r.compute = std::move(compute);
  r.showInput = [window](shell::Program& p) { builtupwindow::ShowInput(p, window()); };
  r.showOutput = [window](shell::Program& p) { builtupwindow::ShowOutput(p, window()); };
  r.unitLabels = [window](shell::Program& p) { builtupwindow::ShowUnitLabels(p, window()); };
  r.blankOutput = [window](shell::Program& p) { builtupwindow::BlankOutput(p, window()); };
  r.walkLegacy = std::move(walkLegacy);
  // Unlike the show steps, which call window() whenever they run, the limits are read once, so the
  // spec must already be obtainable during registration.
  r.limits = builtupwindow::LimitsOf(window());
  r.createWindow = [window](shell::Program& p) { builtupwindow::Declare(p, window()); };
  r.printBody = std::move(printBody);
  r.zeroShearAreas = true;
  r.figureShown = shell::FigureShown::BuiltUp;
}


}  // namespace

void RegisterTypes(const shell::RowLookup& row) {
  FillGrid(row(71), p71bas::Window, p71bas::Compute, p71bas::WalkLegacy, p71bas::PrintBody);
  FillGrid(row(72), p72bas::Window, p72bas::Compute, p72bas::WalkLegacy, p72bas::PrintBody);
  // No legacy walk, limits or zeroShearAreas are set for this row, so those fields stay as the
  // lookup returned them.
  shell::TypeRow& r73 = row(73);
  r73.compute = p73bas::Compute;
  r73.showInput = p73bas::ShowInput;
  r73.showOutput = p73bas::ShowOutput;
  r73.unitLabels = p73bas::ShowUnitLabels;
  r73.blankOutput = p73bas::BlankOutput;
  r73.createWindow = p73bas::CreateWindow;
  r73.printBody = p73bas::PrintBody;
  r73.figureShown = shell::FigureShown::BuiltUp;
  // The one rule of the three for what an opened file does not hold.
  row(71).afterRead = [](shell::Program& p) { FreshPointsBeyondCount(p.Inputs.p71, p.Inputs.p71s); };
  // With a count of 1, point 1 stays and the points from 2 on are zeroed.
  row(72).afterRead = [](shell::Program& p) { FreshPointsBeyondCount(p.Inputs.p72, p.Inputs.p72s); };
  row(73).afterRead = [](shell::Program& p) { FreshPointsBeyondCount(p.Inputs.p73, p.Inputs.p73s); };
}

figure::BuiltUpFigures Figures() {
  figure::BuiltUpFigures f;
  f[71] = RectanglesFigure();
  f[72] = StripsFigure();
  f[73] = p73bas::Figure();
  return f;
}

}  // namespace builtup
