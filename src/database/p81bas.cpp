#include "database/p81bas.h"

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p81bas {
namespace {

constexpr int kListed = 24;

}  // namespace

const std::array<float, 11>& ListedRow(const OldITable& table, long long index, int listed) {
  return sizetable::Row(table, static_cast<long long>(platform::Index(index, static_cast<std::size_t>(listed))));
}

void ComputeOldI(shell::Program& p, const rowfit::Record& T) {
  shell::ChosenSize& s = p.ChosenSize;
  s.h = T[2];
  s.b = T[3];
  s.tw = T[4];  // the web before the flange in these tables
  s.tf = T[5];
  shell::Results& R = p.Results;
  R.Ax = T[6] * 100.0;
  R.Iy = T[7] * 1e4;
  R.Iz = T[8] * 1e4;
  R.Ix = T[9] * 1e4;
  R.Iw = T[10] * 1e6;
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
  const double pi = p.Document.Pi;
  // Every root fillet adds (1 - pi/4) r^2 to the flanges and the web: an area that the plates
  // fill within the rounding of its single has none. An area short of the plates is no
  // section's, and names the root radius's source.
  const double plates = 2 * b * tf + (h - 2 * tf) * tw;
  const rowfit::Record& record = T;
  rowfit::RequireAtLeast(record.Value("A"), plates - partsbas::Rounding({R.Ax, plates}), 0);
  s.r = static_cast<float>(rowfit::RootRadiusOfArea(R.Ax, plates, pi));
  p01bas::DeriveRolled(p, record, rowband::Family::OldI);
}

void FillOldIList(shell::Program& p, const dbwindow::WindowSpec& spec, const OldITable& table,
                  int listed, const char* prefix) {
  sizetable::FillList(p, dbwindow::SizeList(p, spec),
                      sizetable::Entries(table, listed, prefix,
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

dbwindow::WindowSpec OldIWindow(const char* name, int16_t code, const char* caption,
                                const char* note, dbwindow::TextRef project,
                                dbwindow::TextRef identification, void (*fill)(shell::Program&),
                                void (*pick)(shell::Program&, int16_t)) {
  return dbwindow::WindowSpec{
      .name = name,
      .code = code,
      .caption = caption,
      .project = project,
      .identification = identification,
      .dimensions = dbwindow::IDimensions(),
      .note = note,
      .panel = dbwindow::Panel::Placed,
      .figureInLayoutArea = true,
      .fill = fill,
      .pick = pick,
  };
}

std::string Designation(shell::Program& p) {
  const shell::InputBlocks& in = p.Inputs;
  float number = 0;
  switch (p.Document.CurrentType) {
    case 81: number = ListedRow(p.Tables.DIPEX, in.p81.SizeIndex, 24)[1]; break;
    case 82: number = ListedRow(p.Tables.DIMEL, in.p82.SizeIndex, 32)[1]; break;
    case 83: number = ListedRow(p.Tables.DIP, in.p83.SizeIndex, 32)[1]; break;
    case 84: number = ListedRow(p.Tables.DIMAX, in.p84.SizeIndex, 32)[1]; break;
    case 85: number = sizetable::Row(p.Tables.INPOld, in.p85.SizeIndex)[1]; break;
    default:
      throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange,
                                   "Subscript out of range");
  }
  return p.Document.TypeName + sizetable::Number(p, number);
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  p01bas::PrintIBody(p, page, Designation(p), /*withRadius=*/true,
                     /*withPlastic=*/p.Document.CurrentType != 85);
}

// ---- DIPEX ------------------------------------------------------------------------------------

void LoadTable(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kDIPEX, p.Tables.DIPEX);
}

void FillSizeList(shell::Program& p) { FillOldIList(p, Window(), p.Tables.DIPEX, kListed, "DIPEX"); }

void Compute(shell::Program& p) {
  ComputeOldI(p, sizetable::SectionRow(p, tablelayouts::kDIPEX, p.Tables.DIPEX, p.Inputs.p81.SizeIndex, kListed - 1));
}

void ShowInput(shell::Program& p) { p01bas::ShowIInput(p, Window(), p.Inputs.p81.SizeIndex); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec = OldIWindow(
      "p81", 81, "DIPEX", nullptr,
      [](shell::InputBlocks& in) -> std::string& { return in.p81.Project; },
      [](shell::InputBlocks& in) -> std::string& { return in.p81.Identification; }, FillSizeList,
      [](shell::Program& p, int16_t i) { p.Inputs.p81.SizeIndex = i; });
  return spec;
}

}  // namespace p81bas
