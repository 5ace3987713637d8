#include "general/placed.h"

#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace partsbas {

PlacedSection& PlacedSection::Add(double width, double height, double y, double z) {
  parts.push_back({width, height, y, z});
  return *this;
}

namespace {

Shape UnionOf(const std::vector<Part>& parts) {
  std::vector<Rect> faces;
  faces.reserve(parts.size());
  for (const Part& part : parts) faces.push_back(part.Faces());
  return Shape(faces);
}

}  // namespace

Shape PlacedSection::Union() const { return UnionOf(parts); }

Shape PlacedSection::DrawnUnion() const { return UnionOf(Drawn()); }

void StoreParts(shell::Program& p, const PlacedSection& s) {
  int16_t i = 0;
  for (const Part& part : s.parts) SetRectangle(p, ++i, part.width, part.height, part.y, part.z);
  p.Parts.Count = i;
}

void FigureRectangles(shell::Figure& f, const PlacedSection& s, double top,
                      std::initializer_list<int> order) {
  int k = 0;
  auto corners = [&](const Part& part) {
    const Rect r = part.Faces();
    ++k;
    general::Corner(f, 2 * k - 1, r.left, top - r.top);
    general::Corner(f, 2 * k, r.right, top - r.bottom);
  };
  if (order.size() == 0) {
    for (const Part& part : s.Drawn()) corners(part);
  } else {
    for (int n : order)
      corners(s.Drawn()[platform::Index(n - 1, s.Drawn().size())]);
  }
  f.RectCount = static_cast<int16_t>(k);
}

}  // namespace partsbas
