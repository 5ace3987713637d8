// The unit module: the set-up procedures that derive factors, suffixes and patterns from the
// eight unit choices, and the conversion of values for display.
#pragma once

#include <cstdint>
#include <string>

#include "shell/program.h"

namespace unitbas {

void ResetUnitChoices(shell::Program& p);
void ApplyDensityUnit(shell::Program& p);
void ApplyPerimeterAreaUnit(shell::Program& p);
// Derives the section-dimension fields and rescales every stored typed dimension of every
// type from the factor held on entry to the new one, passing through millimetres.
void ApplyDimensionUnit(shell::Program& p);
void ApplyPropertyUnit(shell::Program& p);
// True when every stored typed dimension of every type, taken from the factor held to the
// given one (through millimetres, as the rescaling does), stays within single precision.
bool DimensionUnitFits(shell::Program& p, float newFactor);
// True when every stored typed dimension of every type is a finite number (a rescaling that
// went beyond single precision leaves an infinity behind).
bool AllDimensionsFinite(shell::Program& p);
// The warning of a dimension-unit change refused because a value would not fit.
inline constexpr const char* kUnitOverflow = "Overflow - section dimension unit not changed ";
// The four set-up procedures in their order: density, dimension, property, perimeter area.
void ApplyAll(shell::Program& p);

// Where a type holds its results: in millimetres (the table types) or in the current
// section-dimension unit (the types given by dimensions).
enum class Basis { Millimetres, DimensionUnit };

// Shown texts: the value converted by its kind, in the quantity's pattern, followed by its
// suffix (which brings its own blank). Dimension texts of input boxes carry no suffix.
std::string DimensionText(const shell::Program& p, double v, Basis basis, bool withSuffix = true);
// A millimetre distance that a compute holds in double precision (the angles' centroid and
// principal-axis distances): converted to the dimension unit in double precision.
std::string DistanceText(const shell::Program& p, double mm);
// A section property of power k (1 radius of gyration, 2 area, 3 modulus, 4 second moment and
// torsion constant, 6 warping constant).
std::string PropertyText(const shell::Program& p, double v, int power, Basis basis);
std::string WeightText(const shell::Program& p, double kgPerMetre, Basis basis);
std::string PerimeterText(const shell::Program& p, double perimeterMm, Basis basis);

// What a shown value is: a section dimension or distance (the dimension pattern), a section
// property of a power, the weight, the perimeter area, or a number of no unit (an angle).
enum class Quantity : uint8_t { Dimension, Property, Weight, Perimeter, Plain };
// Whether v shows as a number, not as an infinity, in the units in force, whichever basis its
// type holds it on: its conversion into the shown unit is finite from millimetres and from the
// dimension unit, and a dimension held in millimetres, converted in single precision, is within
// single precision. power: the property's (PropertyText).
bool ShowsFinite(const shell::Program& p, double v, Quantity q, int power = 0);

// A length given in millimetres (a dimension box's lower limit or replacement value) in the
// current section-dimension unit, rounded to the short text of a single-precision number (at
// most 7 significant digits, ShortSingle): 0.1 mm is 0.01 cm, 0.0001 m, 0.00393701 in and
// 0.000328084 ft. The value is the number of that text, so typing the text gives exactly it.
float MillimetresInDimensionUnit(const shell::Program& p, double mm);
// The short text of such a value, always with "." (the form of the limit messages).
std::string LimitNumberText(float value);

}  // namespace unitbas
