#pragma once
// The generated size tables and their writing to the data folder.
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::sizetables {

// A binary size table: `records` records of `values` little-endian
// single-precision numbers, no header. Rows beyond those given are written
// as zeros.
struct BinaryTable {
  std::string file;
  int records = 0;
  int values = 0;
  std::vector<std::vector<double>> rows;
};

struct TextTable {
  std::string file;
  std::string content;
};

struct Output {
  std::vector<BinaryTable> binary;
  std::vector<TextTable> text;
};

std::string encode(const BinaryTable& table);

// Shortest decimal form of the single-precision value, always with "." and
// never in exponent notation (100 gives "100", 5.6 gives "5.6").
std::string formatNumber(double value);

// Writes every table into `folder`, each through a temporary file that is
// renamed into place, so that a failure never leaves a partial file.
void writeAll(const Output& output, const std::filesystem::path& folder);

}  // namespace velmora::sizetables
