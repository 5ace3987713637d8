#include "general/p35bas.h"

#include <cmath>

#include "general/fibres.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/legacy.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "general/windowrows.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace p35bas {

using platform::Div;
using platform::Sqrt;

void ComputeSymmetric(shell::Program& p) {
  const shell::p35Input& in = p.Inputs.p35;
  const float h = in.h, b = in.b, a = in.a, tw = in.tw, tf = in.tf;
  const double H = h, B = b, A = a, TW = tw, TF = tf;
  const double bm = B - 2 * A - TW;  // between the web centre lines
  const double hm = H - TF;          // between the flange centre lines
  const double hw = H - 2 * TF;      // the clear web height
  // The webs may touch (their centre lines tw apart) but not overlap.
  partsbas::RequireRoom(B, 2 * (A + TW));

  // Top flange, left web, right web, bottom flange; y from the left flange edge, z up.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b, auto a, auto tw, auto tf) {
        partsbas::PlacedSection s;
        s.Add(b, tf, 0, h - tf)
            .Add(tw, h - 2 * tf, a, tf)
            .Add(tw, h - 2 * tf, b - a - tw, tf)
            .Add(b, tf, 0, 0);
        return s;
      },
      h, b, a, tw, tf);
  partsbas::StoreParts(p, placed);
  const partsbas::Shape shape = partsbas::SectionShape(p);
  const partsbas::Extent e = shape.Extent();
  partsbas::FillRows(p);
  partsbas::SumColumns(p);

  shell::Results& r = p.Results;
  r.Ax = partsbas::Total(p, 1);
  r.Az = 2 * TW * (H - 2 * TF);  // both webs
  r.Ay = 2 * B * TF;             // both flanges
  r.Weight = general::Density(p) * r.Ax * 1E-6;
  r.PerimeterArea = shape.Outline();  // the outer contour, 2 b + 2 h + 4 a; not the cell
  partsbas::CentroidAndMoments(p);
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.iz = Sqrt(Div(r.Iz, r.Ax));
  // Symmetric about both axes: one modulus each, alike at both fibres.
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(e, r.eyel, r.ezel, r.Iy, r.Iz);
  partsbas::RequirePositive({w.minY, w.minZ});
  r.Wey1 = w.minY;
  r.Wez1 = w.minZ;
  r.Wpy = (H - TF) * TF * B + TW * hw * hw / 2;
  r.Wpz = TF * B * B / 2 + (B - 2 * A - TW) * TW * hw;
  // The closed cell along the walls' centre lines, then the flanges outside the webs.
  r.Ix = Div(2 * hm * hm * bm * bm, Div(bm, TF) + Div(hm, TW));
  r.Ix = r.Ix + (2 * A + TW) * 2 * std::pow(TF, 3) / 3;
  r.Iw = hm * hm * (TW * hm * bm * bm + TF * std::pow(B, 3)) / 24;
  r.Iw = r.Iw * std::pow(Div(TW * bm * bm - TF * B * hm, TW * bm * bm + TF * B * hm), 2);

  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H, {1, 3, 2, 4});  // the right web drawn first
  general::FitFigure(f, e, H, B / 2, H / 2);
}

void ComputeUnsymmetric(shell::Program& p) {
  const shell::p35Input& in = p.Inputs.p35;
  const float h = in.hUnsym, b1 = in.b1Unsym, b2 = in.b2Unsym, a = in.aUnsym, tw = in.twUnsym,
              tf1 = in.tf1Unsym, tf2 = in.tf2Unsym;
  const double H = h, A = a, TW = tw, TF1 = tf1, TF2 = tf2;
  // The webs may touch (their centre lines tw apart) but not overlap. Each must share a face
  // with each flange (below: the parts one piece); webs whose outer faces stand beyond a
  // flange's edges (a + tw above b1 or b2) are a section.
  partsbas::RequireRoom(A, TW);

  // Top flange, left web, right web, bottom flange, centred on y = 0, z up from the bottom
  // edge.
  const partsbas::PlacedSection placed = partsbas::PlaceTyped(
      [](auto h, auto b1, auto b2, auto a, auto tw, auto tf1, auto tf2) {
        partsbas::PlacedSection s;
        s.Add(b1, tf1, -b1 / 2, h - tf1)
            .Add(tw, h - tf1 - tf2, -(a + tw) / 2, tf2)
            .Add(tw, h - tf1 - tf2, (a - tw) / 2, tf2)
            .Add(b2, tf2, -b2 / 2, 0);
        return s;
      },
      h, b1, b2, a, tw, tf1, tf2);

  // The sums take the top flange, both webs as one, the bottom flange, stacked along z: a
  // table of its own in single precision (area, centre, first moment, second moment about
  // z = 0, own moment), its rows the placed parts' layers.
  struct Row {
    float width, height, bottom, area, centre, moment1, moment2, own;
  };
  const partsbas::PlacedSection layers = placed.Stacked({{1}, {2, 3}, {4}});
  Row rows[3];
  for (int i = 0; i < 3; ++i) {
    const partsbas::Part& layer = layers.parts[static_cast<std::size_t>(i)];
    rows[i] = {static_cast<float>(layer.width), static_cast<float>(layer.height),
               static_cast<float>(layer.z), 0, 0, 0, 0, 0};
  }
  float sumA = 0, sumAz = 0, sumAz2 = 0, sumOwn = 0;
  for (Row& row : rows) {
    row.area = row.width * row.height;
    row.centre = row.bottom + row.height / 2;
    row.moment1 = row.area * row.centre;
    row.moment2 = row.moment1 * row.centre;
    row.own = row.width * row.height * row.height * row.height / 12;
    sumA += row.area;
    sumAz += row.moment1;
    sumAz2 += row.moment2;
    sumOwn += row.own;
  }

  // The union at the parts' real positions: a top flange that meets the webs at their inner
  // corners only, or not at all, is no section.
  const partsbas::Shape shape = placed.DrawnUnion();
  partsbas::RequireSection(shape);
  const partsbas::Extent ends = shape.Extent();

  shell::Results& r = p.Results;
  r.Ax = sumA;
  r.Az = 2 * TW * (H - TF1 - TF2);  // both webs
  r.Weight = general::Density(p) * r.Ax * 1E-6;
  // The outer contour: both flanges' outer faces and edges, the webs' outer faces, and on
  // each flange the strips beside the webs, b - (a + tw) wide (a + tw: the webs' outer
  // faces), whichever of flange and webs stands out there; not the cell between the webs.
  r.PerimeterArea = shape.Outline();
  const double e = Div(sumAz, sumA);  // above the bottom edge
  r.Iy = static_cast<double>(sumAz2) + sumOwn - e * e * sumA;
  r.iy = Sqrt(Div(r.Iy, r.Ax));
  r.ezel = H - e;  // below the top edge
  const partsbas::FibreModuli w = partsbas::ModuliAtFibres(ends, 0, e, r.Iy, 0);
  partsbas::RequirePositive({w.top, w.bottom});
  r.Wey1 = w.top;
  r.Wey2 = w.bottom;

  partsbas::Layer plastic[3];
  for (int i = 0; i < 3; ++i)
    plastic[i] = {rows[i].width, rows[i].height, rows[i].bottom, rows[i].centre};
  const double axis = partsbas::PlasticAxis(plastic, r.Ax, p.Units.SecDimFactor);
  r.Wpy = partsbas::PlasticModulus(plastic, axis);
  r.ezpl = H - axis;  // below the top edge

  // Figure: z down from the top edge; the widest of the flanges and the webs' outer faces (the
  // wider flange but for webs that stand beyond it) sets its width, centred on the web axis.
  shell::Figure& f = p.Figure;
  partsbas::FigureRectangles(f, placed, H);
  general::FitFigure(f, ends, H, 0, e);
  // The wider flange, centred: webs that stand beyond it widen the figure, not the flange.
  f.Drawing.WidthLabel = b1 > b2 ? "b1" : "b2";
  f.Drawing.LabelledRect = 0;
  f.Drawing.CentredWidth = b1 > b2 ? b1 : b2;
}

void Compute(shell::Program& p) {
  if (p.Inputs.p35.Unsymmetric != 0)
    ComputeUnsymmetric(p);
  else
    ComputeSymmetric(p);
}

void Recalculate(shell::Program& p) {
  ShowInput(p);
  if (p.Inputs.p35.Unsymmetric != 0) {
    p.Document.TypeName = "Unsymmetric Box-profile";
    ComputeUnsymmetric(p);
  } else {
    p.Document.TypeName = "Box-profile";
    ComputeSymmetric(p);
  }
  ShowOutput(p);
  ShowUnitLabels(p);
}

void ShowInput(shell::Program& p) {
  int variant = p.Inputs.p35.Unsymmetric != 0 ? 1 : 0;
  profilewindow::ShowInputSet(p, Window(), variant);
  profilewindow::SelectVariant(p, Window(), variant);
}

void ShowOutput(shell::Program& p) {
  profilewindow::ShowOutput(p, Window(), p.Inputs.p35.Unsymmetric != 0 ? 1 : 0);
}

void ShowUnitLabels(shell::Program& p) { profilewindow::ShowUnitLabels(p, Window()); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p35Input& b = in.p35;
  // The file holds the symmetric box only: that variant is chosen, so that the window, the
  // report and the next document show the file's section (the unsymmetric set keeps its values).
  b.Unsymmetric = 0;
  general::LegacyDimensions(b, {&b.h, &b.b, &b.a, &b.tw, &b.tf}, frame, v);
}

namespace {

const char* FirstBox(const shell::Program& p) {
  return p.Inputs.p35.Unsymmetric == 0 ? "isth" : "istha";
}

void ChooseSymmetric(shell::Program& p) {
  p.Inputs.p35.Unsymmetric = 0;
  velmorabas::Recalculate(p);
}

void ChooseUnsymmetric(shell::Program& p) {
  p.Inputs.p35.Unsymmetric = 1;
  velmorabas::Recalculate(p);
}

}  // namespace

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using R = shell::Results;
  using profileframe::Distance;
  using profileframe::Property;
  using profileframe::kMaterial;
  using profileframe::kPerimeter;
  using profileframe::kWeight;
  static const profilewindow::WindowSpec spec{
      .name = "p35",
      .code = 35,
      .caption = "Box-profile",
      .heightFactor = 2.8,
      .project = [](B& in) -> std::string& { return in.p35.Project; },
      .identification = [](B& in) -> std::string& { return in.p35.Identification; },
      .inputs =
          {{.frame = "P35_Input_0",
            .frameCaption = "Symmetric Box",
            .left = 45, .top = 1260, .width = 1995, .height = 2310,
            .captionLeft = 135, .boxLeft = 675, .unitLeft = 1530,
            .boxes = {
                {"h =", "isth", 0, [](B& in) -> float& { return in.p35.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb1", 315},
                {"b =", "istb1", 1, [](B& in) -> float& { return in.p35.b; }, 0.1, " b >= 0.1 ", 0.1f, "ista", 675},
                {"a =", "ista", 2, [](B& in) -> float& { return in.p35.a; }, 0.0, " a >= 0  ", 0.0f, "isttw", 1035},
                {"tw =", "isttw", 3, [](B& in) -> float& { return in.p35.tw; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf", 1395},
                {"tf =", "isttf", 4, [](B& in) -> float& { return in.p35.tf; }, 0.1, " tf >= 0.1 ", 0.1f, "iproj", 1755},
            },
            .tabOrder = {"isth", "istb1", "isttf", "isttw", "ista"}},
           {.frame = "P35_Input_1",
            .frameCaption = "Unsymmetric Box",
            .left = 45, .top = 1260, .width = 2055, .height = 2760,
            .captionLeft = 135, .boxLeft = 585, .unitLeft = 1575,
            .boxes = {
                {"h =", "istha", 5, [](B& in) -> float& { return in.p35.hUnsym; }, 0.1, " h >= 0.1 ", 0.1f, "istb1a", 270},
                {"b1 =", "istb1a", 6, [](B& in) -> float& { return in.p35.b1Unsym; }, 0.1, " b >= 0.1 ", 0.1f, "istb2a", 645},
                {"b2 =", "istb2a", 7, [](B& in) -> float& { return in.p35.b2Unsym; }, 0.1, " b >= 0.1 ", 0.1f, "istaa", 1005},
                {"a =", "istaa", 8, [](B& in) -> float& { return in.p35.aUnsym; }, 0.0, " a >= 0  ", 0.0f, "isttwa", 1335},
                {"tw =", "isttwa", 9, [](B& in) -> float& { return in.p35.twUnsym; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf1a", 1680},
                {"tf1 =", "isttf1a", 10, [](B& in) -> float& { return in.p35.tf1Unsym; }, 0.1, " tf >= 0.1 ", 0.1f, "isttf2a", 2040},
                {"tf2 =", "isttf2a", 11, [](B& in) -> float& { return in.p35.tf2Unsym; }, 0.1, " tf >= 0.1 ", 0.1f, "iproj", 2370},
            },
            .tabOrder = {"istaa", "isttwa", "isttf1a", "istb1a", "istha", "isttf2a", "istb2a"}}},
      .options = {{"opt_p35_0", "Symmetric Box", 2295, 1350, 1700, ChooseSymmetric},
                  {"opt_p35_1", "Unsymmetric Box", 2295, 1755, 1700, ChooseUnsymmetric}},
      .outputs = {general::SymmetricFrame("fr30", "Output ", /*warping=*/true),
                  {"fr31", "Output",
                   {{nullptr, {{"Material:", "omata", kMaterial}, {"Weight:", "ostga", kWeight}, {"S =", "ostfa", kPerimeter}}},
                    {"Distance to CoG:", {{"ezel =", "osteza", Distance(&R::ezel)}, {"ezpl =", "ostezpla", Distance(&R::ezpl)}}},
                    {"Area:", {{"Ax =", "ostaa", Property(&R::Ax, 2)}, {"Az =", "ostaza", Property(&R::Az, 2)}}},
                    {"Moment of Inertia:", {{"Iy =", "ostiya", Property(&R::Iy, 4)}}},
                    {"Radius of gyration:", {{"iy =", "ostsqriya", Property(&R::iy, 1)}}},
                    {"Section Modulus: ", {{"Wey1 =", "ostwey1a", Property(&R::Wey1, 3)}, {"Wey2 =", "ostwey2a", Property(&R::Wey2, 3)}}},
                    {"", {{"Wpy =", "ostwpya", Property(&R::Wpy, 3)}}}}}},
      .firstBox = FirstBox,
  };
  return spec;
}

}  // namespace p35bas
