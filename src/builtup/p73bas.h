// Type 73, the built-up polygon section: an outer polygon of 3 to 16 points from which up to
// two cut-outs of 3 to 6 points each are taken away (each switched on or off as a whole), with
// up to three characteristic points. The properties come from strip integration with a
// chosen number of strips. Every coordinate is held in the current section-dimension unit.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "figure/builtupframe.h"
#include "platform/canvas.h"
#include "platform/extent.h"
#include "shell/program.h"

namespace p73bas {

inline constexpr int kMostOuterPoints = 16;
inline constexpr int kMostCutOutPoints = 6;
inline constexpr int kFewestPoints = 3;
inline constexpr int kMostCharPoints = 3;
inline constexpr int16_t kMostIntegrationPoints = 16383;  // 2 x N still fits 16 bits
inline constexpr const char* kIntegrationPointsRange = " 1 <= Integration points <= 16383 ";
// The warning when a recalculation finds an outline (the outer line or a cut-out that is on)
// no thicker than the rounding of its points: shown once as the section enters that state, not
// again while the recalculations that follow find it so. The recalculation fails (kNoArea);
// nothing is reset.
inline constexpr const char* kNoAreaWarning =
    " An outline is no thicker than the rounding of its points: the values stay blank, the points are kept";
// Why a section with such an outline is not computed.
inline constexpr const char* kNoArea = "an outline is no thicker than the rounding of its points";
// The rounding of an outline's points: each coordinate is typed in single precision, held to
// 2^-24 of its size. With every y measured as a share of the largest |y| of the outline's
// points and every z of the largest |z|, each point lies within 2^-24 of where it was meant
// along each axis, 2^-24 sqrt 2 across any line, and two points meant on one line stand up to
// twice that apart across it: this share. An outline whose material, so measured, is nowhere
// thicker than that (across its edges, slab by slab, as the cut-outs' check measures it)
// cannot be told from points on one line: points typed on one line (held a hair off it), a box
// of no width or height, or an outline too small for where it stands. The measure is the
// outline's own, the same in every unit; far from the origin it is its points' rounding only:
// moved by (1e7, 1e7) the triangle (0, 50), (30, 30), (30, 70), 16.6 thick across (30 wide at
// z = 50 over its slant edge, 36.1 long in a slab 20 high), 1.66e-6 of 1e7, computes; a right
// triangle with legs 2, 1.41 thick across its long side, 1.41e-7 of 1e7, does not.
inline constexpr double kNoAreaShare = 0x1p-23 * 1.4142135623730951;
// The insertion with the cursor on two points at one place (an edge of no length).
inline constexpr const char* kNoInsertion = " No point inserted - two points lie at the cursor";
// Why a section whose moments come out of no value with its integration points, but which
// computes with the most (kMostIntegrationPoints), is not computed: the strips are too coarse
// for the outline, not the outline unsound.
inline constexpr const char* kTooFewIntegrationPoints = "too few integration points for the outline";
// Why a section whose cut-outs take away all of the outline's area, or more, is not computed.
inline constexpr const char* kNoNetArea = "the net area is not positive";
// Why a section with a cut-out that is not wholly inside the outline (that crosses it or lies
// outside), or with two cut-outs that reach into each other, is not computed. Cut-outs that
// touch the outline or each other (sharing edges or points) are inside and apart.
inline constexpr const char* kCutOut1Outside = "cut-out 1 is not inside the outline";
inline constexpr const char* kCutOut2Outside = "cut-out 2 is not inside the outline";
inline constexpr const char* kCutOutsOverlap = "the cut-outs overlap";

// One polygon of the section: its points 1 to n (index 0 unused).
struct Polygon {
  int n = 0;
  std::span<const double> y;
  std::span<const double> z;
};

// The sums of strip integration of one polygon, about a reference point (its coordinates less
// the reference's). The y pass cuts it into N strips parallel to z (each strip's centre line
// crossed with the edges, the inside pieces counted as rectangles of the strip's width); the z
// pass into N strips parallel to y.
struct StripSums {
  double A = 0;    // area, y pass
  double S = 0;    // first moment of z, y pass
  double T = 0;    // first moment of y, y pass
  double I = 0;    // integral of z^2, y pass
  double P = 0;    // integral of y z, y pass
  double Ap = 0;   // area, z pass
  double Sp = 0;   // first moment of y, z pass
  double Tp = 0;   // first moment of z, z pass
  double Ip = 0;   // integral of y^2, z pass
  double Pp = 0;   // integral of y z, z pass
  platform::Extent box;  // the box of the points, as they are held
};

// Integrates a polygon with N strips in each direction about the reference point (refY, refZ)
// and writes its edge extents (as the points are held). The section is integrated about the
// corner of its outer line's box, so that an outline far from the origin keeps its digits. An
// edge is crossed where its smaller coordinate <= the strip's centre < its larger one, so that
// a vertex on a centre line counts once where the outline passes through the line and twice
// or not at all where it only touches it (as the hatching counts it). A count outside the
// arrays, or N whose double does not fit 16 bits, fails (overflow); N = 0 divides by zero.
StripSums Integrate(const Polygon& poly, int16_t N, shell::EdgeExtents& edges, double refY = 0,
                    double refZ = 0);

// True when the polygon holds no material thicker than the rounding of its points
// (kNoAreaShare), its coordinates taken from its own box corner as shares of the largest of
// each kind.
bool EnclosesNoArea(const Polygon& poly);

// The result block of a cut-out (items 1 to 6) from its sums, about their reference point:
// mean area, centroid z from the y pass, centroid y from the z pass, I, I', the mean product
// moment. A zero area fails.
std::array<double, 7> CutOutBlock(const StripSums& s);

// The polygons of the section as the input block holds them.
Polygon Outer(const shell::p73Input& in);
Polygon CutOut1(const shell::p73Input& in);
Polygon CutOut2(const shell::p73Input& in);

// The cut-outs' result blocks (zero while a cut-out is off) and the outer pass with the
// combination into Results: net area, centroid distances from the left and bottom edges of the
// net section's box, centroid moments, the approximate torsion constant, radii, moduli at the
// net section's box edges, with cut-outs or without (a cut-out that takes away a whole side of
// the outline moves them; an edge run out and back, a spike of no area, sets none),
// principal moments and angle (builtup::PrincipalAxes, the rule of the rectangles and strips),
// weight and perimeter: the outline's edges, and with cut-outs the net section's boundary
// toward the outside (a cut-out open onto the outline, a notch, adds its faces and loses its
// mouth; one closed all round, or touching the outline only at points, adds nothing), judged
// by the rings' own size from the outline's box corner, the same wherever the section stands. The
// figure's box stays the outline's. The product moment is each pass's own
// about the net centroid, the two passes' mean, so that a symmetric outline has none to
// rounding whatever its strips. Every failure ends the computation, with its cause:
// - an outline no thicker than the rounding of its points: kNoAreaWarning, once as the section
//   enters that state (p73State.NoArea), and kNoArea; nothing is reset;
// - an outline of some thickness in which a pass's strips find no area (a bow tie whose one
//   strip runs through its crossing): kTooFewIntegrationPoints;
// - integration points below 1, or a section whose moments come out of no value with its
//   integration points but not with the most: kTooFewIntegrationPoints;
// - a cut-out that is on and reaches out of the outline (by the even-odd rule) by more than
//   the rounding of the rings in use (by their own size), a vertex that far out or a piece of
//   material outside: kCutOut1Outside, kCutOut2Outside; two that reach into each other the
//   same way: kCutOutsOverlap;
// - a net area that is not positive (the cut-outs that are on taking away all of the outline):
//   kNoNetArea;
// - a value beyond what the numbers hold: "a value is too large to compute";
// - any other (moments of no value with the most strips too, a cut-out outside the outline):
//   "the dimensions do not form a section".
void Compute(shell::Program& p);

// The default triangle back, with the cut-outs that are on at their start-up points (inside
// the triangle and apart), the points removed and the origin at the box corner; the
// integration points, flags, texts and the cut-outs that are off stay.
void Reset(shell::Program& p);
void TransformToCentroid(shell::Program& p);
void TransformToCorner(shell::Program& p);
void RemoveCharacteristicPoints(shell::Program& p);
// The moduli of characteristic points 1 to 3 (whatever the count) into the state.
void ComputePointModuli(shell::Program& p);

// ---- Editing on the figure, at the cursor point Figure.CursorY, CursorZ ----------------------

// True when (y, z) lies in the pick box around the cursor: strictly within 0.05 x
// Figure.Scale each way.
bool InPickBox(const shell::Program& p, double y, double z);
// The cursor point into its list after the first point of the edge with the least
// (d1 + d2) / L (the first such edge on equal ratios); at the list's most points a warning
// and no change; an edge of no length ends the insertion (the reset when the cursor lies on
// it). Then the recalculation.
void InsertOuterPoint(shell::Program& p);
void InsertCutOut1Point(shell::Program& p);
void InsertCutOut2Point(shell::Program& p);
// The next characteristic point (the third is replaced once there are three).
void PlaceCharacteristicPoint(shell::Program& p);
// From each list (outer line, cut-outs on or off, characteristic points) above its fewest,
// the first point in the pick box; each removal recalculated at once.
void DeletePoints(shell::Program& p);
// Every point of the four lists in the pick box to the cursor, recalculated after each.
void MovePoints(shell::Program& p);

// ---- Window, figure and report ---------------------------------------------------------------

void ShowInput(shell::Program& p);
void ShowOutput(shell::Program& p);
void ShowUnitLabels(shell::Program& p);
void BlankOutput(shell::Program& p);
void CreateWindow(shell::Program& p);

// The figure: on screen the hatching, the global axes, the centroid layer and the outlines;
// on paper the same with the hatching last; while the section is refused, on screen, the
// outlines alone in their own box (RefusedBox, DrawRefusedPolygons).
figure::BuiltUpFigure Figure();
// 20 vertical green lines at y = left + k (right - left) / 20 of Figure.Box (accumulated in
// single precision), each drawn between the pairs of its crossings with the edges of the outer
// line and the cut-outs that are on (even-odd; an edge is crossed when its smaller y <= x < its
// larger y).
void DrawHatching(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m);
// Every crossing of one line fits: 16 outer edges and 6 of each cut-out.
inline constexpr int kHatchCrossings = kMostOuterPoints + 2 * kMostCutOutPoints;
// The crossings of the hatch line at x into entries 1 to the count returned, largest z first.
int HatchCrossings(const shell::Program& p, float x, std::array<float, kHatchCrossings + 1>& list);
// The outer line and each cut-out that is on: closed outlines, a circle at every vertex and
// its number in red beside it, clear of the figure's other labels.
void DrawPolygons(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m,
                  figure::BuiltUpLabels& labels);

// ---- The figure of a refused section ---------------------------------------------------------
// A refused section (its recalculation failed) is still the user's to see and edit on the
// figure: the outlines alone, without hatching, axes or values, each at fault marked.

// The edges of an outline at fault: dashed, 2 wide, in red.
inline constexpr uint32_t kRefusedOutline = platform::RGB(255, 0, 0);
// The box of the outer line's points and those of each cut-out that is on (a cut-out that
// reaches out of the outline widens it; with the cut-outs inside it is the outline's box, as
// a computed section has it) into Figure.Box and FinishBox's extents and scale, for the
// figure and the mouse alike. False when there is nothing to show: a count out of its range,
// or no extent.
bool RefusedBox(shell::Program& p);
// DrawPolygons with the outlines at fault marked: the cut-out that the refusal names (both
// when they overlap) and every outline that encloses no area.
void DrawRefusedPolygons(shell::Program& p, platform::Canvas& c, const figure::BuiltUpMapping& m,
                         figure::BuiltUpLabels& labels);

void PrintBody(shell::Program& p, platform::Canvas& page);

}  // namespace p73bas
