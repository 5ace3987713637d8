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

// Two figures that are neighbouring singles, or the same.
bool Neighbours(double a, double b) {
  const float fa = static_cast<float>(a), fb = static_cast<float>(b);
  return fa == fb || std::nextafter(fa, fb) == fb;
}

// A placing value's figure where its range [lo, hi] holds one that gives the departing value
// and makes the row sound. The range is scanned on a geometric grid (a factor of sqrt 2);
// where the grid steps over the edge of the figures that form a section, the edge is
// narrowed to a ten-thousandth; each change of sign of (given - tabulated) is narrowed to the
// single by false position on the logarithm (the Illinois rule). None where no figure does,
// or two figures do.
std::optional<float> Solve(Trial& trial, std::size_t cell, const Tabulated& departing, double lo,
                           double hi) {
  const double step = std::sqrt(2.0);
  const auto off = [&](double x) {
    return trial.Gives(cell, static_cast<float>(x), departing.name) - departing.value;
  };
  // The figure nearest the edge between a figure that forms a section (`in`) and one that
  // does not, and its departure.
  const auto edge = [&](double in, double fin, double out) {
    for (int i = 0; i < 40 && std::fabs(std::log(in / out)) > 1e-4; ++i) {
      const double m = std::sqrt(in * out), fm = off(m);
      if (std::isfinite(fm)) {
        in = m;
        fin = fm;
      } else {
        out = m;
      }
    }
    return std::pair{in, fin};
  };
  std::optional<float> found;
  bool twice = false;
  // The root between a and b, where (given - tabulated) changes its sign, if it makes the row
  // sound.
  const auto root = [&](double a, double fa, double b, double fb) {
    if (!(fa == 0 || fb == 0 || (fa < 0) != (fb < 0))) return;
    int side = 0;  // the end kept the last two steps: its departure is halved (Illinois)
    for (int i = 0; i < 60 && fa != 0 && fb != 0 && !Neighbours(a, b); ++i) {
      const double la = std::log(a), lb = std::log(b);
      double lm = lb - fb * (lb - la) / (fb - fa);
      if (!(lm > std::min(la, lb) && lm < std::max(la, lb))) lm = (la + lb) / 2;
      const double m = std::exp(lm), fm = off(m);
      if (!std::isfinite(fm)) return;
      if ((fm < 0) == (fb < 0)) {
        b = m;
        fb = fm;
        if (side == -1) fa /= 2;
        side = -1;
      } else {
        a = m;
        fa = fm;
        if (side == 1) fb /= 2;
        side = 1;
      }
    }
    const float figure = static_cast<float>(std::fabs(fa) <= std::fabs(fb) ? a : b);
    if (!trial.Sound(cell, figure)) return;
    if (found && *found != figure) twice = true;
    found = figure;
  };
  double x0 = lo, f0 = off(x0);
  while (x0 < hi && !twice) {
    const double x1 = x0 * step, f1 = off(x1);
    const bool in0 = std::isfinite(f0), in1 = std::isfinite(f1);
    if (in0 && in1) {
      root(x0, f0, x1, f1);
    } else if (in0 != in1) {
      const auto [e, fe] = in0 ? edge(x0, f0, x1) : edge(x1, f1, x0);
      if (in0) root(x0, f0, e, fe);
      else root(e, fe, x1, f1);
    }
    x0 = x1;
    f0 = f1;
  }
  if (twice) return std::nullopt;
  return found;
}

}  // namespace

std::optional<std::string> Mended(Family family, const Record& record, const Tabulated& departing,
                                  const Given& given) {
  Trial trial(family, record);
  const std::span<const char* const> placing = PlacingValues(family);
  // The departing value mended alone, to what the dimensions give: a row it explains is
  // explained by no one placing value alone.
  const double figure = given.value / departing.toMm;
  if (const std::size_t cell = trial.CellOf(departing.name);
      cell && std::fabs(figure) <= std::numeric_limits<float>::max()) {
    const float was = trial.Cell(cell);
    const std::string text = trial.Text(cell);
    const bool sound = trial.Sound(cell, static_cast<float>(figure));
    trial.Restore(cell, was, text);
    if (sound) return std::nullopt;
  }
  // The row's placing lengths, in millimetres: a placing value's figure is sought within a
  // factor of a hundred of their median (raised to the value's power: the old I's area), which
  // one damaged value does not move far.
  std::vector<double> lengths;
  for (const char* name : placing) {
    const Tabulated v = record.Value(name);
    const std::size_t cell = trial.CellOf(name);
    if (v.name && cell && trial.ColumnOf(cell).power == 1 && v.value > 0) lengths.push_back(v.value);
  }
  if (lengths.empty()) return std::nullopt;
  std::sort(lengths.begin(), lengths.end());
  const double median = lengths[lengths.size() / 2];
  std::optional<std::string> cause;
  for (const char* name : placing) {
    const std::size_t cell = trial.CellOf(name);
    if (!cell || std::strcmp(name, departing.name) == 0) continue;
    const sizetable::Column& column = trial.ColumnOf(cell);
    const Tabulated damaged = record.Value(name);
    const double lo = std::pow(median / 100, column.power) / column.toMm;
    const double hi = std::pow(median * 100, column.power) / column.toMm;
    const float was = trial.Cell(cell);
    const std::string text = trial.Text(cell);
    const std::optional<float> mended = Solve(trial, cell, departing, lo, hi);
    trial.Restore(cell, was, text);
    if (!mended) continue;
    // Two placing values that each explain the row: neither is the one to name.
    if (cause) return std::nullopt;
    cause = rowfit::Named(damaged) + " is far from the " +
            rowband::Figure(static_cast<double>(*mended) * column.toMm, column.toMm) + " the row's " +
            WordOf(departing, given.kind) + " gives";
  }
  return cause;
}

}  // namespace rowmend
