/*
 * Lists, computes, displays and prints the British channels of two series. The stored series
 * number steers it all: SeriesRow turns it into a layout, a table and a stored row for the
 * lookups, while the compute, the input display and the report branch on it. Compute fills the
 * chosen size and the results, and ShowInput then takes the CH's toe radius from that chosen size.
 * The tables must be loaded before a row is listed or looked up.
 */
#include "database/p103bas.h"

#include "database/p06bas.h"
#include "database/p101bas.h"
#include "database/p08bas.h"
#include "database/dbwindow.h"
#include "database/rowfit.h"
#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "platform/checked.h"
#include "shell/unitbas.h"

namespace p103bas {
namespace {

// These equal the record counts of the two tables, so the listed rows are 0 to 15 and 0 to 16.
constexpr int kListedPFC = 16, kListedCH = 17;
// The dimension rows the series changes: r (r1 of the CH) and r2 (the CH's only).
constexpr std::size_t kRootRow = 4, kToeRow = 5;

}  // namespace

void LoadTablePFC(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kPFC, p.Tables.PFC);
}
void LoadTableCH(shell::Program& p) {
  sizetable::Load(p, tablelayouts::kCH, p.Tables.CH);
}
void LoadTables(shell::Program& p) {
  LoadTablePFC(p);
  LoadTableCH(p);
}

// The trailing blank belongs to the prefix, so the designation numbers can follow it directly.
// FillSizeList spells the same prefixes itself, so a change here is needed there too.
std::string SeriesName(int series) {
  switch (series) {
    case 1: return "PFC ";
    case 2: return "CH ";
    default: return "";
  }
}

void FillSizeList(shell::Program& p) {
  const dbwindow::WindowSpec& spec = Window();
  platform::Control& list = dbwindow::SizeList(p, spec);
  platform::Form& f = *list.form();
  const shell::p103Input& in = p.Inputs.p103;
  auto text = [&p](const auto& row) { return sizetable::Joined(p, row, 1, 3); };
  sizetable::Listing entries;
  // A series other than 1 or 2 leaves the entries empty, so nothing is listed.
  if (in.Series == 1) entries = sizetable::Entries(p.Tables.PFC, kListedPFC, "PFC ", text);
  if (in.Series == 2) entries = sizetable::Entries(p.Tables.CH, kListedCH, "CH ", text);
  // Series count from 1 and buttons from 0: the CH, series 2, marks button 1.
  dbwindow::MarkSeries(f, spec, in.Series - 1);
  sizetable::FillList(p, list, entries);
  // Every series but 1 takes the CH's row here. For an unknown series the list is empty, which is
  // why the row is selected only if listed.
  int index = in.Series == 1 ? in.SizeIndexPFC : in.SizeIndexCH;
  sizetable::SelectRowIfListed(list, index);
}

namespace {

// The row that rowOf(layout, table, index) looks up in the chosen series' table of its layout
// at its stored index.
template <class RowOf>
auto SeriesRow(const shell::Program& p, RowOf rowOf) {
  const shell::p103Input& in = p.Inputs.p103;
  // The function has one deduced return type, so rowOf must return the same type for both tables,
  // whatever their row lengths.
  switch (in.Series) {
    case 1: return rowOf(tablelayouts::kPFC, p.Tables.PFC, in.SizeIndexPFC);
    case 2: return rowOf(tablelayouts::kCH, p.Tables.CH, in.SizeIndexCH);
    default:
      throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange,
                                   "Subscript out of range", velmorabas::kSizeNotInTable);
  }
}

}  // namespace

std::span<const float> ChosenRow(const shell::Program& p) {
  // The span owns no values and only views the row, so it should not be kept across a reload of
  // the table.
  return SeriesRow(p, [](const auto&, const auto& table, long long index) {
    return std::span<const float>(sizetable::SizeRow(table, index));
  });
}

std::string Designation(const shell::Program& p) {
  std::span<const float> row = ChosenRow(p);
  std::string s;
  for (int c = 1; c <= 3; ++c) {
    if (c > 1) s += 'x';
    s += sizetable::Number(p, row[platform::Index(c, row.size())]);
  }
  return s;
}

void Compute(shell::Program& p) {
  // The lookup comes first: an unknown series throws here, before the type name, the chosen size
  // or the results are touched.
  const rowfit::Record record =
      SeriesRow(p, [&p](const auto& layout, const auto& table, long long index) {
        return sizetable::SectionRow(p, layout, table, index);
      });
  // The lookup has let only series 1 and 2 through, so from here on "not CH" means PFC.
  const bool ch = p.Inputs.p103.Series == 2;
  p.Document.TypeName = SeriesName(p.Inputs.p103.Series);
  using rowplace::ValueOf;
  const shapes::ChannelShape placed =
      rowplace::PlaceChannel(ch ? rowband::Family::CH : rowband::Family::PFC, record);
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  p101bas::TakeTabulated(R, record);
  rowplace::Choose(s, placed);
  // The root radius r (r1 of the CH), and the CH's toe radius r2.
  s.r = platform::ToSingle(placed.r1);
  // The PFC has no toe radius: r2 is not assigned here for it, the channel check below gets 0 in
  // its place, and ShowInput hides the row.
  if (ch) s.r2 = platform::ToSingle(placed.r2);
  // This needs the h and tf that Choose has just placed: h = 200 and tf = 10 give 180 between the
  // flanges.
  s.hw = s.h - 2 * s.tf;
  // In millimetres, single precision: a distance beyond it is too large to compute.
  s.et = platform::ToSingle(ValueOf(record, "et"));
  // The table holds et and the sum et + es, so es is their difference and et must be set first: et
  // = 20 and a sum of 50 give es = 30.
  s.es = platform::ToSingle(ValueOf(record, "et + es")) - s.et;

  // The row is checked before the shear areas, the radii of gyration and the outline are derived
  // from it; the chosen size and the tabulated results are already written by then.
  p06bas::RequireChannel(s, record, ch ? rowband::Family::CH : rowband::Family::PFC, s.r,
                         ch ? s.r2 : 0);
  // The CH's flanges are tapered, the PFC's parallel.
  p06bas::ChannelShearAreas(p, record, ch ? rowfit::Flanges::Tapered : rowfit::Flanges::Parallel);
  // The tabulated elastic moduli are the moments over the flanges' outer faces and over the
  // flange tips, b - et from the centroid; the plastic ones carry more than the first yield.
  rowfit::RequirePlasticModuli(R, record, {s.h / 2, s.h},
                               {s.b - s.et, s.b, false, record.Value("et")});
  rowfit::RequireElastic(record.Value("Wey"), record.Value("Iy"), s.h / 2);
  // The flange tips are the farther fibre when et is less than half of b: with b = 90 and et = 30,
  // Iz is divided by 60 and not by the 30 to the web's back, which makes Wez the smaller modulus.
  rowfit::RequireElastic(record.Value("Wez"), record.Value("Iz"), s.b - s.et, record.Value("et"));
  const double tf = s.tf, r = s.r;
  // Both radii rely on the area and moments taken from the row above: Iy = 3600 over Ax = 36 gives
  // 100, whose root is 10.
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));

  // The CH flange tips are drawn 0.6 tf thick.
  p06bas::ChannelOutline(p, r, ch ? 0.6 * tf : tf);
}

void ShowInput(shell::Program& p) {
  const dbwindow::WindowSpec& spec = Window();
  const shell::ChosenSize& s = p.ChosenSize;
  platform::Form& f = dbwindow::ShowInputFrame(p, spec);
  const shell::p103Input& in = p.Inputs.p103;
  dbwindow::SelectSeries(p, spec, f, in.Series - 1);
  const bool ch = in.Series == 2;
  const dbwindow::RowLabels root = dbwindow::DimensionRow(f, kRootRow);
  const dbwindow::RowLabels toe = dbwindow::DimensionRow(f, kToeRow);
  // Caption and visibility are set at each display and not just for the CH, since the controls
  // keep what the last series left: going from CH to PFC must turn "r1 =" back into "r =" and hide
  // the toe row.
  root.caption->SetText(ch ? "r1 =" : "r =");
  toe.caption->SetVisible(ch);
  toe.value->SetVisible(ch);
  // The window's r2 row has no value source, so its text is written here.
  if (ch) toe.value->SetText(unitbas::DimensionText(p, s.r2, unitbas::Basis::Millimetres, true));
  dbwindow::SelectRow(f, ch ? in.SizeIndexCH : in.SizeIndexPFC);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  // The order of the dimension rows is tied to kRootRow and kToeRow: counted from 0, r is row 4
  // and r2 is row 5, so a row inserted above them means changing both constants.
  static const dbwindow::WindowSpec spec{
      .name = "p103",
      .code = 103,
      .caption = "British profile PFC/CH",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p103.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p103.Identification; },
      // r2 is shown by the input display while the CH series is chosen.
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h)},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b)},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw)},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf)},
                     {"r =", "str", profileframe::ChosenDimension(&S::r), 0, "lr1"},
                     {"r2 =", "str2", {}, 0, "lr2"},
                     {"et =", "ste", profileframe::ChosenDimension(&S::et)},
                     {"es =", "stes", profileframe::ChosenDimension(&S::es)}},
      .seriesButtons = {"PFC", "CH"},
      .listWidth = 2040,
      .panel = dbwindow::Panel::Placed,
      .fill = FillSizeList,
      .pick =
          [](shell::Program& p, int16_t i) {
            shell::p103Input& in = p.Inputs.p103;
            // Only the current series' row is overwritten, so each series keeps its own pick when
            // the buttons are switched; with neither series the pick is dropped.
            if (in.Series == 1) in.SizeIndexPFC = i;
            if (in.Series == 2) in.SizeIndexCH = i;
          },
      .series = [](shell::Program& p, int16_t series) { p.Inputs.p103.Series = series; },
  };
  return spec;
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  if (p.Inputs.p103.Series == 1)
    p06bas::PrintBody(p, page);
  else
    p08bas::PrintBody(p, page);
}

}  // namespace p103bas
