// The program-wide records that the computes fill and the shell, the windows, the figure and
// the report read: the section results, the rectangle-parts store, the figure description and
// the frame sizes of the profile window laid out last. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/extent.h"

namespace shell {

// The section values of the last compute, double precision. A compute writes the fields of
// its type; the others keep what an earlier compute left (nothing clears the record). The
// types given by their dimensions hold the section-dimension unit raised to each quantity's
// power; the table types hold millimetres.
struct Results {
  double eyel = 0;           // centre of gravity along y, from the edge the type names
  double ezel = 0;           // centre of gravity along z, from the edge the type names
  double Iu = 0;             // angles: principal second moment about u
  double Iv = 0;             // angles: principal second moment about v
  double ezpl = 0;           // plastic neutral axis along z
  double eypl = 0;           // plastic neutral axis along y
  double zs = 0;             // shear centre (I-profile with unequal flanges)
  double u1 = 0;
  double u2 = 0;
  double AngleWorkU = 0;
  double v1 = 0;
  double v2 = 0;
  double AngleWorkV = 0;
  double Weight = 0;         // density x Ax x 1e-6
  double PerimeterArea = 0;  // painted surface per length
  double Ax = 0;
  double Ay = 0;
  double Az = 0;
  double Ix = 0;             // St Venant torsion constant
  double Iy = 0;
  double Iz = 0;
  double iy = 0;
  double iz = 0;
  double iu = 0;
  double iv = 0;
  double Iyz = 0;
  double Iw = 0;             // warping constant
  double I1 = 0;
  double I2 = 0;
  double alfa = 0;           // principal angle in degrees
  double Wey1 = 0;           // elastic modulus about y, top fibre
  double Wey2 = 0;           // elastic modulus about y, bottom fibre
  double Wez1 = 0;
  double Wez2 = 0;
  double Wev1 = 0;
  double Wev2 = 0;
  double Weu1 = 0;
  double Weu2 = 0;
  double Wpy = 0;
  double Wpz = 0;
  // The type code of the recalculation that filled the record last, 0 before the first: a
  // report prints the values of its own type only.
  int16_t ComputedType = 0;
  bool operator==(const Results&) const = default;
};

// The working store of the rectangle-parts engine: up to 11 axis-parallel rectangles (index 1
// to Count) and their table, rows 1 to Count and the totals row Count + 1, columns 1 to 10
// (index 0 of each is not used).
inline constexpr int kMaxParts = 11;
inline constexpr int kPartTableRows = 18;  // rows 0 to 17
inline constexpr int kPartTableColumns = 11;  // columns 0 to 10

struct Parts {
  int16_t Count = 0;
  std::array<double, kMaxParts + 1> Width{};   // along y
  std::array<double, kMaxParts + 1> Height{};  // along z
  std::array<double, kMaxParts + 1> Y{};       // lower-left corner
  std::array<double, kMaxParts + 1> Z{};
  std::array<std::array<double, kPartTableColumns>, kPartTableRows> Table{};
  bool operator==(const Parts&) const = default;
};

// The generic drawers that draw a section to scale from the Figure record.
enum class FigureDrawer : int16_t {
  None,               // nothing is drawn to scale
  Outline,            // the outline polygon and its inner contour
  OutlineAndPlate,    // a stiffener's outline under its plate
  ReinforcedOutline,  // a base profile's outline and the reinforcement's rectangles
  Rectangles,         // rectangles 1 to RectCount
  Circles,            // two concentric circles
};

// How a section is drawn to scale and what its two dimension lines measure. The type's
// registry row gives its fixed choices, which the recalculation puts here before the compute;
// a compute sets what its inputs decide.
struct FigureDrawing {
  FigureDrawer Drawer = FigureDrawer::None;
  std::string WidthLabel;          // empty: the width dimension has no label
  std::string HeightLabel = "h";
  // The width dimension spans rectangle LabelledRect (points 2k - 1 and 2k), the flange or
  // plate its label names, which a part standing past it does not widen; 0: the whole width.
  int16_t LabelledRect = 0;
  // A width > 0 dimensioned centred on the vertical centroid axis instead (a base profile's
  // flange width, the wider flange of an unsymmetric box).
  double CentredWidth = 0;
  // The rectangles drawer's height dimension starts at the underside of rectangle
  // HeightFromRect (points 2k), a plate under which the stiffener stands; 0: at the top edge.
  int16_t HeightFromRect = 0;
  // A height > 0: the height dimension runs from the top edge down to HeightTo with its label
  // beside HeightLabelAt, instead of over the whole height (a base profile's height, a box
  // without its bottom flange).
  double HeightTo = 0;
  double HeightLabelAt = 0;
  bool operator==(const FigureDrawing&) const = default;
};

// The faces where a section ends: left and right along y, bottom and top along z, in the
// section's own coordinates (the geometry's extent, platform/extent.h).
using platform::Extent;

// The figure of the last compute: points (y to the right, z downward from the section's top
// edge) in rows 1 to 80 of Outline, their counts, the extent and the centroid axes, and the
// working values of the built-up figures. The initial values are those of a new document.
inline constexpr int kFigureRows = 81;  // rows 0 to 80

struct Figure {
  int16_t ShowCursorInfo = 1;
  double CentroidZ = 0;
  double CentroidY = 0;
  std::array<std::array<double, 2>, kFigureRows> Outline{};  // [row][0] y, [row][1] z
  int16_t RectCount = 0;
  int16_t PointCount = 0;
  int16_t InnerEnd = 0;
  // The section's width and height, which the drawers of the types drawn by their outline
  // scale to. They are not neighbours in the record: GCC 12 at -O2 stores two neighbouring
  // fields with one vector move and drops the rounding to single precision that a compute
  // asks of both (fig.Width = static_cast<float>(w); fig.Height = static_cast<float>(h)).
  double Width = 400;
  // The built-up sections: the box of all that their figure draws, in the section's
  // coordinates, which the figure maps onto its drawing box; NetWidth, NetHeight and Scale
  // are its width, height and the larger of the two.
  Extent Box{0, 400, 0, 420};
  double Height = 420;
  double Scale = 0;
  double PicWidth = 0;
  double PicHeight = 0;
  double UsableWidth = 0;
  double UsableHeight = 0;
  double NetWidth = 400;
  double NetHeight = 420;
  // The built-up sections: the lower-left corner of the box of their material, from which
  // Results.eyel and ezel are measured. It is Box's (left, bottom) but where the figure's box
  // takes in what holds no material (a strip of no length, the outline beside a cut-out that
  // takes away a whole side).
  double SectionOffsetY = 0;
  double SectionOffsetZ = 0;
  double CursorZ = 0;
  float CursorY = 0;
  FigureDrawing Drawing;
  bool operator==(const Figure&) const = default;
};

// The dimensions of the profile being computed: copied (and a few derived) from the chosen
// size-table row by a database type's compute, or the diameters of the circle types. A
// compute writes only the fields of its family; the others keep what an earlier compute left.
// Lengths in millimetres (the types given by their dimensions that write here: the current
// section-dimension unit).
struct ChosenSize {
  float h = 0;    // overall height; angles: the leg along z; square hollow sections: the side
  float hw = 0;   // depth between the flanges, h - 2 tf
  float b = 0;    // flange width; angles: the leg along y
  float b1 = 0;   // rail: first width
  float b2 = 0;   // rail: second width
  float c = 0;    // bulb flat: width of the bulb beyond the web
  float d = 0;    // outer diameter
  float di = 0;   // inner diameter
  float tw = 0;   // web thickness; angles and hollow sections: the wall
  float tf = 0;   // flange thickness (taper flanges: the mean thickness)
  float r = 0;    // root radius; hollow sections: outer corner radius
  float r1 = 0;   // second radius (channel root, bulb, inner corner)
  float r2 = 0;   // toe radius
  float et = 0;   // channels: centroid from the back of the web
  float es = 0;   // channels: the distance shown as es
  double BulbE = 0;     // T-bulb: centroid distance of the bulb
  double BulbArea = 0;  // T-bulb: area of the bulb
  double BulbI = 0;     // T-bulb: second moment of the bulb
  bool operator==(const ChosenSize&) const = default;
};

// The report page: measured in text lines down and average characters across, its margins,
// the report font size, the current line, the body's first line, the ten tab columns and the
// four figure fields (the figure frame in millimetres, or the built-up figure's margin
// fractions: left, right, lower, upper). Zero when the program starts; each printed page sets
// it again.
struct PrintLayout {
  float FigureLeft = 0;
  float FigureWidth = 0;
  float FigureTop = 0;
  float FigureHeight = 0;
  int16_t LineWidth = 0;   // printer dots; the page draws with LineWidth + 2
  float Left = 0;          // left margin, 0.1 x PageChars
  float Right = 0;         // right margin, 0.95 x PageChars
  float PageLines = 0;     // sheet height in text lines of the report font
  float PageChars = 0;     // sheet width in average characters
  float FontSize = 0;      // report font size, points
  float Y = 0;             // the current line
  float InputTop = 0;      // first line below "INPUT:", the top of the figure frame
  float BodyTop = 0;       // the line the report body started on
  float TextOffset = 0;    // vertical text offset of the built-up part tables
  float Tab0 = 0;
  float Tab1 = 0;
  float Tab2 = 0;
  float Tab3 = 0;
  float Tab4 = 0;
  float Tab5 = 0;
  float Tab6 = 0;
  float Tab7 = 0;
  float Tab8 = 0;
  float Tab9 = 0;
  bool operator==(const PrintLayout&) const = default;
};

}  // namespace shell
