/*
 * Computes circular tubes from two table values, the outer diameter and the wall, and leaves the
 * window, the list row and the input display to the shared hollow-section code. Compute works
 * outward from the bore: area and second moment first, then the radius of gyration and the moduli
 * that depend on them, and the figure's extent last. Only the y-axis results are filled, since
 * both axes of a tube are alike.
 */
#include "database/p17bas.h"

#include "database/p13bas.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/fibres.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p17bas {
namespace {

constexpr int kListed = 82;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kCHS, p.Tables.CHS);
}

std::string SizeText(const shell::Program& p, const std::array<float, 3>& row) {
  return sizetable::Joined(p, row, 1, 2);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.CHS, kListed, "CHS ", {1, 2}));
}

void Compute(shell::Program& p) {
  const rowfit::Record& T =
      sizetable::SectionRow(p, tablelayouts::kCHS, p.Tables.CHS, p.Inputs.p17.SizeIndex);
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  s.d = platform::ToSingle(rowplace::ValueOf(T, "D"));
  s.tw = platform::ToSingle(rowplace::ValueOf(T, "t"));
  // The subtraction is done in double and only its result is narrowed: 168.3 with a wall of 10
  // gives a bore of 148.3. It is checked before any property is formed from it.
  s.di = static_cast<float>(static_cast<double>(s.d) - 2.0 * s.tw);
  general::RequireRing(s.di);
  const double D = s.d, di = s.di, pi = p.Document.Pi;
  auto pow2 = [](double v) { return v * v; };
  auto pow3 = [](double v) { return v * v * v; };
  auto pow4 = [&](double v) { return pow2(v) * pow2(v); };
  // With D = 168.3 and di = 148.3 this is 6332 x pi / 4, about 4973 mm2.
  R.Ax = (pow2(D) - pow2(di)) * (pi / 4);
  R.Ay = R.Ax / 2;
  R.Ix = (pow4(D / 2) - pow4(di / 2)) * (pi / 2);  // the polar moment, twice Iy
  R.Iy = (pow4(D) - pow4(di)) * pi / 64;
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  // The round tube's extreme fibres: its outer face, D / 2 from the centre.
  const partsbas::FibreModuli w =
      partsbas::ModuliAtCentre(D, D, R.Iy, 0);
  partsbas::RequirePositive({w.top});
  R.Wey1 = w.top;
  // A solid circle has the plastic modulus d^3 / 6, so the bore's is taken from the outer
  // circle's; 168.3 and 148.3 give about 250900 mm3.
  R.Wpy = (pow3(D) - pow3(di)) * (1.0 / 6);
  // The factor 1e-6 turns mm2 into m2, so a density per m3 gives the weight of one metre.
  R.Weight = general::Density(p) * R.Ax * 1e-6;
  R.PerimeterArea = D * pi;
  shell::Figure& f = p.Figure;
  f.Height = D;
  f.Width = D;
  f.CentroidZ = D / 2;
  f.CentroidY = D / 2;
}

void ShowInput(shell::Program& p) {
  p13bas::ShowHollowInput(p, Window(), p.Inputs.p17.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p17.Project, in.p17.Identification, in.p17.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = [] {
    dbwindow::WindowSpec s = p13bas::HollowWindow(p13bas::Shape::Circular, p13bas::Forming::None);
    s.name = "p17";
    s.code = 17;
    s.caption = "CHS - Hot Formed";
    s.project = [](shell::InputBlocks& in) -> std::string& { return in.p17.Project; };
    s.identification = [](shell::InputBlocks& in) -> std::string& { return in.p17.Identification; };
    s.fill = FillSizeList;
    s.pick = [](shell::Program& p, int16_t i) { p.Inputs.p17.SizeIndex = i; };
    return s;
  }();
  return spec;
}

}  // namespace p17bas
