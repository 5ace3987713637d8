#include "database/p86bas.h"

#include "database/p09bas.h"
#include "database/sizetable.h"

namespace p86bas {
namespace {

constexpr int kRecords = 62, kValues = 9, kListed = 62;

}  // namespace

void LoadTable(shell::Program& p) {
  sizetable::LoadBinary(sizetable::DataPath(p, "l1_old.dat"), p.Tables.L1Old, kRecords, kValues);
}

void FillSizeList(shell::Program& p) {
  sizetable::FillList(dbwindow::SizeList(p, Window()),
                      sizetable::MillimetreEntries(p, p.Tables.L1Old, kListed, "L ", {1, 1, 2}));
}

void Compute(shell::Program& p) {
  const auto& T = sizetable::Row(p.Tables.L1Old, p.Inputs.p86.SizeIndex);
  p09bas::AngleRow a;
  a.h = a.b = T[1];
  a.t = T[2];
  a.r = T[3];
  a.A = T[4];
  a.ez = a.ey = T[5];
  a.u2 = T[6];
  a.Iy = a.Iz = T[7];
  a.Iu = T[8];
  a.Iv = T[9];
  p09bas::ComputeAngle(p, a);
}

void ShowInput(shell::Program& p) {
  p09bas::ShowAngleInput(p, Window(), p.Inputs.p86.SizeIndex, false);
}
void ShowOutput(shell::Program& p) { p09bas::ShowAngleOutput(p, Window()); }
void BlankOutput(shell::Program& p) { dbwindow::BlankOutput(p, Window()); }
void CreateWindow(shell::Program& p) { dbwindow::Declare(p, Window()); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p86",
      .code = 86,
      .caption = "L-equal - old",
      .heightFactor = 3.2,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p86.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p86.Identification; },
      .dimensions = p09bas::AngleDimensions(false),
      .listWidth = 2040,  // "L 200x100x14 mm"
      .output = p09bas::AngleOutput(false),
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p86.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p86bas
