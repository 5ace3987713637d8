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

// A number item of a text table as a single-precision value; nullopt when it is missing, not
// wholly a number or beyond single precision. Lines carry no meaning in these tables: blank
// lines before an item are passed over.
std::optional<float> TableNumber(platform::ItemReader& r, std::string& refusal) {
  r.SkipBlankLines();
  const platform::NumberItem n = r.Number();
  if (n.status != platform::NumberItem::Ok) {
    refusal = platform::OnLine(n.line, platform::ItemProblem(n));
    return std::nullopt;
  }
  const float v = static_cast<float>(n.value);
  if (!std::isfinite(v)) {
    refusal = platform::OnLine(n.line, platform::FileDouble(n.value) + " is too large");
    return std::nullopt;
  }
  return v;
}

// Rows of numbers (with a name before each when named), whatever the separators, the first
// `most` kept. A row cut short by the end of the file, an item that is not wholly a number, or
// a name whose closing quote is not on its line refuses the file. The whole file is read: a
// number missing or added anywhere shifts every row after it, so a file whose rows do not come
// out whole is refused whatever number of rows a table takes of it.
void NumberRecords(std::string_view text, std::size_t values, bool named, std::size_t most,
                   FileRecords& out) {
  if (values == 0) return;  // a row of no numbers reads nothing
  platform::ItemReader r{std::string(text)};
  while (!r.SkipBlankLines()) {
    std::string name;
    if (named) {
      name = r.Item().value_or("");
      if (r.ItemUnclosed()) {  // a name whose closing quote is lost is a damaged item
        out.file.refusal = platform::OnLine(r.ItemLine(), "no closing quote");
        return;
      }
    }
    std::vector<float> record;
    for (std::size_t c = 0; c < values; ++c) {
      const std::optional<float> v = TableNumber(r, out.file.refusal);
      if (!v) return;
      record.push_back(*v);
    }
    if (out.records.size() == most) continue;  // read for the file's form only
    if (named) out.names.push_back(std::move(name));
    out.records.push_back(std::move(record));
  }
}

// A line without its blanks at both ends; its TABs are field separators and stay.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Field k of a TAB-separated line: fields 1 and 2 in the system's own number format, the
// others as typed numbers (either decimal separator); nullopt when it is no number or beyond
// single precision.
std::optional<float> TabField(const shell::Program& p, std::string field, std::size_t k) {
  std::optional<double> v;
  if (k <= 2) {
    v = platform::ReadRegionalNumber(field, p.platform.DecimalSeparator(), p.platform.GroupSeparator());
  } else {
    try {
      v = velmorabas::ParseNumber(p, field);
    } catch (const platform::RuntimeFault&) {
    }
  }
  if (!v || !std::isfinite(static_cast<float>(*v))) return std::nullopt;
  return static_cast<float>(*v);
}

// One row a line, trimmed of blanks at both ends and split at every TAB; field k is value k,
// the first `most` rows kept. A line of more or fewer fields than `values` is a damaged record
// (a field inserted or lost would put every value after it in another column), named with its
// line; the lines around it keep their rows. A field that is empty (two TABs in a row) or not
// a number refuses the file, and so does a blank line before a row, in the whole file; blank
// lines at the end are passed over.
void TabRecords(const shell::Program& p, std::string_view text, std::size_t values,
                std::size_t most, FileRecords& out) {
  platform::ItemReader r{std::string(text)};
  auto refuse = [&](std::size_t k, const char* why) {
    out.records.clear();
    out.file.refusal =
        platform::OnLine(r.ItemLine(), k ? "field " + std::to_string(k) + " " + why : why);
  };
  bool blank = false;    // a blank line since the last row
  std::size_t rows = 0;  // the rows read
  while (const std::optional<std::string> line = r.Line()) {
    const std::string_view t = Trimmed(*line);
    if (t.empty()) {
      blank = true;
      continue;
    }
    // A blank line before a row would shift the rows after it: the table is refused.
    if (blank) return refuse(0, "a blank line before it");
    const std::size_t row = rows++;
    const std::size_t fields = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\t')) + 1;
    if (fields != values) {
      if (row < most) {
        out.file.damaged[static_cast<int>(row)] = "line " + std::to_string(r.ItemLine()) +
                                                   " holds " + std::to_string(fields) +
                                                   " fields, not " + std::to_string(values);
        out.records.emplace_back();
      }
      continue;
    }
    std::vector<float> record;
    std::size_t start = 0;
    for (std::size_t k = 1; k <= values; ++k) {
      std::size_t tab = t.find('\t', start);
      if (tab == std::string_view::npos) tab = t.size();
      const std::optional<float> v = TabField(p, std::string(t.substr(start, tab - start)), k);
      if (!v) return refuse(k, "not a number");
      record.push_back(*v);
      start = tab + 1;
    }
    if (row < most) out.records.push_back(std::move(record));
  }
}

}  // namespace

std::string RecordFault(std::span<const Column> columns, std::span<const float> values) {
  for (std::size_t k = 0; k < values.size() && k < columns.size(); ++k) {
    const Column& c = columns[k];
    if (c.rule == Rule::Unread) continue;
    const float v = values[k];
    const std::string name = c.name;
    if (std::isnan(v)) return name + " is not a number";
    if (std::isinf(v)) return name + " is infinite";
    if (c.rule == Rule::Signed) continue;
    if (c.rule == Rule::ZeroOrSize && v == 0) continue;
    const std::string text = name + " " + platform::ShortSingle(v);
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
    out.names.clear();
    out.file.damaged.clear();
    return out;
  }
  for (std::size_t r = 0; r < out.records.size(); ++r) {
    if (out.file.damaged.count(static_cast<int>(r))) continue;  // damaged as its format read it
    const std::vector<float>& record = out.records[r];
    std::string why;
    if (record.size() < values) why = "cut short by the end of the file";
    else if (!AllZero(record)) why = RecordFault(layout.values, record);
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
  if (file.damaged.empty()) return;
  p.platform.Warning(std::string(file.damaged.size() == 1 ? "size table read with a damaged record - "
                                                          : "size table read with damaged records - ") +
                     file.path + " - " + DamagedRecords(file));
}

std::string MissingRowCause(const shell::TableFile& file, long long index, bool listed) {
  const int row = static_cast<int>(std::clamp<long long>(index, -1, 1 << 20));
  if (auto record = file.damaged.find(row); record != file.damaged.end())
    return CantRead(file.path, OnRecord(record->first, record->second));
  if (listed && file.shortAt >= 0 && row >= file.shortAt)
    return CantRead(file.path, OnRecord(row, "past the end of the file"));
  return OfFile(velmorabas::kSizeNotInTable, file);
}

}  // namespace sizetable
