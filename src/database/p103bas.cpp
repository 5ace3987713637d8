#include "database/p103bas.h"

#include "database/sizetable.h"
#include "general/general.h"
#include "platform/checked.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace p103bas {
namespace {

constexpr int kListedPFC = 16, kListedCH = 17;

void Point(shell::Figure& f, int i, double y, double z) {
  f.Outline[platform::Index(i, shell::kFigureRows)] = {y, z};
}

}  // namespace

void LoadTablePFC(shell::Program& p) {
  sizetable::LoadBinary(sizetable::DataPath(p, "pfc.dat"), p.Tables.PFC, 16, 21);
}
void LoadTableCH(shell::Program& p) {
  sizetable::LoadBinary(sizetable::DataPath(p, "ch.dat"), p.Tables.CH, 17, 22);
}
void LoadTables(shell::Program& p) {
  LoadTablePFC(p);
  LoadTableCH(p);
}

std::string SeriesName(int series) {
  switch (series) {
    case 1: return "PFC ";
    case 2: return "CH ";
    default: return "";
  }
}

void FillSizeList(shell::Program& p) {
  const dbwindow::WindowSpec& spec = Window();
  platform::Form& f = p.forms[spec.name];
  const shell::p103Input& in = p.Inputs.p103;
  auto text = [&p](const auto& row) { return sizetable::Joined(p, row, 1, 3); };
  std::vector<std::string> entries;
  if (in.Series == 1) entries = sizetable::Entries(p.Tables.PFC, kListedPFC, "PFC ", text);
  if (in.Series == 2) entries = sizetable::Entries(p.Tables.CH, kListedCH, "CH ", text);
  dbwindow::MarkSeries(f, spec, in.Series - 1);
  sizetable::FillList(f["cbo"], entries);
  int index = in.Series == 1 ? in.SizeIndexPFC : in.SizeIndexCH;
  if (index >= 0 && index < static_cast<int>(entries.size())) f["cbo"].SetListIndex(index);
}

std::span<const float> ChosenRow(const shell::Program& p) {
  const shell::p103Input& in = p.Inputs.p103;
  switch (in.Series) {
    case 1: return sizetable::Row(p.Tables.PFC, in.SizeIndexPFC);
    case 2: return sizetable::Row(p.Tables.CH, in.SizeIndexCH);
    default:
      throw platform::RuntimeFault(platform::RuntimeFault::IndexOutOfRange,
                                   "Subscript out of range");
  }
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
  std::span<const float> row = ChosenRow(p);
  const bool ch = p.Inputs.p103.Series == 2;
  p.Document.TypeName = SeriesName(p.Inputs.p103.Series);
  auto col = [&row](int c) { return row[platform::Index(c, row.size())]; };
  // CH has the second radius as column 10; the later columns move up by one.
  const int k = ch ? 1 : 0;
  shell::ChosenSize& s = p.ChosenSize;
  shell::Results& R = p.Results;
  R.Weight = col(4);
  s.h = col(5);
  s.b = col(6);
  s.tw = col(7);
  s.tf = col(8);
  s.r = col(9);
  if (ch) s.r2 = col(10);
  s.hw = s.h - 2 * s.tf;
  R.Ax = 100.0 * col(10 + k);
  R.PerimeterArea = 1000.0 * col(11 + k);
  R.Iy = 1e4 * col(12 + k);
  R.Wey1 = 1000.0 * col(13 + k);
  R.Wpy = 1000.0 * col(14 + k);
  R.Iz = 1e4 * col(15 + k);
  R.Wez1 = 1000.0 * col(16 + k);
  R.Wpz = 1000.0 * col(17 + k);
  R.Ix = 1e4 * col(18 + k);
  R.Iw = 1e9 * col(19 + k);
  s.et = 10 * col(20 + k);
  s.es = 10 * col(21 + k) - s.et;

  const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r = s.r;
  R.Ay = 2 * b * tf;
  R.Az = (h - 2 * tf) * tw;
  R.iy = platform::Sqrt(platform::Div(R.Iy, R.Ax));
  R.iz = platform::Sqrt(platform::Div(R.Iz, R.Ax));

  // y from the back of the web to the flange tips, z down from the top face; the CH flange
  // tips are drawn 0.6 tf thick.
  const double tip = ch ? 0.6 * tf : tf;
  shell::Figure& f = p.Figure;
  Point(f, 1, 0, 0);
  Point(f, 2, b, 0);
  Point(f, 3, b, tip);
  Point(f, 4, tw + r, tf);
  Point(f, 5, tw + 0.3 * r, tf + 0.3 * r);
  Point(f, 6, tw, tf + r);
  Point(f, 7, tw, h - tf - r);
  Point(f, 8, tw + 0.3 * r, h - tf - 0.3 * r);
  Point(f, 9, tw + r, h - tf);
  Point(f, 10, b, h - tip);
  Point(f, 11, b, h);
  Point(f, 12, 0, h);
  Point(f, 13, 0, 0);
  f.PointCount = 13;
  f.InnerEnd = 1;
  f.Height = s.h;
  f.Width = s.b;
  f.CentroidZ = s.h / 2;
  f.CentroidY = s.et;
}

void ShowInput(shell::Program& p) {
  const dbwindow::WindowSpec& spec = Window();
  platform::Form& f = dbwindow::Window(p, spec);
  dbwindow::ShowTexts(p, spec, f);
  const shell::ChosenSize& s = p.ChosenSize;
  dbwindow::ShowDimension(p, f, "sth", s.h);
  dbwindow::ShowDimension(p, f, "stb", s.b);
  dbwindow::ShowDimension(p, f, "sttw", s.tw);
  dbwindow::ShowDimension(p, f, "sttf", s.tf);
  dbwindow::ShowDimension(p, f, "str", s.r);
  dbwindow::ShowDimension(p, f, "ste", s.et);
  dbwindow::ShowDimension(p, f, "stes", s.es);
  const shell::p103Input& in = p.Inputs.p103;
  dbwindow::SelectSeries(p, spec, f, in.Series - 1);
  const bool ch = in.Series == 2;
  f["lr1"].SetText(ch ? "r1 =" : "r =");
  f["lr2"].SetVisible(ch);
  f["str2"].SetVisible(ch);
  if (ch) dbwindow::ShowDimension(p, f, "str2", s.r2);
  dbwindow::SelectRow(f, ch ? in.SizeIndexCH : in.SizeIndexPFC);
}

void ShowOutput(shell::Program& p) { dbwindow::ShowIAndChannelOutput(p, Window()); }
void BlankOutput(shell::Program& p) { dbwindow::BlankOutput(p, Window()); }
void CreateWindow(shell::Program& p) { dbwindow::Declare(p, Window()); }

const dbwindow::WindowSpec& Window() {
  static const dbwindow::WindowSpec spec{
      .name = "p103",
      .code = 103,
      .caption = "British profile PFC/CH",
      .project = [](shell::InputBlocks& in) -> std::string& { return in.p103.Project; },
      .identification = [](shell::InputBlocks& in) -> std::string& { return in.p103.Identification; },
      .dimensions = {{"h =", "sth"},
                     {"b =", "stb"},
                     {"tw =", "sttw"},
                     {"tf =", "sttf"},
                     {"r =", "str", 0, "lr1"},
                     {"r2 =", "str2", 0, "lr2"},
                     {"et =", "ste"},
                     {"es =", "stes"}},
      .seriesButtons = {"PFC", "CH"},
      .listWidth = 2040,
      .panel = dbwindow::Panel::Placed,
      .fill = FillSizeList,
      .pick =
          [](shell::Program& p, int16_t i) {
            shell::p103Input& in = p.Inputs.p103;
            if (in.Series == 1) in.SizeIndexPFC = i;
            if (in.Series == 2) in.SizeIndexCH = i;
          },
      .series = [](shell::Program& p, int16_t series) { p.Inputs.p103.Series = series; },
  };
  return spec;
}

// ---- Channel report bodies ---------------------------------------------------------------

void PrintChannelBody(shell::Program& p, platform::Canvas& page, const std::string& designation,
                      bool twoRadii) {
  shell::PrintLayout& L = p.PrintLayout;
  L.BodyTop = L.Y;
  page.currentY = L.Y;
  report::PrintAt(page, L.Left, "Profile Type: ");
  report::PrintRightAt(page, L.Tab3, designation, true);
  report::AdvanceAndSet(p, page, 1);
  report::PrintAt(page, L.Left, "Material: ");
  report::PrintRightAt(page, L.Tab3, general::MaterialName(p), true);
  report::AdvanceAndSet(p, page, 2);
  report::PrintAt(page, L.Left, "Profile data:");
  const shell::ChosenSize& s = p.ChosenSize;
  auto dim = [&p](float v) { return unitbas::DimensionText(p, v, unitbas::Basis::Millimetres); };
  if (twoRadii) {
    float r1 = p.Document.CurrentType == 8 ? s.r1 : s.r;
    report::PrintDimensionRows(p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                                         {"tf", dim(s.tf)}, {"r1", dim(r1)}, {"r2", dim(s.r2)},
                                         {"et", dim(s.et)}, {"es", dim(s.es)}});
  } else {
    report::PrintDimensionRows(p, page, {{"h", dim(s.h)}, {"b", dim(s.b)}, {"tw", dim(s.tw)},
                                         {"tf", dim(s.tf)}, {"r", dim(s.r)}, {"et", dim(s.et)},
                                         {"es", dim(s.es)}});
  }
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const int series = p.Inputs.p103.Series;
  PrintChannelBody(p, page, p.Document.TypeName + Designation(p), /*twoRadii=*/series != 1);
}

}  // namespace p103bas
