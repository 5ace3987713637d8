#include "stiffened/p59bas.h"

#include "general/general.h"
#include "stiffened/dimensioned.h"
#include "stiffened/p55bas.h"

namespace p59bas {

void Compute(shell::Program& p) {
  const shell::p59Input& in = p.Inputs.p59;
  p55bas::FlangedSection(p, in.b1, in.t1, in.h, in.b, in.tw, in.tf, true);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p59Input& b = in.p59;
  general::LegacyHead(b.Project, b.Identification, frame, v);
  v.Single(b.b1);
  v.Single(b.t1);
  v.Single(b.h);
  v.Single(b.b);
  v.Single(b.tw);
  v.Single(b.tf);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec = stiffened::WindowOf(
      "p59", 59, [](B& in) -> std::string& { return in.p59.Project; },
      [](B& in) -> std::string& { return in.p59.Identification; },
      {{"b1 =", "istb1", [](B& in) -> float& { return in.p59.b1; }, 0.1, " b1 >= 0.1 "},
       {"t1 =", "istt1", [](B& in) -> float& { return in.p59.t1; }, 0.1, " t1 >= 0.1 "},
       {"h =", "isth", [](B& in) -> float& { return in.p59.h; }, 0.1, " h >= 0.1 "},
       {"b =", "istb2", [](B& in) -> float& { return in.p59.b; }, 0.1, " b >= 0.1 "},
       {"tw =", "isttw", [](B& in) -> float& { return in.p59.tw; }, 0.1, " tw >= 0.1 "},
       {"tf =", "isttf2", [](B& in) -> float& { return in.p59.tf; }, 0.1, " tf >= 0.1 "}});
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p59Input& in = p.Inputs.p59;
  stiffened::PrintBody(p, page, in.b1, in.t1, {{"h", in.h}, {"b", in.b}, {"tw", in.tw}, {"tf", in.tf}});
}

}  // namespace p59bas
