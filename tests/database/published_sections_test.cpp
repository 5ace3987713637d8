// Every published section that a size table's layout can hold computes, and its area is the
// published one. The published figures (hot-rolled I, H and channels, angles, hollow sections
// hot-finished and cold-formed, the old Differdingen and N.P. series, old angles, ship angles,
// bulb flats, tees, rails), as the source tables in data/sources hold them or, for the series
// they do not hold whole, as tools/published/reformat.py writes them into fixtures/published,
// are written into a data folder of the test's own, each in its layout's units, as many records
// a file as its table takes; every record is then computed by the type that reads that file.
// A value the published row does not give is the generator's (tools/sizetables) from the row's
// dimensions, as the bundled tables have it. A refusal is a rule that refuses a section that exists.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "csv.hpp"
#include "database/rowband.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"
#include "database/shapes/hollow.h"
#include "output.hpp"
#include "table_files.h"
#include "tables.hpp"

namespace published_sections {

using namespace tablefiles;
namespace st = velmora::sizetables;
constexpr double pi = std::numbers::pi;

const fs::path kPublished = fs::path(DATABASE_FIXTURES) / "published";
const fs::path kSources = fs::path(kBundledData) / "sources";

// The published table of a series: the fixture where data/sources does not hold it whole.
st::CsvTable PublishedTable(const char* file) {
  return st::CsvTable::load(fs::exists(kPublished / file) ? kPublished / file : kSources / file);
}

// A published row: its values by column name, empty where the source gives none. A published
// figure stands in its column of the name with "pub_" before it, a dimension under its name.
struct Published {
  const st::CsvTable& t;
  std::size_t i;
  std::string column(const char* c) const {
    const std::string figure = std::string("pub_") + c;
    return t.hasColumn(figure) ? figure : c;
  }
  double operator()(const char* c) const { return t.number(i, column(c)); }
  // A figure the generator names evidently wrong is none: the computed value stands for it, as
  // in the bundled tables.
  std::optional<double> maybe(const char* c) const {
    const std::string name = column(c);
    if (st::evidentlyWrong(this->name(), name)) return std::nullopt;
    return t.hasColumn(name) ? t.optionalNumber(i, name) : std::nullopt;
  }
  // The published figure x scale, or `computed` where the source gives none.
  double Or(const char* c, double scale, double computed) const {
    const auto v = maybe(c);
    return v ? *v * scale : computed;
  }
  double OrZero(const char* c) const { return maybe(c).value_or(0); }
  std::string name() const { return t.text(i, "designation"); }
  // The numbers of the designation: "UB 127x76x13" gives 127, 76, 13.
  std::vector<double> numbers() const {
    std::vector<double> out;
    const std::string d = name();
    for (std::size_t k = 0; k < d.size();) {
      if (std::isdigit(static_cast<unsigned char>(d[k]))) {
        std::size_t used = 0;
        out.push_back(std::stod(d.substr(k), &used));
        k += used;
      } else {
        ++k;
      }
    }
    return out;
  }
};

// A section as its table's record (the layout's values and units) and the area it has (mm2):
// the published area, or (where the source publishes none) the area of its outline by hand.
struct Record {
  std::vector<double> values;
  double A;
};

// A table of the program fed from a published file: the type that reads it and its series,
// the file it reads, its format, the records it takes and each published row as its record
// (nullopt: the row does not map onto the layout, as a series the file does not hold).
struct Family {
  const char* source;
  int code;
  int series;
  const char* file;
  enum Kind { Binary, Numbers, Tabs, Named } kind;
  int records;  // the records a file holds that its list offers
  bool area;     // the section is the row alone: its area is the row's
  std::function<std::optional<Record>(const Published&)> record;
};

// A plate's area: an I of parallel flanges with four root fillets r, 2 b tf + (h - 2 tf) tw +
// (4 - pi) r^2; an angle of legs h and b and thickness t with a root fillet r1 and two toe
// roundings r2, t (h + b - t) + (1 - pi / 4) (r1^2 - 2 r2^2).
double ParallelIArea(double h, double b, double tw, double tf, double r) {
  return 2 * b * tf + (h - 2 * tf) * tw + (4 - pi) * r * r;
}
double AngleArea(double h, double b, double t, double r1, double r2) {
  return t * (h + b - t) + (1 - pi / 4) * (r1 * r1 - 2 * r2 * r2);
}

// The records of the rolled I, H and channel tables.
std::optional<Record> RolledI(const Published& r, bool designation) {
  const st::IShape s{r("h_mm"), r("b_mm"), r("tw_mm"), {r("tf_mm"), 0, 0}, r("r_mm"), 0};
  const st::RolledProperties p = st::rolledI(s);
  std::vector<double> v;
  if (designation) v.push_back(r.numbers().at(0));
  for (double x : {s.h, s.b, s.flange.tf, s.tw, s.r1, r("A_cm2") * 100, r("Iy_cm4") / 100,
                   r("Iz_cm4") / 100, r.Or("It_cm4", 1e-2, p.It / 1e6),
                   r.maybe("Iw_dm6") ? *r.maybe("Iw_dm6") * 1e3 : r.Or("Iw_cm6", 1e-3, p.Iw / 1e9)})
    v.push_back(x);
  return Record{v, r("A_cm2") * 100};
}

std::optional<Record> British(const Published& r, bool joist) {
  const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
  const double rr = joist ? r("r1_mm") : r("r_mm");
  const st::IShape s{h, b, tw, joist ? st::joistFlange(b, tw, tf) : st::Flange{tf, 0, 0}, rr,
                     joist ? r("r2_mm") : 0};
  const st::RolledProperties p = st::rolledI(s);
  std::vector<double> v = r.numbers();
  v.resize(3, 0);
  for (double x : {r.Or("mass_kg_m", 1, p.mass), h, b, tw, tf, rr, r("A_cm2"),
                   r.Or("surface_m2_m", 1, p.perimeter / 1e3), r.Or("Iy_cm4", 1, p.Iy / 1e4),
                   r.Or("Wel_y_cm3", 1, p.Wely / 1e3), r.Or("Wpl_y_cm3", 1, p.Wply / 1e3),
                   r.Or("Iz_cm4", 1, p.Iz / 1e4), r.Or("Wel_z_cm3", 1, p.Welz / 1e3),
                   r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3), r.Or("It_cm4", 1, p.It / 1e4),
                   r.Or("Iw_dm6", 1e3, p.Iw / 1e9)})
    v.push_back(x);
  return Record{v, r("A_cm2") * 100};
}

std::optional<Record> BritishChannel(const Published& r, bool tapered) {
  const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
  const double r1 = tapered ? r("r1_mm") : r("r_mm"), r2 = tapered ? r("r2_mm") : 0;
  const st::ChannelShape s{h, b, tw,
                           tapered ? st::britishChannelFlange(b, tw, tf) : st::Flange{tf, 0, 0},
                           r1, r2};
  const st::RolledProperties p = st::rolledChannel(s);
  std::vector<double> v = r.numbers();
  v.resize(3, 0);
  for (double x : {r.Or("mass_kg_m", 1, p.mass), h, b, tw, tf, r1}) v.push_back(x);
  if (tapered) v.push_back(r2);
  for (double x : {r("A_cm2"), r.Or("surface_m2_m", 1, p.perimeter / 1e3),
                   r.Or("Iy_cm4", 1, p.Iy / 1e4), r.Or("Wel_y_cm3", 1, p.Wely / 1e3),
                   r.Or("Wpl_y_cm3", 1, p.Wply / 1e3), r.Or("Iz_cm4", 1, p.Iz / 1e4),
                   r.Or("Wel_z_cm3", 1, p.Welz / 1e3), r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3),
                   r.Or("It_cm4", 1, p.It / 1e4), r.Or("Iw_dm6", 1e3, p.Iw / 1e9), p.e / 10,
                   (p.e + p.es) / 10})
    v.push_back(x);
  return Record{v, r("A_cm2") * 100};
}

std::optional<Record> OldI(const Published& r, const char* series) {
  if (!r.name().starts_with(series)) return std::nullopt;
  const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm"), rr = r("r_mm");
  const st::RolledProperties p = st::rolledI({h, b, tw, {tf, 0, 0}, rr, 0});
  return Record{{r.numbers().at(0), h, b, tw, tf, p.A / 1e2, p.Iy / 1e4, p.Iz / 1e4, p.It / 1e4,
                 p.Iw / 1e6},
                ParallelIArea(h, b, tw, tf, rr)};
}

// The generator's angle; a toe rounding larger than the thickness, which the outline cannot
// hold (L 45x45x3 has r2 3.5), taken as none for the values the row does not publish (the
// tables of angles hold no toe radius).
st::AngleProperties Angle(double h, double b, double t, double r1, double r2) {
  return st::rolledAngle({h, b, t, r1, r2 > t ? 0 : r2});
}
// The old angle tables write two toe radii ten times too large (L 70x70x7 57.5, L 90x60x6
// 47.5: half the root radius, as in every other row, is 5.75 and 4.75).
double OldToe(const Published& r) {
  const double r2 = r("r2_mm");
  return r2 > r("t_mm") ? r2 / 10 : r2;
}

std::optional<Record> EqualAngle(const Published& r, bool old) {
  const double a = r("h_mm"), t = r("t_mm"), r1 = r("r1_mm"), r2 = old ? OldToe(r) : r("r2_mm");
  const st::AngleProperties p = Angle(a, a, t, r1, r2);
  const double A = old ? AngleArea(a, a, t, r1, r2) : r("A_cm2") * 100;
  const double e = old ? p.ez : r.Or("c_cm", 10, p.ez);
  const double Iy = old ? p.Iy : r("Iy_cm4") * 1e4, Iu = old ? p.Iu : r.Or("Iu_cm4", 1e4, p.Iu),
               Iv = old ? p.Iv : r.Or("Iv_cm4", 1e4, p.Iv);
  if (old) return Record{{a, t, r1, A, e, p.u2, Iy / 1e4, Iu / 1e4, Iv / 1e4}, A};
  return Record{{a, t, r1, A, e, r2, p.mass, p.u2, Iy / 1e4, Iu / 1e4, Iv / 1e4}, A};
}

std::optional<Record> UnequalAngle(const Published& r, bool old) {
  const double h = r("h_mm"), b = r("b_mm"), t = r("t_mm"), r1 = r("r1_mm");
  const double r2 = old ? OldToe(r) : r("r2_mm");
  const st::AngleProperties p = Angle(h, b, t, r1, r2);
  if (old)
    return Record{{h, b, t, r1, AngleArea(h, b, t, r1, r2), p.ez, p.ey, p.u2, p.tanAlpha, p.Iy / 1e4, p.Iz / 1e4,
                   p.Iu / 1e4, p.Iv / 1e4},
                  AngleArea(h, b, t, r1, r2)};
  // cy: the centroid from the back of the long leg's thickness (across y), cz from the short's.
  return Record{{h, b, t, r1, r("A_cm2") * 100, r.Or("cy_cm", 10, p.ez), r.Or("cz_cm", 10, p.ey),
                 r2, p.mass, p.u2, 0, r.Or("tan_alpha", 1, p.tanAlpha), r("Iy_cm4"), r("Iz_cm4"),
                 r.Or("Iu_cm4", 1, p.Iu / 1e4), r.Or("Iv_cm4", 1, p.Iv / 1e4)},
                r("A_cm2") * 100};
}

std::optional<Record> Hollow(const Published& r, st::Forming forming, bool square, bool width) {
  const double h = r("h_mm"), b = r("b_mm"), t = r("t_mm");
  const st::HollowProperties p = st::rectangularHollow(h, b, t, st::cornerRadii(forming, t));
  if (square) {
    std::vector<double> v{h};
    if (width) v.push_back(b);
    for (double x : {t, r("A_cm2"), r.Or("I_cm4", 1, p.Iy / 1e4), r.Or("Wpl_cm3", 1, p.Wply / 1e3),
                     r.Or("It_cm4", 1, p.It / 1e4)})
      v.push_back(x);
    return Record{v, r("A_cm2") * 100};
  }
  return Record{{h, b, t, r("A_cm2"), r.Or("Iy_cm4", 1, p.Iy / 1e4), r.Or("Iz_cm4", 1, p.Iz / 1e4),
                 r.Or("Wpl_y_cm3", 1, p.Wply / 1e3), r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3),
                 r.Or("It_cm4", 1, p.It / 1e4)},
                r("A_cm2") * 100};
}

const Family kFamilies[] = {
    {"hea.csv", 1, -1, "hea.dat", Family::Binary, 26, true, [](const Published& r) { return RolledI(r, true); }},
    {"heb.csv", 2, -1, "heb.dat", Family::Binary, 26, true, [](const Published& r) { return RolledI(r, true); }},
    {"hem.csv", 3, -1, "hem.dat", Family::Binary, 26, true, [](const Published& r) { return RolledI(r, true); }},
    {"ipe.csv", 4, -1, "ipe.dat", Family::Binary, 20, true, [](const Published& r) { return RolledI(r, false); }},
    {"ipe750.csv", 4, -1, "ipe.dat", Family::Binary, 20, true, [](const Published& r) { return RolledI(r, false); }},
    {"hea.csv", 91, 0, "hea.dat", Family::Binary, 26, false, [](const Published& r) { return RolledI(r, true); }},
    {"heb.csv", 91, 1, "heb.dat", Family::Binary, 26, false, [](const Published& r) { return RolledI(r, true); }},
    {"ipe.csv", 91, 2, "ipe.dat", Family::Binary, 20, false, [](const Published& r) { return RolledI(r, false); }},
    {"ipe750.csv", 91, 2, "ipe.dat", Family::Binary, 20, false, [](const Published& r) { return RolledI(r, false); }},
    {"inp.csv", 5, -1, "inp.dat", Family::Binary, 21, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       const st::RolledProperties p =
           st::rolledI({h, b, tw, st::inpFlange(b, tw, tf), r("r1_mm"), r("r2_mm")});
       return Record{{h, b, tf, tw, r("A_cm2") / 10, r.Or("Iy_cm4", 1e-2, p.Iy / 1e6),
                      r.Or("Wpl_y_cm3", 1, p.Wply / 1e3), r.Or("Iz_cm4", 1e-2, p.Iz / 1e6),
                      r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3), r.Or("It_cm4", 10, p.It / 1e3), p.Iw / 1e9},
                     r("A_cm2") * 100};
     }},
    {"upe.csv", 6, -1, "upe.dat", Family::Binary, 14, true,
     [](const Published& r) -> std::optional<Record> {
       const st::ChannelShape s{r("h_mm"), r("b_mm"), r("tw_mm"), {r("tf_mm"), 0, 0}, r("r_mm"), 0};
       const st::RolledProperties p = st::rolledChannel(s);
       return Record{{s.h, s.b, s.tw, s.flange.tf, s.r1, p.e, p.es, r("A_cm2") * 100,
                      r.Or("Iy_cm4", 1, p.Iy / 1e4), r.Or("Iz_cm4", 1, p.Iz / 1e4),
                      r.Or("Wpl_y_cm3", 1, p.Wply / 1e3), r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3),
                      r.Or("It_cm4", 10, p.It / 1e3), r.Or("Iw_dm6", 1e3, p.Iw / 1e9)},
                     r("A_cm2") * 100};
     }},
    {"unp.csv", 8, -1, "unp.dat", Family::Binary, 16, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       const st::ChannelShape s{h, b, tw, st::unpFlange(h, b, tw, tf), r("r1_mm"), r("r2_mm")};
       const st::RolledProperties p = st::rolledChannel(s);
       const double e = r.Or("ys_mm", 1, p.e), em = r.Or("ym_mm", 1, p.e + p.es);
       return Record{{h, b, tw, tf, s.r1, s.r2, e, em, r("A_cm2") * 100,
                      r.Or("Iy_cm4", 1, p.Iy / 1e4), r.Or("Iz_cm4", 1, p.Iz / 1e4),
                      r.Or("It_cm4", 1e-2, p.It / 1e6), p.Iw / 1e9,
                      r.Or("Wpl_y_cm3", 1, p.Wply / 1e3), r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3)},
                     r("A_cm2") * 100};
     }},
    {"l_equal.csv", 9, -1, "l1.dat", Family::Binary, 62, true, [](const Published& r) { return EqualAngle(r, false); }},
    {"l_unequal.csv", 10, -1, "l2.dat", Family::Binary, 49, true, [](const Published& r) { return UnequalAngle(r, false); }},
    {"l_ship.csv", 11, -1, "l3.dat", Family::Binary, 11, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       return Record{{h, b, tw, tf, 0, 0}, h * tw + (b - tw) * tf};
     }},
    {"l_ship.csv", 52, -1, "l3.dat", Family::Binary, 11, false,
     [](const Published& r) -> std::optional<Record> {
       return Record{{r("h_mm"), r("b_mm"), r("tw_mm"), r("tf_mm"), 0, 0}, 0};
     }},
    {"bulb_flat.csv", 12, -1, "hp.dat", Family::Binary, 47, true,
     [](const Published& r) -> std::optional<Record> {
       return Record{{r("h_mm"), r("tw_mm"), r("c_mm"), r("r_mm"), r("A_cm2")}, r("A_cm2") * 100};
     }},
    {"bulb_flat.csv", 54, -1, "hp.dat", Family::Binary, 47, false,
     [](const Published& r) -> std::optional<Record> {
       return Record{{r("h_mm"), r("tw_mm"), r("c_mm"), r("r_mm"), r("A_cm2")}, 0};
     }},
    {"shs_hot.csv", 13, -1, "shs.dat", Family::Binary, 101, true,
     [](const Published& r) { return Hollow(r, st::Forming::HotFinished, true, false); }},
    {"shs_cold.csv", 14, -1, "cfshs.dat", Family::Binary, 105, true,
     [](const Published& r) { return Hollow(r, st::Forming::ColdFormed, true, true); }},
    // The list offers 158 of the 159 records.
    {"rhs_hot.csv", 15, -1, "rhs.dat", Family::Binary, 158, true,
     [](const Published& r) { return Hollow(r, st::Forming::HotFinished, false, false); }},
    {"rhs_cold.csv", 16, -1, "cfrhs.dat", Family::Binary, 119, true,
     [](const Published& r) { return Hollow(r, st::Forming::ColdFormed, false, false); }},
    {"chs_hot.csv", 17, -1, "chs.dat", Family::Binary, 82, true,
     [](const Published& r) -> std::optional<Record> { return Record{{r("D_mm"), r("t_mm")}, r("A_cm2") * 100}; }},
    {"chs_cold.csv", 17, -1, "chs.dat", Family::Binary, 82, true,
     [](const Published& r) -> std::optional<Record> { return Record{{r("D_mm"), r("t_mm")}, r("A_cm2") * 100}; }},
    {"ehs.csv", 151, -1, "oval.dat", Family::Tabs, 31, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), t = r("t_mm");
       const st::HollowProperties p = st::ellipticalHollow(h, b, t);
       return Record{{h, b, t, r.Or("mass_kg_m", 1, 0), r("A_cm2"), r.Or("Iy_cm4", 1, p.Iy / 1e4),
                      r.Or("Iz_cm4", 1, p.Iz / 1e4), r.Or("Wel_y_cm3", 1, p.Wely / 1e3),
                      r.Or("Wel_z_cm3", 1, p.Welz / 1e3), r.Or("Wpl_y_cm3", 1, p.Wply / 1e3),
                      r.Or("Wpl_z_cm3", 1, p.Wplz / 1e3), r.Or("It_cm4", 1, p.It / 1e4),
                      r.Or("Wt_cm3", 1, p.Wt / 1e3), r.Or("surface_m2_m", 1, p.surface / 1e3), 0},
                     r("A_cm2") * 100};
     }},
    {"ub.csv", 101, 1, "ub.dat", Family::Binary, 81, true, [](const Published& r) { return British(r, false); }},
    {"uc.csv", 101, 2, "uc.dat", Family::Binary, 31, true, [](const Published& r) { return British(r, false); }},
    {"ubp.csv", 101, 3, "ubp.dat", Family::Binary, 18, true, [](const Published& r) { return British(r, false); }},
    {"j.csv", 102, -1, "j.dat", Family::Binary, 13, true, [](const Published& r) { return British(r, true); }},
    {"pfc.csv", 103, 1, "pfc.dat", Family::Binary, 16, true, [](const Published& r) { return BritishChannel(r, false); }},
    {"ch.csv", 103, 2, "ch.dat", Family::Binary, 17, true, [](const Published& r) { return BritishChannel(r, true); }},
    {"differdingen.csv", 81, -1, "dipex.dat", Family::Binary, 24, true, [](const Published& r) { return OldI(r, "DIL"); }},
    {"differdingen.csv", 82, -1, "dimel.dat", Family::Binary, 33, true, [](const Published& r) { return OldI(r, "DIE"); }},
    {"differdingen.csv", 83, -1, "dip.dat", Family::Binary, 33, true, [](const Published& r) { return OldI(r, "DIN"); }},
    {"differdingen.csv", 84, -1, "dimax.dat", Family::Binary, 33, true, [](const Published& r) { return OldI(r, "DIR"); }},
    {"old_sloped_i.csv", 85, -1, "inp_old.dat", Family::Binary, 23, true,
     [](const Published& r) -> std::optional<Record> {
       // The table holds the N.P. sections of 14 % slope; the B series of 9 % is another
       // section of the same four dimensions.
       if (r("flange_slope_pct") != 14) return std::nullopt;
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       const st::RolledProperties p = st::rolledI(
           {h, b, tw, {tf, r("flange_slope_pct") / 100, b / 4}, r("r1_mm"), r("r2_mm")});
       // The area of the published mass per metre of steel (7850 kg/m3), which the outline
       // meets within 1 % (the B series within 1.2 %: 20 B 6 962 mm2 for 55.3 kg/m).
       return Record{{h / 10, b, tf, tw, p.A / 1e2, p.Iy / 1e4, p.Iz / 1e4, p.It / 1e4, p.Iw / 1e6},
                     r("mass_kg_m") / 7850 * 1e6};
     }},
    {"old_angles_equal.csv", 86, -1, "l1_old.dat", Family::Binary, 62, true, [](const Published& r) { return EqualAngle(r, true); }},
    {"old_angles_unequal.csv", 87, -1, "l2_old.dat", Family::Binary, 62, true, [](const Published& r) { return UnequalAngle(r, true); }},
    // The text tables: the I of four plates from every published I and H, the T of its plates.
    {"ipe750.csv", 18, -1, "i.dat", Family::Numbers, 41, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       return Record{{h, b, tw, tf}, 2 * b * tf + (h - 2 * tf) * tw};
     }},
    {"uc.csv", 18, -1, "i.dat", Family::Numbers, 41, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       return Record{{h, b, tw, tf}, 2 * b * tf + (h - 2 * tf) * tw};
     }},
    {"t.csv", 19, -1, "t.dat", Family::Numbers, 41, true,
     [](const Published& r) -> std::optional<Record> {
       const double h = r("h_mm"), b = r("b_mm"), tw = r("tw_mm"), tf = r("tf_mm");
       return Record{{h, b, tw, tf}, b * tf + (h - tf) * tw};
     }},
    {"rail.csv", 24, -1, "rail.dat", Family::Named, 15, true,
     [](const Published& r) -> std::optional<Record> {
       if (!r.maybe("A_cm2") || !r.maybe("yb_mm")) return std::nullopt;
       return Record{{r("height_A_mm"), r("foot_width_B_mm"), r("head_width_C_mm"),
                      r("web_thickness_D_mm"), r("A_cm2"), r("Ix_cm4"), r("yb_mm") / 10},
                     r("A_cm2") * 100};
     }},
};

// The records as the file holds them.
std::string FileOf(const Family& f, const std::vector<std::string>& names,
                   const std::vector<Record>& records) {
  if (f.kind == Family::Binary) {
    std::vector<std::vector<float>> singles;
    for (const Record& r : records) singles.emplace_back(r.values.begin(), r.values.end());
    return Records(singles);
  }
  std::string text;
  for (std::size_t k = 0; k < records.size(); ++k) {
    std::string line = f.kind == Family::Named ? "\"" + names[k] + "\"," : "";
    for (std::size_t c = 0; c < records[k].values.size(); ++c)
      line += (c ? (f.kind == Family::Tabs ? "\t" : ",") : "") +
              st::formatNumber(records[k].values[c]);
    text += line + "\n";
  }
  return text;
}

// One case per family, so that a family that fails hides none of the others.
class PublishedSections : public ::testing::TestWithParam<Family> {};

void PrintTo(const Family& f, std::ostream* os) {
  *os << f.source << " in type " << f.code;
  if (f.series >= 0) *os << " (series " << f.series << ")";
}

// "hea_csv_in_91_series_0": the family's source, its type and its series.
std::string FamilyName(const ::testing::TestParamInfo<Family>& info) {
  std::string name = std::string(info.param.source) + "_in_" + std::to_string(info.param.code);
  if (info.param.series >= 0) name += "_series_" + std::to_string(info.param.series);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

TEST_P(PublishedSections, EveryPublishedSectionATableCanHoldComputesWithItsArea) {
  const Family& f = GetParam();
  DataFolder folder;
  CopyBundled(folder.path);
  const st::CsvTable t = PublishedTable(f.source);
  std::vector<std::string> names;
  std::vector<Record> records;
  for (std::size_t i = 0; i < t.rows(); ++i) {
    std::optional<Record> r;
    try {
      r = f.record(Published{t, i});
    } catch (const st::GeometryError& e) {
      ADD_FAILURE() << f.source << " " << t.text(i, "designation") << ": " << e.what();
    }
    if (r) {
      names.push_back(t.text(i, "designation"));
      records.push_back(*r);
    }
  }
  ASSERT_FALSE(records.empty()) << f.source;
  const int total = static_cast<int>(records.size());
  int computed = 0;
  // As many records a file as the table takes.
  for (std::size_t first = 0; first < records.size(); first += static_cast<std::size_t>(f.records)) {
    const std::size_t n = std::min(records.size() - first, static_cast<std::size_t>(f.records));
    Write(folder.path / f.file,
          FileOf(f, {names.begin() + first, names.begin() + first + n},
                 {records.begin() + first, records.begin() + first + n}));
    DatabaseFixture d(folder.path.string());
    SetSeries(d.p().Inputs, f.code, f.series);
    d.Open(f.code);
    EXPECT_TRUE(d.fake.warnings.empty()) << f.source << " in " << f.code << ": " << d.fake.warnings[0];
    for (std::size_t k = 0; k < n; ++k) {
      SCOPED_TRACE(std::string(f.source) + " " + names[first + k] + " in type " + std::to_string(f.code));
      StoredIndex(d.p().Inputs, f.code, f.series) = static_cast<int16_t>(k);
      d.Recalculate(f.code);
      const auto code = static_cast<std::size_t>(f.code);
      EXPECT_FALSE(d.p().Document.RecalcFailed[code]) << d.p().Document.RecalcFailure[code];
      if (d.p().Document.RecalcFailed[code]) continue;
      ++computed;
      // The published area within its rounding; by hand, the outline's.
      if (f.area) {
        EXPECT_REL(d.p().Results.Ax, records[first + k].A, f.code == 85 ? 0.015 : 0.01);
      }
    }
  }
  EXPECT_EQ(computed, total);
}

INSTANTIATE_TEST_SUITE_P(Families, PublishedSections, ::testing::ValuesIn(kFamilies), FamilyName);

// ---- The bands, measured ----------------------------------------------------------------

namespace tl = tablelayouts;
using Band = rowband::Family;
using rowband::Kind;

// A table judged by its dimensions: its layout and its family.
struct Judged {
  const char* file;
  const sizetable::Layout* layout;
  Band family;
};
const Judged kJudged[] = {
    {"hea.dat", &tl::kHEA, Band::RolledI},       {"heb.dat", &tl::kHEB, Band::RolledI},
    {"hem.dat", &tl::kHEM, Band::RolledI},       {"ipe.dat", &tl::kIPE, Band::RolledI},
    {"inp.dat", &tl::kINP, Band::INP},           {"inp_old.dat", &tl::kINPOld, Band::OldINP},
    {"dipex.dat", &tl::kDIPEX, Band::OldI},      {"dimel.dat", &tl::kDIMEL, Band::OldI},
    {"dip.dat", &tl::kDIP, Band::OldI},          {"dimax.dat", &tl::kDIMAX, Band::OldI},
    {"ub.dat", &tl::kUB, Band::BritishI},        {"uc.dat", &tl::kUC, Band::BritishI},
    {"ubp.dat", &tl::kUBP, Band::BritishI},      {"j.dat", &tl::kJ, Band::Joist},
    {"upe.dat", &tl::kUPE, Band::UPE},           {"unp.dat", &tl::kUNP, Band::UNP},
    {"pfc.dat", &tl::kPFC, Band::PFC},           {"ch.dat", &tl::kCH, Band::CH},
    {"l1.dat", &tl::kL1, Band::EqualAngle},      {"l2.dat", &tl::kL2, Band::UnequalAngle},
    {"l1_old.dat", &tl::kL1Old, Band::OldEqualAngle},
    {"l2_old.dat", &tl::kL2Old, Band::OldUnequalAngle},
    {"shs.dat", &tl::kSHS, Band::HotSHS},        {"cfshs.dat", &tl::kCFSHS, Band::ColdSHS},
    {"rhs.dat", &tl::kRHS, Band::HotRHS},        {"cfrhs.dat", &tl::kCFRHS, Band::ColdRHS},
    {"oval.dat", &tl::kOval, Band::Oval},
};

const char* const kKindNames[rowband::kKinds] = {"A",  "I",   "Iu, Iv", "tan alfa", "e",  "Wel",
                                                 "Wpl", "Ix", "Iw",     "es",       "mass", "surface"};
const char* const kFamilyNames[rowband::kFamilies] = {
    "rolled I", "British I", "J", "INP", "old INP", "old I", "UPE", "UNP", "PFC", "CH",
    "equal angle", "unequal angle", "old equal angle", "old unequal angle", "SHS hot",
    "SHS cold", "RHS hot", "RHS cold", "oval"};

// The widest departure of each kind of each family, and its row.
struct Widest {
  double departure = 0;
  std::string row;
};
using Widths = std::array<std::array<Widest, rowband::kKinds>, rowband::kFamilies>;

// Every value a record tabulates that its dimensions give, within its family's band and the
// room of its row's rounding; the widest departure noted, and the widest room.
void Measure(const Judged& j, const rowfit::Record& record, const std::string& row, Widths& w,
             Widths& room) {
  for (const rowband::Allowed& a : rowband::AllowedBy(j.family, record)) {
    const rowband::Given& g = a.given;
    const rowfit::Tabulated v = record.Value(g.name);
    if (!v.name || a.band <= 0) continue;
    const double d = rowband::Departure(v, g);
    EXPECT_LE(d, a.band + a.rounding) << row << ": " << rowfit::Named(v) << " against " << g.value / v.toMm;
    const auto f = static_cast<std::size_t>(j.family), k = static_cast<std::size_t>(g.kind);
    if (d > w[f][k].departure) w[f][k] = {d, row + " " + g.name};
    if (a.rounding > room[f][k].departure) room[f][k] = {a.rounding, row + " " + g.name};
    if (std::getenv("VELMORA_BAND_LOG") && d > 0.015)
      std::printf("departure %.3f %% %s %s against %.6g\n", 100 * d, row.c_str(), rowfit::Named(v).c_str(), g.value / v.toMm);
  }
}

// The bundled rows and every published row a layout holds lie within their family's bands
// (the widest of each printed: the figures of docs/data-tables.md and the bands' comments).
TEST(Bands, EveryBundledAndPublishedRowLiesWithinItsFamilysBand) {
  Widths w{}, room{};
  DatabaseFixture d(kBundledData);
  for (const Judged& j : kJudged) {
    const sizetable::FileRecords read =
        sizetable::ReadRecords(d.p(), kBundledData + "/" + j.file, *j.layout);
    for (std::size_t r = 0; r < read.records.size(); ++r) {
      std::vector<float> row{0};
      row.insert(row.end(), read.records[r].begin(), read.records[r].end());
      if (!sizetable::RecordFault(j.layout->values, read.records[r]).empty()) continue;
      bool zeros = true;
      for (float v : read.records[r]) zeros = zeros && v == 0;
      if (zeros) continue;
      std::span<const std::string> written;
      if (r < read.written.size()) written = read.written[r];
      Measure(j, rowfit::Record(j.layout->values, row, written), std::string(j.file) + " " + shell::RecordName(static_cast<int>(r)), w, room);
    }
  }
  for (const Family& f : kFamilies) {
    if (f.code == 91) continue;
    const Judged* j = nullptr;
    for (const Judged& k : kJudged)
      if (std::string_view(k.file) == f.file) j = &k;
    if (!j) continue;
    const st::CsvTable t = PublishedTable(f.source);
    for (std::size_t i = 0; i < t.rows(); ++i) {
      const std::optional<Record> r = f.record(Published{t, i});
      if (!r) continue;
      std::vector<float> row{0};
      row.insert(row.end(), r->values.begin(), r->values.end());
      Measure(*j, rowfit::Record(j->layout->values, row), t.text(i, "designation") + " (" + f.source + ")", w, room);
    }
  }
  for (std::size_t f = 0; f < rowband::kFamilies; ++f)
    for (std::size_t k = 0; k < rowband::kKinds; ++k)
      if (w[f][k].departure > 0)
        std::printf("band %-18s %-8s %7.3f %%  %s  (band %.2f %%)\n", kFamilyNames[f], kKindNames[k],
                    100 * w[f][k].departure, w[f][k].row.c_str(),
                    100 * rowband::BandOf(static_cast<Band>(f))[static_cast<Kind>(k)]);
  for (std::size_t f = 0; f < rowband::kFamilies; ++f)
    for (std::size_t k = 0; k < rowband::kKinds; ++k)
      if (room[f][k].departure > 0)
        std::printf("rounding %-18s %-8s %7.3f %%  %s\n", kFamilyNames[f], kKindNames[k],
                    100 * room[f][k].departure, room[f][k].row.c_str());
}

// The conventions another catalogue may compute the figures of a tapered family with (a sharp
// toe, the taper's thickness at the middle of the outstand, no roundings) move each value the
// bands judge: each band holds the widest movement over every bundled and published row
// (printed, the figures of docs/data-tables.md and the bands' comments). CH and J, whose
// values no published figure measures, are never tighter than the nearest family with
// published figures (UNP for CH, INP for J).
TEST(Bands, TheConventionsOfTheTaperedFamiliesLieWithinTheirBands) {
  using rowband::Convention;
  struct Measured {
    Band family;
    Band nearest;
    const char* file;
  };
  const Measured measured[] = {{Band::CH, Band::UNP, "ch.dat"}, {Band::Joist, Band::INP, "j.dat"}, {Band::UNP, Band::UNP, "unp.dat"}, {Band::INP, Band::INP, "inp.dat"},
                               {Band::OldINP, Band::INP, "inp_old.dat"}};
  const Kind judged[] = {Kind::Moment, Kind::Centroid, Kind::Elastic, Kind::Plastic, Kind::Surface};
  DatabaseFixture d(kBundledData);
  for (const Measured& m : measured) {
    const Judged* j = nullptr;
    for (const Judged& k : kJudged)
      if (k.family == m.family) j = &k;
    ASSERT_NE(j, nullptr);
    std::vector<std::pair<std::string, std::vector<float>>> rows;
    const sizetable::FileRecords read =
        sizetable::ReadRecords(d.p(), kBundledData + "/" + m.file, *j->layout);
    for (std::size_t r = 0; r < read.records.size(); ++r) {
      std::vector<float> row{0};
      row.insert(row.end(), read.records[r].begin(), read.records[r].end());
      rows.emplace_back(std::string(m.file) + " " + shell::RecordName(static_cast<int>(r)), row);
    }
    for (const Family& f : kFamilies) {
      if (std::string_view(f.file) != m.file) continue;
      const st::CsvTable t = PublishedTable(f.source);
      for (std::size_t i = 0; i < t.rows(); ++i)
        if (const std::optional<Record> r = f.record(Published{t, i})) {
          std::vector<float> row{0};
          row.insert(row.end(), r->values.begin(), r->values.end());
          rows.emplace_back(t.text(i, "designation") + " (" + f.source + ")", row);
        }
    }
    ASSERT_GT(rows.size(), 20u) << m.file;
    std::array<Widest, rowband::kKinds> widest{};
    const rowband::Band& band = rowband::BandOf(m.family);
    const rowband::Band& nearest = rowband::BandOf(m.nearest);
    for (const auto& [name, row] : rows) {
      const rowfit::Record record(j->layout->values, row);
      const std::vector<rowband::Given> drawn = rowband::GivenBy(m.family, record);
      for (Convention c : {Convention::SharpToe, Convention::TaperAtOutstand, Convention::NoFillets}) {
        const std::vector<rowband::Given> other = rowband::GivenBy(m.family, record, c);
        ASSERT_EQ(other.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
          const Kind kind = drawn[i].kind;
          if (std::find(std::begin(judged), std::end(judged), kind) == std::end(judged)) continue;
          rowfit::Tabulated moved{drawn[i].name, other[i].value};
          const double d = rowband::Departure(moved, drawn[i]);
          Widest& w = widest[static_cast<std::size_t>(kind)];
          if (d > w.departure) w = {d, name + " " + drawn[i].name};
          if (std::getenv("VELMORA_BAND_LOG") && d > 0.02)
            std::printf("convention %d %.3f %% %s %s\n", static_cast<int>(c), 100 * d, name.c_str(), drawn[i].name);
        }
      }
    }
    for (Kind kind : judged) {
      if (band[kind] <= 0) continue;  // a value the family does not tabulate
      const Widest& w = widest[static_cast<std::size_t>(kind)];
      const auto k = static_cast<std::size_t>(kind);
      std::printf("conventions %-4s %-8s %7.3f %%  %s  (band %.2f %%, nearest %.2f %%)\n",
                  kFamilyNames[static_cast<std::size_t>(m.family)], kKindNames[k], 100 * w.departure,
                  w.row.c_str(), 100 * band[kind], 100 * nearest[kind]);
      EXPECT_LE(w.departure, band[kind]) << kKindNames[k] << " of " << w.row;
      EXPECT_GE(band[kind], nearest[kind]) << kKindNames[k];
    }
  }
}

}  // namespace published_sections
