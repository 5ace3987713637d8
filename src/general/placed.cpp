/*
 * Derives from one placement of a section's parts the unions, merged layers, store rows and figure
 * corners that other code uses. The store rows, Union, UnionOf and Stacked read `parts`, while
 * DrawnUnion and the figure go through Drawn(). Callers number parts from 1, so each number drops
 * by one before indexing.
 */
#include "general/placed.h"

#include "general/figurepoints.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace partsbas {

PlacedSection& PlacedSection::Add(double width, double height, double y, double z) {
  parts.push_back({width, height, y, z});
  return *this;
}

namespace {

Shape UnionOfParts(const std::vector<Part>& parts) {
  std::vector<Rect> faces;
  faces.reserve(parts.size());
  for (const Part& part : parts) faces.push_back(part.Faces());
  return Shape(faces);
}

}  // namespace

Shape PlacedSection::Union() const { return UnionOfParts(parts); }

Shape PlacedSection::DrawnUnion() const { return UnionOfParts(Drawn()); }

Shape PlacedSection::UnionOf(std::initializer_list<int> numbers) const {
  std::vector<Part> chosen;
  chosen.reserve(numbers.size());
  for (int n : numbers) chosen.push_back(parts[platform::Index(n - 1, parts.size())]);
  return UnionOfParts(chosen);
}

PlacedSection PlacedSection::Stacked(
    std::initializer_list<std::initializer_list<int>> groups) const {
  PlacedSection layers;
  if (groups.size() == 0) {
    // Only y is dropped here; parts of equal height stay separate layers.
    for (const Part& part : parts) layers.Add(part.width, part.height, 0, part.z);
    return layers;
  }
  for (std::initializer_list<int> group : groups) {
    bool first = true;
    for (int n : group) {
      const Part& part = parts[platform::Index(n - 1, parts.size())];
      // The first part opens the layer and later ones only widen it: 10 x 200 and 12 x 200 become
      // 22 x 200. An empty group adds no layer.
      if (first)
        layers.Add(part.width, part.height, 0, part.z);
      else
        layers.parts.back().width += part.width;
      first = false;
    }
  }
  return layers;
}

void StoreParts(shell::Program& p, const PlacedSection& s) {
  int16_t i = 0;
  // Incrementing before the call starts the rows at 1 and leaves i as the count.
  for (const Part& part : s.parts) SetRectangle(p, ++i, part.width, part.height, part.y, part.z);
  p.Parts.Count = i;
}

void FigureRectangles(shell::Figure& f, const PlacedSection& s, double top,
                      std::initializer_list<int> order) {
  f.RectCount = static_cast<int16_t>(FigureBoxes(f, s, 1, 0, top, order));
}

int FigureBoxes(shell::Figure& f, const PlacedSection& s, int first, double left, double top,
                std::initializer_list<int> order) {
  int k = 0;
  auto corners = [&](const Part& part) {
    const Rect r = part.Faces();
    // With first = 1, the third box (k = 2) takes rows 5 and 6.
    FigureBox(f, first + 2 * k, {r.left - left, r.bottom, r.right - left, r.top}, top);
    ++k;
  };
  if (order.size() == 0) {
    for (const Part& part : s.Drawn()) corners(part);
  } else {
    for (int n : order)
      corners(s.Drawn()[platform::Index(n - 1, s.Drawn().size())]);
  }
  return k;
}

void FigureBox(shell::Figure& f, int row, const Rect& r, double top) {
  // With top = 300, a part from z 0 to 10 gets 290 here and 300 below.
  general::Corner(f, row, r.left, top - r.top);
  general::Corner(f, row + 1, r.right, top - r.bottom);
}

}  // namespace partsbas
