/*
 * Turns a row of a T-section table into a computed, displayed and printed section. LoadTable must
 * run first, because the size list and Compute both work on the rows and the last-row counter it
 * leaves in the program's tables. Picking a list entry stores its row index, and Compute takes
 * that row's four dimensions and hands them to the typed T's calculation. The window and PrintBody
 * then show the chosen size and the results as they stand, so Compute has to run again after the
 * index changes.
 */
#include "database/p19bas.h"

#include "database/rowplace.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "general/p33bas.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p19bas {
namespace {

using unitbas::Basis;
using R = shell::Results;
using profileframe::Distance;
using profileframe::Property;
using profileframe::kMaterial;
using profileframe::kPerimeter;
using profileframe::kWeight;

}  // namespace

// When no row was read the counter is -1, which TSectionEntries turns into a count of 0, so the
// list stays empty.
void LoadTable(shell::Program& p) { p.Tables.TLastRow = LoadTSections(p, tablelayouts::kT, p.Tables.T); }

// The file is not read here: the list shows what the last LoadTable left. A last row of 5 gives
// six entries, rows 0 to 5.
void FillSizeList(shell::Program& p) {
  sizetable::FillList(p, dbwindow::SizeList(p, Window()),
                      TSectionEntries(p, p.Tables.T, p.Tables.TLastRow));
}

void Compute(shell::Program& p) {
  using rowplace::ValueOf;
  // The stored index goes in with the last row read, so the bound follows the file's contents and
  // not the table's capacity.
  const rowfit::Record& T =
      sizetable::SectionRow(p, tablelayouts::kT, p.Tables.T, p.Inputs.p19.SizeIndex, p.Tables.TLastRow);
  shell::ChosenSize& s = p.ChosenSize;
  // Values are fetched by column name, so this code does not depend on the column order. They are
  // narrowed to single before use, so that the calculation gets the same numbers as the window and
  // the printout.
  s.h = platform::ToSingle(ValueOf(T, "h"));
  s.b = platform::ToSingle(ValueOf(T, "b"));
  s.tw = platform::ToSingle(ValueOf(T, "tw"));
  s.tf = platform::ToSingle(ValueOf(T, "tf"));
  // The section the typed T places from the same four values.
  p33bas::ComputeSection(p, s.h, s.b, s.tw, s.tf);
}

// The frame comes first because it returns the form in which the stored row is then selected.
void ShowInput(shell::Program& p) {
  platform::Form& f = dbwindow::ShowInputFrame(p, Window());
  dbwindow::SelectRow(f, p.Inputs.p19.SizeIndex);
}

// Only the two texts and the row index are handed over. The dimensions are not input of this type,
// since Compute takes them from the row.
void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  dbwindow::LegacyItems(in.p19.Project, in.p19.Identification, in.p19.SizeIndex, frame, v);
}

const dbwindow::WindowSpec& Window() {
  using S = shell::ChosenSize;
  // Built once, on the first call, and shared afterwards, so nothing in it may depend on one
  // program: the accessors receive the inputs or the program as an argument. FillSizeList calls
  // Window() itself, which is harmless here because it is only stored, not run, during the
  // initialisation. The number given to Property is the power of length: 1 for a radius, 2 for an
  // area, 3 for a modulus, 4 for a moment.
  static const dbwindow::WindowSpec spec{
      .name = "p19",
      .code = 19,
      .caption = "T-database",
      .heightFactor = 2.7,
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p19.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p19.Identification; },
      .dimensions = {{"h =", "sth", profileframe::ChosenDimension(&S::h), 1680, nullptr, 2640, 3060, 1000},
                     {"b =", "stb", profileframe::ChosenDimension(&S::b), 1935, nullptr, 2640, 3060, 1000},
                     {"tw =", "sttw", profileframe::ChosenDimension(&S::tw), 2220, nullptr, 2640, 3060, 1000},
                     {"tf =", "sttf", profileframe::ChosenDimension(&S::tf), 2460, nullptr, 2640, 3060, 1000}},
      .listWidth = 2200,  // "T 200x100x11x16 mm"
      .listTop = 1620,
      .output =
          {
              .caption = "Output",
              .rows =
                  {
                      {nullptr, 225,
                       {{"Material:", "omat", kMaterial, 210, 990, 1065},
                        {"Weight:", "ostg", kWeight, 2250, 2940, 1600},
                        {"S =", "ostf", kPerimeter, 4920, 5520, 2565}}},
                      {"Distance to CoG:", 585, {{"ez =", "ostez", Distance(&R::ezel), 2130, 2745, 1600}}},
                      {"Area:", 900,
                       {{"Ax =", "osta", Property(&R::Ax, 2), 2130, 2745, 1600},
                        {"Ay =", "ostay", Property(&R::Ay, 2), 4890, 5520, 1600},
                        {"Az =", "ostaz", Property(&R::Az, 2), 7425, 7860, 1600}}},
                      {"Moment of Inertia:", 1215,
                       {{"Iy =", "ostiy", Property(&R::Iy, 4), 2130, 2745, 1600}, {"Iz =", "ostiz", Property(&R::Iz, 4), 4890, 5520, 1600}}},
                      {"Radius of gyration:", 1530,
                       {{"iy =", "ostsqriy", Property(&R::iy, 1), 2130, 2745, 1600},
                        {"iz =", "ostsqriz", Property(&R::iz, 1), 4890, 5520, 1600}}},
                      {"Section Modulus: ", 1845,
                       {{"Wey1=", "ostwey1", Property(&R::Wey1, 3), 2130, 2745, 1600},
                        {"Wez1=", "ostwez1", Property(&R::Wez1, 3), 4890, 5520, 1600}}},
                      {nullptr, 2160, {{"Wey2=", "ostwey2", Property(&R::Wey2, 3), 2130, 2745, 1600}}},
                      {"St Venant Tors Const:", 2475, {{"Ix =", "ostix", Property(&R::Ix, 4), 2130, 2745, 1600}}},
                  },
              .ruleTop = 495,
          },
      .panel = dbwindow::Panel::PlacedAndScaled,
      .figureInLayoutArea = true,
      .fill = FillSizeList,
      .pick = [](shell::Program& p, int16_t i) { p.Inputs.p19.SizeIndex = i; },
  };
  return spec;
}

// Nothing is recomputed here; the title comes from the stored row index, the figures from the last
// Compute.
void PrintBody(shell::Program& p, platform::Canvas& page) {
  const auto& row = sizetable::Row(p.Tables.T, p.Inputs.p19.SizeIndex);
  // Columns 1 to 4 are h, b, tw and tf, as in "200x100x11x16". They stay in millimetres whatever
  // the unit, hence the ending.
  report::PrintBodyHead(p, page,
                        p.Document.TypeName + sizetable::JoinedColumns(p, row, {1, 2, 3, 4}) +
                            sizetable::MillimetreEnding(p));
  const shell::ChosenSize& s = p.ChosenSize;
  const shell::Results& R = p.Results;
  // The chosen size is held in millimetres, unlike typed values, which are held in the dimension
  // unit; the basis has to say so.
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, Basis::Millimetres); };
  report::PrintDimensionRows(p, page,
                             {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)}, {"tf", dim(s.tf)}});
  auto prop = [&p](double v, int power) {
    return unitbas::PropertyText(p, v, power, Basis::Millimetres);
  };
  report::PrintOutputHead(p, page, unitbas::WeightText(p, R.Weight, Basis::Millimetres),
                          unitbas::PerimeterText(p, R.PerimeterArea, Basis::Millimetres));
  report::PrintValueRow(p, page, 2, "Distance to CoG", {"ez", unitbas::DistanceText(p, R.ezel)});
  report::PrintValueRow(p, page, 2, "Area:", {"Ax", prop(R.Ax, 2)}, {"Ay", prop(R.Ay, 2)});
  // Az continues the area row above: an empty caption, and 1 where a row with a new caption passes
  // 2.
  report::PrintValueRow(p, page, 1, "", {"Az", prop(R.Az, 2)});
  report::PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", prop(R.Iy, 4)},
                        {"Iz", prop(R.Iz, 4)});
  report::PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", prop(R.iy, 1)},
                        {"iz", prop(R.iz, 1)});
  report::PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", prop(R.Wey1, 3)},
                        {"Wez1", prop(R.Wez1, 3)});
  // Two moduli about y, because the top and bottom fibres of a T lie at different distances from
  // the centroid. About z the section is symmetric, so Wez1 holds for both edges.
  report::PrintValueRow(p, page, 1, "", {"Wey2", prop(R.Wey2, 3)});
  report::PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", prop(R.Ix, 4)});
}

}  // namespace p19bas
