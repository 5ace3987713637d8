#include "database/tablefile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "shell/numberentry.h"

namespace sizetable {

std::string DataPath(const shell::Program& p, const std::string& file) {
  return p.Shell.DataFolder + file;
}

bool ReadTableFile(const std::string& path, bool wholeFile, std::size_t count, std::string& bytes,
                   std::string* refusal) {
  std::string why;
  const platform::FileResult read = wholeFile ? platform::ReadWholeFile(path, bytes, &why)
                                              : platform::ReadFileStart(path, count, bytes, &why);
  if (read == platform::FileResult::Ok) return true;
  if (refusal) *refusal = read == platform::FileResult::Failed ? why : std::string();
  return false;
}

namespace {

// ---- The checker ----

// Whether a value above 0 is too small to be a size: in millimetre units below the least
// length to the column's power, or (a number without a length) a subnormal single.
bool TooSmall(const Column& c, float v) {
  if (v < std::numeric_limits<float>::min()) return true;
  return c.power > 0 && static_cast<double>(v) * c.toMm < std::pow(kLeastLength, c.power);
}

bool AllZero(std::span<const float> values) {
  for (float v : values)
    if (v != 0.0f) return false;
  return true;
}

// ---- The formats ----

float SingleAt(std::string_view bytes, std::size_t pos) {
  uint32_t bits = 0;
  for (int k = 0; k < 4; ++k)
    bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + k])) << (8 * k);
  return std::bit_cast<float>(bits);
}

// Records of `values` singles; the last one the end of the file cuts short (even within its
// first value) holds what was read. A file that ends before its `most` records notes the first
// record it does not give whole.
void BinaryRecords(std::string_view bytes, std::size_t values, std::size_t most, FileRecords& out) {
  std::size_t pos = 0;
  for (std::size_t r = 0; r < most && values > 0 && pos < bytes.size(); ++r) {
    std::vector<float> record;
    for (; record.size() < values && pos + 4 <= bytes.size(); pos += 4)
      record.push_back(SingleAt(bytes, pos));
    if (record.size() < values) pos = bytes.size();
    out.records.push_back(std::move(record));
  }
  const bool cut = !out.records.empty() && out.records.back().size() < values;
  if (cut || out.records.size() < most)
    out.file.shortAt = static_cast<int>(out.records.size()) - (cut ? 1 : 0);
}

// Whether a number's text writes a digit other than 0 before its exponent: one that reads as 0
// so lies below the double range ("1e-400").
bool WritesADigitBut0(std::string_view written) {
  const std::size_t exponent = written.find_first_of("EeDd");
  return written.substr(0, exponent).find_first_of("123456789") != std::string_view::npos;
}

// A number of a text table as a single, by one rule for every text table, named as written:
// one beyond the single range refuses the file ("3.5e38 is too large"); one too small for a
// single (even for a double: "1e-400") is kept as the least single of its sign, so that its
// record's check names it as written ("b 1e-50 is too small to be a size"), never as 0.
std::optional<float> TextSingle(double value, const std::string& written, std::string& why) {
  const float v = static_cast<float>(value);
  if (!std::isfinite(v)) {
    why = written + " is too large";
    return std::nullopt;
  }
  if (v == 0 && (value != 0 || WritesADigitBut0(written))) {
    const std::size_t sign = written.find_first_not_of(" \t");
    const bool negative =
        value != 0 ? value < 0 : sign != std::string::npos && written[sign] == '-';
    return negative ? -std::numeric_limits<float>::denorm_min()
                    : std::numeric_limits<float>::denorm_min();
  }
  return v;
}

// The longest item a message names as written, in characters: a longer one, or one that holds
// a control character (bytes of no text), is named by its line alone ("line 1: not a number").
constexpr std::size_t kLongestNamedItem = 32;

// Whether an item can be named as written: text of at most kLongestNamedItem characters
// (UTF-8 continuation bytes are no characters of their own) and no TAB.
bool Nameable(std::string_view written) {
  std::size_t characters = 0;
  for (char c : written)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters <= kLongestNamedItem && platform::IsText(written) &&
         written.find('\t') == std::string_view::npos;
}

// Why a text that no reader takes as a number is none, named as the file writes it: one
// written as a number beyond the double range is too large ("1e400 is too large", as "1e39"
// is), any other is no number ("NaN is not a number", "x is not a number"), or, where it
// cannot be shown, "not a number".
std::string NoNumber(const std::string& written) {
  if (platform::BeyondDoubleRange(written)) return written + " is too large";
  return Nameable(written) ? written + " is not a number" : "not a number";
}

// The same for an item of a numbers table that is not Ok, `item` its place on its line (the
// first item of a line is item 1, a rail's name included): an empty one is named by its place
// ("item 3 is empty"), as it writes nothing; the reader's word otherwise ("missing", "no
// closing quote").
std::string NoNumber(const platform::NumberItem& n, int item) {
  if (n.status == platform::NumberItem::NotANumber && !n.unclosed)
    return n.empty ? "item " + std::to_string(item) + " is empty" : NoNumber(n.text);
  return platform::ItemProblem(n);
}

// The numbers (with the name before each row where the rows are named) on line `line` of a
// text (counted from 1 as the reader counts them), as the rows' reader takes them; an empty
// item is none.
int ItemsOnLine(std::string_view text, int line, bool named) {
  platform::ItemReader lines{std::string(text)};
  std::optional<std::string> t;
  for (int k = 0; k < line; ++k)
    if (!(t = lines.Line())) return 0;
  platform::ItemReader r{std::move(*t)};
  int items = 0;
  for (bool first = true; !r.SkipBlankLines(); first = false) {
    if (named && first) {
      r.Item();
      ++items;
    } else if (!r.Number().empty) {
      ++items;
    }
  }
  return items;
}

// A line that holds other than one row, by its count of numbers: "line 1: 3 numbers, not a
// row of 4" (a rail's line: its numbers after the name).
std::string NotARow(std::string_view text, int line, bool named, std::size_t values) {
  const int items = ItemsOnLine(text, line, named);
  const int numbers = std::max(0, items - (named ? 1 : 0));
  return platform::OnLine(line, std::to_string(numbers) + (numbers == 1 ? " number" : " numbers") +
                                    ", not a row of " + std::to_string(values));
}

// Rows of numbers (with a name before each when named), whatever the separators, the first
// `most` kept, and the line each row begins on. An item that is no number is named on its own
// line, as the file writes it ("line 4: NaN is not a number"), also where its row began on a
// line before; an empty one by its place on its line ("line 1: item 3 is empty"), never
// counted as a number. Empty items where a row would begin, up to the end of their line (the
// separators a spreadsheet leaves after a row, or its empty row), are nothing: the row before
// is whole.
// - Where every row up to the most kept stands on a line of its own, the lines after them are
//   rows the table does not take: the first one that is damaged (an item that is not wholly a
//   number, a line of other than one row, a row cut short by the end of the file) is not read
//   and is noted as the file's line past its rows (pastRows).
// - Otherwise the whole file is judged: a number missing or added anywhere shifts every row
//   after it, so a row cut short by the end of the file, a damaged item, or a name whose
//   closing quote is not on its line refuses the file. A row that ends before its line does
//   puts the next row on that line; where the rows do not keep step with the lines there (a
//   row runs from one line into the middle of another, or a line does not hold a whole number
//   of rows), that row's first line is the first line whose count differs from the rows. A
//   refusal that rows read shifted after it give names that line instead ("line 1: 3 numbers,
//   not a row of 4"): a row cut short at the end, and, where the rows are named, any (a name
//   taken as a number; also where the row runs on to begin a line that holds a whole row of its
//   own, and meets no number there: the next row's name). A last row cut short that stands
//   alone on its line is short on that line ("line 2: 2 numbers, not a row of 4"); one that
//   runs across lines is missing on the line where it stops. A damaged number of a numbers
//   table is its own fault wherever it stands. A file whose rows run across lines and that
//   reads whole is sound: a row split over two lines reads as one row a line does, and two
//   rows a line as two lines of a row each.
void NumberRecords(std::string_view text, std::size_t values, bool named, std::size_t most,
                   FileRecords& out) {
  if (values == 0) return;  // a row of no numbers reads nothing
  platform::ItemReader r{std::string(text)};
  bool ownLines = true;  // every line so far held one row whole and nothing else
  int lastLine = 0;      // the line the row before ended on
  int lastFirst = 0;     // the line the row before began on
  int suspect = 0;       // the first line whose count differs from the rows (0: none yet)
  int pending = 0;       // a line whose rows ended inside it: it differs unless it ends a row
  // The line of the items read last, how many it holds so far (empty ones too), and whether
  // its first item began a row.
  int itemLine = 0, itemCount = 0;
  bool lineBeganRow = false;
  // An item placed on its line (true: it begins a row, or stands where one would begin):
  // its place on the line, from 1. The line before is then whole: it held whole rows when it
  // began with a row and this item begins one.
  auto place = [&](int line, bool beginsRow) {
    if (line != itemLine) {
      if (pending != 0 && pending == itemLine && !(lineBeganRow && beginsRow)) suspect = pending;
      if (pending == itemLine) pending = 0;
      itemLine = line;
      itemCount = 0;
      lineBeganRow = beginsRow;
    }
    return ++itemCount;
  };
  bool cut = false;  // the refusal is a row cut short by the end of the file
  int cutLine = 0;   // that row's line, where it stands on one line alone
  auto read = [&] {
    for (std::size_t row = 0; !r.SkipBlankLines();) {
      const bool past = row >= most;
      std::string why;
      int line = r.NextLine();
      auto fault = [&] {
        if (past && ownLines) {
          out.file.pastRows = platform::OnLine(line, why);
        } else {
          out.file.refusal = platform::OnLine(line, why);
        }
      };
      // Empty items where the row would begin: nothing up to the end of their line, else the
      // first of them is named.
      int empty = 0;
      for (platform::NumberItem n = r.PeekNumber();
           n.status == platform::NumberItem::NotANumber && n.empty && n.line == line;
           n = r.PeekNumber()) {
        r.Number();
        const int item = place(line, true);
        if (empty == 0) empty = item;
      }
      if (empty != 0) {
        if (r.SkipBlankLines() || r.NextLine() != line) continue;
        why = "item " + std::to_string(empty) + " is empty";
        return fault();
      }
      const int first = line;
      // The row before ended inside the line it ended on, which holds more than that row.
      if (first == lastLine) {
        if (ownLines) {
          if (row > most) {
            out.file.pastRows = NotARow(text, first, named, values);
            return;
          }
          ownLines = false;
        }
        if (suspect == 0) {
          if (lastFirst != lastLine) suspect = lastFirst;  // it ran into the middle of a line
          else if (pending == 0) pending = lastLine;        // whole rows, if the line ends one
        }
      }
      std::string name;
      if (named) {
        name = r.Item().value_or("");
        line = r.ItemLine();
        place(line, true);
        if (r.ItemUnclosed()) {  // a name whose closing quote is lost is a damaged item
          why = "no closing quote";
          return fault();
        }
      }
      std::vector<float> record;
      std::vector<std::string> written(values);
      std::vector<int> valueLines;  // the line each value stands on
      for (std::size_t c = 0; c < values; ++c) {
        // The row's line ends (or the file does) before the row: it holds less than a row.
        if (ownLines && (r.SkipBlankLines() || r.NextLine() != first)) {
          if (past) {
            out.file.pastRows = NotARow(text, first, named, values);
            return;
          }
          ownLines = false;
        }
        r.SkipBlankLines();  // lines carry no meaning inside a row
        const platform::NumberItem n = r.Number();
        line = n.line;
        if (n.status == platform::NumberItem::End) {
          // Missing after the row's last item, on that item's line.
          line = itemLine;
          why = platform::ItemProblem(n);
          cut = true;
          if (itemLine == first && lineBeganRow) cutLine = first;
          return fault();
        }
        const int item = place(line, c == 0 && !named);
        if (n.status != platform::NumberItem::Ok) {
          why = NoNumber(n, item);
          // A rail's row that runs on to begin a line that holds a whole row of its own, and
          // meets no number there, has taken the next row's name for a number: its own line is
          // short ("line 2: 6 numbers, not a row of 7").
          if (named && item == 1 && line != first && n.status == platform::NumberItem::NotANumber &&
              !n.empty && !(past && ownLines) &&
              ItemsOnLine(text, line, named) == static_cast<int>(values) + 1) {
            out.file.refusal = NotARow(text, first, named, values);
            return;
          }
          return fault();
        }
        const std::optional<float> v = TextSingle(n.value, n.text, why);
        if (!v) return fault();
        written[c] = n.text;
        record.push_back(*v);
        valueLines.push_back(line);
      }
      lastLine = r.ItemLine();
      lastFirst = first;
      if (past) {  // read for the file's form only
        ++row;
        continue;
      }
      if (named) out.names.push_back(std::move(name));
      out.records.push_back(std::move(record));
      out.written.push_back(std::move(written));
      out.lines.push_back(first);
      // The lines of its values, where the row runs over more than its first line.
      const bool oneLine = std::all_of(valueLines.begin(), valueLines.end(),
                                       [first](int l) { return l == first; });
      out.valueLines.push_back(oneLine ? std::vector<int>{} : std::move(valueLines));
      ++row;
    }
  };
  read();
  if (out.file.refusal.empty()) return;
  // A row cut short by the end: the line it ended in did not end a row; a row that stands
  // alone on its line is short on that line.
  if (cut && suspect == 0) suspect = pending != 0 ? pending : cutLine;
  if (suspect != 0 && (cut || named)) out.file.refusal = NotARow(text, suspect, named, values);
}

// A line without its blanks at both ends; its TABs are field separators and stay.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Field k of a TAB-separated line: fields 1 and 2 in the system's own number format, the
// others as typed numbers (either decimal separator); nullopt when it is empty, no number or
// beyond single precision (*why says so: "field 10 is empty", "field 1: x is not a number",
// "field 5: 3.5e38 is too large").
std::optional<float> TabField(const shell::Program& p, std::string field, std::size_t k,
                              std::string& why) {
  const std::string written = field;
  std::optional<double> v;
  if (k <= 2) {
    v = platform::ReadRegionalNumber(field, p.platform.DecimalSeparator(), p.platform.GroupSeparator());
  } else {
    try {
      v = velmorabas::ParseNumberExact(p, field);
    } catch (const platform::RuntimeFault&) {
    }
  }
  const std::string place = "field " + std::to_string(k);
  if (written.empty()) {
    why = place + " is empty";
    return std::nullopt;
  }
  if (!v) {
    why = place + ": " + NoNumber(written);
    return std::nullopt;
  }
  const std::optional<float> single = TextSingle(*v, written, why);
  if (!single) why = place + ": " + why;
  return single;
}

// The text with each LF CR as one LF: a file of LF CR line ends holds no line between its
// rows (CR LF, LF and CR end a line as they stand).
std::string OneLineEndForLfCr(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    out += text[k];
    if (text[k] == '\n' && k + 1 < text.size() && text[k + 1] == '\r') ++k;
  }
  return out;
}

// One row a line, trimmed of blanks at both ends and split at every TAB; field k is value k,
// the first `most` rows kept. A blank line is a row of its own, of zeros: an empty place of the
// table, neither a size nor damage, so that record N stays line N and a stored size index the
// row it named (a line end of LF CR is one, OneLineEndForLfCr); so is a line of empty fields
// only, a spreadsheet's empty row. Empty fields after the last of the layout are nothing (a
// spreadsheet leaves a TAB at the end of its lines); a line of more or fewer fields than
// `values` besides is a damaged record (a field inserted or lost would put every value after
// it in another column: "16 fields, not a row of 15", named with its record and line); the
// lines around it keep their rows. A field that is empty (two TABs in a row: "line 1: field 10
// is empty") or not a number ("line 3: field 1: x is not a number") on a line that holds a
// number refuses the file. The lines after the rows kept are not read: the first of them that
// is damaged is noted as the file's line past its rows (pastRows). Each row's line is kept
// (lines), the line its record is named with.
void TabRecords(const shell::Program& p, std::string_view text, std::size_t values,
                std::size_t most, FileRecords& out) {
  platform::ItemReader r{OneLineEndForLfCr(text)};
  std::size_t rows = 0;  // the rows read
  while (const std::optional<std::string> line = r.Line()) {
    const std::string_view t = Trimmed(*line);
    const bool past = rows++ >= most;
    if (t.find_first_not_of(" \t") == std::string_view::npos) {  // blank, or empty fields only
      if (!past) {
        out.records.emplace_back(values, 0.0f);
        out.written.emplace_back(values);
        out.lines.push_back(r.ItemLine());
      }
      continue;
    }
    const int lineNumber = r.ItemLine();
    auto refuse = [&](const std::string& why) {
      const std::string fault = platform::OnLine(lineNumber, why);
      if (past) {
        out.file.pastRows = fault;
      } else {
        out.records.clear();
        out.written.clear();
        out.lines.clear();
        out.file.refusal = fault;
      }
    };
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = t.find('\t', start);
      fields.push_back(t.substr(start, tab == std::string_view::npos ? tab : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    while (fields.size() > values && Trimmed(fields.back()).empty()) fields.pop_back();
    if (fields.size() != values) {
      const std::string why = std::to_string(fields.size()) +
                              (fields.size() == 1 ? " field" : " fields") + ", not a row of " +
                              std::to_string(values);
      if (past) {
        out.file.pastRows = platform::OnLine(lineNumber, why);
        return;
      }
      out.file.damaged[static_cast<int>(out.records.size())] = why;
      out.records.emplace_back();
      out.written.emplace_back();
      out.lines.push_back(lineNumber);
      continue;
    }
    std::vector<float> record;
    std::vector<std::string> written;
    for (std::size_t k = 1; k <= values; ++k) {
      std::string why;
      // The field as written, without the blanks around it.
      const std::string field(Trimmed(fields[k - 1]));
      const std::optional<float> v = TabField(p, field, k, why);
      if (!v) return refuse(why);
      record.push_back(*v);
      written.push_back(field);
    }
    if (past) continue;  // read for the file's form only
    out.records.push_back(std::move(record));
    out.written.push_back(std::move(written));
    out.lines.push_back(lineNumber);
  }
}

}  // namespace

std::string WrittenValue(std::span<const std::string> written, std::size_t k, float value) {
  return k < written.size() && !written[k].empty() ? written[k] : platform::ShortestSingle(value);
}

std::string RecordFault(std::span<const Column> columns, std::span<const float> values,
                        std::span<const std::string> written) {
  for (std::size_t k = 0; k < values.size() && k < columns.size(); ++k) {
    const Column& c = columns[k];
    if (c.rule == Rule::Unread) continue;
    const float v = values[k];
    const std::string name = c.name;
    if (std::isnan(v)) return name + " is not a number";
    if (std::isinf(v)) return name + " is infinite";
    if (c.rule == Rule::Signed) continue;
    if (c.rule == Rule::ZeroOrSize && v == 0) continue;
    const std::string text = name + " " + WrittenValue(written, k, v);
    if (v < 0) return text + (c.rule == Rule::ZeroOrSize ? " is below 0" : " is not above 0");
    if (v == 0) return text + " is not above 0";
    if (TooSmall(c, v)) return text + " is too small to be a size";
  }
  return "";
}

FileRecords ParseRecords(const shell::Program& p, std::string_view bytes, const Layout& layout) {
  FileRecords out;
  out.replaces = true;  // the file's bytes: its records are the whole table
  const std::size_t values = layout.values.size();
  const std::size_t most = layout.records > 0 ? static_cast<std::size_t>(layout.records) : 0;
  switch (layout.format) {
    case Format::Binary: BinaryRecords(bytes, values, most, out); break;
    case Format::Numbers: NumberRecords(bytes, values, false, most, out); break;
    case Format::NamedNumbers: NumberRecords(bytes, values, true, most, out); break;
    case Format::TabFields: TabRecords(p, bytes, values, most, out); break;
  }
  if (!out.file.refusal.empty()) {  // a refused file gives no records
    out.records.clear();
    out.written.clear();
    out.lines.clear();
    out.valueLines.clear();
    out.names.clear();
    out.file.damaged.clear();
    out.file.pastRows.clear();
    return out;
  }
  for (std::size_t r = 0; r < out.records.size(); ++r) {
    if (out.file.damaged.count(static_cast<int>(r))) continue;  // damaged as its format read it
    const std::vector<float>& record = out.records[r];
    std::string why;
    if (record.size() < values) why = "cut short by the end of the file";
    else if (!AllZero(record))
      why = RecordFault(layout.values, record,
                        r < out.written.size() ? std::span<const std::string>(out.written[r])
                                               : std::span<const std::string>());
    if (!why.empty()) out.file.damaged[static_cast<int>(r)] = why;
  }
  return out;
}

FileRecords ReadRecords(const shell::Program& p, const std::string& path, const Layout& layout) {
  const bool text = layout.format != Format::Binary;
  const std::size_t most = layout.records > 0 ? static_cast<std::size_t>(layout.records) : 0;
  std::string bytes, refusal;
  FileRecords out;
  const bool read = ReadTableFile(path, text, most * layout.values.size() * 4, bytes, &refusal);
  if (read)
    out = ParseRecords(p, bytes, layout);
  else
    out.file.refusal = refusal;
  out.file.path = path;
  // A text table holds only the rows its file gives: none, for a file missing or refused.
  if (!read) out.replaces = text;
  return out;
}

int Store(const FileRecords& read, std::span<float> cells, std::size_t rows, std::size_t columns,
          std::span<std::string> names) {
  if (read.replaces) {
    std::fill(cells.begin(), cells.end(), 0.0f);
    std::fill(names.begin(), names.end(), std::string());
  }
  if (!read.file.refusal.empty()) return 0;
  const std::size_t stored = std::min(read.records.size(), rows);
  for (std::size_t r = 0; r < stored; ++r) {
    const std::vector<float>& record = read.records[r];
    const bool damaged = read.file.damaged.count(static_cast<int>(r)) != 0;
    // A damaged record stores none of its values and leaves its row without a size.
    for (std::size_t c = 1; c <= record.size() && c < columns; ++c)
      cells[r * columns + c] = damaged ? 0.0f : record[c - 1];
    if (damaged)
      for (std::size_t c = record.size() + 1; c < columns; ++c) cells[r * columns + c] = 0.0f;
    if (r < names.size() && r < read.names.size()) names[r] = read.names[r];
  }
  return static_cast<int>(stored);
}

namespace {

std::string CantRead(const std::string& path, const std::string& why) {
  return "can't read file - " + path + " - " + why;
}

// A record of a file and why, a text file's with the line it begins on ("record 2, line 3: h
// is not a number").
std::string OnRecord(const shell::TableFile& file, int row, const std::string& why) {
  return shell::RecordName(row, file.LineOf(row)) + ": " + why;
}

// A cause followed by the file it is of, when the table was read from one.
std::string OfFile(std::string_view cause, const shell::TableFile& file) {
  return std::string(cause) + (file.path.empty() ? "" : " - " + file.path);
}

}  // namespace

std::string DamagedRecords(const shell::TableFile& file) {
  std::string text;
  std::size_t named = 0;
  for (const auto& [row, why] : file.damaged) {
    if (named == kNamedDamaged) break;
    text += (named++ ? "; " : "") + OnRecord(file, row, why);
  }
  if (const std::size_t more = file.damaged.size() - named)
    text += "; and " + std::to_string(more) + " more damaged record" + (more > 1 ? "s" : "");
  return text;
}

std::string NoSizesCause(const shell::TableFile& file, std::string_view otherwise) {
  if (!file.refusal.empty()) return CantRead(file.path, file.refusal);
  if (!file.damaged.empty()) return CantRead(file.path, DamagedRecords(file));
  return otherwise.empty() ? OfFile(velmorabas::kNoSizes, file) : std::string(otherwise);
}

void WarnDamaged(shell::Program& p, const shell::TableFile& file) {
  if (file.damaged.empty() && file.pastRows.empty()) return;
  std::string text;
  if (file.damaged.empty()) {
    text = "size table read with a damaged line past its rows - " + file.path + " - " + file.pastRows;
  } else {
    text = std::string(file.damaged.size() == 1 ? "size table read with a damaged record - "
                                                : "size table read with damaged records - ") +
           file.path + " - " + DamagedRecords(file);
    if (!file.pastRows.empty()) text += "; past its rows, " + file.pastRows;
  }
  p.platform.Warning(text);
}

std::string MissingRowCause(const shell::TableFile& file, long long index, bool listed,
                            bool holdsSizes, std::string_view otherwise) {
  const int row = static_cast<int>(std::clamp<long long>(index, -1, 1 << 20));
  const auto record = file.damaged.find(row);
  if (holdsSizes && record != file.damaged.end())
    return CantRead(file.path, OnRecord(file, record->first, record->second));
  // A row past the records that a file gave (sound ones, or one cut short) before it ended.
  const bool gaveRecords = holdsSizes || !file.damaged.empty();
  if (listed && gaveRecords && record == file.damaged.end() && file.shortAt >= 0 &&
      row >= file.shortAt)
    return CantRead(file.path, OnRecord(file, row, "past the end of the file"));
  return holdsSizes ? OfFile(velmorabas::kSizeNotInTable, file) : NoSizesCause(file, otherwise);
}

}  // namespace sizetable
