#include "general/p42bas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/partsshape.h"
#include "general/windowrows.h"
#include "platform/checked.h"

namespace p42bas {

using platform::Div;
using platform::Sqrt;

namespace {

// The section seen along z (up from the bottom face) as pieces whose area below a height and
// first moment of that area about z = 0 are known in closed form: straight rectangles and the
// quarter discs whose differences make the corner rings.
struct Piece {
  enum Kind { Rectangle, DiscBelowCentre, DiscAboveCentre } kind;
  double a, b;     // rectangle: width and bottom; disc: radius and the centre's height
  double c = 0;    // rectangle: top
  double sign = 1;  // +1, or -1 for the inner disc taken out of a ring
};

// Area of a quarter disc of radius rho beyond the distance d (0 <= d <= rho) from its centre
// line, and the first moment of that area about the centre line.
double SegmentArea(double rho, double d) {
  return rho * rho / 2 * std::acos(d / rho) - d / 2 * std::sqrt(rho * rho - d * d);
}
double SegmentMoment(double rho, double d) { return std::pow(rho * rho - d * d, 1.5) / 3; }

// Area below z and its first moment about z = 0.
void Below(const Piece& q, double z, double& area, double& moment) {
  area = moment = 0;
  switch (q.kind) {
    case Piece::Rectangle: {
      const double zz = std::clamp(z, q.b, q.c);
      area = q.a * (zz - q.b);
      moment = q.a * (zz * zz - q.b * q.b) / 2;
      break;
    }
    case Piece::DiscBelowCentre: {  // occupies centre - rho .. centre
      if (q.a <= 0) return;
      const double d = std::clamp(q.b - z, 0.0, q.a);
      area = SegmentArea(q.a, d);
      moment = q.b * area - SegmentMoment(q.a, d);
      break;
    }
    case Piece::DiscAboveCentre: {  // occupies centre .. centre + rho
      if (q.a <= 0) return;
      const double u = std::clamp(z - q.b, 0.0, q.a);
      area = SegmentArea(q.a, 0) - SegmentArea(q.a, u);
      moment = q.b * area + (SegmentMoment(q.a, 0) - SegmentMoment(q.a, u));
      break;
    }
  }
  area *= q.sign;
  moment *= q.sign;
}

std::vector<Piece> Pieces(double h, double b1, double b2, double t, double r) {
  const double R = r + t;
  return {{Piece::Rectangle, b2 - R, 0, t},              // bottom flange beyond the corner
          {Piece::Rectangle, t, R, h - R},               // web
          {Piece::Rectangle, b1 - R, h - t, h},          // top flange beyond the corner
          {Piece::DiscBelowCentre, R, R, 0, 1},          // bottom corner ring
          {Piece::DiscBelowCentre, r, R, 0, -1},
          {Piece::DiscAboveCentre, R, h - R, 0, 1},      // top corner ring
          {Piece::DiscAboveCentre, r, h - R, 0, -1}};
}

void Totals(const std::vector<Piece>& pieces, double z, double& area, double& moment) {
  area = moment = 0;
  for (const Piece& q : pieces) {
    double a, m;
    Below(q, z, a, m);
    area += a;
    moment += m;
  }
}

// The equal-area height and the plastic modulus about it: sum of |z - axis| dA.
void EqualAreaAxis(const std::vector<Piece>& pieces, double h, double& axis, double& modulus) {
  double total, totalMoment;
  Totals(pieces, h, total, totalMoment);
  double lo = 0, hi = h;
  for (int i = 0; i < 200 && hi - lo > 0; ++i) {
    const double mid = (lo + hi) / 2;
    double a, m;
    Totals(pieces, mid, a, m);
    (a < total / 2 ? lo : hi) = mid;
  }
  axis = (lo + hi) / 2;
  double a, m;
  Totals(pieces, axis, a, m);
  modulus = (axis * a - m) + ((totalMoment - m) - axis * (total - a));
}

}  // namespace

bool AxisOutsideWeb(const shell::Program& p) {
  const shell::p42Input& in = p.Inputs.p42;
  const double R = static_cast<double>(in.r) + in.t;
  return p.Results.ezpl < R || p.Results.ezpl > in.h - R;
}

void Compute(shell::Program& p) {
  const shell::p42Input& in = p.Inputs.p42;
  const double h = in.h, b1 = in.b1, b2 = in.b2, t = in.t, r = in.r;
  const double pi = p.Document.Pi;
  shell::Results& res = p.Results;

  const double R = r + t;
  // The flanges beyond the corners and the web between them: none may be shorter than nothing.
  partsbas::RequireNotNegative({t, r, b1 - R, b2 - R, h - 2 * R});
  const double Aw = (h - 2 * R) * t;
  const double Ar = pi / 4 * (R * R - r * r);
  const double A = (Aw + ((b1 - R) * t + (b2 - R) * t)) + 2 * Ar;
  res.Ax = A;
  res.Weight = general::Density(p) * A * 0.000001;
  const double P = 2 * (h - 2 * R) + 2 * (b1 - R) + 2 * (b2 - R) + 2 * t;
  res.PerimeterArea = P + pi * (r + R);
  res.Az = (h - 2 * t) * t;
  const double ybar = 4 / (3 * pi) * R * (Div(R, R + r) + Div(r, R));
  const double S = (b1 - R) * t * (h - t / 2) + (b2 - R) * t * (t / 2) + Aw * (R + (h - 2 * R) / 2) +
                   Ar * ((h - R + ybar) + (R - ybar));
  const double ezel = Div(S, A);
  res.ezel = ezel;
  const float Ic = static_cast<float>(pi * (std::pow(R, 4) - std::pow(r, 4)) / 16 - Ar * ybar * ybar);
  const float twoIc = 2 * Ic;
  double Iy = ((b1 - R) + (b2 - R)) * std::pow(t, 3) / 12 + t * std::pow(h - 2 * R, 3) / 12 +
              static_cast<double>(twoIc) + (b1 - R) * t * std::pow(h - t / 2 - ezel, 2) +
              (b2 - R) * t * std::pow(ezel - t / 2, 2);
  Iy = Iy + Aw * std::pow(R + (h - 2 * R) / 2 - ezel, 2) + Ar * std::pow(h - R + ybar - ezel, 2) +
       Ar * std::pow(ezel - (R - ybar), 2);
  res.Iy = Iy;
  res.iy = Sqrt(Div(Iy, A));
  // Wey1 at the top face, Wey2 at the underside: the section ends at the flanges' outer faces,
  // h apart, and across at the wider flange's tip.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(
      {.left = 0, .right = std::max(b1, b2), .bottom = 0, .top = h}, 0, ezel, Iy, 0);
  partsbas::RequirePositive({w.top, w.bottom});
  res.Wey1 = w.top;
  res.Wey2 = w.bottom;
  // The plastic neutral axis in the straight web: the bottom flange, the bottom corner and a
  // web strip below it.
  double ezpl = R + Div(A / 2 - Ar - (b2 - R) * t, t);
  double Wpy = (b1 - R) * t * (h - t / 2 - ezpl) + (b2 - R) * t * (ezpl - t / 2);
  Wpy = Wpy + Ar * ((h - R + ybar - ezpl) + (ezpl - R + ybar)) + t / 2 * std::pow(h - R - ezpl, 2) +
        t / 2 * std::pow(ezpl - R, 2);
  // Outside the web it lies in a flange or a corner: there it is the height of equal areas,
  // and the plastic modulus is taken about it (for a section whose parts all exist).
  const bool proper = r >= 0 && t > 0 && b1 >= R && b2 >= R && h >= 2 * R;
  if ((ezpl < R || ezpl > h - R) && proper) EqualAreaAxis(Pieces(h, b1, b2, t, r), h, ezpl, Wpy);
  res.ezpl = ezpl;
  res.Wpy = Wpy;
  res.Ix = (1.0 / 3) * (b1 * std::pow(t, 3) + b2 * std::pow(t, 3) + (h - 2 * t) * std::pow(t, 3));

  shell::Figure& f = p.Figure;
  const double ci = 0.3 * r, co = 0.3 * R;
  general::Corner(f, 1, R, 0);
  general::Corner(f, 2, b1, 0);
  general::Corner(f, 3, b1, t);
  general::Corner(f, 4, R, t);
  general::Corner(f, 5, t + ci, t + ci);
  general::Corner(f, 6, t, R);
  general::Corner(f, 7, t, h - R);
  general::Corner(f, 8, t + ci, h - t - ci);
  general::Corner(f, 9, R, h - t);
  general::Corner(f, 10, b2, h - t);
  general::Corner(f, 11, b2, h);
  general::Corner(f, 12, R, h);
  general::Corner(f, 13, co, h - co);
  general::Corner(f, 14, 0, h - R);
  general::Corner(f, 15, 0, R);
  general::Corner(f, 16, co, co);
  general::Corner(f, 17, R, 0);
  f.PointCount = 17;
  f.InnerEnd = 1;
  f.Height = h;
  f.Width = b2 > b1 ? b2 : b1;
  f.Drawing.WidthLabel = b1 < b2 ? "b2" : "b1";  // the wider flange
  f.CentroidY = f.Width / 2;
  f.CentroidZ = h - ezel;
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p42Input& b = in.p42;
  general::LegacyDimensions(b, {&b.h, &b.b1, &b.b2, &b.t, &b.r}, frame, v);
}

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  static const profilewindow::WindowSpec spec{
      .name = "p42",
      .code = 42,
      .caption = "C-profile ",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p42.Project; },
      .identification = [](B& in) -> std::string& { return in.p42.Identification; },
      .inputs = {{.boxes = {
                      {"h =", "isth", 0, [](B& in) -> float& { return in.p42.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 0},
                      {"b1 =", "istb1", 1, [](B& in) -> float& { return in.p42.b1; }, 0.1, " b1 >= 0.1 ", 0.1f, "istb2", 0},
                      {"b2 =", "istb2", 2, [](B& in) -> float& { return in.p42.b2; }, 0.1, " b2 >= 0.1 ", 0.1f, "isttw", 0},
                      {"t =", "isttw", 3, [](B& in) -> float& { return in.p42.t; }, 0.1, " t >= 0.1 ", 0.1f, "istr", 0},
                      {"r =", "istr", 4, [](B& in) -> float& { return in.p42.r; }, 0.0, " r > 0 ", 0.0f, "iproj", 0},
                  }}},
      .options = {},
      .outputs = {{"fr3", "Output",
                   {general::MaterialRow(),
                    general::AxisDepthsRow("ez ="),
                    general::AreaRow(false),
                    general::InertiaRow(false),
                    general::GyrationRow(false),
                    general::FacesModulusRow("Section Modulus:  "),
                    general::PlasticRow(false),
                    general::TorsionRow()}}},
  };
  return spec;
}

}  // namespace p42bas
