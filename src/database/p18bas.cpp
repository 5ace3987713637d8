#include "database/p18bas.h"

#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/p31bas.h"
#include "platform/checked.h"

namespace p18bas {

void LoadTable(shell::Program& p) {
  const int n = sizetable::Load(p, tablelayouts::kI, p.Tables.I);
  // Holds the last index, not the count: 40 rows give 39, and no rows give -1, which FillSizeList
  // turns back into a count of 0.
  p.Tables.ILastRow = static_cast<float>(n - 1);
}

// Gives the four sizes and the unit ending without the "I " that the list puts in front: 550, 210,
// 11.1 and 17.2 give "550x210x11.1x17.2".
std::string RowText(const shell::Program& p, float h, float b, float tw, float tf) {
  std::string t = sizetable::Number(p, h) + "x" + sizetable::Number(p, b) + "x" +
                  sizetable::Number(p, tw) + "x" + sizetable::Number(p, tf);
  t += sizetable::MillimetreEnding(p);
  return t;
}

void FillSizeList(shell::Program& p) {
  // The load has to come before the count, which is taken from the ILastRow it sets.
  LoadTable(p);
  int count = static_cast<int>(p.Tables.ILastRow) + 1;
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      sizetable::Entries(p.Tables.I, count, "I ", [&p](const auto& row) {
                        return RowText(p, row[1], row[2], row[3], row[4]);
                      }));
}

void Compute(shell::Program& p) {
  using rowplace::ValueOf;
  // The limit comes from the size of the table, not from ILastRow. The cast to a signed type comes
  // before the subtraction, so an empty table would give -1 and not wrap to a huge index.
  const rowfit::Record& T = sizetable::SectionRow(
      p, tablelayouts::kI, p.Tables.I, p.Inputs.p18.SizeIndex,
      static_cast<long long>(p.Tables.I.size()) - 1);
  shell::ChosenSize& s = p.ChosenSize;
  s.h = platform::ToSingle(ValueOf(T, "h"));
  s.b = platform::ToSingle(ValueOf(T, "b"));
  s.tw = platform::ToSingle(ValueOf(T, "tw"));
  s.tf = platform::ToSingle(ValueOf(T, "tf"));
  // The section the typed I places from the same four values.
  p31bas::ComputeSection(p, s.h, s.b, s.tw, s.tf);
}

void ShowInput(shell::Program& p) {
  // The frame comes first because it returns the form on which the row is then selected.
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p18.SizeIndex);
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p18.Project, in.p18.Identification, in.p18.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  static const dbwindow::WindowSpec spec{
      .name = "p18",
      .code = 18,
      .caption = "I-database",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p18.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p18.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h)},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b)},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw)},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf)}},
      .listWidth = 2600,  // "I 550x210x11.1x17.2 mm" with its arrow
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p18.SizeIndex = i; },
  };
  return spec;
}

}  // namespace p18bas
