#include "database/rowfit.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "general/partsbas.h"
#include "platform/checked.h"
#include "platform/numtext.h"

namespace rowfit {

void RequireRoom(double room, double taken) { partsbas::RequireRoom(room, taken); }

void RequireI(double h, double b, double tw, double tf, double r) {
  RequireRoom(h, 2 * tf + 2 * r);
  RequireRoom(b, tw + 2 * r);
}

void RequireRoundings(int flanges, double h, double b, double tw, double tf, double r1, double r2) {
  RequireRoom(b, tw + r1 + r2);
  RequireRoom(tf, r2);
  RequireRoom(h, flanges * (tf + r1));
}

void RequireHollowCorners(double h, double b, double t, double r) {
  for (double side : {h, b}) {
    RequireRoom(side, 2 * r);
    RequireRoom(side, 2 * t);
  }
}

namespace {

constexpr const char* kMore = " is more than ";
constexpr const char* kLess = " is less than ";
constexpr const char* kDimensions = "its dimensions hold";

bool Tab(const Tabulated& v) { return v.name != nullptr; }

// The failure of a tabulated value beyond its bound, for `cause`, which names the value
// first: the line its text file writes it on goes with it (Tabulated::line).
[[noreturn]] void Throw(std::string cause, const Tabulated& refused) {
  throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call",
                               std::move(cause), platform::RuntimeFault::Tabulated, refused.line);
}

// What takes part in a bound besides the value it judges, named after it: another tabulated
// value, a tabulated distance (a centroid's from a face, where the row gives one) and whether
// the dimensions take part.
struct Beside {
  const Tabulated* other = nullptr;
  const Tabulated* distance = nullptr;
  bool dimensions = true;
};

// "V is more than its dimensions hold", "V is more than O and its dimensions hold", "V is
// more than O, E and its dimensions hold", "V is more than O" (dimensions taking no part).
[[noreturn]] void Refuse(const Tabulated& v, const char* beyond, const Beside& beside = {}) {
  std::vector<std::string> named;
  if (beside.other) named.push_back(Named(*beside.other));
  if (beside.distance && Tab(*beside.distance)) named.push_back(Named(*beside.distance));
  std::string cause = Named(v) + beyond;
  for (std::size_t k = 0; k < named.size(); ++k) cause += (k ? ", " : "") + named[k];
  if (!named.empty() && beside.dimensions) cause += " and ";
  if (beside.dimensions) cause += kDimensions;
  Throw(std::move(cause), v);
}

// A tabulated value at most `most`, at least `least`, each within `allowance` of the bound.
void AtMost(const Tabulated& v, double most, double allowance, const Beside& beside = {}) {
  if (Tab(v) && !(v.value <= most * (1 + allowance))) Refuse(v, kMore, beside);
}
void AtLeast(const Tabulated& v, double least, double allowance, const Beside& beside = {}) {
  if (Tab(v) && !(v.value >= least * (1 - allowance))) Refuse(v, kLess, beside);
}

// Two tabulated values summed, each named: "Iy 3.49 + Iz 1.34". One value that stands for both
// (the one moment of an equal angle or a square for either axis) is named once: "2 x Iy 0.39".
std::string NamedSum(const Tabulated& a, const Tabulated& b) {
  if (Tab(a) && Tab(b) && std::string_view(a.name) == b.name && a.text == b.text &&
      a.single == b.single && a.value == b.value)
    return "2 x " + Named(a);
  return Named(a) + " + " + Named(b);
}

}  // namespace

std::string Named(const Tabulated& v) {
  std::string out = v.name ? v.name : "";
  out += ' ';
  if (!v.text.empty())
    out += v.text;
  else if (v.single)
    out += platform::ShortestSingle(v.cell);
  else
    platform::AppendNumber(out, v.value, "0.000E+00");
  return out;
}

double LastDigit(const Tabulated& v) {
  const std::string text =
      !v.text.empty() ? v.text : v.single ? platform::ShortestSingle(v.cell) : std::string{};
  if (text.empty()) return 0;
  // The last digit's place: the decimals of the mantissa, less the exponent.
  const std::size_t exponent = text.find_first_of("eEdD");
  const std::string_view mantissa = std::string_view(text).substr(0, exponent);
  const std::size_t point = mantissa.find('.');
  int decimals = 0;
  if (point != std::string_view::npos)
    for (char c : mantissa.substr(point + 1)) decimals += c >= '0' && c <= '9';
  if (exponent != std::string::npos) decimals -= std::atoi(text.c_str() + exponent + 1);
  const double half = 0.5 * std::pow(10.0, -decimals) * v.toMm;
  return std::isfinite(half) ? half : 0;
}

double Rounding(const Tabulated& v) {
  return std::max(LastDigit(v), kLeastRounding * std::fabs(v.value));
}

Record::Record(std::span<const sizetable::Column> columns, std::span<const float> row,
               std::span<const std::string> written)
    : columns_(columns), row_(row), values_(row.empty() ? row : row.subspan(1)),
      written_(written) {}

Record::Record(std::span<const sizetable::Column> columns, std::span<const float> row,
               std::span<const std::string> written, const shell::TableFile& file, int index)
    : Record(columns, row, written) {
  file_ = &file;
  index_ = index;
}

float Record::operator[](std::size_t column) const {
  return row_[platform::Index(static_cast<long long>(column), row_.size())];
}

Tabulated Record::Value(const char* name) const {
  for (std::size_t k = 0; k < columns_.size() && k < values_.size(); ++k) {
    const sizetable::Column& c = columns_[k];
    if (std::strcmp(c.name, name) != 0) continue;
    const float v = values_[k];
    const int line = file_ ? file_->LineOf(index_, k) : 0;
    if (k < written_.size() && !written_[k].empty())
      return {c.name, static_cast<double>(v) * c.toMm, written_[k], c.toMm, false, 0, line};
    return {c.name, static_cast<double>(v) * c.toMm, {}, c.toMm, true, v, line};
  }
  return {};
}

Tabulated Record::Value(std::initializer_list<const char*> names) const {
  for (const char* name : names)
    if (Tabulated v = Value(name); Tab(v)) return v;
  return {};
}

void RequireAtMost(const Tabulated& v, double most, double allowance) {
  AtMost(v, most, allowance);
}

void RequireAtLeast(const Tabulated& v, double least, double allowance) {
  AtLeast(v, least, allowance);
}

double RootRadiusOfArea(double A, double plates, double pi) {
  return platform::Sqrt(partsbas::Clearance(A, plates) / (4 - pi));
}

void RequireArea(const Tabulated& A, double width, double height,
                 std::initializer_list<double> parts, std::initializer_list<double> each) {
  // The section, with its area, lies within its box.
  RequireAtMost(A, width * height, kBoxAllowance);
  double sum = 0;
  for (double part : parts) sum += part;
  // Parts that cannot overlap are each the section's, so it holds their sum.
  RequireAtLeast(A, sum, kPartsAllowance);
  // A part that may share material with another is still wholly the section's.
  for (double part : each) RequireAtLeast(A, part, kPartsAllowance);
}

void RequireSpread(const Tabulated& I, const Tabulated& A, double extent, const Tabulated& e) {
  if (!Tab(I) || !Tab(A)) return;
  // A centroid on or beyond a face leaves no spread to bound: the fibres judge it.
  if (Tab(e) && !(e.value > 0 && e.value < extent)) return;
  const double at = Tab(e) ? e.value : extent / 2;
  // Var <= (mean - least)(most - mean) for any distribution within [least, most].
  AtMost(I, A.value * at * (extent - at), kSpreadAllowance, {&A, &e});
}

void RequireElastic(const Tabulated& W, const Tabulated& I, double fibre, const Tabulated& e) {
  if (!Tab(W) || !Tab(I)) return;
  const double w = I.value / fibre;
  const double fibreRounding = kLeastRounding * std::fabs(fibre) + (Tab(e) ? Rounding(e) : 0);
  const double room = Rounding(W) + Rounding(I) / std::fabs(fibre) +
                      std::fabs(w) * fibreRounding / std::fabs(fibre);
  if (!(W.value <= w + room)) Refuse(W, kMore, {&I, &e});
  if (!(W.value >= w - room)) Refuse(W, kLess, {&I, &e});
}

void RequireFillets(const Tabulated& A, double plates, int fillets, double r) {
  constexpr double kQuarter = 1 - std::numbers::pi / 4;
  RequireAtMost(A, plates + fillets * kQuarter * r * r, kFilletsAllowance);
}

double LargestFillet(double h, double b, double tw, double tf, int flanges) {
  const double outstand = flanges == 2 ? (b - tw) / 2 : b - tw;
  return std::max(0.0, std::min((h - 2 * tf) / 2, outstand));
}

void RequireWall(const Tabulated& A, double outline, double t) {
  RequireAtMost(A, outline * t, kWallAllowance);
}

void RequireWeb(const Tabulated& Iy, double h, double tw) {
  RequireAtLeast(Iy, tw * h * h * h / 12, kWebAllowance);
}

ShearAreas IShearAreas(const Tabulated& A, double h, double b, double tw, double tf,
                       Flanges flanges) {
  const ShearAreas s{2 * b * tf, (h - 2 * tf) * tw};
  if (flanges == Flanges::Parallel)
    RequireArea(A, b, h, {s.Ay, s.Az});
  else
    RequireArea(A, b, h, {}, {s.Ay, s.Az});
  return s;
}

void RequireFlanged(shell::Results& R, const Record& record, const Flanged& s, Flanges flanges,
                    Web web) {
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
  const Tabulated A = record.Value("A"), Iy = record.Value("Iy"), Iz = record.Value("Iz"),
                  Ix = record.Value("Ix");
  const ShearAreas shear = IShearAreas(A, h, b, tw, tf, flanges);
  R.Ay = shear.Ay;
  R.Az = shear.Az;
  // The plates and the fillets: the row's own where the flanges are parallel and it gives a
  // radius, else the largest that fit.
  const int flangesPerWeb = web == Web::Middle ? 2 : 1;
  const int fillets = 2 * flangesPerWeb;
  const double r =
      flanges == Flanges::Parallel && s.r > 0 ? s.r : LargestFillet(h, b, tw, tf, flangesPerWeb);
  RequireFillets(A, shear.Ay + shear.Az, fillets, r);
  RequireWithinBox(Iy, Iz, b, h);
  RequireSpread(Iy, A, h);
  RequireSpread(Iz, A, b, web == Web::Middle ? Tabulated{} : s.et);
  RequireWeb(Iy, h, tw);
  if (flanges == Flanges::Parallel) {
    if (web == Web::Middle)
      RequireIPlates(Iy, Iz, h, b, tw, tf);
    else
      RequireChannelPlates(Iy, h, b, tw, tf);
  }
  RequireTorsion(Ix, Iy, Iz);
}

void RequireWithinTube(const Tabulated& A, const Tabulated& Iy, const Tabulated& Iz, double b,
                       double h, double t) {
  const double bi = b - 2 * t, hi = h - 2 * t;
  RequireArea(A, b, h, {}, {2 * t * bi, 2 * t * hi});
  RequireAtMost(A, b * h - bi * hi, kBoxAllowance);
  RequireAtMost(Iy, (b * h * h * h - bi * hi * hi * hi) / 12, kBoxAllowance);
  if (Tab(Iz)) RequireAtMost(Iz, (h * b * b * b - hi * bi * bi * bi) / 12, kBoxAllowance);
}

void RequireWithinBox(const Tabulated& Iy, const Tabulated& Iz, double b, double h) {
  if (Tab(Iy)) RequireAtMost(Iy, b * h * h * h / 12, kBoxAllowance);
  if (Tab(Iz)) RequireAtMost(Iz, h * b * b * b / 12, kBoxAllowance);
}

namespace {
// A moment of plates, of the fourth degree in their dimensions, with each of them at the low
// end of its rounding.
constexpr double kPlatesRounded = (1 - kLeastRounding) * (1 - kLeastRounding) *
                                  (1 - kLeastRounding) * (1 - kLeastRounding);
}  // namespace

void RequireChannelPlates(const Tabulated& Iy, double h, double b, double tw, double tf) {
  const double hw = h - 2 * tf;
  // The flanges are the box less the clear height between them, the web a plate in it.
  RequireAtLeast(Iy, kPlatesRounded * (b * (h * h * h - hw * hw * hw) + tw * hw * hw * hw) / 12,
                 kPartsAllowance);
}

void RequireIPlates(const Tabulated& Iy, const Tabulated& Iz, double h, double b, double tw,
                    double tf) {
  RequireChannelPlates(Iy, h, b, tw, tf);
  // About the web's centre line: the two flanges and the web, each about its own middle.
  const double hw = h - 2 * tf;
  RequireAtLeast(Iz, kPlatesRounded * (2 * tf * b * b * b + hw * tw * tw * tw) / 12,
                 kPartsAllowance);
}

void RequireTorsion(const Tabulated& Ix, const Tabulated& Iy, const Tabulated& Iz) {
  if (!Tab(Ix)) return;
  // The polar moment of the two tabulated moments: dimensions take no part.
  const double polar = Iy.value + Iz.value;
  if (!(Ix.value <= polar * (1 + kTorsionAllowance)))
    Throw(Named(Ix) + kMore + NamedSum(Iy, Iz), Ix);
}

void RequirePlastic(const Tabulated& plastic, const Tabulated& elastic, const Tabulated& I,
                    double fibre, const Tabulated& e) {
  if (Tab(plastic) && Tab(elastic))
    AtLeast(plastic, elastic.value, kPlasticAllowance, {&elastic, nullptr, false});
  else if (Tab(plastic))
    AtLeast(plastic, I.value / fibre, kPlasticAllowance, {&I, &e});
  else if (Tab(elastic))
    AtMost(elastic, plastic.value, kPlasticAllowance);
  else
    AtMost(I, plastic.value * fibre, kPlasticAllowance, {nullptr, &e});
}

void RequirePlasticWithin(const Tabulated& plastic, const Tabulated& A, const Tabulated& I,
                          double extent, bool symmetric) {
  if (!Tab(A)) return;
  if (Tab(plastic)) {
    AtMost(plastic, A.value * extent / 2, 0, {&A});
    if (symmetric && Tab(I)) AtMost(plastic, std::sqrt(A.value * I.value), 0, {&A, &I, false});
    return;
  }
  AtLeast(A, 2 * plastic.value / extent, 0);
  if (symmetric && Tab(I)) AtLeast(I, plastic.value * plastic.value / A.value, 0, {&A});
}

void RequirePlasticModuli(const shell::Results& R, const Record& record, const Bending& y,
                          const Bending& z) {
  const Tabulated A = record.Value("A"), Iy = record.Value("Iy"), Iz = record.Value("Iz");
  auto or_ = [](Tabulated v, double derived) {
    if (!v.name) v.value = derived;
    return v;
  };
  const Tabulated Wpy = or_(record.Value("Wpy"), R.Wpy), Wpz = or_(record.Value("Wpz"), R.Wpz);
  const Tabulated& Iz_ = Tab(Iz) ? Iz : Iy;
  RequirePlastic(Wpy, or_(record.Value("Wey"), R.Wey1), Iy, y.fibre, y.e);
  RequirePlastic(Wpz, or_(record.Value("Wez"), R.Wez1), Iz_, z.fibre, z.e);
  RequirePlasticWithin(Wpy, A, Iy, y.extent, y.symmetric);
  RequirePlasticWithin(Wpz, A, Iz_, z.extent, z.symmetric);
}

void RequirePrincipal(const Tabulated& Iy, const Tabulated& Iz, const Tabulated& Iu,
                      const Tabulated& Iv, bool equalLegs) {
  const Tabulated& larger = Iy.value >= Iz.value ? Iy : Iz;
  const Tabulated& smaller = Iy.value >= Iz.value ? Iz : Iy;
  const double ry = Rounding(Iy), rz = Rounding(Iz), ru = Rounding(Iu), rv = Rounding(Iv);
  if (equalLegs && !(std::fabs(Iy.value - Iz.value) <= ry + rz))
    Throw(Named(larger) + kMore + Named(smaller), larger);
  const Beside byLarger{&larger, nullptr, false}, bySmaller{&smaller, nullptr, false};
  if (Tab(Iu) && !(Iu.value >= larger.value - ru - Rounding(larger))) Refuse(Iu, kLess, byLarger);
  if (Tab(Iv) && !(Iv.value <= smaller.value + rv + Rounding(smaller)))
    Refuse(Iv, kMore, bySmaller);
  // The sum of the two pairs, each named.
  const double polar = Iy.value + Iz.value, sum = Iu.value + Iv.value;
  if (!(std::fabs(sum - polar) <= ry + rz + ru + rv))
    Throw(NamedSum(Iu, Iv) + (sum > polar ? kMore : kLess) + NamedSum(Iy, Iz), Iu);
}

void RequireWithin(double distance, double extent) {
  partsbas::RequirePositive({extent - std::fabs(distance)});
}

void RequireCentroid(const Tabulated& e, double t, double extent) {
  RequireWithin(e.value, extent);
  RequireAtLeast(e, t / 2, kPartsAllowance);
}

// ---- Sections a row gives in part: the rails and the T-bulbs ----

void RequireStrip(const Tabulated& I, const Tabulated& A, double width) {
  if (!Tab(I) || !Tab(A)) return;
  AtLeast(I, A.value * A.value * A.value / (12 * width * width), kStripAllowance, {&A});
}

void RequireBulbOutline(const Tabulated& S, const Tabulated& A, double b, double hb) {
  if (!Tab(S)) return;
  if (Tab(A))
    AtLeast(S, 2 * std::sqrt(std::numbers::pi * A.value) - b, kLeastOutlineAllowance, {&A});
  RequireAtMost(S, 2 * (b + hb), kBulbOutlineAllowance);
}

}  // namespace rowfit
