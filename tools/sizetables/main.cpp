// velmora-sizetables --sources DIR --out DIR
// Builds every bundled size table from the source tables.
#include <exception>
#include <iostream>
#include <string>

#include "tables.hpp"

// Collects the two folder options, then passes the result of buildTables to writeAll, so an
// exception while building ends the run before anything is written. Exit code 2 marks bad usage, 1
// an exception from either step.
int main(int argc, char** argv) {
  std::string sources, out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option in last place, with no value after it, fails this test and is reported as unknown.
    if ((arg == "--sources" || arg == "--out") && i + 1 < argc) {
      (arg == "--sources" ? sources : out) = argv[++i];
    } else {
      std::cerr << "velmora-sizetables: unknown argument '" << arg << "'\n";
      return 2;
    }
  }
  if (sources.empty() || out.empty()) {
    std::cerr << "usage: velmora-sizetables --sources DIR --out DIR\n";
    return 2;
  }
  try {
    const auto tables = velmora::sizetables::buildTables(sources);
    velmora::sizetables::writeAll(tables, out);
  } catch (const std::exception& e) {
    std::cerr << "velmora-sizetables: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
