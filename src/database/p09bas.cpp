#include "database/p09bas.h"

#include <cmath>

#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/figurepoints.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/geometry.h"
#include "general/partsbas.h"
#include "platform/checked.h"
#include "platform/numtext.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p09bas {
namespace {

constexpr int kListed = 62;

char Separator(const shell::Program& p) { return p.platform.DecimalSeparator(); }

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kL1, p.Tables.L1);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.L1, kListed, "L ", {1, 1, 2}));
}

void Compute(shell::Program& p) {
  const rowfit::Record record =
      sizetable::SectionRow(p, tablelayouts::kL1, p.Tables.L1, p.Inputs.p09.SizeIndex);
  ComputeAngle(p, record, rowband::Family::EqualAngle);
}

void ComputeAngle(shell::Program& p, const rowfit::Record& record, rowband::Family family) {
  using rowplace::ValueOf;
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  rowplace::Choose(s, rowplace::PlaceAngle(family, record));
  const bool unequal =
      family == rowband::Family::UnequalAngle || family == rowband::Family::OldUnequalAngle;
  R.Ax = ValueOf(record, "A");
  R.ezel = record.Value({"ez", "e"}).value;
  R.eyel = record.Value({"ey", "e"}).value;
  R.u2 = ValueOf(record, "u2");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = record.Value({"Iz", "Iy"}).value;
  R.Iu = ValueOf(record, "Iu");
  R.Iv = ValueOf(record, "Iv");
  // The row is one section: the root fillet fits between the legs, as a ship angle's roundings
  // fit its legs, and the centre of gravity lies within the legs' lengths, half a thickness
  // or more in front of the back of each leg; the moments lie within the box, the principal
  // ones about the moments about the legs.
  // The centroid is also at most half of each leg from its back: the leg along the back has
  // its centre there, and the other leg and the root fillet stand nearer the back. Each moment
  // about an axis through the centroid is within the spread of the area over the leg.
  const rowfit::Tabulated tabA = record.Value("A"), tabEz = record.Value({"ez", "e"}),
                          tabEy = record.Value({"ey", "e"}), tabIy = record.Value("Iy"),
                          tabIz = record.Value({"Iz", "Iy"});
  rowfit::RequireRoundings(1, s.h, s.b, s.tw, s.tw, s.r, 0);
  rowband::RequireBands(family, record);
  rowfit::RequireCentroid(tabEz, s.tw, s.h);
  rowfit::RequireCentroid(tabEy, s.tw, s.b);
  rowfit::RequireAtMost(tabEz, s.h / 2.0, rowfit::kHalfLegAllowance);
  rowfit::RequireAtMost(tabEy, s.b / 2.0, rowfit::kHalfLegAllowance);
  rowfit::RequireWithinBox(tabIy, tabIz, s.b, s.h);
  rowfit::RequireSpread(tabIy, tabA, s.h, tabEz);
  rowfit::RequireSpread(tabIz, tabA, s.b, tabEy);
  rowfit::RequirePrincipal(tabIy, tabIz, record.Value("Iu"), record.Value("Iv"), s.h == s.b);

  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  R.iu = platform::Sqrt(platform::Div(R.Iu, R.Ax));
  R.iv = platform::Sqrt(platform::Div(R.Iv, R.Ax));

  const double h = s.h, b = s.b, t = s.tw, r = s.r;
  const double ez = R.ezel, ey = R.eyel;
  const double pi = p.Document.Pi;
  R.Ay = (b - t / 2) * t;
  R.Az = unequal ? (h - t / 2) * t : R.Ay;
  // The legs, b t and (h - t) t, do not overlap; the toe roundings take at most (1 - pi/4) r2^2
  // off each leg's end and the root fillet adds (1 - pi/4) r^2, which is more than both take
  // (the toe radius is about half the root radius; some exceed t: L 45x45x3 has r2 3.5), so
  // the legs alone bound the area; (1 - pi/4) t^2 off each end besides is a margin. The
  // section lies within the box b x h.
  rowfit::RequireArea(tabA, b, h, {b * t, (h - t) * t - 2 * (1 - pi / 4) * t * t});
  // At most the legs and the root fillet: the toe roundings only take off.
  rowfit::RequireFillets(tabA, b * t + (h - t) * t, 1, r);
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  // Square leg ends; the root fillet replaces two straight pieces r long by a quarter circle.
  R.PerimeterArea = 2 * (b + h) - 2 * r + r * pi / 2;
  R.alfa = unequal ? std::atan(ValueOf(record, "tan alfa")) * 180 / pi : 45;
  R.Ix = unequal ? t * t * t * ((b - t / 2) + (h - t / 2)) / 3 : t * t * t * (b - t / 2) * 2 / 3;

  // y from the back of the leg h, z up from the back of the leg b. Wey1 at the end of the leg
  // h; the equal legs' Wey2 at the back of the leg b (their Iz equals Iy), the unequal legs'
  // Wez1 at the end of the leg b.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres(partsbas::Extent{0, b, 0, h}, ey, ez, R.Iy, R.Iz);
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;
  partsbas::RequirePositive({unequal ? w.right : w.bottom});
  if (unequal)
    R.Wez1 = w.right;
  else
    R.Wey2 = w.bottom;

  const double s_ = std::sin(R.alfa * pi / 180), c = std::cos(R.alfa * pi / 180);
  if (unequal) {
    // v2 belongs to the heel; u1 and v1 to the middle of the end face of the leg h.
    R.v2 = ez * c - ey * s_;
    R.v1 = h * c - R.v2 - (t / 2) * s_;
    R.u1 = (t / 2) * c + h * s_ - R.u2;
  } else {
    // The middle of the end face of the leg b.
    R.v1 = b * s_ - (t / 2) * c;
    R.u1 = (t / 2) * s_ + b * c - R.u2;
  }
  R.Wev1 = platform::Div(R.Iv, R.u1);
  R.Wev2 = platform::Div(R.Iv, R.u2);
  R.Weu1 = platform::Div(R.Iu, R.v1);
  if (unequal) R.Weu2 = platform::Div(R.Iu, R.v2);

  shell::Figure& f = p.Figure;
  AngleOutline(f, h, b, t, t, r);
  f.Width = s.b;
  f.Height = s.h;
  f.CentroidZ = h - ez;
  f.CentroidY = ey;
}

void AngleOutline(shell::Figure& f, double h, double b, double tw, double tf, double r) {
  general::Corner(f, 1, 0, 0);
  general::Corner(f, 2, tw, 0);
  general::Corner(f, 3, tw, h - tf - r);
  general::Corner(f, 4, tw + 0.3 * r, h - tf - 0.3 * r);
  general::Corner(f, 5, tw + r, h - tf);
  general::Corner(f, 6, b, h - tf);
  general::Corner(f, 7, b, h);
  general::Corner(f, 8, 0, h);
  general::Corner(f, 9, 0, 0);
  f.PointCount = 9;
  f.InnerEnd = 1;
}

// ---- Display --------------------------------------------------------------------------------

namespace {

// The principal angle in degrees.
std::string AlfaText(const shell::Program& p) {
  return platform::FormatNumber(p.Results.alfa, "#00.0", Separator(p)) + " deg";
}

}  // namespace

std::vector<dbwindow::DimensionLabel> AngleDimensions(bool unequal) {
  using S = shell::ChosenSize;
  using R = shell::Results;
  using profileframe::ChosenDimension;
  using profileframe::Distance;
  std::vector<dbwindow::DimensionLabel> d = {{"h =", "sth", ChosenDimension(&S::h)},
                                             {"b =", "stb", ChosenDimension(&S::b)},
                                             {"t =", "sttw", ChosenDimension(&S::tw)},
                                             {"r =", "str", ChosenDimension(&S::r)},
                                             {"ey =", "stey", Distance(&R::eyel)},
                                             {"ez =", "stez", Distance(&R::ezel)},
                                             {"u1 =", "stu1", Distance(&R::u1)},
                                             {"u2 =", "stu2", Distance(&R::u2)},
                                             {"v1 =", "stv1", Distance(&R::v1)}};
  if (unequal) d.push_back({"v2 =", "stv2", Distance(&R::v2)});
  d.push_back({"alfa =", "ostalfa", profileframe::Text(AlfaText), 0, nullptr, 1900});
  return d;
}

dbwindow::OutputFrame AngleOutput(bool unequal) {
  using R = shell::Results;
  using profileframe::Property;
  dbwindow::OutputFrame out = dbwindow::IAndChannelOutput();
  out.caption = "Output";
  out.font = unequal ? "Arial" : "MS Sans Serif";
  const auto& first = out.rows[0];
  const auto& area = out.rows[1];
  std::vector<dbwindow::OutputRow> rows = {first, area};
  rows.push_back({"Moment of Inertia:", 1095,
                  {{"Iy =", "ostiy", Property(&R::Iy, 4), 2160, 2760}, {"Iz =", "ostiz", Property(&R::Iz, 4), 4740, 5400}}});
  rows.push_back({nullptr, 1335, {{"Iu =", "ostiu", Property(&R::Iu, 4), 2160, 2760}, {"Iv =", "ostiv", Property(&R::Iv, 4), 4740, 5400}}});
  rows.push_back({"Radius of gyration:", 1605,
                  {{"iy =", "ostsqriy", Property(&R::iy, 1), 2160, 2760}, {"iz =", "ostsqriz", Property(&R::iz, 1), 4740, 5400}}});
  rows.push_back(
      {nullptr, 1845, {{"iu =", "ostsqriu", Property(&R::iu, 1), 2160, 2760}, {"iv =", "ostsqriv", Property(&R::iv, 1), 4740, 5400}}});
  if (unequal) {
    rows.push_back({"Section Modulus:", 2115,
                    {{"Wey1=", "ostwey", Property(&R::Wey1, 3), 2160, 2760}, {"Wez3=", "ostwez", Property(&R::Wez1, 3), 4740, 5400}}});
    rows.push_back(
        {nullptr, 2355, {{"Weu1=", "ostweu1", Property(&R::Weu1, 3), 2160, 2760}, {"Wev1=", "ostwev1", Property(&R::Wev1, 3), 4740, 5400}}});
    rows.push_back(
        {nullptr, 2595, {{"Weu2=", "ostweu2", Property(&R::Weu2, 3), 2160, 2760}, {"Wev2=", "ostwev2", Property(&R::Wev2, 3), 4740, 5400}}});
  } else {
    rows.push_back({"Section Modulus:", 2115,
                    {{"Wey1=", "ostwey1", Property(&R::Wey1, 3), 2160, 2760}, {"Wey2=", "ostwey2", Property(&R::Wey2, 3), 4740, 5400}}});
    rows.push_back(
        {nullptr, 2355, {{"Weu1=", "ostweu1", Property(&R::Weu1, 3), 2160, 2760}, {"Wev1=", "ostwev1", Property(&R::Wev1, 3), 4740, 5400}}});
    rows.push_back({nullptr, 2595, {{"Wev2=", "ostwev2", Property(&R::Wev2, 3), 2160, 2760}}});
  }
  rows.push_back({"St Venant Tors Const:", 2865, {{"Ix =", "ostix", Property(&R::Ix, 4), 2160, 2760}}});
  out.rows = std::move(rows);
  return out;
}

void ShowAngleInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex) {
  dbwindow::SelectRow(dbwindow::ShowInputFrame(p, spec), sizeIndex);
}

void ShowInput(shell::Program& p) { ShowAngleInput(p, Window(), p.Inputs.p09.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p09.Project, in.p09.Identification, in.p09.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p09",
      .code = 9,
      .caption = "L-equal",
      .heightFactor = 3.2,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p09.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p09.Identification; },
      .dimensions = AngleDimensions(false),
      .listWidth = 2040,  // "L 100x100x10 mm"
      .output = AngleOutput(false),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p09.SizeIndex = i; },
  };
  return spec;
}

// ---- Report body ------------------------------------------------------------------------------

std::string AngleDesignation(const shell::Program& p, float first, float second, float third) {
  return p.Document.TypeName + sizetable::Number(p, first) + "x" + sizetable::Number(p, second) +
         "x" + sizetable::Number(p, third) + sizetable::MillimetreEnding(p);
}

void PrintAngleBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                    bool unequal) {
  using report::Item;
  using unitbas::Basis;
  report::PrintBodyHead(p, page, designation);
  const shell::ChosenSize& s = p.ChosenSize;
  const shell::Results& R = p.Results;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  auto distance = [&p](double v) { return unitbas::DistanceText(p, v); };
  if (unequal)
    report::PrintDimensionRows(
        p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"t", dim(s.tw)}, {"r", dim(s.r)},
                  {"ey", distance(R.eyel)}, {"ez", distance(R.ezel)}, {"u1", distance(R.u1)},
                  {"u2", distance(R.u2)}, {"v1", distance(R.v1)}, {"v2", distance(R.v2)}});
  else
    report::PrintDimensionRows(
        p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"t", dim(s.tw)}, {"r", dim(s.r)},
                  {"ey", distance(R.eyel)}, {"ez", distance(R.ezel)}, {"u1", distance(R.u1)},
                  {"u2", distance(R.u2)}, {"v1", distance(R.v1)}});

  shell::PrintLayout& L = p.PrintLayout;
  auto prop = [&p](double v, int power) {
    return unitbas::PropertyText(p, v, power, Basis::Millimetres);
  };
  report::PrintOutputHeading(p, page);
  report::AdvanceAndSet(p, page, 2);
  report::PrintAt(page, L.Left, "Weight: ");
  report::PrintRightAt(page, L.Tab6, unitbas::WeightText(p, R.Weight, Basis::Millimetres));
  report::PrintAt(page, L.Tab7, "alfa");
  report::PrintAt(page, L.Tab8, "=");
  report::PrintValueAfter(page, L.Tab8, L.Tab9,
                          platform::FormatNumber(R.alfa, "#0.0", Separator(p)) + " deg", true);
  report::AdvanceAndSet(p, page, 1);
  report::PrintAt(page, L.Left, "Perimeter area: ");
  report::PrintRightAt(page, L.Tab6, unitbas::PerimeterText(p, R.PerimeterArea, Basis::Millimetres),
                       true);
  report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(R.Ax, 2)}, {"Ay", prop(R.Ay, 2)});
  report::PrintValueRow(p, page, 1, "", {"Az", prop(R.Az, 2)});
  report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(R.Iy, 4)},
                        {"Iz", prop(R.Iz, 4)});
  report::PrintValueRow(p, page, 1, "", {"Iu", prop(R.Iu, 4)}, {"Iv", prop(R.Iv, 4)}, true,
                        report::Placement::Follow);
  report::PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", prop(R.iy, 1)},
                        {"iz", prop(R.iz, 1)});
  report::PrintValueRow(p, page, 1, "", {"iu", prop(R.iu, 1)}, {"iv", prop(R.iv, 1)});
  if (unequal) {
    report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", prop(R.Wey1, 3)},
                          {"Wez3", prop(R.Wez1, 3)});
    report::PrintValueRow(p, page, 1, "", {"Weu1", prop(R.Weu1, 3)}, {"Wev1", prop(R.Wev1, 3)});
    report::PrintValueRow(p, page, 1, "", {"Weu2", prop(R.Weu2, 3)}, {"Wev2", prop(R.Wev2, 3)});
  } else {
    report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", prop(R.Wey1, 3)},
                          {"Wey2", prop(R.Wey2, 3)});
    report::PrintValueRow(p, page, 1, "", {"Weu1", prop(R.Weu1, 3)}, {"Wev1", prop(R.Wev1, 3)});
    report::PrintValueRow(p, page, 1, "", {"Wev2", prop(R.Wev2, 3)}, {}, /*lineEnd=*/false);
  }
  report::PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", prop(R.Ix, 4)});
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  float leg = 0, t = 0;
  if (p.Document.CurrentType == 9) {
    const auto& row = sizetable::Row(p.Tables.L1, p.Inputs.p09.SizeIndex);
    leg = row[1];
    t = row[2];
  } else {
    const auto& row = sizetable::Row(p.Tables.L1Old, p.Inputs.p86.SizeIndex);
    leg = row[1];
    t = row[2];
  }
  PrintAngleBody(p, page, AngleDesignation(p, leg, leg, t), /*unequal=*/false);
}

}  // namespace p09bas
