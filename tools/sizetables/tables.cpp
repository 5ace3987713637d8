#include "tables.hpp"

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>


namespace velmora::sizetables {
namespace {

constexpr double pi = std::numbers::pi;
double massOf(double area) { return kSteelDensity * area * 1e-6; }


// A row of a source table, with the file's name for messages.
struct Row {
  const CsvTable& t;
  std::size_t i;
  double num(const char* c) const { return t.number(i, c); }
  double dim(const char* c) const { return t.positive(i, c); }
  double dimOrZero(const char* c) const {
    const double v = t.number(i, c);
    if (v < 0.0) t.fail(i, std::string("column '") + c + "' must not be negative");
    return v;
  }
  const std::string& text(const char* c) const { return t.text(i, c); }
};

template <class F>
auto guarded(const Row& row, F&& f) {
  try {
    return f();
  } catch (const GeometryError& e) {
    row.t.fail(row.i, std::string("the dimensions give no valid outline: ") + e.what());
  }
}

void expectRows(const CsvTable& t, std::size_t atLeast, std::size_t atMost) {
  if (t.rows() < atLeast || t.rows() > atMost)
    throw SourceError(t.name() + ": " + std::to_string(t.rows()) + " rows, the table takes " +
                      (atLeast == atMost ? std::to_string(atMost)
                                         : std::to_string(atLeast) + " to " + std::to_string(atMost)));
}

class Sources {
public:
  Sources(std::filesystem::path folder, Figures figures) : folder_(std::move(folder)), figures_(figures) {}
  CsvTable load(const std::string& series) const { return CsvTable::load(folder_ / (series + ".csv")); }
  Figures figures() const { return figures_; }

private:
  std::filesystem::path folder_;
  Figures figures_;
};

// A column that carries the catalogue's figure: `scale` x the published figure
// where the source gives one (and it is not evidently wrong), else the computed
// value (already in the file's unit).
double tabulated(const Sources& src, const Row& r, const char* pubColumn, double scale, double computed) {
  if (src.figures() == Figures::Computed || !r.t.hasColumn(pubColumn)) return computed;
  const std::optional<double> pub = r.t.optionalNumber(r.i, pubColumn);
  if (!pub || evidentlyWrong(r.text("designation"), pubColumn)) return computed;
  if (*pub <= 0.0) r.t.fail(r.i, std::string("column '") + pubColumn + "' must be greater than zero");
  return scale * *pub;
}

IShape parallelI(const Row& r) {
  return {r.dim("h_mm"), r.dim("b_mm"), r.dim("tw_mm"), {r.dim("tf_mm"), 0.0, 0.0}, r.dimOrZero("r_mm"), 0.0};
}

// ---- HEA, HEB, HEM, IPE ------------------------------------------------------------------

BinaryTable europeanI(const Sources& src, const std::string& series, int records, std::size_t listed) {
  const CsvTable t = src.load(series);
  expectRows(t, listed, listed);
  const bool ipe = series == "ipe";
  BinaryTable out{series + ".dat", records, ipe ? 10 : 11, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const IShape s = parallelI(r);
    const RolledProperties p = guarded(r, [&] { return rolledI(s); });
    std::vector<double> v;
    if (!ipe) v.push_back(r.dim("size"));
    // The torsion and warping constants are the catalogue's (cm4 and cm6 to 10^6 mm4 and
    // 10^9 mm6); the other properties are computed from the outline.
    for (double x : {s.h, s.b, s.flange.tf, s.tw, s.r1, p.A, p.Iy / 1e6, p.Iz / 1e6,
                     tabulated(src, r, "pub_It_cm4", 1e-2, p.It / 1e6), tabulated(src, r, "pub_Iw_cm6", 1e-3, p.Iw / 1e9)})
      v.push_back(x);
    out.rows.push_back(std::move(v));
  }
  return out;
}

// ---- INP ----------------------------------------------------------------------------------

BinaryTable inp(const Sources& src) {
  const CsvTable t = src.load("inp");
  expectRows(t, 21, 21);
  BinaryTable out{"inp.dat", 21, 11, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    const IShape s{r.dim("h_mm"), b, tw, inpFlange(b, tw, tf), r.dim("r1_mm"), r.dimOrZero("r2_mm")};
    const RolledProperties p = guarded(r, [&] { return rolledI(s); });
    // The published It (cm4 to 10^3 mm4); no Iw is published, so it is the computed one.
    out.rows.push_back({s.h, s.b, tf, s.tw, p.A / 1e3, p.Iy / 1e6, p.Wply / 1e3, p.Iz / 1e6, p.Wplz / 1e3,
                        tabulated(src, r, "pub_It_cm4", 10, p.It / 1e3), p.Iw / 1e9});
  }
  return out;
}

// ---- I sections of the text table -----------------------------------------------------

TextTable iText(const Sources& src) {
  const CsvTable t = src.load("i");
  expectRows(t, 1, 41);
  std::string text;
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    if (2.0 * tf >= h || tw >= b) t.fail(i, "flanges or web do not fit the overall dimensions");
    text += formatNumber(h) + "," + formatNumber(b) + "," + formatNumber(tw) + "," + formatNumber(tf) + "\n";
  }
  return {"i.dat", text};
}

// ---- British I sections and channels ----------------------------------------------------

std::vector<double> designation(const Row& r) { return {r.dim("n1"), r.dim("n2"), r.dim("n3")}; }

// The property columns of the British tables, cm units: A, surface per metre, Iy, Wel,y,
// Wpl,y, Iz, Wel,z, Wpl,z, It, Iw (10^3 cm6, the published dm6 x 1000).
std::vector<double> britishProperties(const Sources& src, const Row& r, const RolledProperties& p) {
  return {tabulated(src, r, "pub_A_cm2", 1, p.A / 1e2),        tabulated(src, r, "pub_surface_m2_m", 1, p.perimeter / 1e3),
          tabulated(src, r, "pub_Iy_cm4", 1, p.Iy / 1e4),      tabulated(src, r, "pub_Wely_cm3", 1, p.Wely / 1e3),
          tabulated(src, r, "pub_Wply_cm3", 1, p.Wply / 1e3),  tabulated(src, r, "pub_Iz_cm4", 1, p.Iz / 1e4),
          tabulated(src, r, "pub_Welz_cm3", 1, p.Welz / 1e3),  tabulated(src, r, "pub_Wplz_cm3", 1, p.Wplz / 1e3),
          tabulated(src, r, "pub_It_cm4", 1, p.It / 1e4),      tabulated(src, r, "pub_Iw_dm6", 1e3, p.Iw / 1e9)};
}

BinaryTable britishI(const Sources& src, const std::string& series, int records, std::size_t rows) {
  const CsvTable t = src.load(series);
  expectRows(t, rows, rows);
  BinaryTable out{series + ".dat", records, 19, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    IShape s;
    if (series == "j") {
      const double b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
      s = {r.dim("h_mm"), b, tw, joistFlange(b, tw, tf), r.dim("r1_mm"), r.dimOrZero("r2_mm")};
    } else {
      s = parallelI(r);
    }
    const RolledProperties p = guarded(r, [&] { return rolledI(s); });
    auto v = designation(r);
    v.push_back(tabulated(src, r, "pub_mass_kg_m", 1, p.mass));
    for (double x : {s.h, s.b, s.tw, s.flange.tf, s.r1}) v.push_back(x);
    for (double x : britishProperties(src, r, p)) v.push_back(x);
    out.rows.push_back(std::move(v));
  }
  return out;
}

BinaryTable britishChannel(const Sources& src, const std::string& series, int records) {
  const CsvTable t = src.load(series);
  expectRows(t, static_cast<std::size_t>(records), static_cast<std::size_t>(records));
  const bool ch = series == "ch";
  BinaryTable out{series + ".dat", records, ch ? 22 : 21, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    ChannelShape s;
    const double b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    if (ch)
      s = {r.dim("h_mm"), b, tw, britishChannelFlange(b, tw, tf), r.dim("r1_mm"), r.dimOrZero("r2_mm")};
    else
      s = {r.dim("h_mm"), b, tw, {tf, 0.0, 0.0}, r.dimOrZero("r_mm"), 0.0};
    const RolledProperties p = guarded(r, [&] { return rolledChannel(s); });
    auto v = designation(r);
    v.push_back(tabulated(src, r, "pub_mass_kg_m", 1, p.mass));
    for (double x : {s.h, s.b, s.tw, tf, s.r1}) v.push_back(x);
    if (ch) v.push_back(s.r2);
    for (double x : britishProperties(src, r, p)) v.push_back(x);
    v.push_back(p.e / 10.0);
    v.push_back((p.e + p.es) / 10.0);
    out.rows.push_back(std::move(v));
  }
  return out;
}

// ---- UPE, UNP -------------------------------------------------------------------------------

BinaryTable upe(const Sources& src) {
  const CsvTable t = src.load("upe");
  expectRows(t, 14, 14);
  BinaryTable out{"upe.dat", 14, 14, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const ChannelShape s{r.dim("h_mm"), r.dim("b_mm"), r.dim("tw_mm"), {r.dim("tf_mm"), 0.0, 0.0}, r.dimOrZero("r_mm"), 0.0};
    const RolledProperties p = guarded(r, [&] { return rolledChannel(s); });
    // The published It (cm4 to 10^3 mm4) and Iw (dm6 to 10^3 cm6).
    out.rows.push_back({s.h, s.b, s.tw, s.flange.tf, s.r1, p.e, p.es, p.A, p.Iy / 1e4, p.Iz / 1e4, p.Wply / 1e3,
                        p.Wplz / 1e3, tabulated(src, r, "pub_It_cm4", 10, p.It / 1e3),
                        tabulated(src, r, "pub_Iw_dm6", 1e3, p.Iw / 1e9)});
  }
  return out;
}

BinaryTable unp(const Sources& src) {
  const CsvTable t = src.load("unp");
  expectRows(t, 16, 16);
  BinaryTable out{"unp.dat", 16, 15, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    const ChannelShape s{h, b, tw, unpFlange(h, b, tw, tf), r.dim("r1_mm"), r.dimOrZero("r2_mm")};
    const RolledProperties p = guarded(r, [&] { return rolledChannel(s); });
    // The published It (cm4 to 10^6 mm4); no Iw is published, so it is the computed one.
    out.rows.push_back({h, b, tw, tf, s.r1, s.r2, p.e, p.e + p.es, p.A, p.Iy / 1e4, p.Iz / 1e4,
                        tabulated(src, r, "pub_It_cm4", 1e-2, p.It / 1e6), p.Iw / 1e9, p.Wply / 1e3, p.Wplz / 1e3});
  }
  return out;
}

// ---- Angles ---------------------------------------------------------------------------------

BinaryTable equalAngles(const Sources& src) {
  const CsvTable t = src.load("l1");
  expectRows(t, 62, 62);
  BinaryTable out{"l1.dat", 62, 11, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const AngleShape s{r.dim("a_mm"), r.dim("a_mm"), r.dim("t_mm"), r.dimOrZero("r1_mm"), r.dimOrZero("r2_mm")};
    const AngleProperties p = guarded(r, [&] { return rolledAngle(s); });
    // Columns 6 and 7 are not read by the program; they carry the toe radius
    // and the mass per metre for the reader of the file.
    out.rows.push_back({s.h, s.t, s.r1, p.A, p.ez, s.r2, p.mass, p.u2, p.Iy / 1e4, p.Iu / 1e4, p.Iv / 1e4});
  }
  return out;
}

BinaryTable unequalAngles(const Sources& src) {
  const CsvTable t = src.load("l2");
  expectRows(t, 49, 49);
  BinaryTable out{"l2.dat", 49, 16, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const AngleShape s{r.dim("h_mm"), r.dim("b_mm"), r.dim("t_mm"), r.dimOrZero("r1_mm"), r.dimOrZero("r2_mm")};
    if (s.b > s.h) t.fail(i, "the leg h must be the longer leg");
    const AngleProperties p = guarded(r, [&] { return rolledAngle(s); });
    // Columns 8, 9 and 11 are not read by the program: toe radius, mass per
    // metre, and 0.
    out.rows.push_back({s.h, s.b, s.t, s.r1, p.A, p.ez, p.ey, s.r2, p.mass, p.u2, 0.0, p.tanAlpha, p.Iy / 1e4,
                        p.Iz / 1e4, p.Iu / 1e4, p.Iv / 1e4});
  }
  return out;
}

// ---- Hollow sections ------------------------------------------------------------------------

BinaryTable squareHollow(const Sources& src, const std::string& series, Forming forming, int records) {
  const CsvTable t = src.load(series);
  expectRows(t, 1, static_cast<std::size_t>(records));
  const bool cold = forming == Forming::ColdFormed;
  BinaryTable out{series + ".dat", records, cold ? 7 : 6, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), th = r.dim("t_mm");
    if (2.0 * th >= h) t.fail(i, "the wall is too thick for the size");
    const HollowProperties p = rectangularHollow(h, h, th, cornerRadii(forming, th));
    std::vector<double> v{h};
    if (cold) v.push_back(h);  // not read by the program: the width, equal to h
    for (double x : {th, tabulated(src, r, "pub_A_cm2", 1, p.A / 1e2), tabulated(src, r, "pub_I_cm4", 1, p.Iy / 1e4),
                     tabulated(src, r, "pub_Wpl_cm3", 1, p.Wply / 1e3), tabulated(src, r, "pub_It_cm4", 1, p.It / 1e4)})
      v.push_back(x);
    out.rows.push_back(std::move(v));
  }
  return out;
}

BinaryTable rectangularHollowTable(const Sources& src, const std::string& series, Forming forming, int records) {
  const CsvTable t = src.load(series);
  expectRows(t, 1, static_cast<std::size_t>(records));
  BinaryTable out{series + ".dat", records, 9, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), th = r.dim("t_mm");
    if (2.0 * th >= std::min(h, b)) t.fail(i, "the wall is too thick for the size");
    const HollowProperties p = rectangularHollow(h, b, th, cornerRadii(forming, th));
    out.rows.push_back({h, b, th, tabulated(src, r, "pub_A_cm2", 1, p.A / 1e2), tabulated(src, r, "pub_Iy_cm4", 1, p.Iy / 1e4),
                        tabulated(src, r, "pub_Iz_cm4", 1, p.Iz / 1e4), tabulated(src, r, "pub_Wply_cm3", 1, p.Wply / 1e3),
                        tabulated(src, r, "pub_Wplz_cm3", 1, p.Wplz / 1e3), tabulated(src, r, "pub_It_cm4", 1, p.It / 1e4)});
  }
  return out;
}

BinaryTable circularHollowTable(const Sources& src) {
  const CsvTable t = src.load("chs");
  expectRows(t, 82, 82);
  BinaryTable out{"chs.dat", 82, 2, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double d = r.dim("D_mm"), th = r.dim("t_mm");
    if (2.0 * th >= d) t.fail(i, "the wall is too thick for the size");
    out.rows.push_back({d, th});
  }
  return out;
}

TextTable ovalText(const Sources& src) {
  const CsvTable t = src.load("oval");
  expectRows(t, 1, 31);
  std::string text;
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), th = r.dim("t_mm");
    if (2.0 * th >= std::min(h, b)) t.fail(i, "the wall is too thick for the size");
    const HollowProperties p = ellipticalHollow(h, b, th);
    // Fields 4, 13 and 15 are not read by the program: mass per metre,
    // torsion modulus, and 0.
    auto pub = [&](const char* column, double computed) { return tabulated(src, r, column, 1, computed); };
    const double fields[15] = {h,
                               b,
                               th,
                               pub("pub_mass_kg_m", massOf(p.A)),
                               pub("pub_A_cm2", p.A / 1e2),
                               pub("pub_Iy_cm4", p.Iy / 1e4),
                               pub("pub_Iz_cm4", p.Iz / 1e4),
                               pub("pub_Wely_cm3", p.Wely / 1e3),
                               pub("pub_Welz_cm3", p.Welz / 1e3),
                               pub("pub_Wply_cm3", p.Wply / 1e3),
                               pub("pub_Wplz_cm3", p.Wplz / 1e3),
                               pub("pub_It_cm4", p.It / 1e4),
                               p.Wt / 1e3,
                               pub("pub_surface_m2_m", p.surface / 1e3),
                               0.0};
    for (int k = 0; k < 15; ++k) text += (k ? "\t" : "") + formatNumber(fields[k]);
    text += "\n";
  }
  return {"oval.dat", text};
}

// ---- Old sloped-flange I series (N.P.) -------------------------------------------------------

// Height in cm (also the designation number), b, tf, tw in mm, A cm2, Iy Iz It cm4, Iw cm6;
// the flange thickness comes before the web thickness in this file.
BinaryTable oldInp(const Sources& src) {
  const CsvTable t = src.load("inp_old");
  expectRows(t, 23, 23);
  BinaryTable out{"inp_old.dat", 23, 9, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    if (r.num("slope_pct") != 14.0) t.fail(i, "the table takes flanges of 14 % slope only");
    const IShape s{h, b, tw, inpFlange(b, tw, tf), r.dim("r1_mm"), r.dimOrZero("r2_mm")};
    const RolledProperties p = guarded(r, [&] { return rolledI(s); });
    // It is the published INP figure for the sizes with the dimensions of an INP size,
    // computed for the others; everything else is computed from the outline.
    out.rows.push_back({h / 10.0, b, tf, tw, p.A / 1e2, p.Iy / 1e4, p.Iz / 1e4,
                        tabulated(src, r, "pub_It_cm4", 1, p.It / 1e4), p.Iw / 1e6});
  }
  return out;
}

// ---- Old parallel-flange I series (DIPEX, DIMEL, DIP, DIMAX) ------------------------------

// Designation number (the series number), h, b, tw, tf in mm, A cm2, Iy Iz It cm4, Iw cm6;
// every property from the dimensions with the root radius, as for the rolled shapes.
BinaryTable oldI(const Sources& src, const std::string& series, int records) {
  const CsvTable t = src.load(series);
  expectRows(t, 1, static_cast<std::size_t>(records));
  BinaryTable out{series + ".dat", records, 10, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const IShape s = parallelI(r);
    const RolledProperties p = guarded(r, [&] { return rolledI(s); });
    out.rows.push_back({r.dim("size"), s.h, s.b, s.tw, s.flange.tf, p.A / 1e2, p.Iy / 1e4, p.Iz / 1e4, p.It / 1e4,
                        p.Iw / 1e6});
  }
  return out;
}

// ---- Old angles ----------------------------------------------------------------------------

// The rows of an old angle table that it lists (column `listed` 1); 0 leaves a size out.
std::vector<std::size_t> listedRows(const CsvTable& t, std::size_t wanted) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const double listed = t.number(i, "listed");
    if (listed != 0.0 && listed != 1.0) t.fail(i, "column 'listed' must be 0 or 1");
    if (listed == 1.0) rows.push_back(i);
  }
  if (rows.size() != wanted)
    throw SourceError(t.name() + ": " + std::to_string(rows.size()) + " sizes listed, the table takes " +
                      std::to_string(wanted));
  return rows;
}

// Equal angles: a, t, r (root radius) mm, A mm2, e and u2 mm, Iy Iu Iv cm4.
BinaryTable oldEqualAngles(const Sources& src) {
  const CsvTable t = src.load("l1_old");
  BinaryTable out{"l1_old.dat", 62, 9, {}};
  for (std::size_t i : listedRows(t, 62)) {
    const Row r{t, i};
    const AngleShape s{r.dim("a_mm"), r.dim("a_mm"), r.dim("t_mm"), r.dimOrZero("r1_mm"), r.dimOrZero("r2_mm")};
    const AngleProperties p = guarded(r, [&] { return rolledAngle(s); });
    out.rows.push_back({s.h, s.t, s.r1, p.A, p.ez, p.u2, p.Iy / 1e4, p.Iu / 1e4, p.Iv / 1e4});
  }
  return out;
}

// Unequal angles: h, b, t, r mm, A mm2, ez, ey, u2 mm, tan alpha, Iy Iz Iu Iv cm4.
BinaryTable oldUnequalAngles(const Sources& src) {
  const CsvTable t = src.load("l2_old");
  BinaryTable out{"l2_old.dat", 62, 13, {}};
  for (std::size_t i : listedRows(t, 62)) {
    const Row r{t, i};
    const AngleShape s{r.dim("h_mm"), r.dim("b_mm"), r.dim("t_mm"), r.dimOrZero("r1_mm"), r.dimOrZero("r2_mm")};
    if (s.b >= s.h) t.fail(i, "the leg h must be the longer leg");
    const AngleProperties p = guarded(r, [&] { return rolledAngle(s); });
    out.rows.push_back({s.h, s.b, s.t, s.r1, p.A, p.ez, p.ey, p.u2, p.tanAlpha, p.Iy / 1e4, p.Iz / 1e4, p.Iu / 1e4,
                        p.Iv / 1e4});
  }
  return out;
}

// ---- Stiffeners and rails ------------------------------------------------------------------

BinaryTable bulbFlats(const Sources& src) {
  const CsvTable t = src.load("hp");
  expectRows(t, 47, 47);
  BinaryTable out{"hp.dat", 47, 5, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), tw = r.dim("tw_mm"), a = r.dim("A_cm2");
    if (a * 100.0 <= h * tw) t.fail(i, "the area must exceed that of the web alone");
    out.rows.push_back({h, tw, r.dim("c_mm"), r.dim("r_mm"), a});
  }
  return out;
}

// Ship angles: h (along the web), b (over the flange), tw, tf, root and toe
// radii; the program computes the properties itself.
BinaryTable shipAngles(const Sources& src) {
  const CsvTable t = src.load("l3");
  expectRows(t, 11, 11);
  BinaryTable out{"l3.dat", 11, 6, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    const double r1 = r.dimOrZero("r1_mm"), r2 = r.dimOrZero("r2_mm");
    if (tw >= b || tf >= h) t.fail(i, "web or flange does not fit the overall dimensions");
    if (tw + r1 > b - r2 || tf + r1 > h) t.fail(i, "the radii do not fit the legs");
    out.rows.push_back({h, b, tw, tf, r1, r2});
  }
  return out;
}

// Flat bars: height (the bar's width) and thickness; the list always offers
// all 253 records, so the table takes at most that many sizes.
BinaryTable flatBars(const Sources& src) {
  const CsvTable t = src.load("fb");
  expectRows(t, 1, 253);
  BinaryTable out{"fb.dat", 253, 2, {}};
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), th = r.dim("t_mm");
    if (th >= h) t.fail(i, "a flat bar is higher than it is thick");
    out.rows.push_back({h, th});
  }
  return out;
}

TextTable teeText(const Sources& src) {
  const CsvTable t = src.load("t");
  expectRows(t, 1, 41);
  std::string text;
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const double h = r.dim("h_mm"), b = r.dim("b_mm"), tw = r.dim("tw_mm"), tf = r.dim("tf_mm");
    if (tf >= h || tw >= b) t.fail(i, "flange or web do not fit the overall dimensions");
    text += formatNumber(h) + "," + formatNumber(b) + "," + formatNumber(tw) + "," + formatNumber(tf) + "\n";
  }
  return {"t.dat", text};
}

TextTable railText(const Sources& src) {
  const CsvTable t = src.load("rail");
  expectRows(t, 1, 15);
  std::string text;
  for (std::size_t i = 0; i < t.rows(); ++i) {
    const Row r{t, i};
    const std::string& name = r.text("designation");
    if (name.empty() || name.find_first_of("\",\t") != std::string::npos)
      t.fail(i, "a rail name must be non-empty and hold no quote, comma or TAB");
    const double h = r.dim("h_mm"), ez = r.dim("ez_mm");
    if (ez >= h) t.fail(i, "the centroid must lie within the height");
    text += "\"" + name + "\"";
    for (double x : {h, r.dim("b2_mm"), r.dim("b1_mm"), r.dim("tw_mm"), r.dim("A_cm2"), r.dim("Iy_cm4"), ez / 10.0})
      text += "," + formatNumber(x);
    text += "\n";
  }
  return {"rail.dat", text};
}

}  // namespace

bool evidentlyWrong(const std::string& designation, const std::string& pubColumn) {
  // Each named in data/README.md with its reason.
  static const std::set<std::pair<std::string, std::string>> wrong = {
      {"UB 1016x305x415", "pub_surface_m2_m"},
      {"UB 1016x305x494", "pub_surface_m2_m"},
      {"UB 1016x305x438", "pub_Welz_cm3"},
      // Sizes the bundled tables do not hold, named for the comparisons with the published
      // sections: two surfaces far above their outlines and their neighbours', and the plastic
      // moduli about z of the three UPE whose web holds more than half the area (the plastic
      // axis lies in the web; the published figures take it in the flanges).
      {"UB 914x305x576", "pub_surface_m2_m"},
      {"UB 1016x305x584", "pub_surface_m2_m"},
      {"UPE 330", "pub_Wpl_z_cm3"},
      {"UPE 360", "pub_Wpl_z_cm3"},
      {"UPE 400", "pub_Wpl_z_cm3"},
  };
  return wrong.count({designation, pubColumn}) > 0;
}

Output buildTables(const std::filesystem::path& folder, Figures figures) {
  const Sources src(folder, figures);
  Output out;
  out.binary.push_back(europeanI(src, "hea", 26, 24));
  out.binary.push_back(europeanI(src, "heb", 26, 24));
  out.binary.push_back(europeanI(src, "hem", 26, 24));
  out.binary.push_back(europeanI(src, "ipe", 20, 18));
  out.binary.push_back(inp(src));
  out.binary.push_back(oldInp(src));
  out.binary.push_back(oldI(src, "dipex", 24));
  out.binary.push_back(oldI(src, "dimel", 33));
  out.binary.push_back(oldI(src, "dip", 33));
  out.binary.push_back(oldI(src, "dimax", 33));
  out.binary.push_back(oldEqualAngles(src));
  out.binary.push_back(oldUnequalAngles(src));
  out.text.push_back(iText(src));
  out.binary.push_back(britishI(src, "ub", 81, 81));
  out.binary.push_back(britishI(src, "uc", 31, 31));
  out.binary.push_back(britishI(src, "ubp", 18, 17));
  out.binary.push_back(britishI(src, "j", 13, 13));
  out.binary.push_back(britishChannel(src, "pfc", 16));
  out.binary.push_back(britishChannel(src, "ch", 17));
  out.binary.push_back(upe(src));
  out.binary.push_back(unp(src));
  out.binary.push_back(equalAngles(src));
  out.binary.push_back(unequalAngles(src));
  out.binary.push_back(squareHollow(src, "shs", Forming::HotFinished, 101));
  out.binary.push_back(squareHollow(src, "cfshs", Forming::ColdFormed, 105));
  out.binary.push_back(rectangularHollowTable(src, "rhs", Forming::HotFinished, 159));
  out.binary.push_back(rectangularHollowTable(src, "cfrhs", Forming::ColdFormed, 119));
  out.binary.push_back(circularHollowTable(src));
  out.text.push_back(ovalText(src));
  out.binary.push_back(bulbFlats(src));
  out.binary.push_back(shipAngles(src));
  out.binary.push_back(flatBars(src));
  out.text.push_back(teeText(src));
  out.text.push_back({"tb.dat", ""});  // no published T-bulb figures: an empty table
  out.text.push_back(railText(src));
  return out;
}

}  // namespace velmora::sizetables
