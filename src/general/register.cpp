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
#include "general/solids.h"

namespace general {

namespace {

// The procedures every general profile brings, filled into its row in one place.
struct Procedures {
  shell::Procedure compute, showInput, showOutput, unitLabels, blankOutput, createWindow;
  std::function<void(shell::InputBlocks&, shell::LegacyFrame&, shell::BlockVisitor&)> walkLegacy;
};

void Fill(shell::TypeRow& r, const Procedures& s) {
  r.compute = s.compute;
  r.showInput = s.showInput;
  r.showOutput = s.showOutput;
  r.unitLabels = s.unitLabels;
  r.blankOutput = s.blankOutput;
  r.walkLegacy = s.walkLegacy;
  r.createWindow = s.createWindow;
}

#define VELMORA_GENERAL_PROCEDURES(ns)                                                      \
  Procedures {                                                                              \
    ns::Compute, ns::ShowInput, ns::ShowOutput, ns::ShowUnitLabels, ns::BlankOutput,        \
        ns::CreateWindow, ns::WalkLegacy                                                    \
  }

using Walk = std::function<void(shell::InputBlocks&, shell::LegacyFrame&, shell::BlockVisitor&)>;

// A type declared by its window spec: the kit's show procedures, its compute and legacy items,
// and an output step of its own after the kit's (captions that change, rows by a condition).
void FillFromSpec(shell::TypeRow& r, const profilewindow::WindowSpec& (*window)(),
                  shell::Procedure compute, Walk walkLegacy, shell::Procedure ownOutput = nullptr) {
  r.compute = std::move(compute);
  r.showInput = [window](shell::Program& p) { profilewindow::ShowInputSet(p, window(), 0); };
  r.showOutput = [window, ownOutput](shell::Program& p) {
    profilewindow::ShowOutput(p, window());
    if (ownOutput) ownOutput(p);
  };
  r.unitLabels = [window](shell::Program& p) { profilewindow::ShowUnitLabels(p, window()); };
  r.blankOutput = [window](shell::Program& p) { profilewindow::BlankOutput(p, window()); };
  r.createWindow = [window](shell::Program& p) { profilewindow::Declare(p, window()); };
  r.walkLegacy = std::move(walkLegacy);
}

}  // namespace

void RegisterTypes(const shell::RowLookup& row) {
  Fill(row(31), VELMORA_GENERAL_PROCEDURES(p31bas));
  Fill(row(32), VELMORA_GENERAL_PROCEDURES(p32bas));
  Fill(row(33), VELMORA_GENERAL_PROCEDURES(p33bas));
  Fill(row(34), VELMORA_GENERAL_PROCEDURES(p34bas));
  // The box profile computes the variant its option buttons chose, in an order of its own.
  Fill(row(35), VELMORA_GENERAL_PROCEDURES(p35bas));
  row(35).recalculate = p35bas::Recalculate;
  Fill(row(36), VELMORA_GENERAL_PROCEDURES(p36bas));

  FillFromSpec(row(21), p21bas::Window, p21bas::Compute, p21bas::WalkLegacy);
  FillFromSpec(row(22), p22bas::Window, p22bas::Compute, p22bas::WalkLegacy);
  FillFromSpec(row(23), p23bas::Window, p23bas::Compute, p23bas::WalkLegacy);
  FillFromSpec(row(37), p37bas::Window, p37bas::Compute, p37bas::WalkLegacy);
  FillFromSpec(row(38), p38bas::Window, p38bas::Compute, p38bas::WalkLegacy);
  FillFromSpec(row(39), p39bas::Window, p39bas::Compute, p39bas::WalkLegacy);
  FillFromSpec(row(40), p40bas::Window, p40bas::Compute, p40bas::WalkLegacy);
  FillFromSpec(row(41), p41bas::Window, p41bas::Compute, p41bas::WalkLegacy);
  FillFromSpec(row(42), p42bas::Window, p42bas::Compute, p42bas::WalkLegacy);
}


}  // namespace general
