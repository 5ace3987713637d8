#include "reinforced/register.h"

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
  // The figures: the rolled base profile's outline dimensioned B and H, the welded bases in
  // rectangles with their flange width and height.
  row(91).figure = {.Drawer = shell::FigureDrawer::ReinforcedOutline, .WidthLabel = "B", .HeightLabel = "H"};
  row(92).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b"};
  row(93).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b1"};

  // The sketches: one per reinforcement kind, on the rolled base in its HEA form (HEA, HEB) or
  // its IPE form, and the closing plates set in by a or not; a kind outside the listed ones has
  // none.
  using shell::Program;
  row(91).sketchName = [](const Program& p) -> std::string {
    const shell::p91Input& in = p.Inputs.p91;
    const bool ipe = in.Series == 2;
    switch (in.Reinf) {
      case 0: return ipe ? "pic910_IPE" : "pic910_HEA";
      case 1: return ipe ? "pic911_IPE" : "pic911_HEA";
      case 2: return ipe ? "pic912_IPE" : "pic912_HEA";
      case 3:
        if (in.a3 != 0) return ipe ? "pic913_IPEa" : "pic913_HEAa";
        return ipe ? "pic913_IPE" : "pic913_HEA";
      default: return "";
    }
  };
  row(92).sketchName = [](const Program& p) -> std::string {
    switch (p.Inputs.p92.Reinf) {
      case 0: return "pic920";
      case 1: return "pic921";
      case 2: return "pic922";
      case 3: return p.Inputs.p92.a3 != 0 ? "pic923a" : "pic923";
      default: return "";
    }
  };
  row(93).sketchName = [](const Program& p) -> std::string {
    switch (p.Inputs.p93.Reinf) {
      case 0: return "pic930";
      case 1: return "pic931";
      case 2: return "pic932";
      default: return "";
    }
  };
}

}  // namespace reinforced
