// Helpers the general profiles share: the current material's density, the shown texts of
// results held in the section-dimension unit, and the legacy file's frame items.
#pragma once

#include <string>

#include "shell/block.h"
#include "shell/program.h"

namespace general {

// The density of the current material, kg/m3.
float Density(const shell::Program& p);
// The current material's name.
const std::string& MaterialName(const shell::Program& p);

// Shown texts of values held in the current section-dimension unit.
std::string Distance(const shell::Program& p, double v);          // dimension pattern and suffix
std::string Property(const shell::Program& p, double v, int power);  // property units
std::string WeightShown(const shell::Program& p, double weight);
std::string PerimeterShown(const shell::Program& p, double perimeter);  // with " (Perimeter area)"

// The start of every legacy file of a type given by its dimensions: the project line, the
// identification line, the material index (0 to 10) and its density.
void LegacyHead(std::string& project, std::string& identification, shell::LegacyFrame& frame,
                shell::BlockVisitor& v);

}  // namespace general

namespace general {

// Row `row` of the figure's points: (y, z), z downward from the section's top edge.
void Corner(shell::Figure& f, int row, double y, double z);

}  // namespace general
