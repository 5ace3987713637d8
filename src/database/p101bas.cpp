#include "database/p101bas.h"

#include "database/p01bas.h"
#include "database/dbwindow.h"
#include "database/rowband.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "platform/checked.h"

namespace p101bas {
namespace {

constexpr int kListedUB = 81, kListedUC = 31, kListedUBP = 17;

platform::RuntimeFault NoSeries() {
  return platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange, "Subscript out of range",
                                velmorabas::kSizeNotInTable);
}

}  // namespace

void LoadTableUB(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kUB, p.Tables.UB);
}
void LoadTableUC(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kUC, p.Tables.UC);
}
void LoadTableUBP(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kUBP, p.Tables.UBP);
}
void LoadTables(shell::Program& p) {
  LoadTableUB(p);
  LoadTableUC(p);
  LoadTableUBP(p);
}

std::string SeriesName(int series) {
  switch (series) {
    case 1: return "UB ";
    case 2: return "UC ";
    case 3: return "UBP ";
    default: return "";
  }
}

void FillSizeList(shell::Program& p) {
  const dbwindow::WindowSpec& spec = Window();
  platform::Control& list = dbwindow::SizeList(p, spec);
  platform::Form& f = *list.form();
  int series = p.Inputs.p101.Series;
  auto text = [&p](const auto& row) { return sizetable::Joined(p, row, 1, 3); };
  sizetable::Listing entries;
  switch (series) {
    case 1: entries = sizetable::Entries(p.Tables.UB, kListedUB, "UB ", text); break;
    case 2: entries = sizetable::Entries(p.Tables.UC, kListedUC, "UC ", text); break;
    case 3: entries = sizetable::Entries(p.Tables.UBP, kListedUBP, "UBP ", text); break;
    default: break;  // a series the window has no button for lists nothing
  }
  dbwindow::MarkSeries(f, spec, series - 1);
  sizetable::FillList(p, list, entries);
  // The stored row of the series, when the list holds it.
  const shell::p101Input& in = p.Inputs.p101;
  int index = series == 1 ? in.SizeIndexUB : series == 2 ? in.SizeIndexUC : in.SizeIndexUBP;
  sizetable::SelectRowIfListed(list, index);
}

namespace {

// The row that rowOf(layout, table, index, lastRow) looks up in the chosen series' table of its
// layout at its stored index, among the series' listed rows (a record after them, which the
// file gives, is read and never listed: no size of the table).
template <class RowOf>
auto SeriesRow(const shell::Program& p, RowOf rowOf) {
  const shell::p101Input& in = p.Inputs.p101;
  switch (in.Series) {
    case 1: return rowOf(tablelayouts::kUB, p.Tables.UB, in.SizeIndexUB, kListedUB - 1);
    case 2: return rowOf(tablelayouts::kUC, p.Tables.UC, in.SizeIndexUC, kListedUC - 1);
    case 3: return rowOf(tablelayouts::kUBP, p.Tables.UBP, in.SizeIndexUBP, kListedUBP - 1);
    default: throw NoSeries();
  }
}

}  // namespace

std::span<const float> ChosenRow(const shell::Program& p) {
  return SeriesRow(p, [](const auto&, const auto& table, long long index, long long lastRow) {
    return std::span<const float>(sizetable::SizeRow(table, index, lastRow));
  });
}

void TakeTabulated(shell::Results& R, const rowfit::Record& record) {
  using rowplace::ValueOf;
  R.Weight = ValueOf(record, "mass");
  R.Ax = ValueOf(record, "A");
  R.PerimeterArea = ValueOf(record, "surface");
  R.Iy = ValueOf(record, "Iy");
  R.Wey1 = ValueOf(record, "Wey");
  R.Wpy = ValueOf(record, "Wpy");
  R.Iz = ValueOf(record, "Iz");
  R.Wez1 = ValueOf(record, "Wez");
  R.Wpz = ValueOf(record, "Wpz");
  R.Ix = ValueOf(record, "Ix");
  R.Iw = ValueOf(record, "Iw");
}

void ComputeBritishI(shell::Program& p, const rowfit::Record& record, rowfit::Flanges flanges,
                     double tipFactor) {
  using rowplace::ValueOf;
  const rowband::Family family =
      flanges == rowfit::Flanges::Parallel ? rowband::Family::BritishI : rowband::Family::Joist;
  rowplace::Choose(p.ChosenSize, rowplace::PlaceI(family, record));
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  TakeTabulated(R, record);
  s.hw = s.h - 2 * s.tf;
  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
  // The row is one section: its fillets fit between web and flanges, and its flanges and its
  // web are part of the tabulated area (together where the flanges are parallel), within the
  // box b x h; its moments lie within the box's and, with parallel flanges, above its plates';
  // its torsion constant within the polar moment, its plastic moduli above the elastic ones.
  rowfit::RequireI(h, b, tw, tf, s.r);
  rowband::RequireBands(family, record);
  rowfit::RequireFlanged(R, record, {h, b, tw, tf, s.r}, flanges, rowfit::Web::Middle);
  // The doubly symmetric section: the tabulated elastic moduli are its moments over half the
  // height and half the width; the plastic ones carry more than the first yield.
  rowfit::RequirePlasticModuli(R, record, {h / 2, h}, {b / 2, b});
  rowfit::RequireElastic(record.Value("Wey"), record.Value("Iy"), h / 2);
  rowfit::RequireElastic(record.Value("Wez"), record.Value("Iz"), b / 2);
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));
  p01bas::IOutline(p, tipFactor * tf);
}

void Compute(shell::Program& p) {
  const rowfit::Record record =
      SeriesRow(p, [&p](const auto& layout, const auto& table, long long index, long long lastRow) {
        return sizetable::SectionRow(p, layout, table, index, lastRow);
      });
  p.Document.TypeName = SeriesName(p.Inputs.p101.Series);
  ComputeBritishI(p, record, rowfit::Flanges::Parallel, 1.0);
}

void ShowInput(shell::Program& p) {
  const dbwindow::WindowSpec& spec = Window();
  platform::Form& f = dbwindow::ShowInputFrame(p, spec);
  const shell::p101Input& in = p.Inputs.p101;
  dbwindow::SelectSeries(p, spec, f, in.Series - 1);
  dbwindow::SelectRow(f, in.Series == 1 ? in.SizeIndexUB
                         : in.Series == 2 ? in.SizeIndexUC
                                          : in.SizeIndexUBP);
}

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p101",
      .code = 101,
      .caption = "British profile UB/UC/UBP",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p101.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p101.Identification; },
      .dimensions = dbwindow::IDimensions(),
      .seriesButtons = {"UB", "UC", "UBP"},
      .listWidth = 2040,
      .panel = dbwindow::Panel::Placed,
      .fill = FillSizeList,
      .pick =
          [](shell::Program& p, int16_t i) {
            shell::p101Input& in = p.Inputs.p101;
            switch (in.Series) {
              case 1: in.SizeIndexUB = i; break;
              case 2: in.SizeIndexUC = i; break;
              case 3: in.SizeIndexUBP = i; break;
              default: break;  // no series: the pick is stored nowhere
            }
          },
      .series = [](shell::Program& p, int16_t series) { p.Inputs.p101.Series = series; },
  };
  return spec;
}

}  // namespace p101bas
