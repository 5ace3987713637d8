#pragma once
// The bundled size tables: which source table feeds which file, the derived
// columns, and each file's record layout.
#include <filesystem>

#include "csv.hpp"
#include "output.hpp"
#include "database/shapes/hollow.h"
#include "database/shapes/rolled.h"

namespace velmora::sizetables {

// The section geometry of the rolled and hollow shapes is the program's own (src/database/shapes).
using namespace ::shapes;

// Which figures the tables that show a row as tabulated carry (the British
// sections, the hollow sections): the published figure wherever the source
// gives one (the bundled tables), or every value computed from the dimensions
// (for the checks of the computation against the published figures).
enum class Figures { Published, Computed };

// Reads every source table in `sources` and builds all tables. Throws
// SourceError (naming file, line and column) for a malformed source.
Output buildTables(const std::filesystem::path& sources, Figures figures = Figures::Published);

// Published figures that are evidently wrong (their neighbours and an exact
// computation agree against them): the tables keep the computed value.
// Pairs of designation and published column.
bool evidentlyWrong(const std::string& designation, const std::string& pubColumn);

}  // namespace velmora::sizetables
