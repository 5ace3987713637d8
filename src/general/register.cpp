#include "general/register.h"

#include "general/p31bas.h"
#include "general/p32bas.h"
#include "general/p33bas.h"
#include "general/p34bas.h"
#include "general/p35bas.h"
#include "general/p36bas.h"
#include "general/p37bas.h"
#include "general/p38bas.h"
#include "general/p39bas.h"
#include "general/p40bas.h"
#include "general/p41bas.h"
#include "general/p42bas.h"
#include "general/report_bodies.h"
#include "general/solids.h"
#include "shell/program.h"

namespace general {

namespace {

using Walk = std::function<void(shell::InputBlocks&, shell::LegacyFrame&, shell::BlockVisitor&)>;

// A type declared by its window spec: the kit's show procedures, its compute and legacy items.
void FillFromSpec(shell::TypeRow& r, const profilewindow::WindowSpec& (*window)(),
                  shell::Procedure compute, Walk walkLegacy) {
  r.compute = std::move(compute);
  r.showInput = [window](shell::Program& p) { profilewindow::ShowInputSet(p, window(), 0); };
  r.showOutput = [window](shell::Program& p) { profilewindow::ShowOutput(p, window()); };
  r.unitLabels = [window](shell::Program& p) { profilewindow::ShowUnitLabels(p, window()); };
  r.blankOutput = [window](shell::Program& p) { profilewindow::BlankOutput(p, window()); };
  r.createWindow = [window](shell::Program& p) { profilewindow::Declare(p, window()); };
  r.walkLegacy = std::move(walkLegacy);
  r.limits = profilewindow::LimitsOf(window());
}

}  // namespace

void RegisterTypes(const shell::RowLookup& row) {
  FillFromSpec(row(31), p31bas::Window, p31bas::Compute, p31bas::WalkLegacy);
  FillFromSpec(row(32), p32bas::Window, p32bas::Compute, p32bas::WalkLegacy);
  FillFromSpec(row(33), p33bas::Window, p33bas::Compute, p33bas::WalkLegacy);
  FillFromSpec(row(34), p34bas::Window, p34bas::Compute, p34bas::WalkLegacy);
  // The box profile shows the input set and the output frame of the variant its option
  // buttons chose, and recalculates in an order of its own.
  FillFromSpec(row(35), p35bas::Window, p35bas::Compute, p35bas::WalkLegacy);
  row(35).showInput = p35bas::ShowInput;
  row(35).showOutput = p35bas::ShowOutput;
  row(35).recalculate = p35bas::Recalculate;
  FillFromSpec(row(36), p36bas::Window, p36bas::Compute, p36bas::WalkLegacy);
  FillFromSpec(row(21), p21bas::Window, p21bas::Compute, p21bas::WalkLegacy);
  FillFromSpec(row(22), p22bas::Window, p22bas::Compute, p22bas::WalkLegacy);
  FillFromSpec(row(23), p23bas::Window, p23bas::Compute, p23bas::WalkLegacy);
  FillFromSpec(row(37), p37bas::Window, p37bas::Compute, p37bas::WalkLegacy);
  FillFromSpec(row(38), p38bas::Window, p38bas::Compute, p38bas::WalkLegacy);
  FillFromSpec(row(39), p39bas::Window, p39bas::Compute, p39bas::WalkLegacy);
  FillFromSpec(row(40), p40bas::Window, p40bas::Compute, p40bas::WalkLegacy);
  FillFromSpec(row(41), p41bas::Window, p41bas::Compute, p41bas::WalkLegacy);
  FillFromSpec(row(42), p42bas::Window, p42bas::Compute, p42bas::WalkLegacy);

  // The figures: the solids and the channel as outlines (the channel's compute names the wider
  // flange), the tubes as circles, the others as rectangles with the flange their width label
  // names (the unequal I's and the box's computes choose theirs).
  using shell::FigureDrawer;
  for (int code : {21, 22, 42}) row(code).figure = {.Drawer = FigureDrawer::Outline, .WidthLabel = "b"};
  for (int code : {23, 38}) row(code).figure = {.Drawer = FigureDrawer::Circles, .WidthLabel = "", .HeightLabel = "d"};
  struct Labelled {
    int code;
    const char* label;
    int16_t rect;
  };
  for (const Labelled& t : {Labelled{31, "b", 1}, {32, "b2", 3}, {33, "b", 1}, {34, "b", 2}, {35, "b", 1},
                            {36, "b", 4}, {37, "b", 1}, {39, "b", 1}, {40, "b", 1}, {41, "b2", 4}})
    row(t.code).figure = {.Drawer = FigureDrawer::Rectangles, .WidthLabel = t.label, .LabelledRect = t.rect};

  // The report bodies; each prints its own output section: no shared block follows.
  row(31).printBody = PrintIProfileBody;
  row(32).printBody = PrintUnequalFlangesBody;
  row(33).printBody = PrintTProfileBody;
  row(34).printBody = PrintLProfileBody;
  row(35).printBody = PrintBoxBody;
  row(36).printBody = PrintHsqProfileBody;
  row(21).printBody = PrintSolidSquareBody;
  row(22).printBody = PrintSolidRectangleBody;
  row(23).printBody = PrintRoundBarBody;
  row(37).printBody = PrintBoxProfileBody;
  row(38).printBody = PrintTubeBody;
  row(39).printBody = PrintUProfileBody;
  row(40).printBody = PrintXProfileBody;
  row(41).printBody = PrintHsqSeparateFlangeBody;
  row(42).printBody = PrintCProfileBody;

  // The sketches that follow the section (the others are named after their codes): the wider
  // flange on top or below, a web set in by a or not, the box's option, the box profile taller,
  // wider or square, the C's legs.
  using shell::Program;
  row(32).sketchName = [](const Program& p) -> std::string {
    return p.Inputs.p32.b1 > p.Inputs.p32.b2 ? "pic32" : "pic32a";
  };
  row(34).sketchName = [](const Program& p) -> std::string { return p.Inputs.p34.a == 0 ? "pic34" : "pic34a"; };
  row(35).sketchName = [](const Program& p) -> std::string {
    return p.Inputs.p35.Unsymmetric == 0 ? "pic35" : "pic35a";
  };
  row(37).sketchName = [](const Program& p) -> std::string {
    const auto& b = p.Inputs.p37;
    return b.h > b.b ? "pic37a" : b.h < b.b ? "pic37b" : "pic37c";
  };
  row(39).sketchName = [](const Program& p) -> std::string { return p.Inputs.p39.a == 0 ? "pic39a" : "pic39"; };
  row(42).sketchName = [](const Program& p) -> std::string {
    const auto& b = p.Inputs.p42;
    return b.b1 == b.b2 ? "pic42a" : b.b1 < b.b2 ? "pic42" : "pic42b";
  };
}


}  // namespace general
