#include "database/register.h"

#include <string_view>
#include <utility>
#include <vector>

#include "database/p01bas.h"
#include "database/p02bas.h"
#include "database/p03bas.h"
#include "database/p04bas.h"
#include "database/p05bas.h"
#include "database/p06bas.h"
#include "database/p08bas.h"
#include "database/p09bas.h"
#include "database/p10bas.h"
#include "database/p11bas.h"
#include "database/p12bas.h"
#include "database/p13bas.h"
#include "database/p14bas.h"
#include "database/p15bas.h"
#include "database/p151bas.h"
#include "database/p16bas.h"
#include "database/p17bas.h"
#include "database/p101bas.h"
#include "database/p102bas.h"
#include "database/p103bas.h"
#include "database/p18bas.h"
#include "database/p19bas.h"
#include "database/p20bas.h"
#include "database/p24bas.h"
#include "database/p81bas.h"
#include "database/p82bas.h"
#include "database/p83bas.h"
#include "database/p84bas.h"
#include "database/p85bas.h"
#include "database/p86bas.h"
#include "database/p87bas.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "report/blocks.h"
#include "shell/program.h"

namespace database {
namespace {

using Step = void (*)(shell::Program&);
using LegacyWalk = void (*)(shell::InputBlocks&, shell::LegacyFrame&, shell::BlockVisitor&);

using Window = const dbwindow::WindowSpec& (*)();

// The procedures of one database type's row; the window kit shows the output, blanks it and
// declares the window from the type's spec.
struct Steps {
  int code;
  Step compute, showInput;
  Window window;
  Step loadTables;        // the start-up loads, or nullptr (a table read by the window)
  LegacyWalk walkLegacy;  // the legacy per-type file's items, or nullptr (no legacy file)
};

#define VELMORA_STEPS(ns) ns::Compute, ns::ShowInput, ns::Window

// The series names of types 101 and 103 are set by their computes; the I sections of the
// text table (18) and the rails (24) read theirs when their window loads; the British types,
// the rail, the oval and the old profiles have no legacy file.
const Steps kRows[] = {
    {1, VELMORA_STEPS(p01bas), p01bas::LoadTable, p01bas::WalkLegacy},
    {2, VELMORA_STEPS(p02bas), p02bas::LoadTable, p02bas::WalkLegacy},
    {3, VELMORA_STEPS(p03bas), p03bas::LoadTable, p03bas::WalkLegacy},
    {4, VELMORA_STEPS(p04bas), p04bas::LoadTable, p04bas::WalkLegacy},
    {5, VELMORA_STEPS(p05bas), p05bas::LoadTable, p05bas::WalkLegacy},
    {6, VELMORA_STEPS(p06bas), p06bas::LoadTable, p06bas::WalkLegacy},
    {8, VELMORA_STEPS(p08bas), p08bas::LoadTable, p08bas::WalkLegacy},
    {9, VELMORA_STEPS(p09bas), p09bas::LoadTable, p09bas::WalkLegacy},
    {10, VELMORA_STEPS(p10bas), p10bas::LoadTable, p10bas::WalkLegacy},
    {11, VELMORA_STEPS(p11bas), p11bas::LoadTable, p11bas::WalkLegacy},
    {12, VELMORA_STEPS(p12bas), p12bas::LoadTable, p12bas::WalkLegacy},
    {13, VELMORA_STEPS(p13bas), p13bas::LoadTable, p13bas::WalkLegacy},
    {14, VELMORA_STEPS(p14bas), p14bas::LoadTable, p14bas::WalkLegacy},
    {15, VELMORA_STEPS(p15bas), p15bas::LoadTable, p15bas::WalkLegacy},
    {16, VELMORA_STEPS(p16bas), p16bas::LoadTable, p16bas::WalkLegacy},
    {17, VELMORA_STEPS(p17bas), p17bas::LoadTable, p17bas::WalkLegacy},
    {18, VELMORA_STEPS(p18bas), nullptr, p18bas::WalkLegacy},
    {19, VELMORA_STEPS(p19bas), p19bas::LoadTable, p19bas::WalkLegacy},
    {20, VELMORA_STEPS(p20bas), p20bas::LoadTable, p20bas::WalkLegacy},
    {24, VELMORA_STEPS(p24bas), nullptr, nullptr},
    {101, VELMORA_STEPS(p101bas), p101bas::LoadTables, nullptr},
    {102, VELMORA_STEPS(p102bas), p102bas::LoadTable, nullptr},
    {103, VELMORA_STEPS(p103bas), p103bas::LoadTables, nullptr},
    {151, VELMORA_STEPS(p151bas), p151bas::LoadTable, nullptr},
    {81, VELMORA_STEPS(p81bas), p81bas::LoadTable, nullptr},
    {82, VELMORA_STEPS(p82bas), p82bas::LoadTable, nullptr},
    {83, VELMORA_STEPS(p83bas), p83bas::LoadTable, nullptr},
    {84, VELMORA_STEPS(p84bas), p84bas::LoadTable, nullptr},
    {85, VELMORA_STEPS(p85bas), p85bas::LoadTable, nullptr},
    {86, VELMORA_STEPS(p86bas), p86bas::LoadTable, nullptr},
    {87, VELMORA_STEPS(p87bas), p87bas::LoadTable, nullptr},
};

#undef VELMORA_STEPS

// Whether a table's layout holds its value `name` as one of either sign.
constexpr bool SignedIn(const sizetable::Layout& layout, std::string_view name) {
  for (const sizetable::Column& c : layout.values)
    if (name == c.name) return c.rule == sizetable::Rule::Signed;
  return false;
}

}  // namespace

void RegisterTypes(const shell::RowLookup& row) {
  for (const Steps& s : kRows) {
    shell::TypeRow& r = row(s.code);
    r.compute = s.compute;
    r.showInput = s.showInput;
    const Window window = s.window;
    r.showOutput = [window](shell::Program& p) { dbwindow::ShowOutput(p, window()); };
    r.blankOutput = [window](shell::Program& p) { dbwindow::BlankOutput(p, window()); };
    r.createWindow = [window](shell::Program& p) { dbwindow::Declare(p, window()); };
    if (s.loadTables) r.loadTables = s.loadTables;
    if (s.walkLegacy) r.walkLegacy = s.walkLegacy;
    if (!window().typed.empty()) r.limits = dbwindow::LimitsOf(window());
    r.figure = {.Drawer = shell::FigureDrawer::Outline, .WidthLabel = "b"};
  }
  // The figures: an outline dimensioned b and h, but for the circular hollow section (circles,
  // d) and the I and T of their tables (rectangles, b over the top flange, as the typed I and
  // T: a web wider than the flanges does not widen it), and the rail's width b2; the oval
  // always shows its sketch.
  row(17).figure = {.Drawer = shell::FigureDrawer::Circles, .WidthLabel = "", .HeightLabel = "d"};
  for (int code : {18, 19})
    row(code).figure = {.Drawer = shell::FigureDrawer::Rectangles, .WidthLabel = "b", .LabelledRect = 1};
  row(24).figure.WidthLabel = "b2";
  row(151).figureShown = shell::FigureShown::Sketch;
  // The tables whose rows the types' size indices name, by series: a stored index lies within
  // the rows each takes.
  {
    using namespace tablelayouts;
    using sizetable::RowsTaken;
    const std::pair<int, std::vector<int>> records[] = {
        {1, {RowsTaken(kHEA)}},     {2, {RowsTaken(kHEB)}},     {3, {RowsTaken(kHEM)}},
        {4, {RowsTaken(kIPE)}},     {5, {RowsTaken(kINP)}},     {6, {RowsTaken(kUPE)}},
        {8, {RowsTaken(kUNP)}},     {9, {RowsTaken(kL1)}},      {10, {RowsTaken(kL2)}},
        {11, {RowsTaken(kL3)}},     {12, {RowsTaken(kHP)}},     {13, {RowsTaken(kSHS)}},
        {14, {RowsTaken(kCFSHS)}},  {15, {RowsTaken(kRHS)}},    {16, {RowsTaken(kCFRHS)}},
        {17, {RowsTaken(kCHS)}},    {18, {RowsTaken(kI)}},      {19, {RowsTaken(kT)}},
        {20, {RowsTaken(kTB)}},     {24, {RowsTaken(kRail)}},   {81, {RowsTaken(kDIPEX)}},
        {82, {RowsTaken(kDIMEL)}},  {83, {RowsTaken(kDIP)}},    {84, {RowsTaken(kDIMAX)}},
        {85, {RowsTaken(kINPOld)}}, {86, {RowsTaken(kL1Old)}},  {87, {RowsTaken(kL2Old)}},
        {101, {RowsTaken(kUB), RowsTaken(kUC), RowsTaken(kUBP)}},
        {102, {RowsTaken(kJ)}},
        {103, {RowsTaken(kPFC), RowsTaken(kCH)}},
        {151, {RowsTaken(kOval)}}};
    for (const auto& [code, counts] : records) row(code).sizeRecords = counts;
  }
  // A channel's es is a size but where its table holds it signed (UPE); the others hold et + es.
  static_assert(SignedIn(tablelayouts::kUPE, "es") && !SignedIn(tablelayouts::kUNP, "es"));
  row(6).signedShearCentre = SignedIn(tablelayouts::kUPE, "es");

  // The British sketches: one per series (a series outside the listed ones has none), and the
  // joist's own.
  row(101).sketchName = [](const shell::Program& p) -> std::string {
    switch (p.Inputs.p101.Series) {
      case 1: return "picub";
      case 2: return "picuc";
      case 3: return "picubp";
      default: return "";
    }
  };
  row(102).sketchName = [](const shell::Program&) -> std::string { return "picj"; };
  row(103).sketchName = [](const shell::Program& p) -> std::string {
    switch (p.Inputs.p103.Series) {
      case 1: return "picpfc";
      case 2: return "picch";
      default: return "";
    }
  };

  // The report bodies. The I-shaped types print their own output block; the channels are
  // followed by the full block of the report (the British PFC and CH print through the UPE
  // and UNP bodies).
  for (int code : {1, 2, 3, 4, 5, 18, 101, 102}) row(code).printBody = p01bas::PrintBody;
  row(6).printBody = p06bas::PrintBody;
  row(8).printBody = p08bas::PrintBody;
  row(103).printBody = p103bas::PrintBody;
  for (int code : {6, 8, 103}) row(code).printOutput = report::PrintOutputFull;
  // The angles and the hollow sections print their own output block: one body for the square
  // and circular sections, one for the rectangular ones, one for the oval.
  row(9).printBody = p09bas::PrintBody;
  row(10).printBody = p10bas::PrintBody;
  for (int code : {13, 14, 17}) row(code).printBody = p13bas::PrintBody;
  for (int code : {15, 16}) row(code).printBody = p15bas::PrintBody;
  row(151).printBody = p151bas::PrintBody;
  // The stiffener profiles and the rail print their own output block; the T-bulb labels the
  // units of its two typed boxes.
  row(11).printBody = p11bas::PrintBody;
  row(12).printBody = p12bas::PrintBody;
  row(19).printBody = p19bas::PrintBody;
  row(20).printBody = p20bas::PrintBody;
  row(24).printBody = p24bas::PrintBody;
  row(20).unitLabels = p20bas::ShowUnitLabels;
  // The old profiles print through the I-shape and angle bodies.
  for (int code : {81, 82, 83, 84, 85}) row(code).printBody = p81bas::PrintBody;
  row(86).printBody = p09bas::PrintBody;
  row(87).printBody = p10bas::PrintBody;
}

}  // namespace database
