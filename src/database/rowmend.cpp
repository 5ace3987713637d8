#include "database/rowmend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "database/rowplace.h"
#include "platform/checked.h"

namespace rowmend {
namespace {

using rowband::Family;
using rowband::Given;
using rowband::Kind;
using rowfit::Record;
using rowfit::Tabulated;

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

// The figures of a placing value within [lo, hi] at which the section gives `target` for the
// value named `name`. The range is scanned on a geometric grid (a factor of `step`); where the
// grid steps over the edge of the figures that form a section, the edge is narrowed to a
// ten-thousandth; each change of sign of (given - target) is narrowed to the single by false
// position on the logarithm (the Illinois rule).
std::vector<float> Roots(Trial& trial, std::size_t cell, const char* name, double target,
                         double lo, double hi, double step) {
  const auto off = [&](double x) {
    return trial.Gives(cell, static_cast<float>(x), name) - target;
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
  std::vector<float> roots;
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
    if (roots.empty() || roots.back() != figure) roots.push_back(figure);
  };
  double x0 = lo, f0 = off(x0);
  while (x0 < hi) {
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
  return roots;
}

// The tabulated value, other than `departing` and the placing value itself, that the placing
// value in `cell` moves the most near `figure`, measured in the value's band: solved for it,
// the placing value lies the nearest its figure within the rounding of the row. None where the
// section there gives none.
std::optional<Given> MostMoved(Trial& trial, Family family, const Record& record, std::size_t cell,
                               float figure, const Tabulated& departing) {
  constexpr double kNudge = 1e-3;
  std::vector<Given> below, above;
  try {
    below = rowband::GivenBy(family, trial.With(cell, static_cast<float>(figure / (1 + kNudge))));
    above = rowband::GivenBy(family, trial.With(cell, static_cast<float>(figure * (1 + kNudge))));
  } catch (const platform::RuntimeFault&) {
    return std::nullopt;
  }
  const rowband::Band& band = rowband::BandOf(family);
  const char* own = trial.ColumnOf(cell).name;
  std::optional<Given> most;
  double moved = 0;
  for (std::size_t k = 0; k < below.size() && k < above.size(); ++k) {
    const Given& g = above[k];
    if (band[g.kind] <= 0 || std::strcmp(g.name, departing.name) == 0 || std::strcmp(g.name, own) == 0)
      continue;
    const Tabulated v = record.Value(g.name);
    if (!v.name || (g.kind == Kind::Surface && v.value == 0)) continue;
    const double scale = g.scale > 0 ? g.scale : std::max(std::fabs(g.value), std::fabs(below[k].value));
    if (!(scale > 0)) continue;
    const double by = std::fabs(g.value - below[k].value) / scale / band[g.kind];
    if (by > moved) {
      moved = by;
      most = Given{g.name, v.value, g.kind, g.scale};
    }
  }
  return most;
}

// What one placing value explains: none, the one figure and the value it is taken from, or
// more than one figure.
struct Explained {
  int figures = 0;
  float figure = 0;
  Given from{};
};

// The figures of the placing value in `cell` within [lo, hi] that make the row sound: each
// that gives the departing value. A departing value that the placing value moves little may
// put that figure off the placing value's own by its rounding over so little a movement; then
// the value the placing value moves the most is solved near it instead.
Explained Explain(Trial& trial, Family family, const Record& record, std::size_t cell,
                  const Tabulated& departing, const Given& given, double lo, double hi) {
  Explained e;
  const auto add = [&](float figure, const Given& from) {
    if (e.figures > 0 && e.figure == figure) return;
    ++e.figures;
    e.figure = figure;
    e.from = from;
  };
  const std::vector<float> roots = Roots(trial, cell, departing.name, departing.value, lo, hi, std::sqrt(2.0));
  for (float root : roots)
    if (trial.Sound(cell, root)) add(root, given);
  if (e.figures > 0) return e;
  for (float root : roots) {
    const std::optional<Given> most = MostMoved(trial, family, record, cell, root, departing);
    if (!most) continue;
    for (float near : Roots(trial, cell, most->name, most->value, root / 2, root * 2, std::pow(2.0, 0.125)))
      if (trial.Sound(cell, near)) add(near, *most);
  }
  return e;
}

}  // namespace

std::optional<std::string> Mended(Family family, const Record& record, const Tabulated& departing,
                                  const Given& given) {
  Trial trial(family, record);
  const std::span<const char* const> placing = rowplace::PlacingValues(family);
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
    const Explained e = Explain(trial, family, record, cell, departing, given, lo, hi);
    trial.Restore(cell, was, text);
    if (e.figures == 0) continue;
    // A placing value of two figures, or two placing values, that each explain the row:
    // none is the one to name.
    if (e.figures > 1 || cause) return std::nullopt;
    const Tabulated from = record.Value(e.from.name);
    cause = rowfit::Named(damaged) + " is far from the " +
            rowband::Figure(static_cast<double>(e.figure) * column.toMm, column.toMm) + " the row's " +
            WordOf(from, e.from.kind) + " gives";
  }
  return cause;
}

}  // namespace rowmend
