/*
 * Routes type 59 through shared code: p55bas computes the flanged section, called with a closing
 * true, while the window, legacy items and report body come from the stiffened helpers for flanged
 * plates, all working on the p59 input block.
 */
#include "stiffened/p59bas.h"

#include "stiffened/dimensioned.h"
#include "stiffened/p55bas.h"

namespace p59bas {

void Compute(shell::Program& p) {
  const shell::p59Input& in = p.Inputs.p59;
  p55bas::FlangedSection(p, in.b1, in.t1, in.h, in.b, in.tw, in.tf, true);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyFlanged(in.p59, frame, v);
}

const profilewindow::WindowSpec& Window() {
  static const profilewindow::WindowSpec spec = stiffened::WindowOf<&shell::InputBlocks::p59>(
      "p59", 59, stiffened::FlangedBoxes<&shell::InputBlocks::p59>());
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  stiffened::PrintFlangedBody(p, page, p.Inputs.p59);
}

}  // namespace p59bas
