#include "reinforced/p91bas.h"

#include <algorithm>
#include <cmath>

#include "database/p01bas.h"
#include "database/sizetable.h"
#include "general/general.h"
#include "platform/checked.h"
#include "reinforced/section.h"
#include "shell/recalc.h"

namespace p91bas {
namespace {

using platform::Div;
using platform::Sqrt;

// The rows the type-91 size lists offer: HEA and HEB 24, IPE 18.
constexpr long long kListedHE = 24, kListedIPE = 18;

// The base row in millimetres: h, b, tf, tw, r, the tabulated area A and Iy0, Iz0.
struct Base {
  double h, b, tf, tw, r, A, Iy0, Iz0, pi;
};

// Base steps: the row of the chosen series and size into ChosenSize and the results'
// starting values (Iy, Iz and the tabulated Iw).
Base BaseOf(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  std::span<const float> row;
  int first = 2;  // HEA, HEB: column 1 the designation, 2 h ...; IPE: column 1 h
  switch (in.Series) {
    case 0: row = sizetable::SizeRow(p.Tables.HEA, in.SizeIndexHEA, kListedHE - 1); break;
    case 1: row = sizetable::SizeRow(p.Tables.HEB, in.SizeIndexHEB, kListedHE - 1); break;
    case 2:
      row = sizetable::SizeRow(p.Tables.IPE, in.SizeIndexIPE, kListedIPE - 1);
      first = 1;
      break;
    default:
      throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call",
                                   velmorabas::kSizeNotInTable);
  }
  auto col = [&](int k) { return row[platform::Index(first + k, row.size())]; };
  shell::ChosenSize& s = p.ChosenSize;
  s.h = col(0);
  s.b = col(1);
  s.tf = col(2);
  s.tw = col(3);
  s.r = col(4);
  shell::Results& R = p.Results;
  R.Iy = col(6) * 1e6;
  R.Iz = col(7) * 1e6;
  R.Iw = col(9) * 1e9;
  Base b{s.h, s.b, s.tf, s.tw, s.r, col(5), R.Iy, R.Iz, p.Document.Pi};
  reinforced::RequirePositive({b.h - 2 * b.tf, b.b, b.A});
  return b;
}

// A typed reinforcement length in millimetres, single precision.
double Mm(const shell::Program& p, float typed) {
  return platform::ToSingle(Div(typed, p.Units.SecDimFactor));
}

// The four root fillets, each r^2 (1 - pi/4), about the web's centre line.
double FilletsWpz(const Base& s) {
  return 4 * s.r * s.r * (1 - s.pi / 4) * (s.tw / 2 + 0.2234 * s.r);
}

double BasePerimeter(const Base& s) {
  return 2 * (s.b - s.tw - 2 * s.r) + (4 * s.tf + 2 * s.b) + 2 * (s.h - 2 * s.tf - 2 * s.r) +
         2 * s.pi * s.r;
}

// The rectangles of the plastic axis (width, height, underside), into the store; the axis
// over the rectangles' own area, Wpy about it, ezpl := H - its height.
void PlasticAxis(shell::Program& p, std::initializer_list<reinforced::Part> rects, double arect,
                 double H) {
  reinforced::Store(p, std::span<const reinforced::Part>(rects.begin(), rects.size()));
  reinforced::PlasticAboutY(p, arect, 1.0f, H);  // 2 mm, steps of 0.1 mm, in every unit
}

void Common(shell::Program& p, double Ax) {
  shell::Results& r = p.Results;
  r.Ax = Ax;
  r.iy = Sqrt(Div(r.Iy, Ax));
  r.iz = Sqrt(Div(r.Iz, Ax));
  r.Weight = reinforced::Density(p) * Ax * 1e-6;
}

// The base outline (points 1 to 21) shifted right by sh, then the boxes, and the frame.
void Outline(shell::Program& p, double sh, std::initializer_list<std::array<double, 4>> boxes,
             double W, double H, double cy, double cz) {
  p01bas::IOutline(p, p.ChosenSize.tf);
  shell::Figure& f = p.Figure;
  for (int k = 1; k <= 21; ++k) f.Outline[static_cast<std::size_t>(k)][0] += sh;
  int k = 0;
  for (const auto& b : boxes) {
    general::Corner(f, 22 + 2 * k, b[0], b[1]);
    general::Corner(f, 23 + 2 * k, b[2], b[3]);
    ++k;
  }
  f.PointCount = 21;
  f.InnerEnd = static_cast<int16_t>(boxes.size());
  f.OffsetY = static_cast<float>(p.ChosenSize.b);
  f.Width = static_cast<float>(W);
  f.Height = static_cast<float>(H);
  f.CentroidY = cy;
  f.CentroidZ = cz;
}

}  // namespace

void ComputeKind0(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double hr = Mm(p, in.hr0), br = Mm(p, in.br0), tfr = Mm(p, in.tfr0), twr = Mm(p, in.twr0);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A;
  const double hw = hr - tfr, H = h + hr;
  p.ChosenSize.hw = static_cast<float>(hw);
  // A T of no web (hr = tfr) is a plate under the bottom flange.
  reinforced::RequireNotNegative({hw, br, tfr, twr});
  const double S = A * h / 2 + hw * twr * (h + hw / 2) + br * tfr * (h + hr - tfr / 2);
  const double Ax = A + br * tfr + hw * twr;
  const double arect = (h - 2 * tf) * tw + 2 * b * tf + (Ax - A);
  shell::Results& r = p.Results;
  r.ezel = S / Ax;
  r.Az = (h - 2 * tf) * tw + hw * twr;
  r.Iy = s.Iy0 + (twr * std::pow(hw, 3) + br * std::pow(tfr, 3)) / 12 +
         br * tfr * std::pow(r.ezel - (h + hr - tfr / 2), 2) +
         hw * twr * std::pow(r.ezel - (h + hw / 2), 2) + A * std::pow(r.ezel - h / 2, 2);
  r.Wey1 = Div(r.Iy, r.ezel);
  r.Wey2 = Div(r.Iy, H - r.ezel);
  r.Ay = br * tfr + 2 * tf * b;
  r.Iz = s.Iz0 + (hw * std::pow(twr, 3) + tfr * std::pow(br, 3)) / 12;
  Common(p, Ax);
  r.Wez1 = b > br ? Div(r.Iz, b / 2) : Div(r.Iz, br / 2);
  r.Wpz = (br * br * tfr + twr * twr * hw + 2 * b * b * tf + tw * tw * (h - 2 * tf)) / 4 +
          FilletsWpz(s);
  r.Ix = (br * std::pow(tfr, 3) + hw * std::pow(twr, 3) + 2 * b * std::pow(tf, 3) +
          (h - 2 * tf) * std::pow(tw, 3)) / 3;
  r.PerimeterArea = BasePerimeter(s) + 2 * (br - twr) + 2 * hr;
  PlasticAxis(p, {{b, tf, 0, H - tf}, {tw, h - 2 * tf, 0, hr + tf}, {b, tf, 0, hr},
                  {twr, hw, 0, tfr}, {br, tfr, 0, 0}},
              arect, H);

  const bool base = b > br;
  const double sh = base ? 0 : (br - b) / 2;
  Outline(p, sh,
          {{sh + b / 2 - twr / 2, h, sh + b / 2 + twr / 2, h + hr - tfr},
           {sh + b / 2 - br / 2, h + hr - tfr, sh + b / 2 + br / 2, h + hr}},
          base ? b : br, H, base ? b / 2 : br / 2, r.ezel);
}

void ComputeKind1(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double tr = Mm(p, in.tr1), hr = Mm(p, in.hr1);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A;
  // Plates down to the bottom flange (hr = h - 2 tf) leave no web below them, and plates
  // against the web (2 tr + tw = b) are a section; plates into the bottom flange or over
  // the web would count the shared area twice.
  reinforced::RequireNotNegative({tr, hr});
  reinforced::RequireRoom(h - 2 * tf, hr);
  reinforced::RequireRoom(b, 2 * tr + tw);
  const double below = std::max(0.0, h - 2 * tf - hr);  // the web below the plates
  const double S = A * h / 2 + 2 * hr * tr * (tf + hr / 2);
  const double Ax = A + 2 * hr * tr;
  const double arect = 2 * hr * tr + 2 * b * tf + (h - 2 * tf) * tw;
  shell::Results& r = p.Results;
  r.ezel = S / Ax;
  r.Iy = s.Iy0 + 2 * tr * std::pow(hr, 3) / 12 + 2 * hr * tr * std::pow(r.ezel - (tf + hr / 2), 2) +
         A * std::pow(r.ezel - h / 2, 2);
  r.Az = (h - 2 * tf) * tw + 2 * tr * hr;
  r.Wey1 = Div(r.Iy, r.ezel);
  r.Wey2 = Div(r.Iy, h - r.ezel);
  r.Ay = 2 * tf * b;
  r.Iz = s.Iz0 + 2 * hr * std::pow(tr, 3) / 12 + (b - tr) * (b - tr) * tr * hr / 2;
  Common(p, Ax);
  r.Wez1 = Div(r.Iz, b / 2);
  r.Wpz = (2 * b * b * tf + tw * tw * (h - 2 * tf)) / 4 + (b - tr) * tr * hr + FilletsWpz(s);
  r.Ix = (2 * hr * std::pow(tr, 3) + 2 * b * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3)) / 3;
  r.PerimeterArea = BasePerimeter(s) + 4 * hr;
  PlasticAxis(p, {{b, tf, 0, h - tf}, {2 * tr + tw, hr, 0, h - tf - hr},
                  {tw, below, 0, tf}, {b, tf, 0, 0}},
              arect, h);
  Outline(p, 0, {{0, tf, tr, tf + hr}, {b - tr, tf, b, tf + hr}}, b, h, b / 2, r.ezel);
}

void ComputeKind2(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double br = Mm(p, in.br2), tr = Mm(p, in.tr2), hr = Mm(p, in.hr2);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A;
  // A lip that ends at the plate's underside (hr = tr) and a plate no longer than its lip is
  // thick (br = tr) add nothing of their own.
  reinforced::RequireNotNegative({br, tr, hr - tr, br - tr});
  const double lip = hr - tr;  // the lip below the plate
  const double S = A * h / 2 + 2 * br * tr * tr / 2 + 2 * lip * tr * (tr + lip / 2);
  const double Ax = A + 2 * br * tr + 2 * lip * tr;
  const double arect = 2 * tr * (br + hr - tr) + 2 * b * tf + (h - 2 * tf) * tw;
  shell::Results& r = p.Results;
  r.ezel = S / Ax;
  r.Iy = s.Iy0 + A * std::pow(r.ezel - h / 2, 2) + 2 * br * std::pow(tr, 3) / 12 +
         2 * br * tr * std::pow(r.ezel - tr / 2, 2) + 2 * tr * std::pow(lip, 3) / 12 +
         2 * tr * lip * std::pow(r.ezel - (tr + lip / 2), 2);
  r.Az = (h - 2 * tf) * tw + 2 * lip * tr;
  r.Wey1 = Div(r.Iy, r.ezel);
  r.Wey2 = Div(r.Iy, h - r.ezel);
  r.Ay = 2 * (tf * b + br * tr);
  // Each side: the lip over its full height hr and the plate between the flange tip and it.
  r.Iz = s.Iz0 + 2 * hr * std::pow(tr, 3) / 12 + 2 * hr * tr * std::pow(b / 2 + br - tr / 2, 2) +
         2 * tr * std::pow(br - tr, 3) / 12 + 2 * tr * (br - tr) * std::pow(b / 2 + (br - tr) / 2, 2);
  Common(p, Ax);
  r.Wez1 = Div(r.Iz, b / 2 + br);
  r.Wpz = FilletsWpz(s) + (2 * b * b * tf + tw * tw * (h - 2 * tf)) / 4 + br * tr * (b + br) +
          lip * tr * (b + 2 * br - tr);
  r.Ix = (2 * hr * std::pow(tr, 3) + 2 * (br - tr) * std::pow(tr, 3) + 2 * b * std::pow(tf, 3) +
          (h - 2 * tf) * std::pow(tw, 3)) / 3;
  r.PerimeterArea = BasePerimeter(s) + 4 * (br + hr - tr);
  PlasticAxis(p, {{b, tf, 0, h - tf}, {tw, h - 2 * tf, 0, tf}, {b, tf, 0, 0},
                  {2 * br, tr, 0, h - tr}, {2 * tr, lip, 0, h - hr}},
              arect, h);
  const double W = b + 2 * br;
  Outline(p, br,
          {{0, 0, br, tr}, {0, tr, tr, hr}, {b + br, 0, W, tr}, {W, tr, W - tr, hr}},
          W, h, W / 2, r.ezel);
}

void ComputeKind3(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double a = Mm(p, in.a3), tr = Mm(p, in.tr3);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A, r0 = s.r;
  const double hw = h - 2 * tf, hm = h - tf, bm = b - 2 * a - tr;
  // The plates beside the web, each a + tr in from its flange tip: plates against the web
  // (2 (a + tr) + tw = b) are a section, plates over it would count the web twice.
  reinforced::RequireRoom(b, 2 * (a + tr) + tw);
  reinforced::RequirePositive({tr, bm});
  if (a < 0) reinforced::RequirePositive({a});
  shell::Results& r = p.Results;
  r.ezel = h / 2;
  const double Ax = A + 2 * tr * hw;
  r.Iy = s.Iy0 + 2 * tr * std::pow(hw, 3) / 12;
  r.Iz = s.Iz0 + 2 * hw * std::pow(tr, 3) / 12 + 2 * hw * tr * std::pow(bm / 2, 2);
  Common(p, Ax);
  r.Ay = 2 * b * tf;
  r.Az = tw * hw + 2 * tr * hw;
  r.Wey1 = Div(r.Iy, h / 2);
  r.Wez1 = Div(r.Iz, b / 2);
  r.PerimeterArea = 2 * b + 2 * h + 4 * a;
  const double fillets = 4 * r0 * r0 * (1 - s.pi / 4);
  r.Wpy = b * tf * (h - tf) + tw * hw * hw / 4 + fillets * (hw / 2 - 0.2234 * r0) +
          2 * tr * hw * hw / 4;
  r.Wpz = fillets * (tw / 2 + 0.2234 * r0) + b * b * tf / 2 + hw * tw * tw / 4 + hw * tr * bm;
  const reinforced::BoxConstants box = reinforced::Box(b, tf, hm, bm, tr, a);
  r.Ix = box.It;  // the closed box; the table's It and Iw are not used
  r.Iw = box.Iw;
  Outline(p, 0, {{a, tf, a + tr, h - tf}, {b - tr - a, tf, b - a, h - tf}}, b, h, b / 2, h / 2);
}

void Compute(shell::Program& p) {
  reinforced::ByKind(p, p.Inputs.p91.Reinf, {ComputeKind0, ComputeKind1, ComputeKind2, ComputeKind3});
}

std::string Designation(const shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  switch (in.Series) {
    case 0: return "HEA" + sizetable::Number(p, sizetable::Row(p.Tables.HEA, in.SizeIndexHEA)[1]);
    case 1: return "HEB" + sizetable::Number(p, sizetable::Row(p.Tables.HEB, in.SizeIndexHEB)[1]);
    case 2: return "IPE" + sizetable::Number(p, sizetable::Row(p.Tables.IPE, in.SizeIndexIPE)[1]);
    default: return p.Document.TypeName;
  }
}

}  // namespace p91bas
