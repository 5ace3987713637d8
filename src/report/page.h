// The report page: the printer set-up, the page measured in text lines down and average
// characters across, the frame and header, the "INPUT:" heading and the ten tab columns, and
// the printing helpers with which every report body and output block places its texts in the
// page grid of PrintLayout.
//
// Placement: a text is printed with its top-left corner at the canvas's current position.
// "At" a column the text starts there; "right at" a column it starts at the column minus its
// own width in the current font, so that it ends at the column. A text printed with a line
// end leaves the position at the left edge, one text height of the current font lower.
#pragma once

#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/system.h"
#include "shell/program.h"

namespace report {

inline constexpr const char* kReportFontName = "arial";
inline constexpr float kReportFontSize = 11;
inline constexpr int16_t kLineWidthBase = 4;  // the page draws with this + 2 printer dots

// The measuring texts of the page and of the tab columns: measured, never printed.
inline constexpr const char* kLineMeasure = "Velmora";
inline constexpr const char* kCharMeasure = "SmGasdfghjklpoiuytre";  // 20 letters
inline constexpr const char* kInputNameMeasure = "Profile type:";
inline constexpr const char* kOutputNameMeasure = "St Venant Torsinal Constant";

// Header cut rules: the first line of the project holds 38 characters, the whole project at
// most 98; the identification 28 and 88.
inline constexpr int kProjectFirstLine = 38;
inline constexpr int kProjectMax = 98;
inline constexpr int kIdentificationFirstLine = 28;
inline constexpr int kIdentificationMax = 88;
// The right rules of the project and identification cells, in columns from the left margin.
inline constexpr double kProjectCellEnd = 88;
inline constexpr double kIdentificationCellEnd = 80;

// ---- Header texts -------------------------------------------------------------------------

// The project name and identification of a type's input block ({"", ""} for a code without
// a row).
std::pair<std::string, std::string> ProjectAndIdentification(shell::Program& p, int code);

// The two lines of a header text: characters 1 to firstLine, then the characters from
// firstLine + 1 up to the cut at maxChars. Characters are whole UTF-8 characters.
std::pair<std::string, std::string> SplitHeaderText(const std::string& text, int firstLine,
                                                    int maxChars);

// The longest start of text (whole UTF-8 characters) no wider than width in the page's font.
std::string CutToWidth(const platform::Canvas& page, const std::string& text, double width);

// The date and time of the header: the date in the numeric short form year-month-day
// ("2026-12-15", month and day two digits), which no reader takes for another day; the time
// as hour ":" minute, plain whole numbers without leading zeros ("9:5", "14:0").
std::string DateText(const platform::DateTime& t);
std::string TimeText(const platform::DateTime& t);

// The file name as the header prints it: a document's path as it is, letter case included (on
// a file system that tells cases apart, another case names another file); a type never saved
// nor opened prints "new file".
std::string FileText(const std::string& fileName);

// A length held in the section-dimension unit, as the report prints it (with its suffix), and
// a property of length power `power` held the same way.
std::string HeldDimension(const shell::Program& p, double v);
std::string HeldProperty(const shell::Program& p, double v, int power);

// Rounds to the nearest whole number, an exact half to the even neighbour, as a 16-bit
// integer (the page measure).
int16_t RoundHalfEven(double v);

// ---- The steps of the page's first half, in order -----------------------------------------

// Twips scale, the report font "arial" 11 in the platform's text metrics, the line width base.
void SetUpPrinter(shell::Program& p, platform::Canvas& page);
// PageLines and PageChars from the sheet (the page canvas) in the report font, the margins,
// then the page grid as the canvas's user scale, line width 6, transparent fill, Y := 2.
void MeasurePage(shell::Program& p, platform::Canvas& page);
// The box and seven rules of the header frame.
void DrawFrame(shell::Program& p, platform::Canvas& page);
// The header texts of the current type at the given time.
void PrintHeader(shell::Program& p, platform::Canvas& page, const platform::DateTime& now);
// "INPUT:" on line 9, then the report font in force; Y := 11, InputTop := 11 and the tabs.
void PrintInputHeading(shell::Program& p, platform::Canvas& page);
void SetTabColumns(shell::Program& p, platform::Canvas& page);

// ---- Printing helpers of the report bodies and output blocks ------------------------------

// The report font (regular, at PrintLayout.FontSize).
void UseReportFont(shell::Program& p, platform::Canvas& page);
void PrintAt(platform::Canvas& page, double x, const std::string& text, bool lineEnd = false);
void PrintRightAt(platform::Canvas& page, double x, const std::string& text, bool lineEnd = false);
// A value right at x after its "=" at column equals: a text too wide for the room between
// them starts a blank after the "=" instead of running into it, and ends past x.
void PrintValueAfter(platform::Canvas& page, double equals, double x, const std::string& text,
                     bool lineEnd = false);
// Raises PrintLayout.Y by advance and moves the print position's line to it.
void AdvanceAndSet(shell::Program& p, platform::Canvas& page, float advance);

// One value item of an input or output row: its name and its value text.
struct Item {
  std::string name;
  std::string value;
};

// Start of a standard report body: BodyTop := Y; "Profile Type: " with the designation right
// at Tab3 (line end) on Y; Y + 1 "Material: " with the material's name right at Tab3 (line
// end); Y + 2 "Profile data:" (the first dimension row follows on its line). Without a
// designation the report's type name stands for it.
void PrintBodyHead(shell::Program& p, platform::Canvas& page);
void PrintBodyHead(shell::Program& p, platform::Canvas& page, const std::string& designation);
// The head of a body whose type name stands at Tab1: BodyTop := Y; "Profile Type: " with the
// report's type name at Tab1 (line end) on Y; Y + 1 "Material: " with the material's name at
// Tab1 (line end); Y + 2, set.
void PrintTypeAndMaterialAtTab1(shell::Program& p, platform::Canvas& page);
// The dimension rows: name at Tab1, "=" at Tab2, value right at Tab3 (PrintValueAfter) with a
// line end. The
// first row stands on the line of "Profile data:"; each further row is printed where the line
// end of the row above left the position (one text height lower), only its columns are set,
// and PrintLayout.Y is raised by 1 for it.
void PrintDimensionRows(shell::Program& p, platform::Canvas& page,
                        const std::initializer_list<Item>& rows);
// "OUTPUT:" on line BodyTop + 15 at Left in bold, underlined italics, the three switched off
// right after it, the position staying on its line.
void PrintOutputHeading(shell::Program& p, platform::Canvas& page);
// The heading, then Y + 2 "Weight: " and Y + 1 "Perimeter area: " at Left, with their values
// right at Tab6, each row set on its line.
void PrintOutputHead(shell::Program& p, platform::Canvas& page, const std::string& weight,
                     const std::string& perimeter);
// How a row finds its line: set on PrintLayout.Y after the advance, or where the line end of
// the row above left the position (only the counter advances).
enum class Placement { Set, Follow };

// A result row: Y + advance; the heading (if any) at Tab0; the left item's name at Tab4, "="
// at Tab5 and value right at Tab6; the right item (if it has a name) at Tab7, Tab8 and right
// at Tab9 (values placed by PrintValueAfter). The row's last text ends the line when lineEnd.
void PrintValueRow(shell::Program& p, platform::Canvas& page, float advance,
                   const std::string& heading, const Item& left, const Item& right = {},
                   bool lineEnd = true, Placement placement = Placement::Set);

}  // namespace report
