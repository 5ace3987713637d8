// Unit settings: four quantities (weight per length, perimeter area, section dimensions,
// section properties), each with a unit choice and a decimals choice, and the factors,
// suffixes and number patterns derived from them.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

struct Units {
  std::string WeightSuffix;
  std::string WeightFormat;
  std::string WeightFormatBase;
  std::string PerimeterSuffix;
  std::string PerimeterFormat;
  std::string PerimeterFormatBase;
  std::string SecDimSuffix;
  std::string SecDimFormat;
  std::string SecDimFormatBase;
  std::string SecPropFormat;
  std::string SecPropExponent;
  std::string LengthSuffix;
  std::string AreaSuffix;
  std::string ModulusSuffix;
  std::string InertiaSuffix;
  std::string WarpingSuffix;
  // The eight choices, in the order the document file holds them.
  int16_t WeightUnit = 0;
  int16_t WeightDecimals = 0;
  int16_t PerimeterUnit = 0;
  int16_t PerimeterDecimals = 0;
  int16_t SecDimUnit = 0;
  int16_t SecDimDecimals = 0;
  int16_t SecPropUnit = 0;
  int16_t SecPropDecimals = 0;
  float WeightFactor = 0;
  float PerimeterFactor = 0;
  float SecDimFactor = 0;
  float SecPropFactor = 0;
};

// The choices offered for each quantity, as the Units window lists them, with their factor
// and suffix.
struct UnitChoice {
  const char* item;
  float factor;
  const char* suffix;
};
inline constexpr UnitChoice kWeightUnits[] = {
    {"kg/m3", 1.0f, " kg/m"},
    {"t/m3", 0.001f, " t/m"},
    {"lb/ft3", 0.671969f, " lb/ft"},
    {"lb/in3", 0.0559974f, " lb/in"},
};
inline constexpr UnitChoice kPerimeterUnits[] = {
    {"mm2/mm", 1.0f, " mm2/mm"},       {"cm2/cm", 0.1f, " cm2/cm"},
    {"m2/m", 0.001f, " m2/m"},         {"inch2/inch", 0.0393701f, " inch2/inch"},
    {"inch2/ft", 0.472441f, " inch2/ft"}, {"ft2/ft", 0.00328084f, " ft2/ft"},
};
inline constexpr UnitChoice kDimensionUnits[] = {
    {"mm", 1.0f, " mm"},          {"cm", 0.1f, " cm"},          {"m", 0.001f, " m"},
    {"in", 0.0393701f, " in"},    {"ft", 0.00328084f, " ft"},
};
// Property units share the length factors; their five suffixes by power.
struct PropertyUnit {
  const char* item;
  float factor;
  const char* length;
  const char* area;
  const char* modulus;
  const char* inertia;
  const char* warping;
};
inline constexpr PropertyUnit kPropertyUnits[] = {
    {"mm", 1.0f, " mm", " mm2", " mm3", " mm4", " mm6"},
    {"cm", 0.1f, " cm", " cm2", " cm3", " cm4", " cm6"},
    {"m", 0.001f, " m", " m2", " m3", " m4", " m6"},
    {"in", 0.0393701f, " in", " in2", " in3", " in4", " in6"},
    {"ft", 0.00328084f, " ft", " ft2", " ft3", " ft4", " ft6"},
};
// Decimals choices as the Units window lists them for the section properties.
inline constexpr const char* kDecimalsItems[] = {"0.", "0.1", "0.12", "0.123", "0.1234"};

}  // namespace shell
