// What the catalogue checks share: the rows of a data-folder source table keyed by its header,
// a driver script run on the bundled data with what its "get" lines printed, the leading
// number of a shown text, and the rounding of a published or shown figure.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "database_fixture.h"
#include "driver/driver.h"

namespace catalogue {

using Record = std::map<std::string, std::string>;

// The rows of a source table, its '#' lines skipped, keyed by its header.
inline std::vector<Record> ReadSource(const std::string& name) {
  std::ifstream in(kBundledData + "/sources/" + name);
  std::vector<Record> rows;
  std::vector<std::string> header;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) cells.push_back(cell);
    if (header.empty()) {
      header = cells;
      continue;
    }
    Record r;
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) r[header[i]] = cells[i];
    rows.push_back(r);
  }
  return rows;
}

// Runs a driver script and returns what "get" printed, by control.
inline std::map<std::string, std::string> RunDriver(const std::string& script) {
  driver::Options o;
  o.dataFolder = kBundledData;
  std::ostringstream out, err;
  driver::Driver d(o, out, err);
  std::istringstream in(script);
  EXPECT_EQ(d.Run(in), 0) << err.str();
  std::map<std::string, std::string> shown;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    auto eq = line.find(" = ");
    if (eq != std::string::npos) shown[line.substr(0, eq)] = line.substr(eq + 3);
  }
  return shown;
}

// Runs a driver script and returns what "get" printed, line by line in order (control, text).
inline std::vector<std::pair<std::string, std::string>> RunDriverInOrder(const std::string& script) {
  driver::Options o;
  o.dataFolder = kBundledData;
  std::ostringstream out, err;
  driver::Driver d(o, out, err);
  std::istringstream in(script);
  EXPECT_EQ(d.Run(in), 0) << err.str();
  std::vector<std::pair<std::string, std::string>> shown;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    auto eq = line.find(" = ");
    if (eq != std::string::npos) shown.emplace_back(line.substr(0, eq), line.substr(eq + 3));
  }
  return shown;
}

inline double Leading(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Half a unit in the last digit of a number text, relative to it: "0.39" is known to 0.005,
// 1.3 % of it; "1.234E+3 mm2" to 0.0005E+3.
inline double RoundingOf(const std::string& text) {
  const auto e = text.find('E');
  const std::string mantissa = text.substr(0, std::min(e, text.find(' ')));
  const auto dot = mantissa.find('.');
  double half = dot == std::string::npos
                    ? 0.5
                    : 0.5 * std::pow(10.0, -static_cast<double>(mantissa.size() - dot - 1));
  return half / std::stod(mantissa);
}

// A shown value that is a published figure: the figure to the shown text's digits.
struct Tabulated {
  const char* label;   // "osta"
  const char* column;  // "pub_A_cm2"
  double scale;        // published unit to the shown one
};

// Picks every size of a series in one run (after its series button, if any) and expects each
// shown label to be the published figure of the source row to the digits it shows, except the
// figures named in `computed` (designation and column), which the tables replace by the
// computed value: those differ from the published figure by more than the shown rounding but
// less than 1.5 %. `listed` limits the sizes to the first ones of the source (0: all).
// Returns the number of figures compared.
inline int CheckEverySize(int code, const char* option, const std::string& source,
                          const std::vector<Tabulated>& labels,
                          const std::set<std::pair<std::string, std::string>>& computed = {},
                          std::size_t listed = 0) {
  const double computedWithin = 0.015;
  std::vector<Record> rows = ReadSource(source);
  if (listed > 0 && listed < rows.size()) rows.resize(listed);
  const std::string w = code < 10 ? "p0" + std::to_string(code) : "p" + std::to_string(code);
  std::string script = "start\nbutton " + std::to_string(code) + "\n";
  if (option) script += std::string("click ") + w + "." + option + "\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    script += "pick " + w + ".cbo " + std::to_string(r) + "\nget " + w + ".cbo\n";
    for (const Tabulated& t : labels) script += "get " + w + "." + t.label + "\n";
  }
  const auto shown = RunDriverInOrder(script);
  EXPECT_EQ(shown.size(), rows.size() * (labels.size() + 1));
  int compared = 0;
  for (std::size_t r = 0, k = 0; r < rows.size() && k < shown.size(); ++r) {
    const std::string name = rows[r].at("designation");
    const std::string numbers = name.substr(name.find(' ') + 1);
    const std::string& entry = shown[k++].second;
    EXPECT_EQ(entry.substr(entry.size() - std::min(entry.size(), numbers.size())), numbers) << name;
    for (const Tabulated& t : labels) {
      const std::string& text = shown[k++].second;
      const double value = std::strtod(text.c_str(), nullptr);
      const double pub = std::stod(rows[r].at(t.column)) * t.scale;
      const double shownRounding = RoundingOf(text.substr(0, text.find(' '))) * std::abs(value);
      if (computed.count({name, t.column})) {
        EXPECT_GT(std::abs(value - pub), shownRounding) << name << " " << t.label << " shows " << text;
        EXPECT_LT(std::abs(value - pub), computedWithin * pub) << name << " " << t.label;
      } else {
        EXPECT_LE(std::abs(value - pub), shownRounding * 1.0001 + 1e-9 * std::abs(pub))
            << name << " " << t.label << " shows " << text << ", published " << rows[r].at(t.column);
      }
      ++compared;
    }
  }
  return compared;
}

}  // namespace catalogue
