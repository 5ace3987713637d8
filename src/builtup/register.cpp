#include "builtup/register.h"

#include "builtup/drawers.h"
#include "builtup/p71bas.h"
#include "builtup/p72bas.h"
#include "builtup/p73bas.h"

namespace builtup {

void RegisterTypes(const shell::RowLookup& row) {
  shell::TypeRow& r71 = row(71);
  r71.compute = p71bas::Compute;
  r71.showInput = p71bas::ShowInput;
  r71.showOutput = p71bas::ShowOutput;
  r71.unitLabels = p71bas::ShowUnitLabels;
  r71.blankOutput = p71bas::BlankOutput;
  r71.walkLegacy = p71bas::WalkLegacy;
  r71.createWindow = p71bas::CreateWindow;
  r71.printBody = p71bas::PrintBody;
  shell::TypeRow& r72 = row(72);
  r72.compute = p72bas::Compute;
  r72.showInput = p72bas::ShowInput;
  r72.showOutput = p72bas::ShowOutput;
  r72.unitLabels = p72bas::ShowUnitLabels;
  r72.blankOutput = p72bas::BlankOutput;
  r72.walkLegacy = p72bas::WalkLegacy;
  r72.createWindow = p72bas::CreateWindow;
  r72.printBody = p72bas::PrintBody;
  shell::TypeRow& r73 = row(73);
  r73.compute = p73bas::Compute;
  r73.overflowReset = p73bas::Reset;
  r73.overflowWarning = p73bas::kResetWarning;
  r73.showInput = p73bas::ShowInput;
  r73.showOutput = p73bas::ShowOutput;
  r73.unitLabels = p73bas::ShowUnitLabels;
  r73.blankOutput = p73bas::BlankOutput;
  r73.createWindow = p73bas::CreateWindow;
  r73.printBody = p73bas::PrintBody;
}

figure::BuiltUpFigures Figures() {
  figure::BuiltUpFigures f;
  f[71] = RectanglesFigure();
  f[72] = StripsFigure();
  f[73] = p73bas::Figure();
  return f;
}

}  // namespace builtup
