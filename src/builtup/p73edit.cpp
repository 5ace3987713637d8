// Editing the polygon section on its figure: inserting the cursor point into a list after the
// edge it lies nearest to, placing a characteristic point, deleting and moving the points in
// the pick box around the cursor. No count ever leaves its range: a list at its most points
// takes none more, one at its fewest loses none.
#include <cmath>

#include "builtup/p73bas.h"
#include "platform/checked.h"
#include "shell/recalc.h"

namespace p73bas {
namespace {

using platform::RuntimeFault;

// One editable list: its count, its points and its range.
struct List {
  int16_t& count;
  std::span<double> y;
  std::span<double> z;
  int most;
  int fewest;
};

List ListOf(shell::p73Input& in, int which) {
  switch (which) {
    case 1: return {in.CutOut1Count, in.CutOut1Y, in.CutOut1Z, kMostCutOutPoints, kFewestPoints};
    case 2: return {in.CutOut2Count, in.CutOut2Y, in.CutOut2Z, kMostCutOutPoints, kFewestPoints};
    case 3: return {in.CpCount, in.CpY, in.CpZ, kMostCharPoints, 0};
    default: return {in.PointCount, in.Y1, in.Z1, kMostOuterPoints, kFewestPoints};
  }
}

// The count in use, never beyond the list's storage.
int InUse(const List& l) {
  if (l.count < 0 || l.count > l.most)
    throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range");
  return l.count;
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The insertion into list `which` (0 outer, 1 and 2 the cut-outs).
void Insert(shell::Program& p, int which) {
  List l = ListOf(p.Inputs.p73, which);
  const int n = InUse(l);
  if (n < 1) return;
  const double cy = p.Figure.CursorY, cz = p.Figure.CursorZ;
  float best = 1000000;
  int k = 0;
  for (int i = 1; i <= n; ++i) {
    const int b = i == n ? 1 : i + 1;
    const double d1 = std::hypot(cy - l.y[At(i)], cz - l.z[At(i)]);
    const double d2 = std::hypot(cy - l.y[At(b)], cz - l.z[At(b)]);
    const float L = static_cast<float>(std::hypot(l.y[At(b)] - l.y[At(i)], l.z[At(b)] - l.z[At(i)]));
    if (L == 0) {
      // An edge of no length: the cursor on the doubled point has no defined ratio (0 / 0),
      // which is said; the insertion ends without a change and the points stay.
      if (d1 + d2 == 0) p.platform.Warning(kNoInsertion);
      return;
    }
    const float r = static_cast<float>((d1 + d2) / L);
    if (r < best) {
      best = r;
      k = i;
    }
  }
  if (n >= l.most) {
    p.platform.Warning(" Number of points to be maximum " + std::to_string(l.most) + " ");
    return;
  }
  for (int i = n; i >= k + 1; --i) {
    l.y[At(i + 1)] = l.y[At(i)];
    l.z[At(i + 1)] = l.z[At(i)];
  }
  l.y[At(k + 1)] = cy;
  l.z[At(k + 1)] = cz;
  l.count = static_cast<int16_t>(n + 1);
  velmorabas::Recalculate(p);
}

}  // namespace

bool InPickBox(const shell::Program& p, double y, double z) {
  const double s = 0.05 * p.Figure.Scale;
  const float lo = static_cast<float>(y - s), hi = static_cast<float>(y + s);
  const double cz = p.Figure.CursorZ;
  return lo < p.Figure.CursorY && p.Figure.CursorY < hi && z - s < cz && cz < z + s;
}

void InsertOuterPoint(shell::Program& p) { Insert(p, 0); }
void InsertCutOut1Point(shell::Program& p) { Insert(p, 1); }
void InsertCutOut2Point(shell::Program& p) { Insert(p, 2); }

void PlaceCharacteristicPoint(shell::Program& p) {
  List l = ListOf(p.Inputs.p73, 3);
  int n = InUse(l);
  if (n < kMostCharPoints) ++n;
  l.count = static_cast<int16_t>(n);
  l.y[At(n)] = p.Figure.CursorY;
  l.z[At(n)] = p.Figure.CursorZ;
  velmorabas::Recalculate(p);
}

void DeletePoints(shell::Program& p) {
  // The outer line, both cut-outs (on or off) and the characteristic points: the first point
  // of each in the pick box goes, while the list keeps its fewest.
  for (int which : {0, 1, 2, 3}) {
    List l = ListOf(p.Inputs.p73, which);
    const int n = InUse(l);
    if (n <= l.fewest) continue;
    for (int i = 1; i <= n; ++i) {
      if (!InPickBox(p, l.y[At(i)], l.z[At(i)])) continue;
      for (int j = i; j < n; ++j) {
        l.y[At(j)] = l.y[At(j + 1)];
        l.z[At(j)] = l.z[At(j + 1)];
      }
      l.count = static_cast<int16_t>(n - 1);
      velmorabas::Recalculate(p);
      break;
    }
  }
}

void MovePoints(shell::Program& p) {
  for (int which : {0, 1, 2, 3}) {
    List l = ListOf(p.Inputs.p73, which);
    for (int i = 1; i <= InUse(l); ++i) {
      if (!InPickBox(p, l.y[At(i)], l.z[At(i)])) continue;
      l.y[At(i)] = p.Figure.CursorY;
      l.z[At(i)] = p.Figure.CursorZ;
      velmorabas::Recalculate(p);
    }
  }
}

}  // namespace p73bas
