// What the rectangle and strip sections share: the principal axes, the elastic moduli at the
// edges of the bounding box, the characteristic points with their moduli and the two origin
// transforms. Everything works in the current section-dimension unit, as the sections hold
// their values. (The plastic neutral axis search is the rectangle-parts engine's.)
#pragma once

#include <algorithm>
#include <cstdint>

#include "general/partsshape.h"
#include "shell/program.h"

namespace builtup {

// Principal second moments and the angle in degrees (counter-clockwise from y, z upward) of
// the axis about which the second moment is I1, in (-90, 90]: the one rule of the rectangles,
// strips and polygons. The angle is the arctangent formula of the program (-45 to 45, the
// arctangent held in single precision, pi the program's Document.Pi), turned by a right angle where that formula
// names the axis of I2 (Iy < Iz, or Iy = Iz with a positive product moment). A product moment
// within rounding of none (at most kNoProductMoment of Iy + Iz) is none: the axes are y and z,
// axis 1 along y (0) where Iy is the larger, along z (90) where Iz is, and 45 for moments
// equal to the same rounding; so that the rounding left in the product moment of a section
// without one (a symmetric one, or a polygon along the axes) never turns 90 into -90. I2 is
// taken from I1 I2 = Iy Iz - Iyz^2, which keeps its digits where I1 dwarfs it. The product
// moment shown and used with the axes is that rounding's 0 too.
inline constexpr double kNoProductMoment = 1e-9;
struct Principal {
  double I1 = 0;
  double I2 = 0;
  double alfa = 0;
  double Iyz = 0;
};
Principal PrincipalAxes(double Iy, double Iz, double Iyz, double pi);
// I1 and I2 of PrincipalAxes alone, which need no angle.
struct PrincipalMoments {
  double I1 = 0;
  double I2 = 0;
};
PrincipalMoments MomentsOf(double Iy, double Iz, double Iyz);

// The box of a section's material in input coordinates: where its extreme fibres lie. It is
// the figure's box (Figure.Box) but where the figure shows what holds no material: a strip of
// no length, a cut-out that takes away a whole side of the outline.
using Extent = partsbas::Extent;

// The centroid, area and second moments from the totals row of the part table, and everything
// that follows from them: radii, the four edge moduli, eyel/ezel from the material's corner,
// principal moments and angle. The rows hold their centres measured from the figure's box
// corner (Figure.Box's left and bottom), so that a section far from the origin keeps its
// digits. The product moment is passed in (the strips add their own). A section of zero area
// fails (division by zero).
void FinishSection(shell::Program& p, int totalsRow, double Iyz, const Extent& material);
// What follows from the area Ax, the centroid moments Iy, Iz and Iyz held in p.Results and the
// centroid (ey, ez) from the figure's box corner: radii, the moduli at the material's four
// faces from the shared step at the extreme fibres (partsbas::ModuliAtFibres; a face at no
// positive distance from the centroid refuses the section), eyel/ezel from the material's
// lower-left corner (which goes into the figure's SectionOffsetY, SectionOffsetZ) and the
// principal moments and angle (the product moment within rounding of none becomes 0).
void FinishFromCentroid(shell::Program& p, double ey, double ez, const Extent& material);
// The centroid in input coordinates: the material's corner plus eyel, ezel.
double CentroidY(const shell::Program& p);
double CentroidZ(const shell::Program& p);
// The product moment about the centroid: the parallel-axis terms of rows 1..n plus column 10
// when withOwn (the strips' own product moments).
double ProductMoment(const shell::Program& p, int n, bool withOwn);
// The totals row n + 1: columns 1 and 4 to 10 summed over rows 1..n, 2 and 3 left 0.
void SumRows(shell::Program& p, int n);
// Figure.NetWidth, NetHeight and Scale from Figure.Box.
void FinishBox(shell::Figure& f);

// The characteristic points of a built-up type and the moduli shown at them.
struct Points {
  int16_t& count;
  shell::CharPointArray<float>& y;
  shell::CharPointArray<double>& z;
  int16_t& originAtCoG;
  shell::CharPointArray<double>& wey;
  shell::CharPointArray<double>& wez;
};
Points RectanglePoints(shell::Program& p);
Points StripPoints(shell::Program& p);

// The rows of a section in use: a count outside the grid's 1 to 16 rows is a run-time fault
// of the computation (the recalculation fails).
int RowsInUse(int16_t count);

// The number of points in use, within 0 to 3 whatever the block holds.
int UsedPoints(const Points& pts);

// The distance of a coordinate `at` from a centroid axis that lies `fromFace` beyond the
// material's face `face` (the centroid at face + fromFace, as CentroidY and CentroidZ give
// it): |face + fromFace - at|, and 0 where that is within the rounding its three numbers may
// carry. Each is a single-precision typed coordinate or made from such coordinates (the
// centroid is a weighted mean of them, an origin transform and a document round their
// shifted values again), so the distance is judged by the rounding of the sum of their
// magnitudes (partsbas::Rounding): a point typed on the axis, or moved onto it by "Transform
// CoG to (0,0)", lies on it before and after Save and Open.
double AxisDistance(double face, double fromFace, double at);

// The moduli that a point at (y, z) gets: Iy over its distance from the centroid's
// horizontal axis and Iz over its distance from the vertical one (AxisDistance), the
// centroid where the section has it (CentroidY, CentroidZ), wherever the section stands; a
// point on an axis gets 0 for it. The origin flag of the transforms plays no part. The
// points are the user's, anywhere and on either side of the centroid, not the section's
// extreme fibres: their moduli are this rule of their own, not the shared step at the
// fibres. The characteristic points and the cursor label of 71, 72 and 73 take it.
struct PointModuli {
  double wey = 0;
  double wez = 0;
};
PointModuli ModuliAt(const shell::Program& p, double y, double z);
// The moduli of points 1 to 3 into the state (all three, whatever the count).
void ComputePointModuli(shell::Program& p, Points pts);
// The removal: count 0, every point and modulus 0.
void RemovePoints(Points pts);
// Moves the points in use by (-dy, -dz).
void ShiftPoints(Points pts, double dy, double dz);

// After a document or a legacy file of a built-up type has been read, with its input block
// and state: the characteristic points beyond the count in force, which the file does not
// hold, go back to where a fresh program has them, (0, 0), with no modulus. The window then
// shows what the same Open shows in a fresh program, and a later Save writes the points that
// are on screen.
template <class Input, class State>
void FreshPointsBeyondCount(Input& in, State& s) {
  const int first = std::clamp<int>(in.CpCount, 0, shell::kCharPoints) + 1;
  for (std::size_t j = static_cast<std::size_t>(first); j < in.CpY.size(); ++j) {
    in.CpY[j] = 0;
    in.CpZ[j] = 0;
    s.CpWey[j] = 0;
    s.CpWez[j] = 0;
  }
}

// The mouse: the next point (count + 1, at most 3) at (y, z); true when stored.
void PlacePoint(Points pts, float y, double z);
// The right-drag: every point in use within d of (y, z) in both directions (strictly) moves
// there; true when any moved.
bool DragPoints(Points pts, float y, double z, double d);

}  // namespace builtup

#include "shell/block.h"

namespace builtup {

// The start of a legacy file of a built-up type (which holds no material): the project and
// identification lines, then the count of rows in use, 1 to `rows`.
void LegacyGridHead(std::string& project, std::string& identification, int16_t& count, int rows,
                    shell::BlockVisitor& v);

}  // namespace builtup
