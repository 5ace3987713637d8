// What the three reinforced types share: the part table of a section laid out as
// axis-parallel rectangles (types 92 and 93, and the rectangles of the rolled type's plastic
// axis), the section's shape (the union of its parts: one piece, its extreme fibres, its
// painted outline), the elastic properties of a section symmetric about the web's centre
// line, the plastic neutral axis through the rectangle-parts engine, and the figure's
// rectangles.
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

#include "general/partsbas.h"
#include "general/partsshape.h"
#include "shell/program.h"

namespace reinforced {

// A rectangle: width along y, height along z, the y of its centre (from the web's centre
// line, or from the left flange tip for the box) and the z of its underside.
struct Part {
  double w = 0;
  double t = 0;
  double yc = 0;
  double z = 0;
};

using partsbas::RequireNotNegative;
using partsbas::RequirePositive;
using partsbas::RequireRoom;

// Parts 1 to n into the store, rows 1 to n and the totals row of the part table, and
// Results.Ix := the parts' thin-rectangle torsion sum. The parts are the section's own, each
// where it stands: a part of negative size, or two parts that overlap, fail.
void Tabulate(shell::Program& p, std::span<const Part> parts);

// Parts 1 to n into the store only (their width, height and underside; the part table and
// the results are not touched). A part of negative size fails; parts may overlap (the rolled
// type's rectangles of the plastic axis, merged side by side, say nothing of y).
void Store(shell::Program& p, std::span<const Part> parts);

// The store's parts as layers along z.
int Layers(const shell::Program& p, partsbas::Layer (&out)[shell::kMaxParts]);

// The elastic moduli about y at the section's extreme fibres, from Results.Iy and the
// centroid's depth Results.ezel below the top fibre e.top: Wey1 at the top, Wey2 at the
// bottom fibre e.bottom (the outermost part's underside: plates or lips hanging past the
// bottom flange).
void FibresAboutY(shell::Results& r, const partsbas::Extent& e);
// Results.Wez1 = Iz over the distance from the vertical centroid axis at y = `axis` to the
// farther of the section's left and right fibres.
void FibreAboutZ(shell::Results& r, const partsbas::Extent& e, double axis);

// From the totals row of a section symmetric about y = 0 with the extent e: Ax, ezel (from
// the top fibre), Iy, Iz (about the web's centre line), iy, iz, Wey1 and Wey2 at its fibres.
void MonoSymmetric(shell::Program& p, const partsbas::Extent& e);

// The plastic neutral axis of the store's parts over the grid of factor f (2 f, then steps of
// 0.1 f; below the first trial the exact axis), half of `area` below it: Results.Wpy about
// it and Results.ezpl := H - its height.
void PlasticAboutY(shell::Program& p, double area, float f, double H);

// The common tail of the sections laid out in the store (92, 93 but the box), on their shape:
// MonoSymmetric at its fibres, Wez1 at the farther side, the painted outline, the weight and
// the plastic axis over the grid of factor f.
void FinishMonoSymmetric(shell::Program& p, const partsbas::Shape& shape, float f);

// The figure's frame: the section's width and height from its outermost parts, the vertical
// axis at its middle (the sections are symmetric about the web), the centroid's depth below
// the top, and the base profile alone dimensioned: its flange width centred on the axis and
// its height from the top.
void FigureFrame(shell::Figure& fig, const partsbas::Extent& e, double flangeWidth,
                 double baseHeight, double centroidZ);

// Rectangle k of the figure by two opposite corners (points 2k - 1 and 2k), y from the
// figure's left edge, z down from the top.
void Rectangle(shell::Figure& fig, int k, double y1, double z1, double y2, double z2);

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

// The density of the current material, kg/m3.
float Density(const shell::Program& p);

}  // namespace reinforced
