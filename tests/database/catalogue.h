// What the catalogue checks share: the rows of a data-folder source table keyed by its header,
// a driver script run on the bundled data with what its "get" lines printed, the leading
// number of a shown text, and the rounding of a published or shown figure.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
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

}  // namespace catalogue
