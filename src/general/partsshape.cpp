#include "general/partsshape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace partsbas {
namespace {

bool HasSize(const Rect& r) { return r.right > r.left && r.top > r.bottom; }

// The ends in `values` merged where they lie within `tolerance` of the first of their run,
// sorted, with one more end a unit beyond each side for the empty ring.
std::vector<double> Ends(std::vector<double> values, double tolerance) {
  std::sort(values.begin(), values.end());
  std::vector<double> ends;
  for (double v : values)
    if (ends.empty() || v - ends.back() > tolerance) ends.push_back(v);
  if (ends.empty()) ends.push_back(0);
  // The ring lies beyond every value, also beyond those merged into the last end, and beyond
  // the tolerance and the magnitude of the outermost ends, so that no end merges into it (a
  // tolerance above 1, or ends too large for 1 to move them).
  const double front = ends.front(), last = values.empty() ? ends.back() : values.back();
  ends.insert(ends.begin(), front - (1 + 2 * tolerance + std::fabs(front)));
  ends.push_back(last + (1 + 2 * tolerance + std::fabs(last)));
  return ends;
}

// The index of the merged end that v (one of the values merged) belongs to: the last end not
// above it.
std::size_t EndIndex(const std::vector<double>& ends, double v) {
  auto it = std::upper_bound(ends.begin(), ends.end(), v);
  return static_cast<std::size_t>(it - ends.begin()) - 1;
}

// The index of the cell between ends that holds v.
std::size_t CellIndex(const std::vector<double>& ends, double v) {
  auto it = std::upper_bound(ends.begin(), ends.end(), v);
  std::size_t k = static_cast<std::size_t>(it - ends.begin());
  return std::clamp<std::size_t>(k, 1, ends.size() - 1) - 1;
}

// The index of the end nearest to v, never the outermost two (the ring's), so that a cell
// lies on each side of it.
std::size_t NearestEnd(const std::vector<double>& ends, double v) {
  std::size_t k = CellIndex(ends, v);
  if (k + 1 < ends.size() && std::fabs(ends[k + 1] - v) < std::fabs(ends[k] - v)) ++k;
  return std::clamp<std::size_t>(k, 1, ends.size() - 2);
}

bool Within(double v, double lo, double hi, double tolerance) {
  if (lo > hi) std::swap(lo, hi);
  return v >= lo - tolerance && v <= hi + tolerance;
}

}  // namespace

Shape::Shape(std::span<const Rect> parts) {
  // The rounding of each direction's ends: that of its largest, of the parts with an area (a part of no size places nothing, wherever it lies).
  double wide = 0, high = 0;
  for (const Rect& r : parts)
    if (HasSize(r)) {
      wide = std::max({wide, std::fabs(r.left), std::fabs(r.right)});
      high = std::max({high, std::fabs(r.bottom), std::fabs(r.top)});
    }
  tolY_ = Rounding(wide);
  tolZ_ = Rounding(high);

  // The ends of the parts with an area. One whose width or height is within the rounding has
  // its two ends merged into one and covers no cell, or a cell of another part's ends.
  std::vector<double> ys, zs;
  for (const Rect& r : parts)
    if (HasSize(r)) {
      ys.insert(ys.end(), {r.left, r.right});
      zs.insert(zs.end(), {r.bottom, r.top});
      lost_ = lost_ || r.right - r.left <= tolY_ || r.top - r.bottom <= tolZ_;
    }
  ys_ = Ends(ys, tolY_);
  zs_ = Ends(zs, tolZ_);
  const std::size_t nx = ys_.size() - 1, nz = zs_.size() - 1;
  filled_.assign(nx * nz, 0);
  for (const Rect& r : parts) {
    if (!HasSize(r)) continue;
    const std::size_t i0 = EndIndex(ys_, r.left), i1 = EndIndex(ys_, r.right);
    const std::size_t j0 = EndIndex(zs_, r.bottom), j1 = EndIndex(zs_, r.top);
    for (std::size_t j = j0; j < j1; ++j)
      for (std::size_t i = i0; i < i1; ++i) filled_[Cell(i, j)] = 1;
  }

  // The empty cells that reach the ring around the parts; the others are closed cells.
  outside_ = Reach(Cell(0, 0), 0);
}

std::vector<uint8_t> Shape::Reach(std::size_t from, uint8_t kind) const {
  const std::size_t nx = ys_.size() - 1, nz = zs_.size() - 1;
  std::vector<uint8_t> reached(filled_.size(), 0);
  std::vector<std::size_t> todo{from};
  reached[from] = 1;
  while (!todo.empty()) {
    const std::size_t c = todo.back();
    todo.pop_back();
    const std::size_t i = c % nx, j = c / nx;
    auto visit = [&](std::size_t a, std::size_t b) {
      const std::size_t n = Cell(a, b);
      if (filled_[n] == kind && !reached[n]) {
        reached[n] = 1;
        todo.push_back(n);
      }
    };
    if (i > 0) visit(i - 1, j);
    if (i + 1 < nx) visit(i + 1, j);
    if (j > 0) visit(i, j - 1);
    if (j + 1 < nz) visit(i, j + 1);
  }
  return reached;
}

bool Shape::HasArea() const {
  return std::any_of(filled_.begin(), filled_.end(), [](uint8_t f) { return f != 0; });
}

Extent Shape::Extent() const {
  if (!HasArea()) return {};
  const std::size_t nx = ys_.size() - 1, nz = zs_.size() - 1;
  partsbas::Extent e{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
           std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  for (std::size_t j = 0; j < nz; ++j)
    for (std::size_t i = 0; i < nx; ++i)
      if (filled_[Cell(i, j)]) {
        e.left = std::min(e.left, ys_[i]);
        e.right = std::max(e.right, ys_[i + 1]);
        e.bottom = std::min(e.bottom, zs_[j]);
        e.top = std::max(e.top, zs_[j + 1]);
      }
  return e;
}

bool Shape::OnePiece() const {
  auto first = std::find(filled_.begin(), filled_.end(), uint8_t{1});
  if (first == filled_.end()) return false;
  const std::vector<uint8_t> reached = Reach(static_cast<std::size_t>(first - filled_.begin()), 1);
  return std::count(reached.begin(), reached.end(), uint8_t{1}) ==
         std::count(filled_.begin(), filled_.end(), uint8_t{1});
}

bool Shape::PartLost() const { return lost_; }

double Shape::Outline(std::span<const Face> unpainted, std::span<const Fillet> fillets,
                      double pi) const {
  const std::size_t nx = ys_.size() - 1, nz = zs_.size() - 1;
  // Whether the cell side from (y0, z0) to (y1, z1) lies on an unpainted face: both its ends
  // on the face, within the rounding.
  auto onUnpainted = [&](double y0, double z0, double y1, double z1) {
    for (const Face& f : unpainted)
      if (Within(y0, f.y0, f.y1, tolY_) && Within(y1, f.y0, f.y1, tolY_) &&
          Within(z0, f.z0, f.z1, tolZ_) && Within(z1, f.z0, f.z1, tolZ_))
        return true;
    return false;
  };
  double length = 0;
  for (std::size_t j = 0; j < nz; ++j)
    for (std::size_t i = 0; i < nx; ++i) {
      if (!filled_[Cell(i, j)]) continue;
      // The ring keeps every filled cell off the grid's border.
      const double y0 = ys_[i], y1 = ys_[i + 1], z0 = zs_[j], z1 = zs_[j + 1];
      if (outside_[Cell(i - 1, j)] && !onUnpainted(y0, z0, y0, z1)) length += z1 - z0;
      if (outside_[Cell(i + 1, j)] && !onUnpainted(y1, z0, y1, z1)) length += z1 - z0;
      if (outside_[Cell(i, j - 1)] && !onUnpainted(y0, z0, y1, z0)) length += y1 - y0;
      if (outside_[Cell(i, j + 1)] && !onUnpainted(y0, z1, y1, z1)) length += y1 - y0;
    }
  for (const Fillet& f : fillets) {
    if (f.convex || !(f.radius > 0)) continue;
    const std::size_t i = CellIndex(ys_, f.y + f.dy * f.radius / 2);
    const std::size_t j = CellIndex(zs_, f.z + f.dz * f.radius / 2);
    if (outside_[Cell(i, j)]) length += (pi / 2 - 2) * f.radius;
  }
  for (const Fillet& f : fillets) {
    if (!f.convex || !(f.radius > 0)) continue;
    // The cells beside the corner: inside the square (i, j), beyond its face across (io, j)
    // and beyond its face up (i, jo). The corner is one of the grid's ends in each direction.
    const std::size_t ey = NearestEnd(ys_, f.y), ez = NearestEnd(zs_, f.z);
    const std::size_t i = f.dy > 0 ? ey : ey - 1, io = f.dy > 0 ? ey - 1 : ey;
    const std::size_t j = f.dz > 0 ? ez : ez - 1, jo = f.dz > 0 ? ez - 1 : ez;
    if (filled_[Cell(i, j)] && outside_[Cell(io, j)] && outside_[Cell(i, jo)] && outside_[Cell(io, jo)])
      length = length - 2 * f.radius + pi * f.radius / 2;
  }
  return length;
}

}  // namespace partsbas
