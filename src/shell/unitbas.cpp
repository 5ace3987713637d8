/*
 * Turns the eight unit choices into factors, suffixes and number patterns, and uses these to write
 * values as text. The Apply procedures fill the derived fields of Units, and the text functions
 * read them, so a changed choice shows only after its Apply procedure has run. Typed dimensions
 * are stored in the unit in force and are therefore rescaled when it changes, through visitors
 * that each type's registry row leads over its values. Results are not rescaled: each is converted
 * when shown, from the basis the caller names.
 */
#include "shell/unitbas.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "platform/numtext.h"
#include "shell/registry.h"

namespace unitbas {
namespace {

// A unit factor to a whole power: std::pow's value, without its work for the factor 1 of the
// millimetre units (1 to any power is 1 exactly).
double FactorPower(float factor, int power) {
  return factor == 1.0f ? 1.0 : std::pow(static_cast<double>(factor), power);
}

// Indexed by the number of decimals; entry 0 is empty, so no decimals leaves the base pattern
// alone, without a separator.
const char* const kFixedDecimals[] = {"", ".0", ".00", ".000", ".0000"};
const char* const kPropertyMantissa[] = {"0.", "0.0", "0.00", "0.000", "0.0000"};

// Guards the table lookups below: a choice that is negative or past the last entry makes the
// caller keep its earlier factor and suffix.
template <class Table>
bool InRange(int choice, const Table& t) {
  return choice >= 0 && choice < static_cast<int>(std::size(t));
}

// Base "##0" with 3 decimals gives "##0.000". A count outside 0 to 4 leaves the pattern as it was.
void DeriveFixedPattern(int16_t decimals, const std::string& base, std::string& pattern) {
  if (decimals >= 0 && decimals <= 4) pattern = base + kFixedDecimals[decimals];
}

char Separator(const shell::Program& p) { return p.platform.DecimalSeparator(); }

// The shown number and its unit in one text.
std::string NumberWithUnit(const shell::Program& p, double shown, const std::string& format,
                           std::string_view unit) {
  std::string t;
  platform::AppendNumber(t, shown, format, Separator(p));
  t += unit;
  return t;
}

// Divides or multiplies every stored dimension by a factor, each value in its own precision.
class Scaler : public shell::DimensionVisitor {
 public:
  // A division needs a factor other than 0. The factor is widened to double for the arithmetic,
  // and a single-precision value is rounded once, when it is stored back.
  Scaler(float factor, bool divide) : factor_(factor), divide_(divide) {}
  void Single(float& v) override {
    double f = factor_;
    v = static_cast<float>(divide_ ? v / f : v * f);
  }
  void Double(double& v) override {
    double f = factor_;
    v = divide_ ? v / f : v * f;
  }

 private:
  float factor_;
  bool divide_;
};

// Changes the stored values in place, so a dividing pass has to be followed by a multiplying one
// before the values are in a shown unit again. Types without a dimensions procedure are passed
// over.
void ScaleAll(shell::Program& p, float factor, bool divide) {
  Scaler s(factor, divide);
  for (const shell::TypeRow& row : p.registry.rows())
    if (row.dimensions) row.dimensions(p, s);
}

// Checks the two steps of the rescaling for every value, without changing any.
class FitChecker : public shell::DimensionVisitor {
 public:
  // Repeats the roundings of the two ScaleAll passes: a single is rounded after the division and
  // again after the multiplication. The millimetre step is tested too: 1e37 held in feet is about
  // 3e39 mm, beyond the 3.4e38 of a single, and fails even if the new factor would bring it back
  // into range. A double is tested against the range of a double.
  FitChecker(float from, float to) : from_(from), to_(to) {}
  void Single(float& v) override {
    float mm = static_cast<float>(v / static_cast<double>(from_));
    float shown = static_cast<float>(mm * static_cast<double>(to_));
    if (!std::isfinite(mm) || !std::isfinite(shown)) fits = false;
  }
  void Double(double& v) override {
    double shown = v / static_cast<double>(from_) * static_cast<double>(to_);
    if (!std::isfinite(shown)) fits = false;
  }
  bool fits = true;

 private:
  float from_, to_;
};

}  // namespace

// Has to run while SecDimFactor is still the factor the values are stored in, that is, before
// ApplyDimensionUnit replaces it.
bool DimensionUnitFits(shell::Program& p, float newFactor) {
  FitChecker check(p.Units.SecDimFactor, newFactor);
  for (const shell::TypeRow& row : p.registry.rows())
    if (row.dimensions) row.dimensions(p, check);
  return check.fits;
}

bool AllDimensionsFinite(shell::Program& p) {
  // The flag can only go from true to false, so one infinity or NaN decides the result, and a
  // program without stored dimensions counts as finite.
  class FiniteChecker : public shell::DimensionVisitor {
   public:
    void Single(float& v) override { finite = finite && std::isfinite(v); }
    void Double(double& v) override { finite = finite && std::isfinite(v); }
    bool finite = true;
  } check;
  for (const shell::TypeRow& row : p.registry.rows())
    if (row.dimensions) row.dimensions(p, check);
  return check.finite;
}

// Sets only the choices, which index the tables of units.h: kg/m3 with 1 decimal, m2/m with 3, mm
// with 1, and mm properties with 3. Factors, suffixes and patterns stay as they were until the
// Apply procedures run.
void ResetUnitChoices(shell::Program& p) {
  shell::Units& u = p.Units;
  u.WeightUnit = 0;
  u.WeightDecimals = 1;
  u.PerimeterUnit = 2;
  u.PerimeterDecimals = 3;
  u.SecDimUnit = 0;
  u.SecDimDecimals = 1;
  u.SecPropUnit = 0;
  u.SecPropDecimals = 3;
}

void ApplyDensityUnit(shell::Program& p) {
  shell::Units& u = p.Units;
  if (InRange(u.WeightUnit, shell::kWeightUnits)) {
    u.WeightFactor = shell::kWeightUnits[u.WeightUnit].factor;
    u.WeightSuffix = shell::kWeightUnits[u.WeightUnit].suffix;
  }
  DeriveFixedPattern(u.WeightDecimals, u.WeightFormatBase, u.WeightFormat);
}

void ApplyPerimeterAreaUnit(shell::Program& p) {
  shell::Units& u = p.Units;
  if (InRange(u.PerimeterUnit, shell::kPerimeterUnits)) {
    u.PerimeterFactor = shell::kPerimeterUnits[u.PerimeterUnit].factor;
    u.PerimeterSuffix = shell::kPerimeterUnits[u.PerimeterUnit].suffix;
  }
  DeriveFixedPattern(u.PerimeterDecimals, u.PerimeterFormatBase, u.PerimeterFormat);
}

void ApplyDimensionUnit(shell::Program& p) {
  shell::Units& u = p.Units;
  // This pass must come before the factor is replaced, since only the old factor leads back to
  // millimetres. From mm to cm, a stored 250 is divided by 1 and then multiplied by 0.1, giving
  // 25. With a choice out of range the old factor stays, and the second pass returns the values to
  // their old unit, apart from rounding.
  ScaleAll(p, u.SecDimFactor, /*divide=*/true);
  if (InRange(u.SecDimUnit, shell::kDimensionUnits)) {
    u.SecDimFactor = shell::kDimensionUnits[u.SecDimUnit].factor;
    u.SecDimSuffix = shell::kDimensionUnits[u.SecDimUnit].suffix;
  }
  DeriveFixedPattern(u.SecDimDecimals, u.SecDimFormatBase, u.SecDimFormat);
  ScaleAll(p, u.SecDimFactor, /*divide=*/false);
}

// One length factor serves all the properties; ShownProperty raises it to the power of the
// property, so only the suffixes differ by power.
void ApplyPropertyUnit(shell::Program& p) {
  shell::Units& u = p.Units;
  if (InRange(u.SecPropUnit, shell::kPropertyUnits)) {
    const shell::PropertyUnit& c = shell::kPropertyUnits[u.SecPropUnit];
    u.SecPropFactor = c.factor;
    u.LengthSuffix = c.length;
    u.AreaSuffix = c.area;
    u.ModulusSuffix = c.modulus;
    u.InertiaSuffix = c.inertia;
    u.WarpingSuffix = c.warping;
  }
  // 3 decimals with the exponent part "E+0" give "0.000E+0"; a count outside 0 to 4 keeps the
  // earlier format.
  if (u.SecPropDecimals >= 0 && u.SecPropDecimals <= 4)
    u.SecPropFormat = std::string(kPropertyMantissa[u.SecPropDecimals]) + u.SecPropExponent;
}

void ApplyAll(shell::Program& p) {
  ApplyDensityUnit(p);
  ApplyDimensionUnit(p);
  ApplyPropertyUnit(p);
  ApplyPerimeterAreaUnit(p);
}

namespace {

// The shown numbers: the value held on the basis converted into the unit in force.
double ShownProperty(const shell::Units& u, double v, int power, Basis basis) {
  double shown = v;
  if (basis == Basis::DimensionUnit) shown /= FactorPower(u.SecDimFactor, power);
  return shown * FactorPower(u.SecPropFactor, power);
}

// The weight follows the section's area, so the dimension factor is taken out squared: 0.5 held
// with cm dimensions is 0.5 / 0.01 = 50 kg/m.
double ShownWeight(const shell::Units& u, double kgPerMetre, Basis basis) {
  double shown = kgPerMetre;
  if (basis == Basis::DimensionUnit) shown /= FactorPower(u.SecDimFactor, 2);
  return shown * u.WeightFactor;
}

// A perimeter is a length, so the factor is taken out once: 50 held in cm is 500 mm, and 500 times
// 0.001 shows as 0.5 m2/m.
double ShownPerimeter(const shell::Units& u, double perimeterMm, Basis basis) {
  double shown = perimeterMm;
  if (basis == Basis::DimensionUnit) shown /= u.SecDimFactor;
  return shown * u.PerimeterFactor;
}

}  // namespace

// A value on the DimensionUnit basis is already in the shown unit and is only formatted.
std::string DimensionText(const shell::Program& p, double v, Basis basis, bool withSuffix) {
  const shell::Units& u = p.Units;
  // A millimetre value is converted in single precision, as the size tables hold it.
  double shown = basis == Basis::Millimetres
                     ? static_cast<double>(static_cast<float>(v) * u.SecDimFactor)
                     : v;
  return NumberWithUnit(p, shown, u.SecDimFormat, withSuffix ? std::string_view(u.SecDimSuffix) : std::string_view());
}

std::string DistanceText(const shell::Program& p, double mm) {
  const shell::Units& u = p.Units;
  double shown = mm * static_cast<double>(u.SecDimFactor);
  return NumberWithUnit(p, shown, u.SecDimFormat, u.SecDimSuffix);
}

std::string PropertyText(const shell::Program& p, double v, int power, Basis basis) {
  const shell::Units& u = p.Units;
  // Power 4 has no case of its own: it and any power not listed below keep this suffix.
  const std::string* suffix = &u.InertiaSuffix;
  switch (power) {
    case 1: suffix = &u.LengthSuffix; break;
    case 2: suffix = &u.AreaSuffix; break;
    case 3: suffix = &u.ModulusSuffix; break;
    case 6: suffix = &u.WarpingSuffix; break;
    default: break;
  }
  return NumberWithUnit(p, ShownProperty(u, v, power, basis), u.SecPropFormat, *suffix);
}

std::string WeightText(const shell::Program& p, double kgPerMetre, Basis basis) {
  const shell::Units& u = p.Units;
  return NumberWithUnit(p, ShownWeight(u, kgPerMetre, basis), u.WeightFormat, u.WeightSuffix);
}

std::string PerimeterText(const shell::Program& p, double perimeterMm, Basis basis) {
  const shell::Units& u = p.Units;
  return NumberWithUnit(p, ShownPerimeter(u, perimeterMm, basis), u.PerimeterFormat, u.PerimeterSuffix);
}

bool ShowsFinite(const shell::Program& p, double v, Quantity q, int power) {
  const shell::Units& u = p.Units;
  if (!std::isfinite(v)) return false;
  // The caller does not say which basis the type uses, so both are tried and either one that
  // overflows refuses the value.
  for (Basis basis : {Basis::Millimetres, Basis::DimensionUnit}) {
    double shown = v;
    switch (q) {
      case Quantity::Dimension:
        // The table types convert a millimetre value in single precision.
        if (basis == Basis::Millimetres && !(std::fabs(v) <= std::numeric_limits<float>::max()))
          return false;
        shown = basis == Basis::Millimetres ? v * static_cast<double>(u.SecDimFactor) : v;
        break;
      case Quantity::Property: shown = ShownProperty(u, v, power, basis); break;
      case Quantity::Weight: shown = ShownWeight(u, v, basis); break;
      case Quantity::Perimeter: shown = ShownPerimeter(u, v, basis); break;
      // A number without a unit is not converted, and v was found finite above.
      case Quantity::Plain: break;
    }
    if (!std::isfinite(shown)) return false;
  }
  return true;
}

float MillimetresInDimensionUnit(const shell::Program& p, double mm) {
  const float raw = static_cast<float>(mm * static_cast<double>(p.Units.SecDimFactor));
  // Going through the text gives the limit the same rounding as the number a message shows. The
  // raw single may carry digits the text drops, and a user typing the shown limit could then fall
  // just below it.
  return static_cast<float>(platform::ReadFileNumber(LimitNumberText(raw)));
}

std::string LimitNumberText(float value) { return platform::ShortSingle(value, '.'); }

}  // namespace unitbas
