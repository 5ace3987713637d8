// The size-table loaders on any bytes: the binary loader and the text-table loader never
// store outside their table, and the text loader never reports more rows than the table has.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "database/sizetable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("velmora-fuzz-table-" + std::to_string(getpid()))).string();
  if (size < 3) return 0;
  const std::size_t rows = 1 + data[0] % 40, columns = 1 + data[1] % 24;
  const int mode = data[2];
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 3), static_cast<std::streamsize>(size - 3));
  }
  // The table sits between two guard zones that must stay untouched.
  constexpr std::size_t kGuard = 64;
  constexpr float kMark = -12345.5f;
  std::vector<float> cells(rows * columns + 2 * kGuard, kMark);
  std::span<float> table(cells.data() + kGuard, rows * columns);
  if (mode & 1) {
    int records = (mode >> 1) % 60, values = 1 + (mode >> 3) % 24;
    sizetable::LoadBinary(path, table, rows, columns, records, values);
  } else {
    int perRow = 1 + (mode >> 1) % 24;
    int n = sizetable::LoadText(path, table, rows, columns, perRow);
    if (n < 0 || static_cast<std::size_t>(n) > rows) std::abort();
  }
  for (std::size_t i = 0; i < kGuard; ++i)
    if (cells[i] != kMark || cells[cells.size() - 1 - i] != kMark) std::abort();
  return 0;
}
