#include "general/regions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace regions {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// An edge with its lower end first (z0 <= z1).
struct Edge {
  double y0, z0, y1, z1;
  unsigned bit;
};

// The y of an edge at height t within its z range; its ends exactly.
double YAt(const Edge& e, double t) {
  if (t <= e.z0) return e.y0;
  if (t >= e.z1) return e.y1;
  return e.y0 + (e.y1 - e.y0) * (t - e.z0) / (e.z1 - e.z0);
}

// The edges that span a slab, gathered into lines: edges at one place (to the rounding) flip
// the insides of all their rings at once.
struct Line {
  double yLo, yMid, yHi;  // y at the slab's bottom, middle and top
  double length;          // of the edge piece within the slab
  Inside flip;
  Edge edge;              // the (first) edge of the line, whole
};

// The distance of the point (y, z) from the line through an edge (not level: it spans a slab).
double FromLine(const Edge& e, double y, double z) {
  const double dy = e.y1 - e.y0, dz = e.z1 - e.z0;
  return std::fabs(dy * (z - e.z0) - dz * (y - e.y0)) / std::hypot(dy, dz);
}

// How far apart two edges lie over the whole of the heights they share: the farthest that a
// point of either, at the bottom or the top of those heights, lies from the other's line (the
// distance between two straight edges is largest at an end of their common heights). Edges on
// one line to the rounding, held a hair apart or crossing at a hair's angle, lie within it;
// edges that meet at a vertex and part from there do not, however close they run beside it.
double Apart(const Edge& a, const Edge& b) {
  const double zLo = std::max(a.z0, b.z0), zHi = std::min(a.z1, b.z1);
  double far = 0;
  for (double t : {zLo, zHi}) far = std::max({far, FromLine(b, YAt(a, t), t), FromLine(a, YAt(b, t), t)});
  return far;
}

// How thick the ground between two lines of a slab is across them, at the thicker of the
// slab's two ends: the width in y turned by the more nearly level line's slope (lines that run
// nearly level a hair apart are far apart in y and a hair across). A wedge between lines that
// meet at one end is as thick as its foot.
double Across(const Line& l, const Line& r, double zLo, double zHi) {
  const double width = std::max(std::fabs(r.yLo - l.yLo), std::fabs(r.yHi - l.yHi));
  return width * (zHi - zLo) / std::max(l.length, r.length);
}

// One slab: its lines left to right and the gaps between them, gap j right of line j - 1 (gap
// 0 left of every line, the last right of every line: both outside).
struct Slab {
  double zLo, zHi;
  std::vector<Line> lines;
  std::vector<bool> material;  // per gap
  std::vector<bool> solid;     // per gap: material thicker than the rounding across
  int firstNode;               // of gap 0 in the numbering of gaps
};

struct Union {
  std::vector<int> parent;
  int Find(int a) {
    while (parent[static_cast<std::size_t>(a)] != a)
      a = parent[static_cast<std::size_t>(a)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(a)])];
    return a;
  }
  void Join(int a, int b) { parent[static_cast<std::size_t>(Find(a))] = Find(b); }
};

// The gaps of a slab at one of its edges (bottom or top) as stretches in y, gap j from
// bounds[j] to bounds[j + 1], the outer two reaching to infinity; kept in order against the
// rounding of crossing ends.
std::vector<double> BoundsAt(const Slab& s, bool top) {
  std::vector<double> b{-kInf};
  for (const Line& l : s.lines) b.push_back(std::max(b.back(), top ? l.yHi : l.yLo));
  b.push_back(kInf);
  return b;
}

// The stretches along one boundary between slabs: for each, the gap below and the gap above.
struct Stretch {
  double from, to;
  std::size_t below, above;
};
std::vector<Stretch> Stretches(const std::vector<double>& below, const std::vector<double>& above) {
  std::vector<Stretch> out;
  std::size_t i = 0, j = 0;
  double from = -kInf;
  while (i + 1 < below.size() && j + 1 < above.size()) {
    const double to = std::min(below[i + 1], above[j + 1]);
    out.push_back({from, to, i, j});
    from = to;
    if (below[i + 1] == to) ++i;
    if (above[j + 1] == to) ++j;
  }
  return out;
}

// 1. The rings' edges, each with its lower end first, and the heights of their vertices.
std::vector<Edge> EdgesOf(const std::vector<Ring>& rings, std::vector<double>& heights) {
  std::vector<Edge> edges;
  for (std::size_t k = 0; k < rings.size(); ++k) {
    const Ring& r = rings[k];
    const std::size_t n = std::min(r.y.size(), r.z.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t b = i + 1 == n ? 0 : i + 1;
      Edge e{r.y[i], r.z[i], r.y[b], r.z[b], 1u << k};
      if (e.z1 < e.z0) e = {e.y1, e.z1, e.y0, e.z0, e.bit};
      edges.push_back(e);
      heights.push_back(r.z[i]);
    }
  }
  return edges;
}

// 2. The heights at which the slabs part: every vertex's and every crossing's of two edges. A
// crossing within the rounding of a vertex's height is at that height (two edges that meet at
// a vertex, found to cross a hair from it), and heights within the rounding of each other are
// one: a crossing found at a vertex to the arithmetic's rounding makes no slab of its own.
std::vector<double> SlabHeights(const std::vector<Edge>& edges, std::vector<double> events, double rounding) {
  std::sort(events.begin(), events.end());
  const std::size_t vertices = events.size();
  auto nearVertex = [&](double z) {
    const auto it = std::lower_bound(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(vertices), z);
    return (it != events.begin() + static_cast<std::ptrdiff_t>(vertices) && *it - z <= rounding) ||
           (it != events.begin() && z - *(it - 1) <= rounding);
  };
  for (std::size_t i = 0; i < edges.size(); ++i)
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const Edge &a = edges[i], &b = edges[j];
      const double ay = a.y1 - a.y0, az = a.z1 - a.z0, by = b.y1 - b.y0, bz = b.z1 - b.z0;
      const double d = ay * bz - az * by;
      if (d == 0) continue;  // parallel: they never cross inside a slab
      const double s = ((b.y0 - a.y0) * bz - (b.z0 - a.z0) * by) / d;
      const double u = ((b.y0 - a.y0) * az - (b.z0 - a.z0) * ay) / d;
      if (s <= 0 || s >= 1 || u <= 0 || u >= 1) continue;  // at an end: a vertex's z already
      const double z = std::clamp(a.z0 + s * az, std::max(a.z0, b.z0), std::min(a.z1, b.z1));
      if (!nearVertex(z)) events.push_back(z);
    }
  std::sort(events.begin(), events.end());
  events.erase(std::unique(events.begin(), events.end(),
                           [rounding](double a, double b) { return b - a <= rounding; }),
               events.end());
  return events;
}

// The slabs of a region, their gaps numbered one after another from 1 (node 0: the unbounded
// outside).
struct Slabs {
  std::vector<Slab> slabs;
  int nodes = 1;
};

// 3. The slabs between the heights: the lines that span each, the gaps between them with their
// material, and the area and the material's box the gaps add to m.
Slabs SlabsOf(const std::vector<Edge>& edges, const std::vector<double>& events, const Region& region,
              double rounding, Measures& m) {
  Slabs out;
  for (std::size_t k = 0; k + 1 < events.size(); ++k) {
    Slab s{events[k], events[k + 1], {}, {}, {}, 0};
    const double zMid = (s.zLo + s.zHi) / 2;
    std::vector<Line> spanning;
    for (const Edge& e : edges)
      if (e.z0 < zMid && zMid < e.z1)
        spanning.push_back({YAt(e, s.zLo), YAt(e, zMid), YAt(e, s.zHi),
                            std::hypot(YAt(e, s.zHi) - YAt(e, s.zLo), s.zHi - s.zLo), e.bit, e});
    std::sort(spanning.begin(), spanning.end(), [](const Line& a, const Line& b) { return a.yMid < b.yMid; });
    for (const Line& l : spanning) {
      if (!s.lines.empty() && Apart(s.lines.back().edge, l.edge) <= rounding) s.lines.back().flip ^= l.flip;
      else s.lines.push_back(l);
    }
    // Lines whose edges cancel (an edge of a ring run twice, there and back) are none.
    std::erase_if(s.lines, [](const Line& l) { return l.flip == 0; });
    Inside inside = 0;
    s.material.push_back(false);
    s.solid.push_back(false);
    for (std::size_t j = 0; j < s.lines.size(); ++j) {
      inside ^= s.lines[j].flip;
      s.material.push_back(region(inside));
      s.solid.push_back(false);
      if (!s.material.back() || j + 1 == s.lines.size()) continue;
      const Line &l = s.lines[j], &r = s.lines[j + 1];
      m.area += (r.yMid - l.yMid) * (s.zHi - s.zLo);
      if (Across(l, r, s.zLo, s.zHi) <= rounding) continue;
      s.solid.back() = true;
      const Extent trapezoid{std::min(l.yLo, l.yHi), std::max(r.yLo, r.yHi), s.zLo, s.zHi};
      m.extent = m.any ? m.extent.Union(trapezoid) : trapezoid;
      m.any = true;
    }
    s.material.back() = false;  // right of every line: outside
    s.firstNode = out.nodes;
    out.nodes += static_cast<int>(s.material.size());
    out.slabs.push_back(std::move(s));
  }
  return out;
}

// 4. The vertices whose heights lie within the rounding of another's and were made one with it
// bound no slab: the edges between them span none, and the wedge they hold (the tip of an
// outline whose vertex stands less than the rounding above its neighbour, however wide) is
// in no trapezoid. Such a vertex within the rounding of the material's box belongs to it.
Extent WithPassedOver(const Extent& box, const std::vector<Ring>& rings, const std::vector<double>& heights,
                      double rounding) {
  Extent out = box;
  for (const Ring& r : rings)
    for (std::size_t i = 0; i < std::min(r.y.size(), r.z.size()); ++i) {
      const double y = r.y[i], z = r.z[i];
      if (std::binary_search(heights.begin(), heights.end(), z)) continue;
      const double dy = std::max({box.left - y, 0.0, y - box.right});
      const double dz = std::max({box.bottom - z, 0.0, z - box.top});
      if (std::hypot(dy, dz) <= rounding) out = out.Including(y, z);
    }
  return out;
}

int Node(const Slab& s, std::size_t gap) { return s.firstNode + static_cast<int>(gap); }
// Of a side of a boundary between slabs (nullptr: the outside beyond the lowest or highest).
bool Material(const Slab* s, std::size_t gap) { return s && s->material[gap]; }
bool Solid(const Slab* s, std::size_t gap) { return s && s->solid[gap]; }
int Ground(const Slab* s, std::size_t gap) { return s ? Node(*s, gap) : 0; }

// Each boundary between slabs (and below the lowest and above the highest, against the
// outside): visit(below, above, z, stretch) for each of its stretches, with the gap of each
// side.
template <class Visit>
void EachBoundary(const std::vector<Slab>& slabs, Visit&& visit) {
  const std::vector<double> none{-kInf, kInf};
  for (std::size_t k = 0; k <= slabs.size(); ++k) {
    const Slab* below = k > 0 ? &slabs[k - 1] : nullptr;
    const Slab* above = k < slabs.size() ? &slabs[k] : nullptr;
    const double z = below ? below->zHi : above ? above->zLo : 0;
    const std::vector<double> b = below ? BoundsAt(*below, true) : none;
    const std::vector<double> a = above ? BoundsAt(*above, false) : none;
    for (const Stretch& st : Stretches(b, a)) visit(below, above, z, st);
  }
}

Union Disjoint(int nodes) {
  Union u{std::vector<int>(static_cast<std::size_t>(nodes))};
  std::iota(u.parent.begin(), u.parent.end(), 0);
  return u;
}

// 5. The open ground (gaps without material) joined where it meets: beside a line with no
// material on either side, and across a boundary between slabs along a stretch longer than the
// rounding. The outer gaps of every slab, and all beyond the lowest and highest, are the
// unbounded outside (node 0).
Union OpenGround(const Slabs& s, double rounding) {
  Union u = Disjoint(s.nodes);
  for (const Slab& slab : s.slabs) {
    u.Join(Node(slab, 0), 0);
    u.Join(Node(slab, slab.material.size() - 1), 0);
    for (std::size_t j = 1; j < slab.material.size(); ++j)
      if (!slab.material[j - 1] && !slab.material[j]) u.Join(Node(slab, j - 1), Node(slab, j));
  }
  EachBoundary(s.slabs, [&](const Slab* below, const Slab* above, double, const Stretch& st) {
    if (st.to - st.from <= rounding) return;
    if (!Material(below, st.below) && !Material(above, st.above))
      u.Join(Ground(below, st.below), Ground(above, st.above));
  });
  return u;
}

// Whether the point (y, z) lies within the rounding of the face.
bool OnFace(const Face& f, double y, double z, double rounding) {
  const double dy = f.y1 - f.y0, dz = f.z1 - f.z0, length2 = dy * dy + dz * dz;
  const double s = length2 > 0 ? std::clamp(((y - f.y0) * dy + (z - f.z0) * dz) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(y - (f.y0 + s * dy), z - (f.z0 + s * dz)) <= rounding;
}
// Whether the piece from (y0, z0) to (y1, z1) lies on one of the faces: both its ends on it.
bool Unpainted(std::span<const Face> faces, double y0, double z0, double y1, double z1, double rounding) {
  return std::any_of(faces.begin(), faces.end(), [&](const Face& f) {
    return OnFace(f, y0, z0, rounding) && OnFace(f, y1, z1, rounding);
  });
}

// 6. The outer boundary: edge pieces and stretches with material on one side and the outside on
// the other, but for those on an unpainted face.
double OuterBoundary(const Slabs& s, Union& ground, double rounding, std::span<const Face> unpainted) {
  double length = 0;
  const int outside = ground.Find(0);
  auto open = [&](int n) { return ground.Find(n) == outside; };
  for (const Slab& slab : s.slabs)
    for (std::size_t j = 0; j < slab.lines.size(); ++j) {
      const bool left = slab.material[j], right = slab.material[j + 1];
      const Line& l = slab.lines[j];
      if (left != right && open(Node(slab, left ? j + 1 : j)) &&
          !Unpainted(unpainted, l.yLo, slab.zLo, l.yHi, slab.zHi, rounding))
        length += l.length;
    }
  EachBoundary(s.slabs, [&](const Slab* below, const Slab* above, double z, const Stretch& st) {
    const bool lower = Material(below, st.below), upper = Material(above, st.above);
    if (lower == upper) return;
    const int other = lower ? Ground(above, st.above) : Ground(below, st.below);
    if (open(other) && !Unpainted(unpainted, st.from, z, st.to, z, rounding)) length += st.to - st.from;
  });
  return length;
}

// 7. The pieces: the gaps that hold material joined beside a line with such material on both
// sides, and across a boundary between slabs along a stretch longer than the rounding.
int Pieces(const Slabs& s, double rounding) {
  Union u = Disjoint(s.nodes);
  for (const Slab& slab : s.slabs)
    for (std::size_t j = 1; j < slab.solid.size(); ++j)
      if (slab.solid[j - 1] && slab.solid[j]) u.Join(Node(slab, j - 1), Node(slab, j));
  EachBoundary(s.slabs, [&](const Slab* below, const Slab* above, double, const Stretch& st) {
    if (st.to - st.from > rounding && Solid(below, st.below) && Solid(above, st.above))
      u.Join(Node(*below, st.below), Node(*above, st.above));
  });
  int pieces = 0;
  for (const Slab& slab : s.slabs)
    for (std::size_t j = 0; j < slab.solid.size(); ++j)
      pieces += slab.solid[j] && u.Find(Node(slab, j)) == Node(slab, j);
  return pieces;
}

}  // namespace

Measures Measure(const std::vector<Ring>& rings, const Region& region, double rounding,
                 std::span<const Face> unpainted) {
  // A point that is not finite bounds nothing: the region holds no material and no piece.
  for (const Ring& r : rings)
    for (const std::vector<double>* c : {&r.y, &r.z})
      if (!std::all_of(c->begin(), c->end(), [](double v) { return std::isfinite(v); })) return {};
  std::vector<double> vertices;
  const std::vector<Edge> edges = EdgesOf(rings, vertices);
  const std::vector<double> heights = SlabHeights(edges, vertices, rounding);
  Measures m;
  const Slabs slabs = SlabsOf(edges, heights, region, rounding, m);
  if (m.any) m.extent = WithPassedOver(m.extent, rings, heights, rounding);
  Union ground = OpenGround(slabs, rounding);
  m.outerBoundary = OuterBoundary(slabs, ground, rounding, unpainted);
  m.pieces = Pieces(slabs, rounding);
  return m;
}

double Depth(const Ring& ring, double y, double z) {
  const std::size_t n = std::min(ring.y.size(), ring.z.size());
  bool inside = false;
  double nearest = kInf;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t b = i + 1 == n ? 0 : i + 1;
    const double y0 = ring.y[i], z0 = ring.z[i], dy = ring.y[b] - y0, dz = ring.z[b] - z0;
    // Crossings of the ray toward larger y, each edge's lower end in and its upper end out.
    if ((z0 <= z) != (ring.z[b] <= z) && y < y0 + dy * (z - z0) / dz) inside = !inside;
    const double length2 = dy * dy + dz * dz;
    const double s = length2 > 0 ? std::clamp(((y - y0) * dy + (z - z0) * dz) / length2, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, std::hypot(y - (y0 + s * dy), z - (z0 + s * dz)));
  }
  return inside ? nearest : -nearest;
}

}  // namespace regions
