#include "stiffened/p57bas.h"

#include <cmath>
#include <vector>

#include "database/p20bas.h"
#include "database/sizetable.h"
#include "general/figurepoints.h"
#include "general/general.h"
#include "general/fibres.h"
#include "general/partsbas.h"
#include "general/placed.h"
#include "platform/checked.h"
#include "report/blocks.h"
#include "report/page.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "stiffened/flanged.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace p57bas {

using platform::Control;
using platform::Div;
using platform::Form;

namespace {

bool IsWeldedT(const shell::Program& p) { return p.Inputs.p57.StiffenerKind == 0; }

}  // namespace

void LoadTable(shell::Program& p) {
  p.Tables.PlateTBLastRow = p20bas::LoadTBulbs(p, p.Tables.PlateTB);
}

void FillSizeList(shell::Program& p) {
  LoadTable(p);
  // The list names the bulbs in millimetres without an ending: its "mm" label stands beside it.
  sizetable::FillList(p, profilewindow::SizeList(p, Window()),
                      p20bas::TBulbEntries(p, p.Tables.PlateTB, p.Tables.PlateTBLastRow, false));
}

void ComputeWeldedT(shell::Program& p) {
  const shell::p57Input& in = p.Inputs.p57;
  const double b1 = in.b1, t1 = in.t1, h = in.h, b = in.b, tw = in.tw, tf = in.tf;
  const double hw = h - tf;

  // The T centred under the plate, also where the plate or the flange is narrower than the
  // web; z up from the flange's free face. The store takes plate, web, flange.
  const double c = b1 / 2;
  const stiffened::StandingSection standing(
      stiffened::FlangedSection(h, b, tw, tf, b1, t1, c - tw / 2, c - b / 2));
  stiffened::FlangedParts(p, standing.Placed(), stiffened::LayerOrder::PlateFirst);
  stiffened::FlangedTotals(p, h, tw, tf, t1, standing.Extent());
  shell::Results& R = p.Results;
  const double Ax = R.Ax;
  R.PerimeterArea = standing.Perimeter();

  // The plastic neutral axis in the plate, the flange or the web: each case is the exact
  // equal-area axis of its part.
  const double half = Ax / 2;
  double e = 0;
  if (b1 * t1 > half) {
    e = half / b1;
    R.Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + tw * hw * (hw / 2 + t1 - e) +
            b * tf * (h + t1 - tf / 2 - e);
  } else if (b * tf > half) {
    e = h + t1 - Div(half, b);
    R.Wpy = b1 * t1 * (e - t1 / 2) + tw * hw * (e - t1 - hw / 2) +
            (b / 2) * (e - t1 - hw) * (e - t1 - hw) + (b / 2) * (h + t1 - e) * (h + t1 - e);
  } else {
    e = t1 + Div(half - b1 * t1, tw);
    R.Wpy = b1 * t1 * (e - t1 / 2) + (tw / 2) * (e - t1) * (e - t1) +
            (tw / 2) * (h + t1 - tf - e) * (h + t1 - tf - e) + b * tf * (h + t1 - tf / 2 - e);
  }
  R.ezpl = e;

  // z down from the plate's top face: plate, web, flange; as wide as the section: a flange or
  // web wider than the plate widens the figure.
  partsbas::FigureRectangles(p.Figure, standing.Placed(), h + t1);
  stiffened::StandingFigure(p, 6, standing.Extent(), h + t1, b1 / 2);
}

void ComputeTBulb(shell::Program& p) {
  const shell::p57Input& in = p.Inputs.p57;
  const auto& row =
      p20bas::BulbRow(p, p.Tables.PlateTB, in.TBIndex, p.Tables.PlateTBLastRow);
  shell::ChosenSize& s = p.ChosenSize;
  s.b = row[1];
  s.tf = row[2];
  s.BulbE = row[3];
  s.BulbArea = row[4] * 100.0;
  s.BulbI = row[5] * 10000.0;
  const double Pb = row[6] * 1000.0;
  const double bb = s.b, hb = s.tf, eb = s.BulbE, Ab = s.BulbArea, Ib = s.BulbI;

  // The typed values in millimetres, single precision.
  const float f = p.Units.SecDimFactor;
  if (f == 0) throw platform::RuntimeFault(platform::RuntimeFault::DivisionByZero, "Division by zero");
  const float b1f = in.b1 / f, t1f = in.t1 / f, htbf = in.htb / f, twf = in.twtb / f;
  const float hwf = htbf - s.tf;
  // A typed height no larger than the bulb's leaves no web: no section.
  if (!(hwf > 0) || !(twf > 0))
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "Invalid procedure call");
  const double b1 = b1f, t1 = t1f, htb = htbf, tw = twf, hw = hwf;
  partsbas::RequireNotNegative({b1, t1});

  shell::Results& R = p.Results;
  R.Az = tw * hw;
  const double Ax = Ab + R.Az + b1 * t1;
  R.Ax = Ax;
  R.Weight = general::Density(p) * Ax * 1e-6;
  // As it stands, z up from the web's foot: the plate, the web centred under it and the bulb
  // under the web as its box bb x hb.
  const double c = b1 / 2;
  partsbas::PlacedSection standing = stiffened::PlateOver(b1, t1, hw);
  standing.Add(tw, hw, c - tw / 2, 0).Add(bb, hb, c - bb / 2, -hb);
  // The painted outline of the plate and the web (a plate narrower than the web leaves the
  // web's end beside it painted), the web's foot against the bulb taken out, and the bulb's
  // outline from the table without its face against the web.
  R.PerimeterArea = standing.Outline(standing.UnionOf({1, 2}), p.Document.Pi) - tw + Pb - tw;
  // First moments about the plate's underside, the plate's counted negative.
  const double zj = Div(tw * hw * hw / 2 + (hw + eb) * Ab - (b1 / 2) * t1 * t1, Ax);
  R.ezel = t1 + zj;
  R.Iy = tw * hw * hw * hw / 12 + Ib + (b1 / 12) * t1 * t1 * t1 + (hw + eb) * (hw + eb) * Ab +
         (hw / 2) * (hw / 2) * tw * hw + (b1 / 4) * t1 * t1 * t1 - Ax * (R.ezel - t1) * (R.ezel - t1);
  // The fibres at the plate's top face and htb + t1 below it (z up from the top face).
  const partsbas::FibreModuli w =
      partsbas::ModuliAtFibres({0, 0, -(htb + t1), 0}, 0, -R.ezel, R.Iy, 0);
  partsbas::RequirePositive({w.top, w.bottom});
  R.Wey1 = w.top;
  R.Wey2 = w.bottom;

  const double half = Ax / 2;
  if (b1 * t1 > half) {
    const double e = half / b1;
    R.ezpl = e;
    R.Wpy = (b1 / 2) * (e * e + (t1 - e) * (t1 - e)) + tw * hw * (hw / 2 + t1 - e) +
            Ab * (t1 + hw + eb - e);
  } else if (const double e = t1 + Div(half - b1 * t1, tw); e <= t1 + hw) {
    R.ezpl = e;
    R.Wpy = b1 * t1 * (e - t1 / 2) + (tw / 2) * (e - t1) * (e - t1) +
            (tw / 2) * (t1 + hw - e) * (t1 + hw - e) + Ab * (t1 + hw + eb - e);
  } else {
    // The axis lies in the bulb: the bulb as the rectangle of its area whose centre of gravity
    // lies eb below the web's end (2 eb deep), z = minus the depth below the plate's top face.
    const double depth = 2 * eb;
    const partsbas::Layer layers[] = {
        {b1, t1, -t1, -t1 / 2},
        {tw, hw, -(t1 + hw), -(t1 + hw / 2)},
        {Div(Ab, depth), depth, -(t1 + hw + depth), -(t1 + hw + eb)},
    };
    const stiffened::Halving axis = stiffened::HalvingAxis(layers, Ax);
    R.ezpl = -axis.axis;
    R.Wpy = axis.modulus;
  }
  R.iy = platform::Sqrt(Div(R.Iy, Ax));

  // The web and bulb as an open chain under the plate's box; z down from the plate's top face.
  shell::Figure& fg = p.Figure;
  const partsbas::Rect web = standing.parts[1].Faces(), bulb = standing.parts[2].Faces();
  const double top = hw + t1;  // the plate's top face
  general::Corner(fg, 1, web.right, top - web.top);
  general::Corner(fg, 2, web.right, top - web.bottom);
  general::Corner(fg, 3, bulb.right, top - bulb.top + 0.3 * hb);
  general::Corner(fg, 4, bulb.right, top - bulb.bottom);
  general::Corner(fg, 5, bulb.left, top - bulb.bottom);
  general::Corner(fg, 6, bulb.left, top - bulb.top + 0.3 * hb);
  general::Corner(fg, 7, web.left, top - web.bottom);
  general::Corner(fg, 8, web.left, top - web.top);
  partsbas::FigureBox(fg, 9, standing.parts[0].Faces(), top);
  fg.PointCount = 8;
  fg.InnerEnd = 1;
  // As wide as the section: a bulb or web wider than the plate widens the figure.
  stiffened::StandingFigure(p, 10, standing.Union().Extent(), t1 + hw + hb, b1 / 2);
  fg.Drawing.Drawer = shell::FigureDrawer::OutlineAndPlate;
}

void Compute(shell::Program& p) {
  if (IsWeldedT(p))
    ComputeWeldedT(p);
  else
    ComputeTBulb(p);
}

// ---- Window ------------------------------------------------------------------------------------

namespace {

// The captions of the stiffener's rows, as the window's design names them: the welded T's
// i1 to i4, the T-bulb's i5 and i6 (i7 names the list's series).
const char* const kStiffenerCaptions[] = {"i1", "i2", "i3", "i4", "i5", "i6"};
const char* const kWeldedT[] = {"i1", "isth", "i2", "istb2", "i3", "isttw", "i4", "isttf2"};
const char* const kTBulb[] = {"i5", "isthtb", "i6", "isttwtb", "i7", "cbo", "fbmm"};

// The controls of the two kinds and the kind options, found once the window is decorated.
struct KindControls {
  std::vector<Control*> weldedT, tBulb;          // their rows (kWeldedT, kTBulb)
  std::vector<Control*> weldedTUnits, tBulbUnits;  // mm(2) to mm(5), mm(6) and mm(7)
  Control* weldedTOption = nullptr;               // optt
  Control* tBulbOption = nullptr;                 // opttb
};

KindControls FindKindControls(Form& f) {
  KindControls k;
  for (const char* name : kWeldedT) k.weldedT.push_back(&f[name]);
  for (const char* name : kTBulb) k.tBulb.push_back(&f[name]);
  for (int i = 2; i <= 5; ++i) k.weldedTUnits.push_back(&f.At("mm", i));
  for (int i = 6; i <= 7; ++i) k.tBulbUnits.push_back(&f.At("mm", i));
  k.weldedTOption = &f["optt"];
  k.tBulbOption = &f["opttb"];
  return k;
}

// Shows the controls of the stored kind and hides the other kind's.
void ShowKind(shell::Program& p, const Form& f) {
  const bool weldedT = IsWeldedT(p);
  const KindControls& k = profilewindow::OwnControls<KindControls>(f);
  auto show = [](Control* c, bool shown) {
    c->SetVisible(shown);
    c->tabStop = shown && c->kind() != platform::ControlKind::Label;
  };
  for (Control* c : k.weldedT) show(c, weldedT);
  for (Control* c : k.tBulb) show(c, !weldedT);
  for (Control* c : k.weldedTUnits) c->SetVisible(weldedT);
  for (Control* c : k.tBulbUnits) c->SetVisible(!weldedT);
}

void ChooseKind(shell::Program& p, int16_t kind) {
  p.Inputs.p57.StiffenerKind = kind;
  ShowKind(p, *profilewindow::SizeList(p, Window()).form());
  velmorabas::Recalculate(p);
}

void AddLabel(Form& f, const char* name, const char* caption, int left, int top, int width) {
  Control& c = f.Add(platform::ControlKind::Label, name);
  c.parent = "pic1";
  c.SetText(caption);
  c.Move(left, top, width, 255);
}

void Decorate(shell::Program& p, Form& f) {
  // On the lines of the b1 row (its box at 1305) and of the welded T's first row (at 2070).
  AddLabel(f, "lbl_plate", "Plate:", 90, 1305 + profileframe::kBesideBoxDrop, 600);
  AddLabel(f, "lbl_stiffener", "Stiffener:", 90, 2070 + profileframe::kBesideBoxDrop, 800);
  AddLabel(f, "i7", "(T-bulb profile)", 810, 4080, 1300);
  AddLabel(f, "fbmm", "mm", 3420, 4080, 400);
  // Enter in t1 goes on to the first box of the chosen kind.
  f["istt1"].onKeyPress = [&p, &f](int16_t& key) {
    if (key != 13) return;
    key = 0;
    f.SetFocus(f[IsWeldedT(p) ? "isth" : "isthtb"]);
  };
  f["cbo"].tabIndex = f["isttwtb"].tabIndex + 1;
  profilewindow::KeepOwnControls(f, FindKindControls(f));
}

}  // namespace

void ShowInput(shell::Program& p) {
  const profilewindow::WindowSpec& spec = Window();
  for (int set = 0; set < 3; ++set) profilewindow::ShowInputSet(p, spec, set);
  Control& list = profilewindow::SizeList(p, spec);
  const Form& f = *list.form();
  const KindControls& k = profilewindow::OwnControls<KindControls>(f);
  k.weldedTOption->SetValueSilently(IsWeldedT(p));
  k.tBulbOption->SetValueSilently(!IsWeldedT(p));
  ShowKind(p, f);
  // The T-bulb's row: the welded T leaves the list as it is when it does not hold the row.
  const int position = sizetable::PositionOf(list, p.Inputs.p57.TBIndex);
  if (position < 0) {
    list.SetListIndex(-1);
    if (!IsWeldedT(p))
      throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Invalid property value");
  } else if (list.listIndex() != position) {
    list.SetListIndex(position);
  }
}

void ShowOutput(shell::Program& p) {
  profilewindow::ShowOutput(p, Window(), 0,
                            IsWeldedT(p) ? unitbas::Basis::DimensionUnit : unitbas::Basis::Millimetres);
}

void ShowUnitLabels(shell::Program& p) { profilewindow::ShowUnitLabels(p, Window()); }
void BlankOutput(shell::Program& p) { profilewindow::BlankOutput(p, Window()); }
void CreateWindow(shell::Program& p) { profilewindow::Declare(p, Window()); }

const profilewindow::WindowSpec& Window() {
  using B = shell::InputBlocks;
  using Box = profilewindow::DimensionBox;
  static const profilewindow::WindowSpec spec = [] {
    profilewindow::WindowSpec s{
        .name = "p57",
        .code = 57,
        .caption = "Stiffened plate",
        .heightFactor = 2.5,
        .project = [](B& in) -> std::string& { return in.p57.Project; },
        .identification = [](B& in) -> std::string& { return in.p57.Identification; },
        .inputs =
            {{.captionLeft = 1575, .boxLeft = 2160, .unitLeft = 3060,
              .boxes = {Box{"b1 =", "istb1", 0, [](B& in) -> float& { return in.p57.b1; }, 0.1, " b1 >= 0.1 ", 0.1f, "istt1", 1305},
                        Box{"t1 =", "istt1", 1, [](B& in) -> float& { return in.p57.t1; }, 0.1, " t1 >= 0.1 ", 0.1f, "isth", 1665}}},
             {.captionLeft = 1575, .boxLeft = 2160, .unitLeft = 3060,
              .boxes = {Box{"h =", "isth", 2, [](B& in) -> float& { return in.p57.h; }, 0.1, " h >= 0.1 ", 0.1f, "istb2", 2070},
                        Box{"b =", "istb2", 3, [](B& in) -> float& { return in.p57.b; }, 0.1, " b >= 0.1 ", 0.1f, "isttw", 2385},
                        Box{"tw =", "isttw", 4, [](B& in) -> float& { return in.p57.tw; }, 0.1, " tw >= 0.1 ", 0.1f, "isttf2", 2700},
                        Box{"tf =", "isttf2", 5, [](B& in) -> float& { return in.p57.tf; }, 0.1, " tf2 >= 0.1 ", 0.1f, "iproj", 3015}}},
             {.captionLeft = 1575, .boxLeft = 2160, .unitLeft = 3060,
              .boxes = {Box{"h =", "isthtb", 6, [](B& in) -> float& { return in.p57.htb; }, 0.1, " h >= 0.1 ", 0.1f, "isttwtb", 3390},
                        Box{"tw =", "isttwtb", 7, [](B& in) -> float& { return in.p57.twtb; }, 0.1, " tw >= 0.1 ", 0.1f, "cbo", 3720}}}},
        .options = {{"optt", " T", 945, 2070, 555, [](shell::Program& p) { ChooseKind(p, 0); }},
                    {"opttb", "TB", 900, 3420, 615, [](shell::Program& p) { ChooseKind(p, 1); }}},
        .outputs = {stiffened::PlateOutput()},
    };
    const char* const* caption = kStiffenerCaptions;
    for (std::size_t set : {1, 2})
      for (profilewindow::DimensionBox& b : s.inputs[set].boxes) b.captionName = *caption++;
    s.list = {2160, 4050, 1245, FillSizeList,
              [](shell::Program& p, int16_t row) { p.Inputs.p57.TBIndex = row; }};
    s.decorate = Decorate;
    return s;
  }();
  return spec;
}

// ---- Input blocks and report ---------------------------------------------------------------

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  shell::p57Input& b = in.p57;
  v.Text(b.Project);
  v.Text(b.Identification);
  v.Int(frame.MaterialIndex, 0, shell::kMaxMaterials - 1);
  v.Int(b.StiffenerKind);  // the reader judges the kind and the row by the document's ranges
  v.Int(b.TBIndex);
  v.Single(frame.Density);
  for (float* x : {&b.b1, &b.t1, &b.h, &b.b, &b.tw, &b.tf, &b.htb, &b.twtb}) v.Single(*x);
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p57Input& in = p.Inputs.p57;
  std::string designation;
  if (!IsWeldedT(p)) {
    const auto& row = sizetable::Row(p.Tables.PlateTB, in.TBIndex);
    designation = "TB " + sizetable::JoinedColumns(p, row, {1, 2}) +
                  sizetable::MillimetreEnding(p) + " (T-bulb profile)";
  }
  stiffened::PrintPlateHead(p, page, in.b1, in.t1);
  shell::PrintLayout& L = p.PrintLayout;
  const float first = L.BodyTop;
  if (IsWeldedT(p)) {
    stiffened::PrintTypedRow(p, page, "Stiffener:", "h", in.h);
    L.Y += 1;
    stiffened::PrintTypedRow(p, page, nullptr, "b", in.b);
    L.Y += 1;
    stiffened::PrintTypedRow(p, page, nullptr, "tw", in.tw);
    L.Y += 1;
    stiffened::PrintTypedRow(p, page, nullptr, "tf", in.tf);
    return;
  }
  stiffened::PrintTypedRow(p, page, "Stiffener:", "h", in.htb);
  L.Y += 1;
  stiffened::PrintTypedRow(p, page, nullptr, "tw", in.twtb);
  L.Y = first + 9;
  page.currentY = L.Y;
  report::PrintAt(page, L.Tab1, designation, true);
}

void PrintOutput(shell::Program& p, platform::Canvas& page) {
  if (IsWeldedT(p))
    report::PrintOutputDimensionedStiffener(p, page);
  else
    report::PrintOutputTableStiffener(p, page);
}

}  // namespace p57bas
