/*
 * Computes a plate on a square tube by handing the rectangular tube's section one size, h, for
 * both height and width; the window and the legacy items therefore carry h and t but no b.
 */
#include "stiffened/p60bas.h"

#include "stiffened/dimensioned.h"
#include "stiffened/p61bas.h"

namespace p60bas {

void Compute(shell::Program& p) {
  const shell::p60Input& in = p.Inputs.p60;
  // With the width equal to h, TubeSection's check of b - 2t covers the clear height too: h = 100
  // and t = 5 leave a cell 90 by 90.
  p61bas::TubeSection(p, in.b1, in.t1, in.h, in.h, in.t);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  stiffened::LegacyPlate(in.p60, frame, v);
  v.Single(in.p60.h);
  v.Single(in.p60.t);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = stiffened::WindowOf<&B::p60>(
      "p60", 60,
      {{"h= b =", "isth", [](B& in) -> float& { return in.p60.h; }, 0.1, " h >= 0.1 "},
       {"t =", "isttw", [](B& in) -> float& { return in.p60.t; }, 0.1, " t >= 0.1 "}});
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p60Input& in = p.Inputs.p60;
  // The square tube's width is its height: the b row prints h again.
  stiffened::PrintBody(p, page, in.b1, in.t1, {{"h", in.h}, {"b", in.h}, {"t", in.t}});
}

}  // namespace p60bas
