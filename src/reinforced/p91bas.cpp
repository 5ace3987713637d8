#include "reinforced/p91bas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/placed.h"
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
  rowfit::Record row;
  switch (in.Series) {
    case 0:
      row = sizetable::SizeRow(tablelayouts::kHEA, p.Tables.HEA, in.SizeIndexHEA, kListedHE - 1);
      break;
    case 1:
      row = sizetable::SizeRow(tablelayouts::kHEB, p.Tables.HEB, in.SizeIndexHEB, kListedHE - 1);
      break;
    case 2:
      row = sizetable::SizeRow(tablelayouts::kIPE, p.Tables.IPE, in.SizeIndexIPE, kListedIPE - 1);
      break;
    default:
      throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call",
                                   velmorabas::kSizeNotInTable, platform::RuntimeFault::Lookup);
  }
  // The I the row places, as the HEA, HEB or IPE type places it, and its tabulated values by
  // name.
  using rowplace::ValueOf;
  shell::ChosenSize& s = p.ChosenSize;
  rowplace::Choose(s, rowplace::PlaceI(rowband::Family::RolledI, row));
  shell::Results& R = p.Results;
  R.Iy = ValueOf(row, "Iy");
  R.Iz = ValueOf(row, "Iz");
  R.Iw = ValueOf(row, "Iw");
  Base b{s.h, s.b, s.tf, s.tw, s.r, ValueOf(row, "A"), R.Iy, R.Iz, p.Document.Pi};
  // The base row is one section, judged whole as the HEA, HEB or IPE type judges it
  // (p01bas::JudgeRolledRow): a row that is none names its file and record, and a value as the
  // file holds it.
  sizetable::JudgeJoinedRow(p, *row.File(), row.Index(), [&] {
    reinforced::RequirePositive({b.h - 2 * b.tf, b.b, b.A});
    shell::Results judged;
    judged.Iy = b.Iy0;
    judged.Iz = b.Iz0;
    p01bas::JudgeRolledRow(judged, row, rowband::Family::RolledI, b.h, b.b, b.tw, b.tf, b.r, b.pi);
  });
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

// The section as its parts stand: the base I's three plates (top flange, web, bottom flange),
// their underside at z0 (above the reinforcement of kind 0), y from the web's centre line, z
// up, and its four root fillets; the kind adds its reinforcement's parts. Its union is one
// piece or a failed recalculation: its extent gives the extreme fibres and the figure's frame,
// its outline the painted surface, where the fillets paint their arcs (a fillet inside a
// closed box paints nothing).
partsbas::PlacedSection Placed(const Base& s, double z0) {
  const double b = s.b, h = s.h, tf = s.tf, tw = s.tw, r = s.r;
  partsbas::PlacedSection placed;
  placed.Add(b, tf, -b / 2, z0 + h - tf).Add(tw, h - 2 * tf, -tw / 2, z0 + tf).Add(b, tf, -b / 2, z0);
  placed.fillets = {{tw / 2, z0 + h - tf, r, 1, -1}, {-tw / 2, z0 + h - tf, r, -1, -1},
                    {tw / 2, z0 + tf, r, 1, 1}, {-tw / 2, z0 + tf, r, -1, 1}};
  return placed;
}

// The placed section's union, refused unless one section: where it ends and its painted
// outline.
struct Section {
  partsbas::Extent extent;
  double outline;
};

Section SectionOf(const Base& s, const partsbas::PlacedSection& placed) {
  const partsbas::Shape shape = placed.Union();
  partsbas::RequireSection(shape);
  return {shape.Extent(), placed.Outline(shape, s.pi)};
}

// Hanging plates or box plates whose inner faces stand `gap` from the web's faces: closer than
// the root radius they would stand in the fillets, whose steel the base's tabulated area
// already holds; exactly r from the web they are a section.
void RequireClearOfFillets(const Base& s, double inset) {
  reinforced::RequireRoom(s.b, 2 * (inset + s.r) + s.tw);
}

// The layers of the plastic axis (width, height, underside) into the store; the axis over
// their own area, Wpy about it, ezpl := H - its height.
void PlasticAxis(shell::Program& p, const partsbas::PlacedSection& layers, double arect, double H) {
  reinforced::Store(p, layers);
  reinforced::PlasticAboutY(p, arect, 1.0f, H);  // 2 mm, steps of 0.1 mm, in every unit
}

void PlasticAxis(shell::Program& p, std::initializer_list<partsbas::Part> layers, double arect,
                 double H) {
  partsbas::PlacedSection s;
  s.parts.assign(layers.begin(), layers.end());
  PlasticAxis(p, s, arect, H);
}

void Common(shell::Program& p, double Ax) {
  shell::Results& r = p.Results;
  r.Ax = Ax;
  r.iy = Sqrt(Div(r.Iy, Ax));
  r.iz = Sqrt(Div(r.Iz, Ax));
  r.Weight = general::Density(p) * Ax * 1e-6;
}

// The base outline (points 1 to 21) from the section's leftmost face, then the reinforcement's
// parts numbered in `boxes` as rectangles, y from that face, z down from the section's top,
// and the frame: the section's extent, the centroid's depth cz.
void Outline(shell::Program& p, const partsbas::PlacedSection& placed,
             std::initializer_list<int> boxes, const partsbas::Extent& e, double cz) {
  p01bas::IOutline(p, p.ChosenSize.tf);
  shell::Figure& f = p.Figure;
  const double sh = -p.ChosenSize.b / 2.0 - e.left;  // the base's left flange tip
  for (int k = 1; k <= 21; ++k) f.Outline[static_cast<std::size_t>(k)][0] += sh;
  f.PointCount = 21;
  f.InnerEnd = static_cast<int16_t>(partsbas::FigureBoxes(f, placed, 22, e.left, e.top, boxes));
  reinforced::FigureFrame(f, e, p.ChosenSize.b, p.ChosenSize.h, cz);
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
  partsbas::PlacedSection placed = Placed(s, hr);
  placed.Add(twr, hw, -twr / 2, tfr).Add(br, tfr, -br / 2, 0);
  const Section section = SectionOf(s, placed);
  const partsbas::Extent& e = section.extent;
  const double S = A * h / 2 + hw * twr * (h + hw / 2) + br * tfr * (h + hr - tfr / 2);
  const double Ax = A + br * tfr + hw * twr;
  const double arect = (h - 2 * tf) * tw + 2 * b * tf + (Ax - A);
  shell::Results& r = p.Results;
  r.ezel = S / Ax;
  r.Az = (h - 2 * tf) * tw + hw * twr;
  r.Iy = s.Iy0 + (twr * std::pow(hw, 3) + br * std::pow(tfr, 3)) / 12 +
         br * tfr * std::pow(r.ezel - (h + hr - tfr / 2), 2) +
         hw * twr * std::pow(r.ezel - (h + hw / 2), 2) + A * std::pow(r.ezel - h / 2, 2);
  r.Ay = br * tfr + 2 * tf * b;
  r.Iz = s.Iz0 + (hw * std::pow(twr, 3) + tfr * std::pow(br, 3)) / 12;
  Common(p, Ax);
  reinforced::Moduli(r, e, r.ezel, 0);
  r.Wpz = (br * br * tfr + twr * twr * hw + 2 * b * b * tf + tw * tw * (h - 2 * tf)) / 4 +
          FilletsWpz(s);
  r.Ix = (br * std::pow(tfr, 3) + hw * std::pow(twr, 3) + 2 * b * std::pow(tf, 3) +
          (h - 2 * tf) * std::pow(tw, 3)) / 3;
  r.PerimeterArea = section.outline;
  // The plastic axis over the parts themselves, each centred on the web.
  PlasticAxis(p, placed, arect, H);
  Outline(p, placed, {4, 5}, e, r.ezel);
}

void ComputeKind1(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double tr = Mm(p, in.tr1), hr = Mm(p, in.hr1);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A;
  // Plates down to the bottom flange (hr = h - 2 tf) leave no web below them; plates into the
  // bottom flange, or closer to the web than its root radius, would count the shared area
  // twice.
  reinforced::RequireNotNegative({tr, hr});
  reinforced::RequireRoom(h - 2 * tf, hr);
  RequireClearOfFillets(s, tr);
  partsbas::PlacedSection placed = Placed(s, 0);
  placed.Add(tr, hr, b / 2 - tr, h - tf - hr).Add(tr, hr, -b / 2, h - tf - hr);
  const Section section = SectionOf(s, placed);
  const partsbas::Extent& e = section.extent;
  const double S = A * h / 2 + 2 * hr * tr * (tf + hr / 2);
  const double Ax = A + 2 * hr * tr;
  const double arect = 2 * hr * tr + 2 * b * tf + (h - 2 * tf) * tw;
  shell::Results& r = p.Results;
  r.ezel = S / Ax;
  r.Iy = s.Iy0 + 2 * tr * std::pow(hr, 3) / 12 + 2 * hr * tr * std::pow(r.ezel - (tf + hr / 2), 2) +
         A * std::pow(r.ezel - h / 2, 2);
  r.Az = (h - 2 * tf) * tw + 2 * tr * hr;
  r.Ay = 2 * tf * b;
  r.Iz = s.Iz0 + 2 * hr * std::pow(tr, 3) / 12 + (b - tr) * (b - tr) * tr * hr / 2;
  Common(p, Ax);
  reinforced::Moduli(r, e, r.ezel, 0);
  r.Wpz = (2 * b * b * tf + tw * tw * (h - 2 * tf)) / 4 + (b - tr) * tr * hr + FilletsWpz(s);
  r.Ix = (2 * hr * std::pow(tr, 3) + 2 * b * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3)) / 3;
  r.PerimeterArea = section.outline;
  // The layers: the plates with the web between them, and the web below them.
  const partsbas::Part& web = placed.parts[1];
  const double below = std::max(0.0, placed.parts[3].z - web.z);
  PlasticAxis(p, {reinforced::Layer(placed, {1}), reinforced::Layer(placed, {4, 5, 2}),
                  {web.width, below, -web.width / 2, web.z}, reinforced::Layer(placed, {3})},
              arect, h);
  Outline(p, placed, {5, 4}, e, r.ezel);
}

void ComputeKind2(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double br = Mm(p, in.br2), tr = Mm(p, in.tr2), hr = Mm(p, in.hr2);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A;
  // A lip that ends at the plate's underside (hr = tr) and a plate no longer than its lip is
  // thick (br = tr) add nothing of their own.
  reinforced::RequireNotNegative({br, tr, hr - tr, br - tr});
  // Lips longer than the base is high hang past its bottom flange.
  const double lip = hr - tr;  // the lip below the plate
  partsbas::PlacedSection placed = Placed(s, 0);
  placed.Add(br, tr, b / 2, h - tr)
      .Add(tr, lip, b / 2 + br - tr, h - hr)
      .Add(br, tr, -b / 2 - br, h - tr)
      .Add(tr, lip, -b / 2 - br, h - hr);
  const Section section = SectionOf(s, placed);
  const partsbas::Extent& e = section.extent;
  const double S = A * h / 2 + 2 * br * tr * tr / 2 + 2 * lip * tr * (tr + lip / 2);
  const double Ax = A + 2 * br * tr + 2 * lip * tr;
  const double arect = 2 * tr * (br + hr - tr) + 2 * b * tf + (h - 2 * tf) * tw;
  shell::Results& r = p.Results;
  r.ezel = S / Ax;
  r.Iy = s.Iy0 + A * std::pow(r.ezel - h / 2, 2) + 2 * br * std::pow(tr, 3) / 12 +
         2 * br * tr * std::pow(r.ezel - tr / 2, 2) + 2 * tr * std::pow(lip, 3) / 12 +
         2 * tr * lip * std::pow(r.ezel - (tr + lip / 2), 2);
  r.Az = (h - 2 * tf) * tw + 2 * lip * tr;
  r.Ay = 2 * (tf * b + br * tr);
  // Each side: the lip over its full height hr and the plate between the flange tip and it.
  r.Iz = s.Iz0 + 2 * hr * std::pow(tr, 3) / 12 + 2 * hr * tr * std::pow(b / 2 + br - tr / 2, 2) +
         2 * tr * std::pow(br - tr, 3) / 12 + 2 * tr * (br - tr) * std::pow(b / 2 + (br - tr) / 2, 2);
  Common(p, Ax);
  reinforced::Moduli(r, e, r.ezel, 0);
  r.Wpz = FilletsWpz(s) + (2 * b * b * tf + tw * tw * (h - 2 * tf)) / 4 + br * tr * (b + br) +
          lip * tr * (b + 2 * br - tr);
  r.Ix = (2 * hr * std::pow(tr, 3) + 2 * (br - tr) * std::pow(tr, 3) + 2 * b * std::pow(tf, 3) +
          (h - 2 * tf) * std::pow(tw, 3)) / 3;
  r.PerimeterArea = section.outline;
  // The layers: the base's parts, the two plates, the two lips.
  PlasticAxis(p, {reinforced::Layer(placed, {1}), reinforced::Layer(placed, {2}),
                  reinforced::Layer(placed, {3}), reinforced::Layer(placed, {4, 6}),
                  reinforced::Layer(placed, {5, 7})},
              arect, h);
  Outline(p, placed, {6, 7, 4, 5}, e, r.ezel);
}

void ComputeKind3(shell::Program& p) {
  const shell::p91Input& in = p.Inputs.p91;
  const Base s = BaseOf(p);
  const double a = Mm(p, in.a3), tr = Mm(p, in.tr3);
  const double h = s.h, b = s.b, tf = s.tf, tw = s.tw, A = s.A, r0 = s.r;
  const double hw = h - 2 * tf, hm = h - tf, bm = b - 2 * a - tr;
  // The plates beside the web, each a + tr in from its flange tip, at least the root radius
  // clear of the web's faces.
  RequireClearOfFillets(s, a + tr);
  reinforced::RequirePositive({tr, bm});
  if (a < 0) reinforced::RequirePositive({a});
  partsbas::PlacedSection placed = Placed(s, 0);
  placed.Add(tr, hw, -b / 2 + a, tf).Add(tr, hw, b / 2 - a - tr, tf);
  const Section section = SectionOf(s, placed);
  const partsbas::Extent& e = section.extent;
  shell::Results& r = p.Results;
  r.ezel = h / 2;
  const double Ax = A + 2 * tr * hw;
  r.Iy = s.Iy0 + 2 * tr * std::pow(hw, 3) / 12;
  r.Iz = s.Iz0 + 2 * hw * std::pow(tr, 3) / 12 + 2 * hw * tr * std::pow(bm / 2, 2);
  Common(p, Ax);
  r.Ay = 2 * b * tf;
  r.Az = tw * hw + 2 * tr * hw;
  // Doubly symmetric: both fibres half the height away; about z at the farther side.
  const partsbas::FibreModuli fibres = partsbas::ModuliAtDepth(e, 0, e.Height() / 2, r.Iy, r.Iz);
  reinforced::RequirePositive({fibres.top, fibres.minZ});
  r.Wey1 = fibres.top;
  r.Wez1 = fibres.minZ;
  // The faces inside the box, fillets included, are not painted.
  r.PerimeterArea = section.outline;
  const double fillets = 4 * r0 * r0 * (1 - s.pi / 4);
  r.Wpy = b * tf * (h - tf) + tw * hw * hw / 4 + fillets * (hw / 2 - 0.2234 * r0) +
          2 * tr * hw * hw / 4;
  r.Wpz = fillets * (tw / 2 + 0.2234 * r0) + b * b * tf / 2 + hw * tw * tw / 4 + hw * tr * bm;
  const reinforced::BoxConstants box = reinforced::Box(b, tf, hm, bm, tr, a);
  r.Ix = box.It;  // the closed box; the table's It and Iw are not used
  r.Iw = box.Iw;
  Outline(p, placed, {4, 5}, e, h / 2);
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
