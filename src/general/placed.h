// A section built from parts, placed once: its rectangles in one frame (y across to the right,
// z up, at their real positions), the faces its type leaves unpainted and its root fillets.
// A type builds it once from its inputs; the rectangle-parts store's rows, the union (where
// the section ends, its painted outline, one piece or not) and the figure's rectangles are
// derived from it and never stated again. A type whose sums or plastic case want merged
// layers (two webs as one wall) derives those rows from the placed parts too.
#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "general/partsshape.h"
#include "shell/program.h"

namespace partsbas {

// A part as its type states it: width along y, height along z, lower-left corner (y, z). The
// store takes these values as they are; the union and the figure take its faces.
struct Part {
  double width = 0, height = 0, y = 0, z = 0;
  Rect Faces() const { return {y, z, y + width, z + height}; }
};

struct PlacedSection {
  std::vector<Part> parts;
  std::vector<Face> unpainted;
  std::vector<Fillet> fillets;
  // The same parts in double precision where `parts` hold what the store's sums take in
  // single precision (h - tf of two typed values, rounded to the nearest float as the engine
  // rounds it): the figure draws the real positions. Empty: the figure draws `parts`. PlaceTyped
  // fills both from one placement.
  std::vector<Part> drawn;

  // A part `width` x `height` with its lower-left corner at (y, z); its number is the count
  // of parts added before it plus 1.
  PlacedSection& Add(double width, double height, double y, double z);
  // The union of the parts.
  Shape Union() const;
  // The union of the parts numbered in `numbers` (1-based) alone: the outline of a section
  // whose other parts paint an outline of their own (a bulb whose painted outline its table
  // gives).
  Shape UnionOf(std::initializer_list<int> numbers) const;
  // The layers of a section summed about its horizontal axis alone, where no sum depends on y:
  // every layer at y = 0, layer k the parts of group k of `groups` (1-based numbers) side by
  // side as one, their widths summed, with the height and z of the first of them (two walls of
  // one height as one wall); every part a layer of its own, in its order, when empty. Only
  // the parts, no faces or fillets.
  PlacedSection Stacked(std::initializer_list<std::initializer_list<int>> groups = {}) const;

  // The union of the parts as drawn (Drawn()): where the section ends at its real positions.
  Shape DrawnUnion() const;
  // The painted outline's length of the union, the unpainted faces left out, the fillets as
  // their arcs (with the program's pi).
  double Outline(const Shape& shape, double pi) const { return shape.Outline(unpainted, fillets, pi); }
  // The parts the figure draws: `drawn`, or `parts` where it is empty.
  const std::vector<Part>& Drawn() const { return drawn.empty() ? parts : drawn; }
};

// The section `place` builds from a type's typed dimensions `d...`, stated once and evaluated
// twice: its parts computed in single precision, as the store's rows and sums take them, and
// `drawn` the same placement computed in double precision, where the figure draws it. `place`
// takes the dimensions as all float or all double and returns the PlacedSection it builds.
template <class Place, class... Dimension>
PlacedSection PlaceTyped(const Place& place, Dimension... d) {
  PlacedSection s = place(static_cast<float>(d)...);
  s.drawn = place(static_cast<double>(static_cast<float>(d))...).parts;
  return s;
}

// Whether a placement is being evaluated in single precision (the store's), for a value the
// store takes otherwise than the figure draws it.
template <class T>
inline constexpr bool kSingle = std::is_same_v<T, float>;

// Parts 1 to n of the store from the placed parts, in their order (width, height, lower-left
// corner, as SetRectangle takes them), and Count := n.
void StoreParts(shell::Program& p, const PlacedSection& s);

// The figure's rectangles from the parts as drawn (Drawn()), numbered in `order` (1-based;
// every part in its order when empty): rectangle k has its corners in rows 2k - 1 (left, top)
// and 2k (right, bottom), z measured down from the height `top`; RectCount := their number.
void FigureRectangles(shell::Figure& f, const PlacedSection& s, double top,
                      std::initializer_list<int> order = {});

// One rectangle's corners as the figure takes them: rows `row` (left, top) and row + 1 (right,
// bottom), z measured down from the height `top`.
void FigureBox(shell::Figure& f, int row, const Rect& r, double top);

// The figure's boxes of the placed parts numbered in `order` (every part when empty), from row
// `first` on: box k (0-based) has its corners in rows first + 2k (left, top) and first + 2k + 1
// (right, bottom), y measured from `left` across, z down from the height `top`. Returns the
// number of boxes; the figure's counts are the caller's (boxes after an outline's points).
int FigureBoxes(shell::Figure& f, const PlacedSection& s, int first, double left, double top,
                std::initializer_list<int> order = {});

}  // namespace partsbas
