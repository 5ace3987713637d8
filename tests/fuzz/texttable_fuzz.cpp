// The text-table readers with names (rails) and with TAB-separated fields (ovals), on any text
// and in both decimal modes: a read never reports more rows than the table has, never stores
// outside its table or its names, and reads the same text the same way twice.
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
  int n1 = 0, n2 = 0;
  if (named) {
    const int perRow = 1 + (data[1] >> 3) % 9;
    n1 = sizetable::ReadNamedText(text, first.Names(), first.Cells(), rows, columns, perRow);
    n2 = sizetable::ReadNamedText(text, second.Names(), second.Cells(), rows, columns, perRow);
  } else {
    const shell::Program& p = commaMode ? comma : point;
    const int fields = 1 + (data[1] >> 3) % 16;
    n1 = sizetable::ReadTabText(p, text, first.Cells(), rows, columns, fields);
    n2 = sizetable::ReadTabText(p, text, second.Cells(), rows, columns, fields);
  }
  if (n1 < 0 || static_cast<std::size_t>(n1) > rows || n1 != n2) std::abort();
  first.CheckGuards();
  second.CheckGuards();
  if (!SameBits(first.cells, second.cells) || first.names != second.names) std::abort();
  return 0;
}
