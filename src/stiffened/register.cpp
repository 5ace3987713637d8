#include "stiffened/register.h"

#include "report/blocks.h"
#include "stiffened/p51bas.h"
#include "stiffened/p52bas.h"
#include "stiffened/p54bas.h"
#include "stiffened/p56bas.h"
#include "stiffened/p57bas.h"

namespace stiffened {
namespace {

using Step = void (*)(shell::Program&);
using LegacyWalk = void (*)(shell::InputBlocks&, shell::LegacyFrame&, shell::BlockVisitor&);
using Print = void (*)(shell::Program&, platform::Canvas&);

struct Steps {
  int code;
  Step compute, showInput, showOutput, unitLabels, blankOutput, createWindow;
  LegacyWalk walkLegacy;
  Print printBody, printOutput;
};

#define VELMORA_STEPS(ns)                                                                  \
  ns::Compute, ns::ShowInput, ns::ShowOutput, ns::ShowUnitLabels, ns::BlankOutput,         \
      ns::CreateWindow, ns::WalkLegacy, ns::PrintBody

// The tables are read by the windows, each time one loads; the plates print only their input
// and are followed by the output block of the table stiffeners (the welded T of type 57 by
// the dimensioned stiffeners' one).
const Steps kRows[] = {
    {51, VELMORA_STEPS(p51bas), report::PrintOutputTableStiffener},
    {52, VELMORA_STEPS(p52bas), report::PrintOutputTableStiffener},
    {54, VELMORA_STEPS(p54bas), report::PrintOutputTableStiffener},
    {56, VELMORA_STEPS(p56bas), report::PrintOutputTableStiffener},
    {57, VELMORA_STEPS(p57bas), p57bas::PrintOutput},
};

#undef VELMORA_STEPS

}  // namespace

void RegisterTableStiffenerTypes(const shell::RowLookup& row) {
  for (const Steps& s : kRows) {
    shell::TypeRow& r = row(s.code);
    r.compute = s.compute;
    r.showInput = s.showInput;
    r.showOutput = s.showOutput;
    r.unitLabels = s.unitLabels;
    r.blankOutput = s.blankOutput;
    r.createWindow = s.createWindow;
    r.walkLegacy = s.walkLegacy;
    r.printBody = s.printBody;
    r.printOutput = s.printOutput;
  }
}

}  // namespace stiffened
