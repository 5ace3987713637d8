// Size-table files written by a test into a data folder of its own, and the size a type's
// document stores for each table it reads.
#pragma once

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bundled_data.h"

#include "shell/inputs.h"

namespace tablefiles {

namespace fs = std::filesystem;

// A data folder of its own, named by the process, removed at the end.
struct DataFolder {
  DataFolder()
      : path(fs::temp_directory_path() / ("velmora-table-faults-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~DataFolder() { fs::remove_all(path); }
  fs::path path;
};

// Every file of the bundled data folder copied into `to`.
inline void CopyBundled(const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(kBundledData))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), to / entry.path().filename());
}

// Records of singles as a binary table file holds them (little-endian IEEE 754).
inline std::string Records(const std::vector<std::vector<float>>& records) {
  std::string bytes;
  for (const auto& r : records)
    for (float v : r) {
      const auto bits = std::bit_cast<uint32_t>(v);
      for (int k = 0; k < 4; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
    }
  return bytes;
}

inline void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stored size of type `code` (of its series `series`, where it has several tables).
inline int16_t& StoredIndex(shell::InputBlocks& in, int code, int series) {
  switch (code) {
    case 1: return in.p01.SizeIndex;
    case 2: return in.p02.SizeIndex;
    case 3: return in.p03.SizeIndex;
    case 4: return in.p04.SizeIndex;
    case 5: return in.p05.SizeIndex;
    case 6: return in.p06.SizeIndex;
    case 8: return in.p08.SizeIndex;
    case 9: return in.p09.SizeIndex;
    case 10: return in.p10.SizeIndex;
    case 11: return in.p11.SizeIndex;
    case 12: return in.p12.SizeIndex;
    case 13: return in.p13.SizeIndex;
    case 14: return in.p14.SizeIndex;
    case 15: return in.p15.SizeIndex;
    case 16: return in.p16.SizeIndex;
    case 17: return in.p17.SizeIndex;
    case 18: return in.p18.SizeIndex;
    case 19: return in.p19.SizeIndex;
    case 20: return in.p20.SizeIndex;
    case 24: return in.p24.SizeIndex;
    case 51: return in.p51.SizeIndex;
    case 52: return in.p52.SizeIndex;
    case 54: return in.p54.SizeIndex;
    case 56: return in.p56.SizeIndex;
    case 57: return in.p57.TBIndex;
    case 151: return in.p151.SizeIndex;
    case 81: return in.p81.SizeIndex;
    case 82: return in.p82.SizeIndex;
    case 83: return in.p83.SizeIndex;
    case 84: return in.p84.SizeIndex;
    case 85: return in.p85.SizeIndex;
    case 86: return in.p86.SizeIndex;
    case 87: return in.p87.SizeIndex;
    case 91: return series == 0 ? in.p91.SizeIndexHEA : series == 1 ? in.p91.SizeIndexHEB : in.p91.SizeIndexIPE;
    case 101: return series == 1 ? in.p101.SizeIndexUB : series == 2 ? in.p101.SizeIndexUC : in.p101.SizeIndexUBP;
    case 102: return in.p102.SizeIndex;
    default: return series == 1 ? in.p103.SizeIndexPFC : in.p103.SizeIndexCH;
  }
}

// The series of the types that read several tables (-1: the type has one).
inline void SetSeries(shell::InputBlocks& in, int code, int series) {
  if (code == 91) in.p91.Series = static_cast<int16_t>(series);
  if (code == 101) in.p101.Series = static_cast<int16_t>(series);
  if (code == 103) in.p103.Series = static_cast<int16_t>(series);
}

// A type's window opened on the series, its first record stored as the chosen size and the
// section computed.
template <class Fixture>
void RecalculateFirstRecord(Fixture& f, int code, int series) {
  SetSeries(f.p().Inputs, code, series);
  f.Open(code);
  StoredIndex(f.p().Inputs, code, series) = 0;
  f.Recalculate(code);
}

}  // namespace tablefiles
