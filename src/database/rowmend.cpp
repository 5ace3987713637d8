#include "database/rowmend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "platform/checked.h"

namespace rowmend {
namespace {

using rowband::Family;
using rowband::Given;
using rowband::Kind;
using rowfit::Record;
using rowfit::Tabulated;

// The values that place each family's section, as its layouts name them (a layout that holds
// none of a name passes it by: an equal angle's leg is "h" or "a").
constexpr const char* kParallel[] = {"h", "b", "tw", "tf", "r"};
constexpr const char* kINP[] = {"h", "b", "tw", "tf"};
// The old I's root radius comes from its area.
constexpr const char* kOldI[] = {"h", "b", "tw", "tf", "A"};
constexpr const char* kTaperChannel[] = {"h", "b", "tw", "tf", "r1", "r2"};
constexpr const char* kAngle[] = {"h", "a", "b", "t", "r"};
constexpr const char* kHollow[] = {"h", "b", "t"};

std::span<const char* const> PlacingValues(Family family) {
  switch (family) {
    case Family::RolledI:
    case Family::BritishI:
    case Family::Joist:
    case Family::UPE:
    case Family::PFC: return kParallel;
    case Family::INP:
    case Family::OldINP: return kINP;
    case Family::OldI: return kOldI;
    case Family::UNP:
    case Family::CH: return kTaperChannel;
    case Family::EqualAngle:
    case Family::UnequalAngle:
    case Family::OldEqualAngle:
    case Family::OldUnequalAngle: return kAngle;
    case Family::HotSHS:
    case Family::ColdSHS:
    case Family::HotRHS:
    case Family::ColdRHS:
    case Family::Oval: return kHollow;
  }
  return {};
}

// The word a refusal gives the departing value by: "the row's area gives", "the row's Iy
// gives".
std::string WordOf(const Tabulated& departing, Kind kind) {
  switch (kind) {
    case Kind::Area: return "area";
    case Kind::Mass: return "mass";
    case Kind::Surface: return "surface";
    default: return departing.name;
  }
}

// A copy of the record's cells, one of them changed at a time.
class Trial {
 public:
  Trial(Family family, const Record& record)
      : family_(family), columns_(record.Columns()), row_(record.Row().begin(), record.Row().end()),
        written_(record.Written().begin(), record.Written().end()) {}

  // The cell of the value the layout names `name` (value 1 in cell 1); 0: none.
  std::size_t CellOf(const char* name) const {
    for (std::size_t k = 0; k < columns_.size() && k + 1 < row_.size(); ++k)
      if (std::strcmp(columns_[k].name, name) == 0) return k + 1;
    return 0;
  }
  const sizetable::Column& ColumnOf(std::size_t cell) const { return columns_[cell - 1]; }
  float Cell(std::size_t cell) const { return row_[cell]; }

  // The record with `cell` holding `value` (a value of no written text: the single's own).
  Record With(std::size_t cell, float value) {
    row_[cell] = value;
    if (cell - 1 < written_.size()) written_[cell - 1].clear();
    return Record(columns_, row_, written_);
  }
  void Restore(std::size_t cell, float value, const std::string& text) {
    row_[cell] = value;
    if (cell - 1 < written_.size()) written_[cell - 1] = text;
  }
  const std::string& Text(std::size_t cell) const {
    static const std::string none;
    return cell - 1 < written_.size() ? written_[cell - 1] : none;
  }

  // What the section of the record with `cell` holding `value` gives for the value named
  // `name`, in millimetre units; NaN where that record forms no section.
  double Gives(std::size_t cell, float value, const char* name) {
    try {
      for (const Given& g : rowband::GivenBy(family_, With(cell, value)))
        if (std::strcmp(g.name, name) == 0) return g.value;
    } catch (const platform::RuntimeFault&) {
    }
    return std::numeric_limits<double>::quiet_NaN();
  }

  // Whether the record with `cell` holding `value` lies within every band.
  bool Sound(std::size_t cell, float value) {
    try {
      rowband::RequireBands(family_, With(cell, value), rowband::Naming::Departing);
      return true;
    } catch (const platform::RuntimeFault&) {
      return false;
    }
  }

 private:
  Family family_;
  std::span<const sizetable::Column> columns_;
  std::vector<float> row_;
  std::vector<std::string> written_;
};

// A placing value's figure where its range holds one that gives the departing value and
// makes the row sound: the range is scanned on a geometric grid (a factor of 2^(1/4)), each
// change of sign of (given - tabulated) narrowed by bisection to the single. None where no
// figure does, or two figures do.
std::optional<float> Solve(Trial& trial, std::size_t cell, const Tabulated& departing, double lo,
                           double hi) {
  const double step = std::pow(2.0, 0.25);
  const auto off = [&](double x) {
    return trial.Gives(cell, static_cast<float>(x), departing.name) - departing.value;
  };
  std::optional<float> found;
  double x0 = lo, f0 = off(x0);
  while (x0 < hi) {
    const double x1 = x0 * step, f1 = off(x1);
    if (std::isfinite(f0) && std::isfinite(f1) && (f0 == 0 || (f0 < 0) != (f1 < 0))) {
      // Bisection in the logarithm down to neighbouring singles.
      double a = x0, b = x1, fa = f0;
      for (int i = 0; i < 64 && static_cast<float>(a) != static_cast<float>(b) &&
                      std::nextafter(static_cast<float>(a), HUGE_VALF) != static_cast<float>(b);
           ++i) {
        const double m = std::sqrt(a * b), fm = off(m);
        if (!std::isfinite(fm)) break;
        if ((fm < 0) == (fa < 0)) {
          a = m;
          fa = fm;
        } else {
          b = m;
        }
      }
      const float root = static_cast<float>(std::fabs(off(a)) <= std::fabs(off(b)) ? a : b);
      if (trial.Sound(cell, root)) {
        if (found && *found != root) return std::nullopt;
        found = root;
      }
    }
    x0 = x1;
    f0 = f1;
  }
  return found;
}

}  // namespace

std::optional<std::string> Mended(Family family, const Record& record, const Tabulated& departing,
                                  const Given& given) {
  Trial trial(family, record);
  const std::span<const char* const> placing = PlacingValues(family);
  // The departing value mended alone, to what the dimensions give: a row it explains is
  // explained by no one placing value alone.
  if (const std::size_t cell = trial.CellOf(departing.name)) {
    const float was = trial.Cell(cell);
    const std::string text = trial.Text(cell);
    const bool sound = trial.Sound(cell, static_cast<float>(given.value / departing.toMm));
    trial.Restore(cell, was, text);
    if (sound) return std::nullopt;
  }
  // The row's placing lengths, in millimetres: a placing value's figure is sought from a
  // hundredth of the least to a hundred times the largest (raised to the value's power).
  double least = HUGE_VAL, largest = 0;
  for (const char* name : placing) {
    const Tabulated v = record.Value(name);
    const std::size_t cell = trial.CellOf(name);
    if (!v.name || !cell || trial.ColumnOf(cell).power != 1 || !(v.value > 0)) continue;
    least = std::min(least, v.value);
    largest = std::max(largest, v.value);
  }
  if (!(largest > 0)) return std::nullopt;
  std::optional<std::string> cause;
  for (const char* name : placing) {
    const std::size_t cell = trial.CellOf(name);
    if (!cell || std::strcmp(name, departing.name) == 0) continue;
    const sizetable::Column& column = trial.ColumnOf(cell);
    const Tabulated damaged = record.Value(name);
    const double lo = std::pow(least, column.power) / 100 / column.toMm;
    const double hi = std::pow(largest, column.power) * 100 / column.toMm;
    const float was = trial.Cell(cell);
    const std::string text = trial.Text(cell);
    const std::optional<float> figure = Solve(trial, cell, departing, lo, hi);
    trial.Restore(cell, was, text);
    if (!figure) continue;
    // Two placing values that each explain the row: neither is the one to name.
    if (cause) return std::nullopt;
    cause = rowfit::Named(damaged) + " is far from the " +
            rowband::Figure(static_cast<double>(*figure) * column.toMm, column.toMm) + " the row's " +
            WordOf(departing, given.kind) + " gives";
  }
  return cause;
}

}  // namespace rowmend
