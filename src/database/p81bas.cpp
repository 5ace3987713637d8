#include "database/p81bas.h"

#include "database/p01bas.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p81bas {
namespace {

// A count, so the valid indices are 0 to 23. Designation repeats the number for type 81, and the
// two must change together.
constexpr int kListed = 24;

}  // namespace

// The index is checked against the listed count, not the table's size: lists of 24 and of 32 sizes
// share one table type, so a row beyond the list can exist without being a size.
const std::array<float, 11>& ListedRow(const OldITable& table, long long index, int listed) {
  return sizetable::Row(table, static_cast<long long>(platform::Index(index, static_cast<std::size_t>(listed))));
}

void ComputeOldI(shell::Program& p, const rowfit::Record& record) {
  using rowplace::ValueOf;
  shell::Results& R = p.Results;
  // The tabulated sums are taken over as they are, not recalculated from the outline.
  R.Ax = ValueOf(record, "A");
  R.Iy = ValueOf(record, "Iy");
  R.Iz = ValueOf(record, "Iz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
  // Every root fillet adds (1 - pi/4) r^2 to the flanges and the web: an area that the plates
  // fill within the rounding of its single has none. An area short of the plates is no
  // section's, and names the root radius's source. The section the row places takes its root
  // radius from its area so.
  const double h = ValueOf(record, "h"), b = ValueOf(record, "b"), tw = ValueOf(record, "tw"),
               tf = ValueOf(record, "tf");
  // The web counts only between the flanges, so no area is taken twice. With h 200, b 100, tw 6
  // and tf 10 the plates give 2000 + 180 x 6 = 3080 mm2; a tabulated 3180 leaves 100 for four
  // fillets, a radius of about 10.8.
  const double plates = 2 * b * tf + (h - 2 * tf) * tw;
  // Checked before the section is placed, since a negative remainder has no root radius. Without
  // the rounding allowance, a row whose area equals its plates could fail merely from being stored
  // as a single.
  rowfit::RequireAtLeast(record.Value("A"), plates - partsbas::Rounding({R.Ax, plates}), 0);
  rowplace::Choose(p.ChosenSize, rowplace::PlaceI(rowband::Family::OldI, record));
  p01bas::DeriveRolled(p, record, rowband::Family::OldI);
}

void FillOldIList(shell::Program& p, const dbwindow::WindowSpec& spec, const OldITable& table,
                  int listed, const char* prefix) {
  // An entry is the prefix directly followed by column 1, so any space between them must be part
  // of the prefix.
  sizetable::FillList(p, dbwindow::SizeList(p, spec),
                      sizetable::Entries(table, listed, prefix,
                                         [&p](const auto& row) { return sizetable::Number(p, row[1]); }));
}

// The callbacks are plain function pointers, so a lambda passed for fill or pick cannot capture
// anything and must reach its data through the program.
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
  // Uses column 1, the number the list shows. Types 81 to 84 are bounded by their listed counts;
  // 85 goes straight to its table's row.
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
  // Type 85 is the one printed without the plastic values.
  p01bas::PrintIBody(p, page, Designation(p), /*withRadius=*/true,
                     /*withPlastic=*/p.Document.CurrentType != 85);
}

// ---- DIPEX ------------------------------------------------------------------------------------

void LoadTable(shell::Program& p) {
  // The number of rows read is not kept: the list and Compute go by kListed.
  sizetable::Load(p, tablelayouts::kDIPEX, p.Tables.DIPEX);
}

void FillSizeList(shell::Program& p) { FillOldIList(p, Window(), p.Tables.DIPEX, kListed, "DIPEX"); }

void Compute(shell::Program& p) {
  // SectionRow takes the last row's index, where FillOldIList takes a count, hence the minus one.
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
