#include "database/sizetable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "shell/numberentry.h"

namespace sizetable {

std::string DataPath(const shell::Program& p, const std::string& file) {
  return p.Shell.DataFolder + file;
}

void LoadBinary(const std::string& path, std::span<float> cells, std::size_t rows,
                std::size_t columns, int records, int values) {
  std::string bytes;
  if (platform::ReadWholeFile(path, bytes) != platform::FileResult::Ok) return;
  std::size_t pos = 0;
  std::size_t wanted = records > 0 ? static_cast<std::size_t>(records) : 0;
  for (std::size_t r = 0; r < wanted && r < rows; ++r) {
    for (int c = 1; c <= values; ++c) {
      if (pos + 4 > bytes.size()) return;  // the file ends
      uint32_t bits = 0;
      for (int k = 0; k < 4; ++k)
        bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + k])) << (8 * k);
      pos += 4;
      // A value beyond the row's columns is read past, never stored.
      if (static_cast<std::size_t>(c) < columns) cells[r * columns + c] = std::bit_cast<float>(bits);
    }
  }
}

int LoadText(const std::string& path, std::span<float> cells, std::size_t rows,
             std::size_t columns, int perRow) {
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::FileResult::Ok) return 0;
  // The fields, in file order.
  std::vector<std::string> fields;
  std::string field;
  for (char ch : text) {
    if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  if (!field.empty()) fields.push_back(field);

  std::size_t n = 0;
  std::size_t next = 0;
  while (next < fields.size() && n < rows) {
    for (int c = 1; c <= perRow && next < fields.size(); ++c, ++next) {
      float v = static_cast<float>(platform::ReadLeadingNumber(fields[next]));
      if (static_cast<std::size_t>(c) < columns) cells[n * columns + c] = v;
    }
    ++n;
  }
  return static_cast<int>(n);
}

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Items of a text table, one after another.
class Items {
 public:
  explicit Items(std::string_view text) : text_(text) {}
  // Skips blanks and line breaks; true at the end of the text.
  bool AtEnd() {
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    return pos_ >= text_.size();
  }
  std::string Name() {
    if (AtEnd()) return {};
    std::string name;
    if (text_[pos_] == '"') {
      std::size_t close = text_.find('"', pos_ + 1);
      std::size_t end = close == std::string_view::npos ? text_.size() : close;
      name.assign(text_.substr(pos_ + 1, end - pos_ - 1));
      pos_ = end == text_.size() ? end : end + 1;
      // Whatever stands between the closing quote and the delimiter is passed over.
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
      std::size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
      name.assign(text_.substr(start, pos_ - start));
      while (!name.empty() && IsBlank(name.back())) name.pop_back();
    }
    if (pos_ < text_.size()) ++pos_;  // the comma or line end
    return name;
  }
  float Number() {
    if (AtEnd()) return 0;
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsBlank(text_[pos_]) &&
           !IsLineEnd(text_[pos_]))
      ++pos_;
    float v = static_cast<float>(platform::ReadLeadingNumber(text_.substr(start, pos_ - start)));
    // Blanks after the number, then one comma, belong to it.
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return v;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A line without its blanks at both ends (and its carriage return); its TABs are field
// separators and stay.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

int ReadNamedText(std::string_view text, std::span<std::string> names, std::span<float> cells,
                  std::size_t rows, std::size_t columns, int perRow) {
  Items items(text);
  std::size_t n = 0;
  const std::size_t limit = std::min(rows, names.size());
  while (n < limit && !items.AtEnd()) {
    names[n] = items.Name();
    for (int c = 1; c <= perRow; ++c) {
      if (items.AtEnd()) break;  // a row cut short keeps its missing values
      float v = items.Number();
      if (static_cast<std::size_t>(c) < columns) cells[n * columns + c] = v;
    }
    ++n;
  }
  return static_cast<int>(n);
}

int LoadNamedText(const std::string& path, std::span<std::string> names, std::span<float> cells,
                  std::size_t rows, std::size_t columns, int perRow) {
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::FileResult::Ok) return 0;
  return ReadNamedText(text, names, cells, rows, columns, perRow);
}

int ReadTabText(const shell::Program& p, std::string_view text, std::span<float> cells,
                std::size_t rows, std::size_t columns, int fields) {
  std::size_t n = 0, pos = 0;
  while (n < rows && pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trimmed(text.substr(pos, end - pos));
    pos = end + 1;
    std::size_t start = 0;
    for (int k = 1; k <= fields; ++k) {
      if (start > line.size()) break;  // no further field
      std::size_t tab = line.find('\t', start);
      if (tab == std::string_view::npos) tab = line.size();
      std::string field(line.substr(start, tab - start));
      start = tab + 1;
      float v = 0;
      if (k <= 2) {
        auto regional = platform::ReadRegionalNumber(field, p.platform.DecimalSeparator(),
                                                     p.platform.GroupSeparator());
        if (regional && std::isfinite(static_cast<float>(*regional))) v = static_cast<float>(*regional);
      } else {
        try {
          v = velmorabas::ParseNumber(p, field);
        } catch (const platform::RuntimeFault&) {
          v = 0;
        }
      }
      if (static_cast<std::size_t>(k) < columns) cells[n * columns + k] = v;
    }
    ++n;
  }
  return static_cast<int>(n);
}

int LoadTabText(const shell::Program& p, const std::string& path, std::span<float> cells,
                std::size_t rows, std::size_t columns, int fields) {
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::FileResult::Ok) return 0;
  return ReadTabText(p, text, cells, rows, columns, fields);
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
