/*
 * Turns comma-separated text into a table of trimmed strings and converts cells to numbers only
 * when they are asked for. Parsing settles the shape first: one header with unique, non-empty
 * names, and rows exactly as wide as it. The accessors rely on that shape and build on one
 * another, from text through optional number and required number to positive number. Faults found
 * in a data row carry its source line number.
 */
#include "csv.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace velmora::sizetables {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Keeps empty fields, so "a,,b," gives four: "a", "", "b" and "". Even a line without a comma
// gives one field.
std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.emplace_back(trim(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

}  // namespace

std::optional<double> parseNumber(std::string_view field) {
  field = trim(field);
  if (field.empty()) return std::nullopt;
  // std::from_chars does not accept a leading plus sign, so it is dropped here.
  if (field.front() == '+') field.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The end check refuses trailing text such as "12mm"; the finite check refuses "inf" and "nan",
  // which from_chars can parse.
  if (ec != std::errc{} || end != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

CsvTable CsvTable::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.filename().string());
}

CsvTable CsvTable::parse(std::string_view text, std::string name) {
  CsvTable table;
  table.name_ = std::move(name);
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a newline runs to the end of the text; pos then passes the size and ends
    // the loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so messages match the line seen in an
    // editor.
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    if (line.find('"') != std::string_view::npos)
      throw SourceError(table.name_ + " line " + std::to_string(lineNo) + ": quoted fields are not used in source tables");
    auto fields = splitFields(line);
    // An empty header_ means that no header has been read yet; splitFields returns at least one
    // field, so this branch runs once.
    if (table.header_.empty()) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty())
          throw SourceError(table.name_ + " line " + std::to_string(lineNo) + ": empty column name in the header");
        for (std::size_t j = 0; j < i; ++j)
          if (fields[j] == fields[i])
            throw SourceError(table.name_ + " line " + std::to_string(lineNo) + ": column '" + fields[i] + "' appears twice");
      }
      table.header_ = std::move(fields);
      continue;
    }
    if (fields.size() != table.header_.size())
      throw SourceError(table.name_ + " line " + std::to_string(lineNo) + ": " + std::to_string(fields.size()) +
                        " fields where the header has " + std::to_string(table.header_.size()));
    table.cells_.push_back(std::move(fields));
    // Kept in step with cells_: fail() looks up the source line by the same row index.
    table.lines_.push_back(lineNo);
  }
  if (table.header_.empty()) throw SourceError(table.name_ + ": no header line");
  return table;
}

bool CsvTable::hasColumn(std::string_view column) const {
  for (const auto& h : header_)
    if (h == column) return true;
  return false;
}

std::size_t CsvTable::columnIndex(std::string_view column) const {
  for (std::size_t i = 0; i < header_.size(); ++i)
    if (header_[i] == column) return i;
  throw SourceError(name_ + ": no column '" + std::string(column) + "'");
}

void CsvTable::fail(std::size_t row, const std::string& message) const {
  throw SourceError(name_ + " line " + std::to_string(lines_.at(row)) + ": " + message);
}

const std::string& CsvTable::text(std::size_t row, std::string_view column) const {
  // A row out of range throws std::out_of_range, not SourceError; the column index needs no check
  // because parse() made each row as wide as the header.
  return cells_.at(row)[columnIndex(column)];
}

std::optional<double> CsvTable::optionalNumber(std::size_t row, std::string_view column) const {
  const std::string& field = text(row, column);
  if (trim(field).empty()) return std::nullopt;
  const auto value = parseNumber(field);
  if (!value) fail(row, "column '" + std::string(column) + "': '" + field + "' is not a number");
  return value;
}

double CsvTable::number(std::size_t row, std::string_view column) const {
  const auto value = optionalNumber(row, column);
  if (!value) fail(row, "column '" + std::string(column) + "' is empty");
  return *value;
}

double CsvTable::positive(std::size_t row, std::string_view column) const {
  const double value = number(row, column);
  if (!(value > 0.0)) fail(row, "column '" + std::string(column) + "' must be greater than zero");
  return value;
}

}  // namespace velmora::sizetables
