#include "reinforced/register.h"

#include <string>

#include "database/tablelayouts.h"
#include "reinforced/p91bas.h"
#include "reinforced/p92bas.h"
#include "reinforced/p93bas.h"
#include "reinforced/reports.h"
#include "reinforced/window.h"
#include "shell/program.h"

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
  // The base tables whose rows the size index names, by series: HEA, HEB, IPE.
  row(91).sizeRecords = {sizetable::RowsTaken(tablelayouts::kHEA), sizetable::RowsTaken(tablelayouts::kHEB),
                         sizetable::RowsTaken(tablelayouts::kIPE)};
  // The figures: the rolled base profile's outline dimensioned B and H, the welded bases in
  // rectangles with their flange width and height.
  row(91).figure = {.Drawer = shell::FigureDrawer::ReinforcedOutline, .WidthLabel = "B", .HeightLabel = "H"};
  row(92).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b"};
  row(93).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b1"};

  // The sketches: one per reinforcement kind, on the rolled base in its HEA form (HEA, HEB) or
  // its IPE form, and the closing plates set in by a or not; a kind outside the listed ones has
  // none.
  using shell::Program;
  // "pic" and the code and the kind, for the kinds 0 to kinds - 1; nothing for another.
  auto kindSketch = [](int code, int16_t kind, int kinds) -> std::string {
    return kind >= 0 && kind < kinds ? "pic" + std::to_string(code) + std::to_string(kind) : "";
  };
  row(91).sketchName = [kindSketch](const Program& p) -> std::string {
    const shell::p91Input& in = p.Inputs.p91;
    const std::string name = kindSketch(91, in.Reinf, 4);
    if (name.empty()) return name;
    return name + (in.Series == 2 ? "_IPE" : "_HEA") + (in.Reinf == 3 && in.a3 != 0 ? "a" : "");
  };
  row(92).sketchName = [kindSketch](const Program& p) -> std::string {
    const shell::p92Input& in = p.Inputs.p92;
    return kindSketch(92, in.Reinf, 4) + (in.Reinf == 3 && in.a3 != 0 ? "a" : "");
  };
  row(93).sketchName = [kindSketch](const Program& p) -> std::string {
    return kindSketch(93, p.Inputs.p93.Reinf, 3);
  };
}

}  // namespace reinforced
