#pragma once
// Reading of the source tables (data/sources/*.csv): comma-separated, one
// header line naming the columns with their units, lines starting with '#'
// are comments.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sizetables {

// Any fault in a source table; the message names the file, line and column.
class SourceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class CsvTable {
public:
  static CsvTable load(const std::filesystem::path& file);
  static CsvTable parse(std::string_view text, std::string name);

  const std::string& name() const { return name_; }
  std::size_t rows() const { return cells_.size(); }
  bool hasColumn(std::string_view column) const;

  const std::string& text(std::size_t row, std::string_view column) const;
  // A required number: present, numeric and finite.
  double number(std::size_t row, std::string_view column) const;
  // A required number that must also be greater than zero (a dimension).
  double positive(std::size_t row, std::string_view column) const;
  // An empty cell gives no value; anything else must be a number.
  std::optional<double> optionalNumber(std::size_t row, std::string_view column) const;

  [[noreturn]] void fail(std::size_t row, const std::string& message) const;

private:
  std::size_t columnIndex(std::string_view column) const;

  std::string name_;
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> lines_;
};

// Parses a whole field as a decimal number ("." as separator); nullopt if it is not one.
std::optional<double> parseNumber(std::string_view field);

}  // namespace velmora::sizetables
