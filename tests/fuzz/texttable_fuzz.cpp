// The text-table readers with names (rails) and with TAB-separated fields (ovals), on any text
// and in both decimal modes, with a row limit of the bytes' choosing: a read never reports more
// rows than the table has or its layout keeps, never stores outside its table or its names,
// keeps for each row the line it begins on, reads the same text the same way twice, and a
// refused text names no damaged record and no damaged line past the rows kept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "database/sizetable.h"
#include "systems.h"

namespace {

constexpr std::size_t kGuard = 64;
constexpr float kMark = -12345.5f;

struct Table {
  Table(std::size_t rows, std::size_t columns)
      : cells(rows * columns + 2 * kGuard, kMark), names(rows + 2), rows(rows), columns(columns) {
    names.front() = names.back() = "guard";
  }
  std::span<float> Cells() { return {cells.data() + kGuard, rows * columns}; }
  std::span<std::string> Names() { return {names.data() + 1, rows}; }
  void CheckGuards() const {
    for (std::size_t i = 0; i < kGuard; ++i)
      if (cells[i] != kMark || cells[cells.size() - 1 - i] != kMark) std::abort();
    if (names.front() != "guard" || names.back() != "guard") std::abort();
  }
  std::vector<float> cells;
  std::vector<std::string> names;
  std::size_t rows, columns;
};

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::Program& point = fuzz::Systems().point();
  shell::Program& comma = fuzz::Systems().comma();
  if (size < 2) return 0;
  const std::size_t rows = 1 + data[0] % 32, columns = 1 + data[1] % 17;
  const bool named = data[0] & 0x80, commaMode = data[1] & 0x80;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  Table first(rows, columns), second(rows, columns);
  const shell::Program& p = named || !commaMode ? point : comma;
  const std::size_t values = named ? 1 + (data[1] >> 3) % 9 : 1 + (data[1] >> 3) % 16;
  // Every value a size or one no operation reads, by the bytes.
  std::vector<sizetable::Column> columnsOf;
  for (std::size_t k = 0; k < values; ++k)
    columnsOf.push_back({"v", (data[0] >> (k % 7)) & 1 ? sizetable::Rule::Size : sizetable::Rule::Unread});
  // The rows the layout keeps, by the last byte: small limits put lines past them.
  const int most = 1 + data[size - 1] % 40;
  const sizetable::Layout layout{
      "table.dat", named ? sizetable::Format::NamedNumbers : sizetable::Format::TabFields, most,
      columnsOf};
  auto read = [&](Table& t) {
    const sizetable::FileRecords records = sizetable::ParseRecords(p, text, layout);
    if (!records.file.refusal.empty() &&
        (!records.file.damaged.empty() || !records.records.empty() || !records.file.pastRows.empty()))
      std::abort();
    // No more records than the layout keeps, each with its written texts and the line it
    // begins on, from 1 and never falling (two rows may share a line); a line past them is
    // named by its line.
    if (records.records.size() > static_cast<std::size_t>(most) ||
        records.written.size() != records.records.size() ||
        records.lines.size() != records.records.size() ||
        (!records.file.pastRows.empty() && !records.file.pastRows.starts_with("line ")))
      std::abort();
    for (std::size_t r = 0; r < records.lines.size(); ++r)
      if (records.lines[r] < 1 || (r > 0 && records.lines[r] < records.lines[r - 1])) std::abort();
    return sizetable::Store(records, t.Cells(), rows, columns, t.Names());
  };
  const int n1 = read(first), n2 = read(second);
  if (n1 < 0 || static_cast<std::size_t>(n1) > rows || n1 != n2) std::abort();
  first.CheckGuards();
  second.CheckGuards();
  if (!SameBits(first.cells, second.cells) || first.names != second.names) std::abort();
  return 0;
}
