#pragma once
// Section properties of plane outlines made of straight edges and circular
// arcs (root fillets, toe radii, hollow-section corners). Each outline is
// given as its sharp-cornered polygon with a rounding radius per corner; the
// arcs are traced by chords (kFineChord or kJudgingChord), while the perimeter
// is summed from the exact arc lengths. The size-table generator builds the
// bundled tables from these outlines, and the program judges a table's row by
// the section its dimensions give through the same ones. Pure geometry: no
// program state; an outline that cannot exist throws GeometryError.
#include <stdexcept>
#include <vector>

namespace shapes {

// y across the section, z up.
struct Point {
  double y = 0.0;
  double z = 0.0;
};

// A corner of the sharp outline and the radius of the arc that rounds it
// (0 = sharp). The arc is tangent to both edges that meet at the corner.
struct Corner {
  double y = 0.0;
  double z = 0.0;
  double radius = 0.0;
};

class GeometryError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Contour {
  std::vector<Point> points;  // closed implicitly (last joins first)
  double length = 0.0;        // exact length, arcs included
};

// The angle of each chord an arc is traced with (radians): kFineChord (0.1 degree) for the
// figures of the size tables, whose integrals agree with the exact arcs to better than 1e-6
// of a fillet's area; kJudgingChord (2 degrees) for judging a row against its dimensions,
// within 1e-3 of a fillet's area (a few 1e-5 of a rolled section's), at a twentieth of the
// points.
inline constexpr double kFineChord = 3.14159265358979323846 / 1800.0;
inline constexpr double kJudgingChord = 3.14159265358979323846 / 90.0;

// Traces the rounded outline. Counter-clockwise corners give a solid,
// clockwise ones a hole. Throws GeometryError when two roundings overlap
// or an edge has no length.
Contour roundedContour(const std::vector<Corner>& corners, double chord = kFineChord);

// Area integrals of a closed polygon (signed by its orientation).
struct Moments {
  double A = 0.0;    // area
  double Sy = 0.0;   // integral of y dA
  double Sz = 0.0;   // integral of z dA
  double Iyy = 0.0;  // integral of y^2 dA
  double Izz = 0.0;  // integral of z^2 dA
  double Iyz = 0.0;  // integral of y z dA
};
Moments polygonMoments(const std::vector<Point>& polygon);

struct Properties {
  double A = 0.0;
  double yc = 0.0, zc = 0.0;  // centroid
  double Iy = 0.0;            // about the horizontal centroidal axis (integral of (z - zc)^2)
  double Iz = 0.0;            // about the vertical centroidal axis (integral of (y - yc)^2)
  double Iyz = 0.0;           // product of area, centroidal
  double perimeter = 0.0;     // total length of all contours
};

class Section {
public:
  void add(Contour contour);
  Properties properties() const;
  // Plastic moduli: first moment of the two halves about the axis that
  // halves the area; Wply for bending about the horizontal axis, Wplz about
  // the vertical one.
  double plasticModulusY() const;
  double plasticModulusZ() const;
  const std::vector<Contour>& contours() const { return contours_; }

private:
  std::vector<Contour> contours_;
};

}  // namespace shapes
