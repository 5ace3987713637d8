// Whether the values of a size table's row fit together as one section. Every value of a record
// passes its own rule when the file is read (finite, above 0 where it is a size); these checks
// judge the row whole, as the typed profiles judge their parts: parts side by side in a width
// or a height fit when they fill it at most, a shortfall within the rounding of single-precision
// values taken as touching (partsbas::RequireRoom). A row that does not fit is the run-time
// failure "the dimensions do not form a section", which the recalculation follows with the
// row's file and record where the row is the whole section.
//
// Every tabulated property is bounded by what the row's dimensions allow (an area by its box
// and its parts, a second moment by its box and its flanges, a torsion constant by the polar
// moment, a plastic modulus by the elastic one, the principal moments by the moments about
// the legs, a centre of gravity by the thickness behind it). Each bound is a fact of every
// section of its family, and a tabulated value beyond it by more than the bound's allowance
// (the rounding the published figures carry, measured on the bundled rows and their sources:
// docs/data-tables.md) is refused as the value it is: "Iy 8.847E+06 is more than its
// dimensions hold", "A 1.840E+03 is less than its dimensions hold" (millimetre units), which
// the recalculation puts after the row's file and record (a text file's with the line the value
// stands on: the fault carries it, platform::RuntimeFault::line).
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "database/tablefile.h"


namespace rowfit {

// An I whose four root fillets of radius r stand in the corners between its web and flanges:
// the height holds both flanges and a fillet above and below the web (h >= 2 tf + 2 r), the
// flange width the web and a fillet each side of it (b >= tw + 2 r). r 0: the plates alone.
void RequireI(double h, double b, double tw, double tf, double r);

// A channel, or an angle's leg: root radius r1 in the corner between web and flange, toe
// radius r2 at the flange's free edge (0: none). Each flange's outstand beyond the web holds
// both roundings side by side (b >= tw + r1 + r2) and its thickness the toe rounding (tf >=
// r2); the height holds the flanges and the root fillets of both (flanges 2: h >= 2 tf + 2 r1)
// or of the one (flanges 1, an angle or a ship angle: h >= tf + r1). A tapered flange's tf is
// its mean thickness, so the fillets and the flanges fit as they would parallel: the taper
// thickens a flange towards the web by what it thins it at the tip.
void RequireRoundings(int flanges, double h, double b, double tw, double tf, double r1, double r2);

// The root radius of four fillets that the area A adds to the plates (flanges and web) of an I
// whose row gives no radius: (4 - pi) r^2 = A - plates; none where the plates fill A within the
// rounding of the values (partsbas::Clearance), as when A is exactly theirs.
double RootRadiusOfArea(double A, double plates, double pi);

// A hollow section of wall t whose outer corners are rounded with radius r: each side holds
// two corners (b, h >= 2 r) and two walls (b, h >= 2 t).
void RequireHollowCorners(double h, double b, double t, double r);

// Room for parts `taken` in `room` (partsbas::RequireRoom): every table type checks its fit
// through this one step.
void RequireRoom(double room, double taken);

// ---- Bounds on the tabulated properties ----

// A tabulated property as its file holds it: its name as its layout gives it, its value in
// millimetre units, and its text as the file holds it, in the file's unit (a text table's
// field as written; a binary table's single as the shortest decimal that reads back to it,
// "37.3"). No name: a value the row does not tabulate (derived from others). No text: the
// value in millimetre units ("8.847E+06").
struct Tabulated {
  const char* name = nullptr;
  double value = 0;
  std::string text{};
  // What turns the file's unit into millimetre units (value = the file's figure x toMm).
  double toMm = 1;
  // A binary table's single, named by its shortest decimal only when a message names it: a
  // sound row is read on every compute, and its values are never written.
  bool single = false;
  float cell = 0;
  // The line of its text file that the value stands on (0: none, a binary table's): the line
  // a message about the value names with its record.
  int line = 0;
};
// "NAME TEXT": "Wpy 37.3", "A 454.5143".
std::string Named(const Tabulated& v);

// The values of a table's record as its file holds them: value k (the first is 1) of the
// layout's columns, named as the layout names it, in millimetre units by its factor, its text
// the file's where the file writes one (a text table), else the shortest decimal of its single.
// A bound finds a value by its layout's name (Value("Iy")): one rule for every table.
// A record is the one form in which a row travels from its table to the checks that judge it:
// sizetable::SectionRow makes it from the table's layout, its row and the texts its file
// writes, and the compute reads the row's cells through it (record[3]).
class Record {
 public:
  Record() = default;
  // A row of a table (column 0 first, value 1 in column 1) read by a layout of `columns`.
  Record(std::span<const sizetable::Column> columns, std::span<const float> row,
         std::span<const std::string> written = {});
  // The same of row `index` of a table read from `file`.
  Record(std::span<const sizetable::Column> columns, std::span<const float> row,
         std::span<const std::string> written, const shell::TableFile& file, int index);
  // The file the row was read from (none: a row of no table) and its row.
  const shell::TableFile* File() const { return file_; }
  int Index() const { return index_; }
  // The row's cells, column 0 first, as the table holds them; cell `column` of them (a column
  // beyond the row is a run-time failure).
  std::span<const float> Row() const { return row_; }
  // The layout's columns (value 1 first) and the texts its file writes for them (none: a
  // binary table's singles).
  std::span<const sizetable::Column> Columns() const { return columns_; }
  std::span<const std::string> Written() const { return written_; }
  float operator[](std::size_t column) const;
  std::size_t size() const { return row_.size(); }
  // The value the layout names `name`; a name the layout does not hold is no value (no name,
  // 0).
  Tabulated Value(const char* name) const;
  // The value the layout names first of `names` that it holds.
  Tabulated Value(std::initializer_list<const char*> names) const;

 private:
  std::span<const sizetable::Column> columns_;
  std::span<const float> row_;
  std::span<const float> values_;
  std::span<const std::string> written_;
  const shell::TableFile* file_ = nullptr;
  int index_ = -1;
};

// The record of row `index` of a table of its layout (its values from column 1).
template <class Table>
Record RecordOf(const sizetable::TableLayout<Table>& layout, const Table& table, long long index) {
  const auto& row = table[static_cast<std::size_t>(index)];
  std::span<const std::string> written;
  if (index >= 0 && static_cast<std::size_t>(index) < table.file.written.size())
    written = table.file.written[static_cast<std::size_t>(index)];
  return Record(layout.values, row, written, table.file, static_cast<int>(index));
}

// The allowance of each kind of bound, a fraction of the bound: well clear of the largest
// departure measured among the bundled rows and the published figures they come from (the
// nearest row of each in its comment).
// Within the box, or a hollow section's sharp-cornered tube: RHS 500x300x8 holds A 0.35 %
// below its walls, none above.
inline constexpr double kBoxAllowance = 0.01;
// At least the parts: UB 457x152x82 has Iz 0.34 % below its plates' (published to four
// figures), EHS 500x250x16 A 0.25 % below its ellipse ring.
inline constexpr double kPartsAllowance = 0.01;
// Ix <= Iy + Iz: the published CHS 168.3x6.3 has It 0.48 % above 2 I, the thin tube being at
// the bound.
inline constexpr double kTorsionAllowance = 0.02;
// Wpl >= Wel, with no allowance: every section 9 % or more above.
inline constexpr double kPlasticAllowance = 0;
// I <= A e (extent - e): the bundled rows and the published figures reach at most 0.78 of it
// (UC 356x368x129's Iy 0.775 of A (h/2)^2; UIC60's Iy 0.54 of A ez (h - ez)).
inline constexpr double kSpreadAllowance = 0.01;
// A at most the plates and the root fillets: UB 457x152x82 0.44 % above its plates and four
// fillets of r 10.2 (published to three figures), the published L 200x200x28 0.14 % above its
// legs and root fillet.
inline constexpr double kFilletsAllowance = 0.01;
// A hollow wall at most its outline's length x t: Oval 500x250x10 (EHS) 0.89 of it.
inline constexpr double kWallAllowance = 0.01;
// Iy at least the web's tw h^3 / 12: every I and channel 2.5 times or more (UNP 380 2.55,
// bundled and published), every rail 4.2 times or more (54E4 4.22).
inline constexpr double kWebAllowance = 0.01;
// An angle's centroid at most half its leg from the back: L 250x90x16 0.78 of it.
inline constexpr double kHalfLegAllowance = 0.01;

// The rounding of a figure: half a unit of the last digit it is written with (a text table's
// field as written, a binary single by its shortest decimal), never less than kLeastRounding
// of it, the widest rounding of a figure printed to three significant figures (10.5 for
// 10.45); a value the row does not tabulate, kLeastRounding of it. In millimetre units.
inline constexpr double kLeastRounding = 0.005;
double Rounding(const Tabulated& v);
// Half a unit of the last digit a figure is written with, in millimetre units (0: a value the
// row does not tabulate).
double LastDigit(const Tabulated& v);

// The failure of a value beyond a bound: "NAME TEXT is more than its dimensions hold" (above
// `most`) or "... is less than its dimensions hold" (below `least`), each by more than
// `allowance` of the bound. The bounds below that take other tabulated values name them after
// it: with the dimensions, "Wey 0.0746 is less than Iy 473 and its dimensions hold", a
// tabulated centroid distance as well, "Iy 0.39 is more than A 111.9, e 1.6 and its dimensions
// hold"; between two values alone, "Wpy 84.2 is less than Wey 86".
void RequireAtMost(const Tabulated& v, double most, double allowance);
void RequireAtLeast(const Tabulated& v, double least, double allowance);

// The tabulated area A lies within the box width x height and holds the parts that cannot
// overlap (their sum: `parts` side by side, as parallel flanges and a web) and, each on its
// own, the parts that may (`each`: tapered flanges measured by their mean thickness overlap the
// web near it; two walls along either side of a hollow section share its corners).
void RequireArea(const Tabulated& A, double width, double height,
                 std::initializer_list<double> parts, std::initializer_list<double> each = {});

// A second moment about an axis through the centroid is at most A e (extent - e), the centroid
// e from a face of a section `extent` across (e not tabulated: the middle, A (extent/2)^2; a
// tabulated e is named with A):
// the spread of a distribution over a length about its mean is at most e (extent - e), which
// is largest in the middle (all of the area in the two faces).
void RequireSpread(const Tabulated& I, const Tabulated& A, double extent, const Tabulated& e = {});

// A tabulated elastic modulus W equals its second moment I over the distance of the extreme
// fibre, within the sum of the figures' roundings: W's, I's over the fibre, and the fibre's,
// a dimension's kLeastRounding of it and the rounding of a tabulated centroid distance e that
// it is taken from (named with I). UB 457x152x82 has Wez 0.68 % above Iz / (b / 2), PFC
// 180x75x20 Wez 0.39 % above Iz / (b - et): each 0.5 % of a figure and more is allowed.
void RequireElastic(const Tabulated& W, const Tabulated& I, double fibre, const Tabulated& e = {});

// The area of a rolled section of plates and fillets is at most the plates and `fillets` root
// fillets of radius r, each (1 - pi/4) r^2 (the toe roundings only take off): `plates` is the
// flanges and the web (or the legs) side by side, a tapered flange by its mean thickness,
// which holds at least the flange (the thickness is taken nearer the web than the middle of
// its outstand, or at it).
void RequireFillets(const Tabulated& A, double plates, int fillets, double r);
// The largest root fillet that fits an I or a channel of mean flange thickness tf: within the
// clear height between the flanges (halved) and the outstand beyond the web.
double LargestFillet(double h, double b, double tw, double tf, int flanges);

// A hollow section's wall lies within t of its outline, inside it: its area is at most the
// outline's length times t.
void RequireWall(const Tabulated& A, double outline, double t);

// An I or a channel, tapered or not, and a rail have their web the full height: Iy >= tw h^3
// / 12.
void RequireWeb(const Tabulated& Iy, double h, double tw);

// A rolled section of two flanges and a web whose tabulated values stand in R (and in its
// record): R.Ay and R.Az set to its shear areas, its area judged by them (IShearAreas) and by
// its plates and fillets (root radius r, 0 for the largest that fit), its moments within its
// box and its spread (A (h/2)^2; a channel's Iz about its centroid et from the back, where the
// row gives it), above its web's and, where its flanges are parallel, its plates' (an I's web in
// the middle, RequireIPlates; a channel's at one side, RequireChannelPlates) and its torsion
// constant within the polar moment.
enum class Web { Middle, Side };
enum class Flanges { Parallel, Tapered };
struct Flanged {
  double h, b, tw, tf;
  double r = 0;     // the root radius, 0 where the row gives none
  Tabulated et = {};  // a channel's centroid from the back of the web, where tabulated
};
void RequireFlanged(shell::Results& R, const Record& record, const Flanged& s, Flanges flanges,
                    Web web);

// The shear areas of an I of flange width b, mean flange thickness tf, height h and web tw
// (the flanges, and the web between them), each part of its tabulated area A within the box
// b x h; parallel flanges do not overlap the web, so A holds the two together.
struct ShearAreas {
  double Ay, Az;
};
ShearAreas IShearAreas(const Tabulated& A, double h, double b, double tw, double tf,
                       Flanges flanges);

// Tabulated second moments about axes through the centroid of a section within its box b
// across (y) and h up (z): each at most the solid box's about its own centre (bh^3/12 and
// hb^3/12; a section inside the box has less about that centre, and less again about its own
// centroid). An axis whose moment the row does not tabulate passes no value.
void RequireWithinBox(const Tabulated& Iy, const Tabulated& Iz, double b, double h);

// A hollow section of wall t within b x h: its area and moments (Iz no value: not tabulated)
// are at most those of the sharp-cornered tube of the same walls (a rounded corner takes off
// the tube's outermost material and gives back less, nearer the centre, inside), and its area
// holds each pair of walls along a side, 2 t (b - 2 t) and 2 t (h - 2 t) (the pairs share
// the corners).
void RequireWithinTube(const Tabulated& A, const Tabulated& Iy, const Tabulated& Iz, double b,
                       double h, double t);

// The second moments of an I with parallel flanges are at least those of its plates (flanges
// and web, which do not overlap; the root fillets only add), the plates' dimensions taken at
// the low end of their rounding (kLeastRounding of each; a moment of plates is of the fourth
// degree in them): UB 254x102x22 printed with b 102 for 101.6 has its Iz 119 cm4 1.4 % below
// the plates of 102.
void RequireIPlates(const Tabulated& Iy, const Tabulated& Iz, double h, double b, double tw,
                    double tf);
// A channel's Iy the same (its web at one side lies at the same heights); its Iz, about a
// centroid that the fillets move, is bounded by its box alone.
void RequireChannelPlates(const Tabulated& Iy, double h, double b, double tw, double tf);

// A tabulated torsion constant Ix is at most the polar moment Iy + Iz: the thin closed tube
// has it, every other section less. A sum names each of its values, the one moment given for
// both axes (a square's) once: "Ix 10 is more than 2 x Iy 0.39".
void RequireTorsion(const Tabulated& Ix, const Tabulated& Iy, const Tabulated& Iz);

// A plastic modulus is at least the elastic one of the same axis, the least over the extreme
// fibres (`elastic`, `fibre` the distance it is taken at): the fully plastic section carries
// more than its first yield. Each is tabulated or derived (no name): a tabulated plastic
// modulus against a tabulated elastic one names both ("Wpy 84.2 is less than Wey 86"), against
// one derived from the tabulated moment I names I and the dimensions; one derived from the
// dimensions against an elastic one derived from I blames I ("Iy 5 is more than its
// dimensions hold"), against a tabulated elastic one that one. A tabulated centroid distance e
// that the fibre is taken from is named with I.
void RequirePlastic(const Tabulated& plastic, const Tabulated& elastic, const Tabulated& I,
                    double fibre, const Tabulated& e = {});
// A plastic modulus within what its area holds: at most A extent / 2 (each half of the area
// lies within the extent on its side of the plastic axis, at most its far face away), and,
// bending about an axis of symmetry (whose plastic axis is the centroidal one), Wpl^2 at most
// A I (the mean distance of the area from the axis is at most the root of its mean square).
// A tabulated plastic modulus beyond them is named with A (and I), one derived from the
// dimensions blames A (and I) ("A 9.2 is less than its dimensions hold").
void RequirePlasticWithin(const Tabulated& plastic, const Tabulated& A, const Tabulated& I,
                          double extent, bool symmetric);

// The bending of a section about one of its axes: the distance of the extreme fibre the elastic
// modulus is taken at, the section's extent across the axis, whether the axis is one of
// symmetry, and the tabulated centroid distance the fibre is taken from, where the row gives
// one (a channel's et).
struct Bending {
  double fibre;
  double extent;
  bool symmetric = true;
  Tabulated e = {};
};
// Both axes' plastic moduli of R against its elastic ones (Wpy, Wey1; Wpz, Wez1) and within
// its area (RequirePlasticWithin), each tabulated where the record holds it (by its layout's
// name), the elastic ones taken at the fibres of the moments Iy and Iz.
void RequirePlasticModuli(const shell::Results& R, const Record& record, const Bending& y,
                          const Bending& z);

// The principal moments of an angle: Iu >= max(Iy, Iz) >= min(Iy, Iz) >= Iv, and Iu + Iv =
// Iy + Iz (a rotation of the axes keeps the polar moment), each within the sum of the figures'
// roundings (Rounding); an equal angle's one moment stands once in its sum, twice in its
// rounding: "Iu 1.5 + Iv 0.16 is more than 2 x Iy 0.39". Of an angle of equal legs that
// tabulates both moments, Iy = Iz within their roundings. The published L 20x20x3, 0.61 + 0.16
// against 2 x 0.39 (1.28 % below), lies within the roundings of its two decimals, 0.02.
void RequirePrincipal(const Tabulated& Iy, const Tabulated& Iz, const Tabulated& Iu,
                      const Tabulated& Iv, bool equalLegs = false);

// A tabulated distance of the section's centre of gravity or shear centre from a face is less
// than the section's extent from that face, of whichever sign the value may be (a centroid at
// the far face, or beyond it, leaves the far fibre no distance; a shear centre stands no
// farther behind a channel's web than its flanges reach in front).
void RequireWithin(double distance, double extent);

// A centre of gravity `e` from the back of a web or leg of thickness t: at least t / 2 from
// it (the plate along the back has its own centre there, and every other part stands in
// front of it) and within the section's `extent` from the back (RequireWithin).
void RequireCentroid(const Tabulated& e, double t, double extent);

// ---- Sections a row gives in part: the rails and the T-bulbs ----
//
// A rail's row gives its height, its head's and foot's widths and its web, not the outline of
// its head; a T-bulb's row the box of its bulb, its area, moment and painted perimeter, not
// its outline. The bounds above hold them from above (their box, their spread); these hold
// them from below by what every section of their area and width has, and a bulb's perimeter
// from above by its box, with an allowance measured on the rows at hand (the bundled rails and
// their published figures, and the T-bulb test table: no T-bulb figures are published here).

// I at least A^3 / (12 b^2): the T-bulb test table's TB 60x25 (A 13.5 cm2 in a bulb 60 wide)
// has I 1.089 times it, every rail 11 times or more (54E4 11.6).
inline constexpr double kStripAllowance = 0.01;
// A bulb's S at least 2 sqrt(pi A) - b: TB 50x20 of the T-bulb test table 2.66 times it.
inline constexpr double kLeastOutlineAllowance = 0.01;
// A bulb's S at most its box's outline 2 (b + hb): TB 80x30 of the T-bulb test table has 1.136
// of it (S 0.25 m about a bulb 80 x 30), TB 60x25 1.118, TB 50x20 1.071: an outline that curves
// in (a bulb's sides under its crown) can be longer than its box's, a convex one never.
inline constexpr double kBulbOutlineAllowance = 0.25;

// A section of area A that is nowhere wider than `width` has a second moment about its
// centroidal axis across that width of at least A^3 / (12 width^2), the strip `width` wide and
// A / width high about its middle: area nearer the axis has less, and with at most `width` of
// it at any distance the strip lies nearest. A tabulated I below it is named with A.
void RequireStrip(const Tabulated& I, const Tabulated& A, double width);

// The painted perimeter S of a bulb b wide and hb high that a web joins: its outline is at
// least the least of any area A, the circle's 2 sqrt(pi A), and its joint with the web, which
// is not painted, lies within its width b, so S is at least 2 sqrt(pi A) - b (named with A);
// and it is at most its box's outline 2 (b + hb) by the measured allowance.
void RequireBulbOutline(const Tabulated& S, const Tabulated& A, double b, double hb);

}  // namespace rowfit
