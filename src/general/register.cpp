#include "general/register.h"

#include "general/p31bas.h"
#include "general/p32bas.h"
#include "general/p33bas.h"
#include "general/p34bas.h"
#include "general/p35bas.h"
#include "general/p36bas.h"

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
}


}  // namespace general
