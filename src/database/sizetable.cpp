#include "database/sizetable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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

LoadFaults LoadBinary(const std::string& path, std::span<float> cells, std::size_t rows,
                      std::size_t columns, int records, int values, RecordCheck check) {
  LoadFaults faults;
  const std::size_t wanted = std::min(records > 0 ? static_cast<std::size_t>(records) : 0, rows);
  const std::size_t perRecord = values > 0 ? static_cast<std::size_t>(values) : 0;
  std::string bytes;
  if (!ReadTableFile(path, false, wanted * perRecord * 4, bytes, &faults.refusal)) return faults;
  std::vector<float> record(perRecord);
  std::size_t pos = 0;
  for (std::size_t r = 0; r < wanted; ++r) {
    std::size_t read = 0;
    for (; read < perRecord && pos + 4 <= bytes.size(); ++read, pos += 4) {
      uint32_t bits = 0;
      for (int k = 0; k < 4; ++k)
        bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + k])) << (8 * k);
      record[read] = std::bit_cast<float>(bits);
    }
    if (read == 0) break;  // the file ends before the record
    std::string why;
    if (check) why = read < perRecord ? "cut short by the end of the file" : check(record);
    // A value beyond the row's columns is read past, never stored; a damaged record stores
    // none of its values and leaves its row without a size.
    for (std::size_t c = 1; c <= (why.empty() ? read : perRecord); ++c)
      if (c < columns) cells[r * columns + c] = why.empty() ? record[c - 1] : 0.0f;
    if (!why.empty()) faults.damaged[static_cast<int>(r)] = why;
    if (read < perRecord) break;  // the file ends inside the record
  }
  return faults;
}

void Note(shell::Program& p, const std::string& path, const LoadFaults& faults) {
  if (faults.refusal.empty()) p.Tables.Refused.erase(path);
  else p.Tables.Refused[path] = faults.refusal;
  if (faults.damaged.empty()) p.Tables.Damaged.erase(path);
  else p.Tables.Damaged[path] = faults.damaged;
}

namespace {

// A number item of a text table as a single-precision value; nullopt when it is missing, not
// wholly a number or beyond single precision. Lines carry no meaning in these tables: blank
// lines before an item are passed over.
std::optional<float> TableNumber(platform::ItemReader& r, std::string* refusal) {
  r.SkipBlankLines();
  const platform::NumberItem n = r.Number();
  auto refuse = [&](const std::string& why) -> std::optional<float> {
    if (refusal) *refusal = platform::OnLine(n.line, why);
    return std::nullopt;
  };
  if (n.status != platform::NumberItem::Ok) return refuse(platform::ItemProblem(n));
  const float v = static_cast<float>(n.value);
  if (!std::isfinite(v)) return refuse(platform::FileDouble(n.value) + " is too large");
  return v;
}

// Clears a refusal before a read.
void Clear(std::string* refusal) {
  if (refusal) refusal->clear();
}

// Values read row after row, perRow a row, into columns 1 to perRow of rows 0, 1, ...
void StoreRows(const std::vector<float>& values, std::span<float> cells, std::size_t columns,
               int perRow) {
  const auto per = static_cast<std::size_t>(perRow);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t c = 1 + i % per;
    if (c < columns) cells[(i / per) * columns + c] = values[i];
  }
}

// A line without its blanks at both ends; its TABs are field separators and stay.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

int LoadText(const std::string& path, std::span<float> cells, std::size_t rows,
             std::size_t columns, int perRow, std::string* refusal) {
  Clear(refusal);
  std::string text;
  if (!ReadTableFile(path, true, 0, text, refusal) || perRow < 1) return 0;
  platform::ItemReader r(std::move(text));
  // The rows are read whole before any is stored: a damaged file stores nothing.
  std::vector<float> values;
  std::size_t n = 0;
  for (; n < rows && !r.SkipBlankLines(); ++n)
    for (int c = 1; c <= perRow; ++c) {
      const std::optional<float> v = TableNumber(r, refusal);
      if (!v) return 0;
      values.push_back(*v);
    }
  StoreRows(values, cells, columns, perRow);
  return static_cast<int>(n);
}

int Noted(shell::Program& p, const std::string& path, int rows, const std::string& refusal) {
  Note(p, path, LoadFaults{refusal, {}});
  return rows;
}

namespace {

std::string CantRead(const std::string& path, const std::string& why) {
  return "can't read file - " + path + " - " + why;
}

std::string OnRecord(int row, const std::string& why) {
  return "record " + std::to_string(row + 1) + ": " + why;
}

}  // namespace

std::string NoSizesCause(const shell::Program& p, const std::string& file, const std::string& otherwise) {
  const std::string path = DataPath(p, file);
  if (auto at = p.Tables.Refused.find(path); at != p.Tables.Refused.end())
    return CantRead(path, at->second);
  if (auto at = p.Tables.Damaged.find(path); at != p.Tables.Damaged.end() && !at->second.empty()) {
    const auto& [row, why] = *at->second.begin();
    std::string cause = CantRead(path, OnRecord(row, why));
    if (const std::size_t more = at->second.size() - 1)
      cause += ", and " + std::to_string(more) + " more damaged record" + (more > 1 ? "s" : "");
    return cause;
  }
  return otherwise;
}

void WarnDamaged(shell::Program& p, const std::string& file) {
  const std::string path = DataPath(p, file);
  auto at = p.Tables.Damaged.find(path);
  if (at == p.Tables.Damaged.end() || at->second.empty()) return;
  std::string text = at->second.size() == 1 ? "size table read with a damaged record - "
                                            : "size table read with damaged records - ";
  text += path;
  bool first = true;
  for (const auto& [row, why] : at->second) {
    text += (first ? " - " : "; ") + OnRecord(row, why);
    first = false;
  }
  p.platform.Warning(text);
}

std::string DamagedRowCause(const shell::Program& p, const std::string& file, long long index) {
  const std::string path = DataPath(p, file);
  auto at = p.Tables.Damaged.find(path);
  if (at == p.Tables.Damaged.end()) return "";
  auto record = at->second.find(static_cast<int>(std::clamp<long long>(index, -1, 1 << 20)));
  if (record == at->second.end()) return "";
  return CantRead(path, OnRecord(record->first, record->second));
}

int ReadNamedText(std::string_view text, std::span<std::string> names, std::span<float> cells,
                  std::size_t rows, std::size_t columns, int perRow, std::string* refusal) {
  Clear(refusal);
  platform::ItemReader r{std::string(text)};
  std::vector<std::string> read;
  std::vector<float> values;
  const std::size_t limit = std::min(rows, names.size());
  while (read.size() < limit && !r.SkipBlankLines()) {
    read.push_back(r.Item().value_or(""));
    if (r.ItemUnclosed()) {  // a name whose closing quote is lost is a damaged item
      if (refusal) *refusal = platform::OnLine(r.ItemLine(), "no closing quote");
      return 0;
    }
    for (int c = 1; c <= perRow; ++c) {
      const std::optional<float> v = TableNumber(r, refusal);
      if (!v) return 0;
      values.push_back(*v);
    }
  }
  std::copy(read.begin(), read.end(), names.begin());
  if (perRow > 0) StoreRows(values, cells, columns, perRow);
  return static_cast<int>(read.size());
}

int LoadNamedText(const std::string& path, std::span<std::string> names, std::span<float> cells,
                  std::size_t rows, std::size_t columns, int perRow, std::string* refusal) {
  Clear(refusal);
  std::string text;
  if (!ReadTableFile(path, true, 0, text, refusal)) return 0;
  return ReadNamedText(text, names, cells, rows, columns, perRow, refusal);
}

namespace {

// Field k of an oval line: fields 1 and 2 in the system's own number format, the others as
// typed numbers (either decimal separator); nullopt when it is no number or beyond single
// precision.
std::optional<float> TabField(const shell::Program& p, std::string field, int k) {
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

}  // namespace

int ReadTabText(const shell::Program& p, std::string_view text, std::span<float> cells,
                std::size_t rows, std::size_t columns, int fields, std::string* refusal) {
  Clear(refusal);
  if (fields < 1) return 0;
  platform::ItemReader r{std::string(text)};
  auto refuse = [&](int k, const char* why) {
    if (refusal) *refusal = platform::OnLine(r.ItemLine(), k ? "field " + std::to_string(k) + " " + why : why);
    return 0;
  };
  std::vector<float> values;
  std::size_t n = 0;
  bool blank = false;  // a blank line since the last row
  while (n < rows) {
    const std::optional<std::string> line = r.Line();
    if (!line) break;
    const std::string_view t = Trimmed(*line);
    if (t.empty()) {
      blank = true;
      continue;
    }
    // A blank line before a row would shift the rows after it: the table is refused.
    if (blank) return refuse(0, "a blank line before it");
    std::size_t start = 0;
    for (int k = 1; k <= fields; ++k) {
      if (start > t.size()) return refuse(k, "missing");
      std::size_t tab = t.find('\t', start);
      if (tab == std::string_view::npos) tab = t.size();
      const std::optional<float> v = TabField(p, std::string(t.substr(start, tab - start)), k);
      if (!v) return refuse(k, "not a number");
      values.push_back(*v);
      start = tab + 1;
    }
    ++n;
  }
  StoreRows(values, cells, columns, fields);
  return static_cast<int>(n);
}

int LoadTabText(const shell::Program& p, const std::string& path, std::span<float> cells,
                std::size_t rows, std::size_t columns, int fields, std::string* refusal) {
  Clear(refusal);
  std::string text;
  if (!ReadTableFile(path, true, 0, text, refusal)) return 0;
  return ReadTabText(p, text, cells, rows, columns, fields, refusal);
}

std::string Number(const shell::Program& p, float value) {
  return platform::ShortSingle(value, p.platform.DecimalSeparator());
}

std::string MillimetreEnding(const shell::Program& p) {
  return p.Units.SecDimUnit != 0 ? " mm" : "";
}

void FillList(platform::Control& list, const std::vector<Entry>& entries) {
  list.Clear();
  for (const Entry& e : entries) list.AddItem(e.text, e.row);
}

int PositionOf(const platform::Control& list, long long row) {
  for (int i = 0; i < static_cast<int>(list.items().size()); ++i)
    if (list.itemData(i) == row) return i;
  return -1;
}

int RowAt(const platform::Control& list, int position) { return list.itemData(position); }

void SelectRowIfListed(platform::Control& list, long long row) {
  list.SetListIndex(PositionOf(list, row));
}

}  // namespace sizetable
