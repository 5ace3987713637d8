// Type 93, the I with unequal flanges (top b1 x tf1, bottom b2 x tf2, web tw, height h) with
// one reinforcement of kind 0 to 2 (as type 92's; no box plates). Everything is computed in
// the current section-dimension unit. Its sections of kinds 0 to 2 are those of type 92 too,
// whose flanges are equal.
#pragma once

#include "reinforced/section.h"
#include "shell/program.h"

namespace p93bas {

// The base I: the height, the top flange b1 x tf1, the bottom flange b2 x tf2, the web's
// thickness.
struct WeldedI {
  double h, b1, b2, tf1, tf2, tw;
};

// The sections of the kinds, y from the web's centre line, z up from the underside: parts 1
// to 3 the base I, then a T under the bottom flange (its web twr x (hr - tfr), its flange
// br x tfr), two plates tr x hr hanging from the top flange's tips (the right one first),
// or the top flange widened by plates br x tr with lips tr thick reaching hr down (each side
// its plate, then its lip; the left side first).
reinforced::WeldedSection TeeBelow(const WeldedI& s, double hr, double br, double tfr, double twr);
reinforced::WeldedSection PlatesFromTop(const WeldedI& s, double hr, double tr);
reinforced::WeldedSection LippedPlates(const WeldedI& s, double hr, double br, double tr);

void ComputeKind0(shell::Program& p);
void ComputeKind1(shell::Program& p);
void ComputeKind2(shell::Program& p);
// The compute of the stored kind; a kind the type does not have is a failed recalculation.
void Compute(shell::Program& p);

}  // namespace p93bas
