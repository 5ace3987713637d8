#include "database/p13bas.h"

#include "database/p14bas.h"
#include "database/p17bas.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/shapes/hollow.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/figurepoints.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"
#include "shell/unitbas.h"

namespace p13bas {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using unitbas::Basis;

constexpr int kListed = 101;

// ---- Window pieces --------------------------------------------------------------------------

constexpr const char* kColdFormedHint =
    " r = 2*t ; t<=6 \n r = 2.5*t ; 6<t<=10 \n r = 3*t ; t>10 \n";

Control& AddPanelLabel(Form& f, const char* name, const std::string& caption, int left, int top,
                       int width, int height) {
  Control& c = f.Add(ControlKind::Label, name);
  c.parent = "pic1";
  c.SetText(caption);
  c.Move(left, top, width, height);
  return c;
}

// The forming caption between the identification box and the size list.
void AddForming(Form& f, const char* caption) {
  AddPanelLabel(f, "lbl_forming", caption, 0, 1290, 1500, 240);
}

// The hot-formed rule is the platform's own hint on the radius.
void DecorateHot(shell::Program&, Form& f) {
  AddForming(f, "Hot Formed");
  f["str"].toolTip = " r = 1.5*t ";
}

// The cold-formed rule hangs under the pointer while it moves over the radius; moving over
// the panel outside its controls hides it.
void DecorateCold(shell::Program& p, Form& f) {
  AddForming(f, "Cold Formed");
  Control& hint = AddPanelLabel(f, "tooltip", "", 0, 0, 1635, 675);
  hint.SetVisible(false);
  hint.SetBackColour(platform::RGB(255, 255, 192));
  hint.borderStyle = 1;
  hint.alignment = 2;
  platform::Font font = hint.font();
  font.name = "Arial";
  font.size = 8.4f;
  hint.SetFont(font);
  Control& r = f["str"];
  r.onMouseMove = [&p, &f](int16_t, int16_t, float x, float y) {
    p.platform.SetMousePointer(platform::MousePointer::UpArrow);
    Control& label = f["str"];
    Control& tip = f["tooltip"];
    tip.SetText(kColdFormedHint);
    tip.Move(platform::Twips(label.left() + x + 10 - tip.width() / 2.0),
             platform::Twips(label.top() + y + label.height() + 15));
    tip.SetVisible(true);
  };
  f["pic1"].onMouseMove = [&p, &f](int16_t, int16_t, float, float) {
    f["tooltip"].SetVisible(false);
    p.platform.SetMousePointer(platform::MousePointer::Default);
  };
}

std::vector<dbwindow::DimensionLabel> DimensionsOf(Shape shape) {
  using S = shell::ChosenSize;
  using profileframe::ChosenDimension;
  switch (shape) {
    case Shape::Square:  // b shows the side h
    case Shape::Rectangular:
      return {{"h =", "sth", ChosenDimension(&S::h)},
              {"b =", "stb", ChosenDimension(shape == Shape::Square ? &S::h : &S::b)},
              {"t =", "sttw", ChosenDimension(&S::tw)},
              {"r =", "str", ChosenDimension(&S::r)}};
    case Shape::Circular:
      return {{"d =", "std", ChosenDimension(&S::d)}, {"t =", "sttw", ChosenDimension(&S::tw)}};
    case Shape::Oval:
      break;
  }
  return {{"h =", "sth", ChosenDimension(&S::h)},
          {"b =", "stb", ChosenDimension(&S::b)},
          {"t =", "sttw", ChosenDimension(&S::tw)}};
}

// The rectangular layout: the frame of the I-shaped types without its warping constant.
dbwindow::OutputFrame BothAxesOutput() {
  dbwindow::OutputFrame out = dbwindow::IAndChannelOutput();
  out.rows.pop_back();
  return out;
}

// The square layout: one label for both axes, its caption naming both.
dbwindow::OutputFrame OneAxisOutput() {
  using R = shell::Results;
  using profileframe::Property;
  dbwindow::OutputFrame out = dbwindow::IAndChannelOutput();
  std::vector<dbwindow::OutputRow> rows = {out.rows[0]};
  rows.push_back({"Area:", 825,
                  {{"Ax =", "osta", Property(&R::Ax, 2), 2160, 2760, 1380}, {"Ay = Az =", "ostay", Property(&R::Ay, 2), 4740, 5760}}});
  rows.push_back({"Moment of Inertia:", 1110, {{"Iy = Iz =", "ostiy", Property(&R::Iy, 4), 2160, 3240}}});
  rows.push_back({"Radius of gyration:", 1395, {{"iy = iz =", "ostsqriy", Property(&R::iy, 1), 2160, 3240}}});
  rows.push_back({"Section Modulus:", 1665, {{"Wey = Wez =", "ostwey", Property(&R::Wey1, 3), 2160, 3240}}});
  rows.push_back({nullptr, 1935, {{"Wpy = Wpz =", "ostwpy", Property(&R::Wpy, 3), 2160, 3240}}});
  rows.push_back({"St Venant Tors Const:", 2265, {{"Ix =", "ostix", Property(&R::Ix, 4), 2160, 2760}}});
  out.rows = std::move(rows);
  return out;
}

}  // namespace

// ---- Type 13 --------------------------------------------------------------------------------

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kSHS, p.Tables.SHS);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.SHS, kListed, "RHS ", {1, 1, 2}));
}

std::string SizeText(const shell::Program& p, const std::array<float, 7>& row) {
  return sizetable::JoinedColumns(p, row, {1, 1, 2});
}

void Compute(shell::Program& p) {
  ComputeBox(p, sizetable::SectionRow(p, tablelayouts::kSHS, p.Tables.SHS, p.Inputs.p13.SizeIndex),
             rowband::Family::HotSHS);
}

void ShowInput(shell::Program& p) { ShowHollowInput(p, Window(), p.Inputs.p13.SizeIndex); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p13.Project, in.p13.Identification, in.p13.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = [] {
    dbwindow::WindowSpec s = HollowWindow(Shape::Square, Forming::Hot);
    s.name = "p13";
    s.code = 13;
    s.caption = "RHS - Square - Hot Formed";
    s.project = [](shell::InputBlocks& in) -> std::string& { return in.p13.Project; };
    s.identification = [](shell::InputBlocks& in) -> std::string& { return in.p13.Identification; };
    s.fill = FillSizeList;
    s.pick = [](shell::Program& p, int16_t i) { p.Inputs.p13.SizeIndex = i; };
    return s;
  }();
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::ChosenSize& s = p.ChosenSize;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  const int type = p.Document.CurrentType;
  if (type == 13 || type == 14) {
    const std::string size =
        type == 13 ? SizeText(p, sizetable::Row(p.Tables.SHS, p.Inputs.p13.SizeIndex))
                   : p14bas::SizeText(p, sizetable::Row(p.Tables.CFSHS, p.Inputs.p14.SizeIndex));
    const Forming forming = type == 13 ? Forming::Hot : Forming::Cold;
    // The square's width is printed from its side.
    PrintHollowBody(p, page, p.Document.TypeName + size + Ending(p, forming), false,
                    {{"h", dim(s.h)}, {"b", dim(s.h)}, {"t", dim(s.tw)}, {"r", dim(s.r)}});
  } else {
    const std::string size =
        p17bas::SizeText(p, sizetable::Row(p.Tables.CHS, p.Inputs.p17.SizeIndex));
    PrintHollowBody(p, page, p.Document.TypeName + size + Ending(p, Forming::Hot), false,
                    {{"d", dim(s.d)}, {"t", dim(s.tw)}});
  }
}

// ---- The family ------------------------------------------------------------------------------

void ComputeBox(shell::Program& p, const rowfit::Record& record, rowband::Family family) {
  using rowplace::ValueOf;
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  // The section the row places, with the corner radii of its forming; a square's one side is
  // h and b, and its one Iy and Wpy serve both axes.
  rowplace::Choose(s, rowplace::PlaceHollow(family, record));
  // The hot-finished rectangle's figure draws its inner corners 0.8 t inside the outer ones,
  // a radius of 0.7 t, not the section's inner radius t: the figure alone takes it.
  if (family == rowband::Family::HotRHS) s.r1 = static_cast<float>(s.r - 0.8 * s.tw);
  const bool square = family == rowband::Family::HotSHS || family == rowband::Family::ColdSHS;
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  if (!square) R.Iz = ValueOf(record, "Iz");
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  if (!square) R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  R.Wpy = ValueOf(record, "Wpy");
  if (!square) R.Wpz = ValueOf(record, "Wpz");
  R.Ix = ValueOf(record, "Ix");

  const double h = s.h, b = s.b, t = s.tw, r = s.r, r1 = s.r1;
  // The row is one section: its rounded corners and its walls fit its sides.
  rowfit::RequireHollowCorners(h, b, t, r);
  rowband::RequireBands(family, record);
  // The shear areas: the two walls along the force, less the corners. The tabulated area and
  // moments lie within the sharp-cornered tube, the torsion constant within the polar moment
  // (a square's Iz is its Iy).
  R.Ay = 2 * t * (b - 2 * t);
  if (!square) R.Az = 2 * t * (h - 2 * t);
  const rowfit::Tabulated A = record.Value("A"), Iy = record.Value("Iy"),
                          Iz = record.Value("Iz"), Ix = record.Value("Ix");
  rowfit::RequireWithinTube(A, Iy, Iz, b, h, t);
  rowfit::RequireTorsion(Ix, Iy, square ? Iy : Iz);
  // Each moment within the spread of the area over the side.
  rowfit::RequireSpread(Iy, A, h);
  rowfit::RequireSpread(square ? Iy : Iz, A, b);
  // The centre of gravity in the middle of the outer faces; a square's one modulus is about y.
  const partsbas::FibreModuli w = partsbas::ModuliAtCentre(b, h, R.Iy, square ? 0.0 : R.Iz);
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;
  rowfit::RequirePlastic(record.Value("Wpy"), {nullptr, R.Wey1}, Iy, h / 2);
  rowfit::RequirePlasticWithin(record.Value("Wpy"), A, Iy, h, true);
  if (!square) {
    partsbas::RequirePositive({w.right});
    R.Wez1 = w.right;
    rowfit::RequirePlastic(record.Value("Wpz"), {nullptr, R.Wez1}, Iz, b / 2);
    rowfit::RequirePlasticWithin(record.Value("Wpz"), A, Iz, b, true);
  }
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  // The straight sides between the corner arcs and four quarter circles of radius r.
  R.PerimeterArea = 2 * (b + h) - 8 * r + 2 * p.Document.Pi * r;

  // The outer contour from the top edge clockwise, each corner as two chords through the point
  // 0.3 r in from the corner in both directions; the inner contour's straight sides end r from
  // the outer edges, its corners cut through 0.3 r1 from the inner corner.
  shell::Figure& f = p.Figure;
  const double c = 0.3 * r, ci = 0.3 * r1;
  general::Corner(f, 1, r, 0);
  general::Corner(f, 2, b - r, 0);
  general::Corner(f, 3, b - c, c);
  general::Corner(f, 4, b, r);
  general::Corner(f, 5, b, h - r);
  general::Corner(f, 6, b - c, h - c);
  general::Corner(f, 7, b - r, h);
  general::Corner(f, 8, r, h);
  general::Corner(f, 9, c, h - c);
  general::Corner(f, 10, 0, h - r);
  general::Corner(f, 11, 0, r);
  general::Corner(f, 12, c, c);
  general::Corner(f, 13, r, 0);
  general::Corner(f, 51, r, t);
  general::Corner(f, 52, b - r, t);
  general::Corner(f, 53, b - t - ci, t + ci);
  general::Corner(f, 54, b - t, r);
  general::Corner(f, 55, b - t, h - r);
  general::Corner(f, 56, b - t - ci, h - t - ci);
  general::Corner(f, 57, b - r, h - t);
  general::Corner(f, 58, r, h - t);
  general::Corner(f, 59, t + ci, h - t - ci);
  general::Corner(f, 60, t, h - r);
  general::Corner(f, 61, t, r);
  general::Corner(f, 62, t + ci, t + ci);
  general::Corner(f, 63, r, t);
  f.PointCount = 13;
  f.InnerEnd = 63;
  f.Height = h;
  f.Width = b;
  f.CentroidZ = h / 2;
  f.CentroidY = b / 2;
}

dbwindow::WindowSpec HollowWindow(Shape shape, Forming forming) {
  dbwindow::WindowSpec s{};
  s.heightFactor = 2.5;
  s.dimensions = DimensionsOf(shape);
  s.listWidth = 2600;  // "CFRHS 180x180x12.5 mm" with its arrow
  const bool bothAxes = shape == Shape::Rectangular || shape == Shape::Oval;
  s.output = bothAxes ? BothAxesOutput() : OneAxisOutput();
  s.panel = forming == Forming::Cold ? dbwindow::Panel::PlacedWideBoxes
                                     : dbwindow::Panel::PlacedAndScaled;
  s.figureInLayoutArea = true;
  if (shape == Shape::Oval) {
    // The sketch gives the figure box its size: it is centred after the recalculation.
    s.figureWidth = 3405;
    s.figureHeight = 3420;
    s.activation = dbwindow::Activation::FocusProjectPlaceLast;
  }
  if (forming == Forming::Hot) s.decorate = DecorateHot;
  if (forming == Forming::Cold) s.decorate = DecorateCold;
  return s;
}

void ShowHollowInput(shell::Program& p, const dbwindow::WindowSpec& spec, long long sizeIndex) {
  Form& f = dbwindow::ShowInputFrame(p, spec);
  dbwindow::SelectRow(f, sizeIndex);
}

std::string Ending(const shell::Program& p, Forming forming) {
  std::string e = sizetable::MillimetreEnding(p);
  if (forming == Forming::Hot) e += " (Hot Formed)";
  if (forming == Forming::Cold) e += " (Cold Formed)";
  return e;
}

void PrintHollowBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                     bool bothAxes, std::initializer_list<report::Item> profileData) {
  using report::AdvanceAndSet;
  using report::PrintAt;
  using report::PrintRightAt;
  shell::PrintLayout& L = p.PrintLayout;
  L.BodyTop = L.Y;
  page.currentY = L.Y;
  const std::string label = bothAxes ? "Profile Type: " : "Profile Type:  ";
  PrintAt(page, L.Left, label);
  page.Print(designation, true);  // directly behind the label
  AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Material: ");
  // Under the designation.
  PrintAt(page, L.Tab0 + page.TextWidth(label), general::MaterialName(p), true);
  AdvanceAndSet(p, page, 2);
  PrintAt(page, L.Left, "Profile data:");
  report::PrintDimensionRows(p, page, profileData);

  const shell::Results& R = p.Results;
  auto prop = [&p](double v, int power) {
    return unitbas::PropertyText(p, v, power, Basis::Millimetres);
  };
  // The one-axis values end 6 widths further right, their "=" stands 6 widths further right.
  const double shift = bothAxes ? 0 : 6;
  report::PrintOutputHeading(p, page);
  AdvanceAndSet(p, page, 2);
  PrintAt(page, L.Left, "Weight: ");
  PrintRightAt(page, L.Tab6 + shift, unitbas::WeightText(p, R.Weight, Basis::Millimetres), true);
  AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Perimeter area: ");
  PrintRightAt(page, L.Tab6 + shift,
               unitbas::PerimeterText(p, R.PerimeterArea, Basis::Millimetres), true);
  if (bothAxes) {
    report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(R.Ax, 2)}, {"Ay", prop(R.Ay, 2)});
    report::PrintValueRow(p, page, 1, "", {"Az", prop(R.Az, 2)});
    report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(R.Iy, 4)},
                          {"Iz", prop(R.Iz, 4)});
    report::PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", prop(R.iy, 1)},
                          {"iz", prop(R.iz, 1)});
    report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey", prop(R.Wey1, 3)},
                          {"Wez", prop(R.Wez1, 3)});
    report::PrintValueRow(p, page, 1, "", {"Wpy", prop(R.Wpy, 3)}, {"Wpz", prop(R.Wpz, 3)});
    report::PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", prop(R.Ix, 4)});
    return;
  }
  auto row = [&](float advance, const char* heading, const char* symbol, const std::string& value) {
    AdvanceAndSet(p, page, advance);
    if (*heading) PrintAt(page, L.Tab0, heading);
    PrintAt(page, L.Tab4, symbol);
    PrintAt(page, L.Tab5 + shift, "=");
    report::PrintValueAfter(page, L.Tab5 + shift, L.Tab6 + shift, value, true);
  };
  row(2, "Area:", "Ax", prop(R.Ax, 2));
  row(1, "", "Ay = Az", prop(R.Ay, 2));
  row(2, "Moment of Inertia:", "Iy = Iz", prop(R.Iy, 4));
  row(2, "Radius of gyration:", "iy = iz", prop(R.iy, 1));
  row(2, "Section modulus:", "Wey = Wez", prop(R.Wey1, 3));
  row(1, "", "Wpy = Wpz", prop(R.Wpy, 3));
  row(2, "St Venant Torsional Constant:", "Ix", prop(R.Ix, 4));
}

}  // namespace p13bas
