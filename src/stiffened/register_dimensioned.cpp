/*
 * Fills the registry rows of the plates whose stiffener is given by dimensions. One helper binds
 * the steps that are alike in these types to a type's window description, and takes the
 * computation, legacy walk and report body from the type's own namespace. The figure and sketch
 * choices, which differ between types, are set on the same rows afterwards. The lookup must
 * therefore give the same row each time it is asked for a code.
 */
#include "stiffened/register_dimensioned.h"

#include "report/blocks.h"
#include "shell/program.h"
#include "stiffened/p53bas.h"
#include "stiffened/p55bas.h"
#include "stiffened/p58bas.h"
#include "stiffened/p59bas.h"
#include "stiffened/p60bas.h"
#include "stiffened/p61bas.h"
#include "stiffened/p62bas.h"
#include "stiffened/standing.h"

namespace stiffened {

namespace {

using Walk = std::function<void(shell::InputBlocks&, shell::LegacyFrame&, shell::BlockVisitor&)>;
using Body = std::function<void(shell::Program&, platform::Canvas&)>;

// The window is passed as a function, not as its result: each lambda keeps a copy of the pointer
// and asks for the description when its step runs, so nothing refers to Fill's parameters after it
// returns.
void Fill(shell::TypeRow& r, const profilewindow::WindowSpec& (*window)(),
          shell::Procedure compute, Walk walkLegacy, Body body) {
  r.compute = std::move(compute);
  r.showInput = [window](shell::Program& p) { profilewindow::ShowInputSet(p, window(), 0); };
  r.showOutput = [window](shell::Program& p) { profilewindow::ShowOutput(p, window()); };
  r.unitLabels = [window](shell::Program& p) { profilewindow::ShowUnitLabels(p, window()); };
  r.blankOutput = [window](shell::Program& p) { profilewindow::BlankOutput(p, window()); };
  r.createWindow = [window](shell::Program& p) { profilewindow::Declare(p, window()); };
  r.walkLegacy = std::move(walkLegacy);
  // Unlike the steps above, this calls window() during registration, so the description must be
  // obtainable by then.
  r.limits = profilewindow::LimitsOf(window());
  r.printBody = std::move(body);
  r.printOutput = report::PrintOutputDimensionedStiffener;
}

}  // namespace

void RegisterDimensionedTypes(const shell::RowLookup& row) {
  Fill(row(53), p53bas::Window, p53bas::Compute, p53bas::WalkLegacy, p53bas::PrintBody);
  Fill(row(55), p55bas::Window, p55bas::Compute, p55bas::WalkLegacy, p55bas::PrintBody);
  Fill(row(58), p58bas::Window, p58bas::Compute, p58bas::WalkLegacy, p58bas::PrintBody);
  Fill(row(59), p59bas::Window, p59bas::Compute, p59bas::WalkLegacy, p59bas::PrintBody);
  Fill(row(60), p60bas::Window, p60bas::Compute, p60bas::WalkLegacy, p60bas::PrintBody);
  Fill(row(61), p61bas::Window, p61bas::Compute, p61bas::WalkLegacy, p61bas::PrintBody);
  Fill(row(62), p62bas::Window, p62bas::Compute, p62bas::WalkLegacy, p62bas::PrintBody);

  // The figures: type 58's height is its channel's b; 59 and 62 are outlines under the plate.
  for (int code : {53, 55, 60, 61}) row(code).figure = RectanglesUnderPlate();
  // Only the label differs from the default "h"; the height is still measured from rectangle 1,
  // the plate.
  row(58).figure = RectanglesUnderPlate("b");
  for (int code : {59, 62}) row(code).figure = OutlineUnderPlate();

  // The sketches that follow the section: 53's web set in by a or not, 61's tube taller (or
  // square) or wider.
  row(53).sketchName = [](const shell::Program& p) -> std::string {
    // The comparison is exact: a = 0 gives pic53, a = 0.5 already pic53a.
    return p.Inputs.p53.a == 0 ? "pic53" : "pic53a";
  };
  row(61).sketchName = [](const shell::Program& p) -> std::string {
    // For example h = 80 with b = 100 gives pic61a, and h = b = 100 gives pic61.
    return p.Inputs.p61.h >= p.Inputs.p61.b ? "pic61" : "pic61a";
  };
}

}  // namespace stiffened
