// What the three reinforced types share. Each kind places its section once (the base I and
// the reinforcement as rectangles, with the rolled base's root fillets): the part table of
// 92 and 93 and the layers of the rolled type's plastic axis, the section's union (one piece,
// its extreme fibres, its painted outline) and the figure's rectangles are taken from it.
// Then the elastic properties of a section symmetric about the web's centre line, the moduli
// at its fibres through the shared step, and the plastic neutral axis through the
// rectangle-parts engine.
//
// A part of no height or width (a T web with tfr = hr, a lip with tr = hr, plates reaching
// the bottom flange) adds nothing and the rest is computed; a part of negative extent (a T
// web with tfr > hr ...) and parts that overlap (box plates over the web, 2 (a + tr) + tw > b;
// hanging plates over the web or into the bottom flange) describe no section: the compute
// fails instead of summing signed areas or counting a shared area twice. Parts that touch
// (box plates against the web) are a section.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "general/partsbas.h"
#include "general/partsshape.h"
#include "general/placed.h"
#include "shell/program.h"

namespace reinforced {

using partsbas::RequireNotNegative;
using partsbas::RequirePositive;
using partsbas::RequireRoom;

// A welded section of 92 or 93 as it stands: the base I's top flange, web and bottom flange
// (parts 1 to 3, y from the web's centre line, z up from the underside) and the
// reinforcement's parts, and the order in which the figure draws them.
struct WeldedSection {
  partsbas::PlacedSection parts;
  std::vector<int> drawn;
};

// The placed parts into the store (Count and parts 1 to n, as they stand). A part of negative
// size fails before any is stored; parts may overlap (the rolled type's layers of the plastic
// axis, merged side by side, say nothing of y).
void Store(shell::Program& p, const partsbas::PlacedSection& s);

// The section's own parts into the store, rows 1 to n and the totals row of the part table,
// and Results.Ix := the parts' thin-rectangle torsion sum; then their union. A part of
// negative size, two parts that overlap, or parts that are not one section fail.
partsbas::Shape Tabulate(shell::Program& p, const partsbas::PlacedSection& s);

// A layer of the plastic axis from the placed parts numbered in `numbers` (1-based) side by
// side: their widths summed, over the height and from the underside of the first, centred on
// y = 0.
partsbas::Part Layer(const partsbas::PlacedSection& s, std::initializer_list<int> numbers);

// The elastic moduli at the section's extreme fibres (its extent e), the centroid `depth`
// below the top fibre and on the vertical axis y = `axis`, from Results.Iy and Iz: Wey1 at the
// top, Wey2 at the bottom fibre (the outermost part's underside: plates or lips hanging past
// the bottom flange), Wez1 at the farther of the left and right fibres. A modulus of no
// positive value refuses the section.
void Moduli(shell::Results& r, const partsbas::Extent& e, double depth, double axis);

// From the totals row of a section symmetric about y = 0 with the extent e: Ax, ezel (from
// the top fibre), Iy, Iz (about the web's centre line), iy, iz.
void MonoSymmetric(shell::Program& p, const partsbas::Extent& e);

// The plastic neutral axis of the store's parts over the grid of factor f (2 f, then steps of
// 0.1 f; below the first trial the exact axis), half of `area` below it: Results.Wpy about
// it and Results.ezpl := H - its height.
void PlasticAboutY(shell::Program& p, double area, float f, double H);

// The common tail of the welded sections laid out in the store (92, 93 but the box), on their
// union: MonoSymmetric and the moduli at its fibres, the painted outline, the weight, the
// plastic axis over the grid of factor f, and the figure of the drawn parts with the base's
// flange width and height dimensioned.
void FinishWelded(shell::Program& p, const WeldedSection& w, const partsbas::Shape& shape, float f,
                  double flangeWidth, double baseHeight);

// The figure's frame: the section's width and height from its outermost parts, the vertical
// axis at its middle (the sections are symmetric about the web), the centroid's depth below
// the top, and the base profile alone dimensioned: its flange width centred on the axis and
// its height from the top.
void FigureFrame(shell::Figure& fig, const partsbas::Extent& e, double flangeWidth,
                 double baseHeight, double centroidZ);

// The figure's rectangles 1 to n: the placed parts numbered in `drawn`, y from the section's
// leftmost face, z down from its top (the extent e); RectCount := n.
void PartsFigure(shell::Figure& fig, const partsbas::PlacedSection& s, std::span<const int> drawn,
                 const partsbas::Extent& e);

// The compute of kind `kind` among the type's computes (0 to n - 1); any other kind is a
// failed recalculation.
void ByKind(shell::Program& p, int kind, std::initializer_list<void (*)(shell::Program&)> computes);

// The closed box of two flanges b x tf, their mid-planes hm apart, and two plates tr thick whose
// mid-planes lie bm apart, a inside the flange tips: the closed cell and the four outstands'
// St Venant constant, and the warping constant.
struct BoxConstants {
  double It, Iw;
};
BoxConstants Box(double b, double tf, double hm, double bm, double tr, double a);

}  // namespace reinforced
