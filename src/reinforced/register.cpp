#include "reinforced/register.h"

#include "figure/sketches.h"
#include "reinforced/p91bas.h"
#include "reinforced/p92bas.h"
#include "reinforced/p93bas.h"
#include "reinforced/reports.h"
#include "reinforced/window.h"

namespace reinforced {

void RegisterTypes(const shell::RowLookup& row) {
  for (int code : {91, 92, 93}) {
    shell::TypeRow& r = row(code);
    r.compute = code == 91 ? p91bas::Compute : code == 92 ? p92bas::Compute : p93bas::Compute;
    r.showInput = [code](shell::Program& p) { ShowInput(p, code); };
    r.showOutput = [code](shell::Program& p) { ShowOutput(p, code); };
    r.unitLabels = [code](shell::Program& p) { ShowUnitLabels(p, code); };
    r.blankOutput = [code](shell::Program& p) { BlankOutput(p, code); };
    r.createWindow = [code](shell::Program& p) { CreateWindow(p, code); };
    r.limits = profilewindow::LimitsOf(WindowOf(code));
    r.printBody = [code](shell::Program& p, platform::Canvas& page) { PrintBody(p, page, code); };
    r.printOutput = [code](shell::Program& p, platform::Canvas& page) { PrintOutput(p, page, code); };
  }
  // The figures: the rolled base profile's outline dimensioned B and H, the welded bases in
  // rectangles with their flange width and height.
  row(91).figure = {.Drawer = shell::FigureDrawer::ReinforcedOutline, .WidthLabel = "B", .HeightLabel = "H"};
  row(92).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b"};
  row(93).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b1"};
}

}  // namespace reinforced
