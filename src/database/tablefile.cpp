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

// Why a text that no reader takes as a number is none: one written as a number beyond the
// double range is too large ("1e400 is too large", as "1e39" is), else `otherwise`.
std::string NoNumber(const std::string& written, std::string otherwise) {
  return platform::BeyondDoubleRange(written) ? written + " is too large" : std::move(otherwise);
}

// The same for an item of a numbers table, the reader's word otherwise.
std::string NoNumber(const platform::NumberItem& n) {
  if (n.status == platform::NumberItem::NotANumber && !n.unclosed)
    return NoNumber(n.text, platform::ItemProblem(n));
  return platform::ItemProblem(n);
}

// A number item of a text table as a single; nullopt when it is missing, not wholly a number
// or beyond single precision (*why says so, *line where). Lines carry no meaning in these
// tables: blank lines before an item are passed over.
std::optional<float> TableNumber(platform::ItemReader& r, std::string& written, std::string& why,
                                 int& line) {
  r.SkipBlankLines();
  const platform::NumberItem n = r.Number();
  line = n.line;
  if (n.status != platform::NumberItem::Ok) {
    why = NoNumber(n);
    return std::nullopt;
  }
  written = n.text;
  return TextSingle(n.value, n.text, why);
}

// The items of line `line` of a text (counted from 1 as the reader counts them), as the rows'
// reader takes them: a name first where the rows are named, then numbers.
int ItemsOnLine(std::string_view text, int line, bool named) {
  platform::ItemReader lines{std::string(text)};
  std::optional<std::string> t;
  for (int k = 0; k < line; ++k)
    if (!(t = lines.Line())) return 0;
  platform::ItemReader r{std::move(*t)};
  int items = 0;
  for (; !r.SkipBlankLines(); ++items) {
    if (named && items == 0) r.Item();
    else r.Number();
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
// `most` kept. While every line so far held one row whole and nothing else, a line that holds
// other than one row is the place of a fault:
// - where every row up to the most kept stands on a line of its own, the lines after them are
//   rows the table does not take: the first one that is damaged (an item that is not wholly a
//   number, a line of other than one row, a row cut short by the end of the file) is not read
//   and is noted as the file's line past its rows (pastRows);
// - otherwise the whole file is judged: a number missing or added anywhere shifts every row
//   after it, so a row cut short by the end of the file, an item that is not wholly a number,
//   or a name whose closing quote is not on its line refuses the file. When the refusal comes
//   after the first line whose count differs from a row (while every line before it held one
//   row, and it holds no whole number of rows), that line is named: the rows after it were
//   read shifted, and the fault is there ("line 1: 3 numbers, not a row of 4"). A file whose
//   rows run across lines and that reads whole is sound: a row split over two lines reads as
//   one row a line does.
void NumberRecords(std::string_view text, std::size_t values, bool named, std::size_t most,
                   FileRecords& out) {
  if (values == 0) return;  // a row of no numbers reads nothing
  platform::ItemReader r{std::string(text)};
  bool ownLines = true;  // every line so far held one row whole and nothing else
  int lastLine = 0;      // the line the row before ended on
  int offLine = 0;       // the first line of other than one row, while ownLines held before it
  int refusedAt = 0;     // the line of the refusal
  auto read = [&] {
    for (std::size_t row = 0; !r.SkipBlankLines(); ++row) {
      const bool past = row >= most;
      const int first = r.NextLine();
      // The line the row before ended on holds more than that row.
      if (ownLines && first == lastLine) {
        if (row > most) {
          out.file.pastRows = NotARow(text, first, named, values);
          return;
        }
        ownLines = false;
        offLine = lastLine;
      }
      std::string why;
      int line = first;
      auto fault = [&] {
        if (past && ownLines) {
          out.file.pastRows = platform::OnLine(line, why);
        } else {
          out.file.refusal = platform::OnLine(line, why);
          refusedAt = line;
        }
      };
      std::string name;
      if (named) {
        name = r.Item().value_or("");
        if (r.ItemUnclosed()) {  // a name whose closing quote is lost is a damaged item
          line = r.ItemLine();
          why = "no closing quote";
          return fault();
        }
      }
      std::vector<float> record;
      std::vector<std::string> written(values);
      for (std::size_t c = 0; c < values; ++c) {
        // The row's line ends (or the file does) before the row: it holds less than a row.
        if (ownLines && (r.SkipBlankLines() || r.NextLine() != first)) {
          if (past) {
            out.file.pastRows = NotARow(text, first, named, values);
            return;
          }
          ownLines = false;
          offLine = first;
        }
        const std::optional<float> v = TableNumber(r, written[c], why, line);
        if (!v) return fault();
        record.push_back(*v);
      }
      lastLine = r.ItemLine();
      if (past) continue;  // read for the file's form only
      if (named) out.names.push_back(std::move(name));
      out.records.push_back(std::move(record));
      out.written.push_back(std::move(written));
    }
  };
  read();
  if (out.file.refusal.empty() || offLine == 0 || refusedAt <= offLine) return;
  // A line of whole rows (two rows a line) is a form of the file, no fault of the line.
  const std::size_t perRow = values + (named ? 1 : 0);
  if (ItemsOnLine(text, offLine, named) % static_cast<int>(perRow) != 0)
    out.file.refusal = NotARow(text, offLine, named, values);
}

// A line without its blanks at both ends; its TABs are field separators and stay.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Field k of a TAB-separated line: fields 1 and 2 in the system's own number format, the
// others as typed numbers (either decimal separator); nullopt when it is no number or beyond
// single precision (*why says so).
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
  if (!v) {
    why = NoNumber(written, "not a number");
    return std::nullopt;
  }
  return TextSingle(*v, written, why);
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
// it in another column), named with its line; the lines around it keep their rows. A field
// that is empty (two TABs in a row) or not a number on a line that holds a number refuses the
// file. The lines after the rows kept are not read: the first of them that is damaged is noted
// as the file's line past its rows (pastRows).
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
      }
      continue;
    }
    const std::string at = "line " + std::to_string(r.ItemLine());
    auto refuse = [&](std::size_t k, const std::string& why) {
      const std::string fault = at + ": field " + std::to_string(k) + ": " + why;
      if (past) {
        out.file.pastRows = fault;
      } else {
        out.records.clear();
        out.written.clear();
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
      const std::string why = at + " holds " + std::to_string(fields.size()) +
                              (fields.size() == 1 ? " field, not " : " fields, not ") +
                              std::to_string(values);
      if (past) {
        out.file.pastRows = why;
        return;
      }
      out.file.damaged[static_cast<int>(out.records.size())] = why;
      out.records.emplace_back();
      out.written.emplace_back();
      continue;
    }
    std::vector<float> record;
    std::vector<std::string> written;
    for (std::size_t k = 1; k <= values; ++k) {
      std::string why;
      // The field as written, without the blanks around it.
      const std::string field(Trimmed(fields[k - 1]));
      const std::optional<float> v = TabField(p, field, k, why);
      if (!v) return refuse(k, why);
      record.push_back(*v);
      written.push_back(field);
    }
    if (past) continue;  // read for the file's form only
    out.records.push_back(std::move(record));
    out.written.push_back(std::move(written));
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
  if (ReadTableFile(path, text, most * layout.values.size() * 4, bytes, &refusal))
    out = ParseRecords(p, bytes, layout);
  else
    out.file.refusal = refusal;
  out.file.path = path;
  return out;
}

int Store(const FileRecords& read, std::span<float> cells, std::size_t rows, std::size_t columns,
          std::span<std::string> names) {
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

std::string OnRecord(int row, const std::string& why) {
  return shell::RecordName(row) + ": " + why;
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
    text += (named++ ? "; " : "") + OnRecord(row, why);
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
    return CantRead(file.path, OnRecord(record->first, record->second));
  // A row past the records that a file gave (sound ones, or one cut short) before it ended.
  const bool gaveRecords = holdsSizes || !file.damaged.empty();
  if (listed && gaveRecords && record == file.damaged.end() && file.shortAt >= 0 &&
      row >= file.shortAt)
    return CantRead(file.path, OnRecord(row, "past the end of the file"));
  return holdsSizes ? OfFile(velmorabas::kSizeNotInTable, file) : NoSizesCause(file, otherwise);
}

}  // namespace sizetable
