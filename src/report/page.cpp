/*
 * Lays out and prints a one-page report on a grid of character columns and text lines, and
 * supplies the helpers the report bodies print with. SetUpPrinter must come first, then
 * MeasurePage, which replaces the twips scale by the grid; the frame, the header, the input
 * heading and the tab columns rely on that grid. The shared state is p.PrintLayout: Y is the
 * current line, BodyTop anchors the output section and Tab0 to Tab9 are the columns. The header is
 * placed by fixed lines and leaves Y alone, while the later steps move Y downwards from where it
 * stands.
 */
#include "report/page.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/checked.h"
#include "shell/aboutwindow.h"
#include "shell/block.h"
#include "shell/profileframe.h"
#include "shell/registry.h"
#include "shell/startup.h"
#include "shell/unitbas.h"

namespace report {

// Fixes the basis to the dimension unit, as HeldProperty does for section properties, so that
// report bodies need not pass it.
std::string HeldDimension(const shell::Program& p, double v) {
  return unitbas::DimensionText(p, v, unitbas::Basis::DimensionUnit);
}

std::string HeldProperty(const shell::Program& p, double v, int power) {
  return unitbas::PropertyText(p, v, power, unitbas::Basis::DimensionUnit);
}
namespace {

// Takes the two text lines that open every type's document block: the project name and the
// identification. Every other item is passed over untouched.
class HeadTexts : public shell::BlockVisitor {
 public:
  // Relies on the block walk giving the project first and the identification second. Only texts
  // are counted, so a number between the two would not shift them. The reference is writable, but
  // the value is only copied, which leaves the inputs unchanged.
  void Text(std::string& v) override {
    if (count_ == 0) project = v;
    if (count_ == 1) identification = v;
    ++count_;
  }
  void Int(int16_t&, int, int) override {}
  void PrintFormInt(int16_t&) override {}
  void Single(float&) override {}
  void Double(double&) override {}

  std::string project;
  std::string identification;

 private:
  int count_ = 0;
};

// Byte offset of the start of the n-th UTF-8 character (0-based), or the text's length.
std::size_t CharOffset(const std::string& s, int n) {
  // Bytes of the form 10xxxxxx continue a character and are not counted. In "aéb" the é takes
  // bytes 1 and 2, so n = 2 gives offset 3, and n = 5 gives the length 4.
  std::size_t i = 0;
  int seen = 0;
  while (i < s.size()) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (seen == n) return i;
      ++seen;
    }
    ++i;
  }
  return s.size();
}

void SetFont(platform::Canvas& c, float size, bool bold, bool italic, bool underline) {
  // Every attribute is set, so no bold, italic or underline is left over from an earlier text.
  c.font.name = kReportFontName;
  c.font.size = size;
  c.font.bold = bold;
  c.font.italic = italic;
  c.font.underline = underline;
}

// A header text at (Left + dx, y), in the font in force.
void HeaderText(shell::Program& p, platform::Canvas& c, double dx, double y,
                const std::string& text) {
  // dx counts columns from the left margin. PrintLayout.Y is not touched, so the header can be
  // printed without moving the line from which PrintInputHeading goes on.
  c.currentX = p.PrintLayout.Left + dx;
  c.currentY = y;
  c.Print(text, false);
}

}  // namespace

std::string CutToWidth(const platform::Canvas& page, const std::string& text, double width) {
  std::string s = text;
  // Measures with the font and scale in force, so both must be set before the call, and width must
  // be in the same units. Each round removes one whole character, so the loop ends at the latest
  // with an empty text.
  while (!s.empty() && page.TextWidth(s) > width) {
    // Steps back over continuation bytes to the lead byte, so a cut never leaves half a character:
    // "aé" has 3 bytes, end goes from 2 to 1, and "a" remains.
    std::size_t end = s.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.erase(end);
  }
  return s;
}

std::pair<std::string, std::string> ProjectAndIdentification(shell::Program& p, int code) {
  const shell::TypeRow* row = p.registry.Find(code);
  // An unknown type, or one without a block walk, gives two empty texts, and the header then
  // prints just its captions.
  if (!row || !row->walkItems) return {};
  HeadTexts head;
  row->WalkBlock(p.Inputs, head);
  return {head.project, head.identification};
}

std::pair<std::string, std::string> SplitHeaderText(const std::string& text, int firstLine,
                                                    int maxChars) {
  const std::size_t cut = CharOffset(text, maxChars);
  // The limit wins over the line split. With firstLine 2 and maxChars 3, "abcdef" becomes "ab" and
  // "c"; a text no longer than firstLine leaves the second part empty.
  const std::size_t split = std::min(CharOffset(text, firstLine), cut);
  return {text.substr(0, split), text.substr(split, cut - split)};
}

std::string DateText(const platform::DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string TimeText(const platform::DateTime& t) {
  return std::to_string(t.hour) + ":" + std::to_string(t.minute);
}

std::string FileText(const std::string& fileName) {
  // Only the name that marks a new file is put in lower case; other names keep their spelling.
  if (fileName != velmorabas::kNewFile) return fileName;
  std::string s = fileName;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

int16_t RoundHalfEven(double v) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return platform::ToInt16(v);  // half to even
}

void SetUpPrinter(shell::Program& p, platform::Canvas& page) {
  page.SetMetrics(&p.platform.metrics());
  // MeasurePage divides the sheet size in twips by text sizes, so the text must be measured in
  // twips too, and in the report font set below.
  page.SetScaleMode(platform::ScaleMode::Twips);
  p.PrintLayout.FontSize = kReportFontSize;
  SetFont(page, p.PrintLayout.FontSize, false, false, false);
  p.PrintLayout.LineWidth = kLineWidthBase;
}

void MeasurePage(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  // The sheet in whole twips, measured with the report font.
  const double sheetHeight = std::round(page.heightTwips());
  const double sheetWidth = std::round(page.widthTwips());
  L.PageLines = RoundHalfEven(platform::Div(sheetHeight, page.TextHeight(kLineMeasure)));
  // The width of kCharMeasure counts as 20 columns: a sheet 12000 wide and a measure of 2000 give
  // 6 * 20 = 120 columns.
  L.PageChars = RoundHalfEven(platform::Div(sheetWidth, page.TextWidth(kCharMeasure)) * 20);
  // With 120 columns the margins fall at 12 and 114.
  L.Left = 0.1f * L.PageChars;
  L.Right = 0.95f * L.PageChars;
  // Checked before the counts become the extent of the page scale. A sheet too small for half a
  // line or half a column rounds to 0 and ends here.
  if (!(L.PageLines > 0 && L.PageChars > 0))
    throw platform::RuntimeFault(platform::RuntimeFault::InvalidArgument, "the page has no size");

  // From here on coordinates and text widths are in columns and lines, not twips, so the measuring
  // above must be finished.
  page.Scale(0, 0, L.PageChars, L.PageLines);
  page.drawWidth = static_cast<int16_t>(L.LineWidth + 2);
  L.Y = 2;
  page.fillStyle = platform::FillStyle::Transparent;
}

void DrawFrame(shell::Program& p, platform::Canvas& page) {
  const shell::PrintLayout& L = p.PrintLayout;
  // The right edge is 0.1 + 0.85 = 0.95 of the width, so the rules end on the box. The inner rules
  // stand at fixed offsets from the left instead: with 120 columns the edge is at 114 and the rule
  // before the page cell at 100. The texts in PrintHeader use the same offsets plus 0.5, so the
  // two must be changed together.
  const double left = L.Left, right = 0.95 * L.PageChars;
  page.Box(left, 2, left + 0.85 * L.PageChars, 6.8, page.foreColour);
  page.Line(left, 3.4, left + 37, 3.4);     // under the program name
  page.Line(left + 37, 4, right, 4);        // under the project and page cells
  page.Line(left + 80, 4.9, right, 4.9);    // between date and time
  page.Line(left, 5.8, right, 5.8);         // above the file line
  page.Line(left + 37, 2, left + 37, 5.8);  // right of the program block
  page.Line(left + 80, 4, left + 80, 5.8);  // between identification and date
  page.Line(left + 88, 2, left + 88, 4);    // between project and page
}

void PrintHeader(shell::Program& p, platform::Canvas& page, const platform::DateTime& now) {
  const shell::PrintLayout& L = p.PrintLayout;
  const int code = p.Document.CurrentType;
  const auto [projectText, identText] = ProjectAndIdentification(p, code);
  const auto project = SplitHeaderText(projectText, kProjectFirstLine, kProjectMax);
  const auto ident = SplitHeaderText(identText, kIdentificationFirstLine, kIdentificationMax);
  // Set before the cell texts, because CutToWidth measures them in the font in force.
  const float small = L.FontSize - 3;

  SetFont(page, 15, true, false, false);
  HeaderText(p, page, 0.5, 2, "Velmora");
  SetFont(page, small, false, false, false);
  HeaderText(p, page, 0.5, 3.5, "Velmora Property program");
  HeaderText(p, page, 0.5, 4.2, "Version 5.1.2 ");
  HeaderText(p, page, 0.5, 4.9, velmora::kCompanyLine);

  // A line of the project or identification ends inside its cell: what would cross the
  // cell's right rule (less the half column the captions keep from the left rule) is cut.
  HeaderText(p, page, 37.5, 2.1, "Project: ");
  // The room is the cell's end less the half column and the column 43 where the text starts.
  // Changing the start column means changing it in both places.
  HeaderText(p, page, 43, 2.1, CutToWidth(page, project.first, kProjectCellEnd - 0.5 - 43));
  HeaderText(p, page, 43, 3, CutToWidth(page, project.second, kProjectCellEnd - 0.5 - 43));
  HeaderText(p, page, 37.5, 4.1, "Identification: ");
  HeaderText(p, page, 47, 4.1, CutToWidth(page, ident.first, kIdentificationCellEnd - 0.5 - 47));
  HeaderText(p, page, 47, 5, CutToWidth(page, ident.second, kIdentificationCellEnd - 0.5 - 47));

  HeaderText(p, page, 88.5, 2.1, "Page:");
  // Only the page number is printed larger; the small size is restored for the date, time and file
  // line.
  page.font.size = L.FontSize - 2;
  HeaderText(p, page, 88.5, 2.9, "1/1");
  page.font.size = small;
  HeaderText(p, page, 80.5, 4.1, "Date: " + DateText(now));
  HeaderText(p, page, 80.5, 5, "Time: " + TimeText(now));

  // The two branches differ in value category, so the result is a temporary copy, which the const
  // reference keeps alive to the end of the function. A code outside the table gives an empty
  // name.
  const std::string& file =
      code >= 0 && code < shell::kTypeCodes ? p.Document.FileName[static_cast<std::size_t>(code)]
                                            : std::string();
  HeaderText(p, page, 0.5, 5.9, "File: " + FileText(file));
}

void PrintInputHeading(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  L.Y += 7;
  SetFont(page, L.FontSize, true, true, true);
  page.currentX = L.Left;
  page.currentY = L.Y;
  page.Print("INPUT:", false);
  UseReportFont(p, page);
}

void SetTabColumns(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  L.Y += 2;
  L.InputTop = L.Y;
  L.Tab0 = L.Left;
  // Needs the report font and the column scale in force. Tab1 to Tab3 hold the name, the equals
  // sign and the right edge of an input value; Tab4 to Tab6 and Tab7 to Tab9 do the same for the
  // left and right output values. With Left 12 and a name measure 10 wide, Tab1 is 26, Tab2 is 30
  // and Tab3 is 46.
  L.Tab1 = static_cast<float>(L.Tab0 + page.TextWidth(kInputNameMeasure) + 4);
  L.Tab2 = L.Tab1 + 4;
  L.Tab3 = L.Tab2 + 16;
  L.Tab4 = static_cast<float>(L.Tab0 + page.TextWidth(kOutputNameMeasure) + 4);
  L.Tab5 = L.Tab4 + 6;
  L.Tab6 = L.Tab5 + 18;
  L.Tab7 = L.Tab6 + 10;
  L.Tab8 = L.Tab7 + 6;
  L.Tab9 = L.Tab8 + 18;
}

// ---- Printing helpers ---------------------------------------------------------------------

void UseReportFont(shell::Program& p, platform::Canvas& page) {
  SetFont(page, p.PrintLayout.FontSize, false, false, false);
}

void PrintAt(platform::Canvas& page, double x, const std::string& text, bool lineEnd) {
  page.currentX = x;
  page.Print(text, lineEnd);
}

void PrintRightAt(platform::Canvas& page, double x, const std::string& text, bool lineEnd) {
  // x is the right edge, so a long text grows to the left and can run into what stands there;
  // PrintValueAfter guards against that.
  page.currentX = x - page.TextWidth(text);
  page.Print(text, lineEnd);
}

void PrintValueAfter(platform::Canvas& page, double equals, double x, const std::string& text,
                     bool lineEnd) {
  // Aligns right at x but never starts before the end of "= ". With equals 30, x 46 and "= " 2
  // wide, a text 10 wide starts at 36, while one 20 wide starts at 32 and runs past x.
  page.currentX = std::max(x - page.TextWidth(text), equals + page.TextWidth("= "));
  page.Print(text, lineEnd);
}

void AdvanceAndSet(shell::Program& p, platform::Canvas& page, float advance) {
  // Y is the reference and the canvas follows it, so whatever a line end did to currentY before is
  // overridden.
  p.PrintLayout.Y += advance;
  page.currentY = p.PrintLayout.Y;
}

void PrintBodyHead(shell::Program& p, platform::Canvas& page) {
  PrintBodyHead(p, page, p.Document.TypeName);
}

void PrintBodyHead(shell::Program& p, platform::Canvas& page, const std::string& designation) {
  shell::PrintLayout& L = p.PrintLayout;
  // PrintOutputHeading counts from BodyTop, so a body must set it here or in
  // PrintTypeAndMaterialAtTab1 before any output is printed.
  L.BodyTop = L.Y;
  page.currentY = L.Y;
  PrintAt(page, L.Left, "Profile Type: ");
  PrintRightAt(page, L.Tab3, designation, true);
  AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Material: ");
  const std::string& material =
      p.Materials.Name[platform::Index(p.Document.MaterialIndex, shell::kMaxMaterials)];
  PrintRightAt(page, L.Tab3, material, true);
  AdvanceAndSet(p, page, 2);
  // No line end follows, so the first row of PrintDimensionRows shares this line, BodyTop + 3.
  PrintAt(page, L.Left, "Profile data:");
}

void PrintTypeAndMaterialAtTab1(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  // Anchors the body as PrintBodyHead does and also ends on BodyTop + 3, but sets the values
  // left-aligned at Tab1 and prints no "Profile data:" caption.
  L.BodyTop = L.Y;
  page.currentY = L.Y;
  PrintAt(page, L.Left, "Profile Type: ");
  PrintAt(page, L.Tab1, p.Document.TypeName, true);
  AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Material: ");
  PrintAt(page, L.Tab1, profileframe::MaterialName(p), true);
  AdvanceAndSet(p, page, 2);
}

void PrintDimensionRows(shell::Program& p, platform::Canvas& page,
                        const std::initializer_list<Item>& rows) {
  shell::PrintLayout& L = p.PrintLayout;
  bool first = true;
  for (const Item& row : rows) {
    // Y stays on the last row printed: three rows starting at BodyTop + 3 end at BodyTop + 5. An
    // empty list leaves Y as it was.
    if (!first) L.Y += 1;  // the line end of the row above placed this row
    first = false;
    PrintAt(page, L.Tab1, row.name);
    PrintAt(page, L.Tab2, "=");
    PrintValueAfter(page, L.Tab2, L.Tab3, row.value, true);
  }
}

void PrintOutputHeading(shell::Program& p, platform::Canvas& page) {
  shell::PrintLayout& L = p.PrintLayout;
  // An absolute position, so the output starts on the same line however many input rows were
  // printed. After PrintBodyHead, up to 12 single-spaced rows fit, the last at BodyTop + 14.
  L.Y = L.BodyTop + 15;
  page.currentY = L.Y;
  // Only the style flags change; the font name and size in force are kept.
  page.font.bold = page.font.underline = page.font.italic = true;
  PrintAt(page, L.Left, "OUTPUT:");
  page.font.bold = page.font.underline = page.font.italic = false;
}

void PrintOutputHead(shell::Program& p, platform::Canvas& page, const std::string& weight,
                     const std::string& perimeter) {
  shell::PrintLayout& L = p.PrintLayout;
  PrintOutputHeading(p, page);
  // Weight goes to BodyTop + 17 and the perimeter area to BodyTop + 18, where Y stays for the
  // first value row.
  AdvanceAndSet(p, page, 2);
  PrintAt(page, L.Left, "Weight: ");
  PrintRightAt(page, L.Tab6, weight, true);
  AdvanceAndSet(p, page, 1);
  PrintAt(page, L.Left, "Perimeter area: ");
  PrintRightAt(page, L.Tab6, perimeter, true);
}

void PrintValueRow(shell::Program& p, platform::Canvas& page, float advance,
                   const std::string& heading, const Item& left, const Item& right,
                   bool lineEnd, Placement placement) {
  shell::PrintLayout& L = p.PrintLayout;
  // Set moves the canvas to the new Y. Otherwise only Y is counted on, and the canvas must already
  // stand on the row through the line end of the text before it.
  if (placement == Placement::Set)
    AdvanceAndSet(p, page, advance);
  else
    L.Y += advance;
  if (!heading.empty()) PrintAt(page, L.Tab0, heading);
  const bool hasRight = !right.name.empty();
  PrintAt(page, L.Tab4, left.name);
  PrintAt(page, L.Tab5, "=");
  // The line end belongs to the last item of the row, so the left value carries it only when there
  // is no right one; otherwise the right item would drop to the next line.
  PrintValueAfter(page, L.Tab5, L.Tab6, left.value, lineEnd && !hasRight);
  if (!hasRight) return;
  PrintAt(page, L.Tab7, right.name);
  PrintAt(page, L.Tab8, "=");
  PrintValueAfter(page, L.Tab8, L.Tab9, right.value, lineEnd);
}

}  // namespace report
