// The frame of the built-up figures (rectangles, strips, polygon): the picture's own scale
// with its vertical axis pointing up, the margins around the axis box, the drawing box into
// which the section's model box is mapped, and the mapping itself with its inverse for the
// mouse. The mapping is isotropic: one model unit is as long across as it is up on the target,
// whatever the proportions of the figure box or the page, and the section fills the drawing
// box in the direction that limits it. Every drawing and every mouse handler derives the
// mapping from its own target (the window's own figure box, the printer's page), so drawing or
// printing one window never moves where a click on another lands.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/form.h"
#include "shell/program.h"

namespace figure {

// A rectangle of the picture, in its own units with y up.
struct Rect {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  bool Overlaps(const Rect& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  bool Contains(const Rect& o) const {
    return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
  }
  Rect Inset(double d) const { return {left + d, bottom + d, right - d, top - d}; }
};

// The picture's extent in its own units and the four margin fractions: left and right of the
// picture width, lower and upper of its height. The axis box lies inside the margins; the
// drawing box shares its lower-left corner and is 90 % of its width and height. Whatever the
// figure writes stays inside its bounds: the whole figure box on screen, the figure's frame on
// paper.
struct BuiltUpFrame {
  double picWidth = 100;
  double picHeight = 75;
  float left = 0.12f;
  float right = 0.05f;
  float lower = 0.1f;
  float upper = 0.07f;
  Rect bounds{0, 0, 100, 75};
  // The draw width of the polygon's outline and of the principal axes, in pixels of the
  // target: one on the screen, and on paper as many printer dots as a screen pixel is wide, so
  // that they print as strong as they show (one dot is a hairline that a sloped line all but
  // loses).
  int16_t lineWidth = 1;

  double UsableWidth() const;   // (1 - left - right) x picWidth x 0.9, the factor in single precision
  double UsableHeight() const;  // (1 - lower - upper) x picHeight x 0.9
};

// The figure box on screen: 100 by 75.
inline constexpr BuiltUpFrame kScreenBuiltUpFrame{};
// The printed page: 216.7 by 326.7 with the axis box in the upper right part of the page, its
// upper margin chosen so that the axis box is square in page units. Its frame (the bounds)
// stands right of the input tables and ends at the header's right rule (0.95 of the page
// width), with room left of the axis box for the tick labels and right of it for "Y". Its line
// width is that of a pixel of the screen (15 twips, 96 per inch) in the page's dots.
BuiltUpFrame PaperBuiltUpFrame(const platform::Canvas& page);

// Model (Y, Z) to target (x, y) and back, in the picture's own units.
struct BuiltUpMapping {
  BuiltUpFrame frame;
  double offsetY = 0;     // model point at the crossing of the global axes
  double offsetZ = 0;
  double unitX = 0;       // picture units per model unit, across
  double unitY = 0;       // picture units per model unit, up
  bool valid = false;     // false: the model box has no extent, nothing can be mapped

  double OriginX() const { return frame.picWidth * frame.left; }
  double OriginY() const { return frame.picHeight * frame.lower; }
  double X(double modelY) const { return OriginX() + unitX * (modelY - offsetY); }
  double Y(double modelZ) const { return OriginY() + unitY * (modelZ - offsetZ); }
  double ModelY(double x) const { return valid ? offsetY + (x - OriginX()) / unitX : offsetY; }
  double ModelZ(double y) const { return valid ? offsetZ + (y - OriginY()) / unitY : offsetZ; }
};

// The mapping of the Figure record's model box (Figure.Box) onto a target of widthTwips by
// heightTwips whose scale spans the frame's picture.
BuiltUpMapping MapBuiltUp(const shell::Figure& f, const BuiltUpFrame& frame, double widthTwips,
                          double heightTwips);
// The mapping of a window's own figure box, for its drawing and its mouse handlers.
BuiltUpMapping ScreenMapping(const shell::Figure& f, const platform::Control& box);

// Gives a canvas the picture's scale: (0, picHeight) at the top-left, (picWidth, 0) at the
// bottom-right.
void ApplyBuiltUpScale(platform::Canvas& c, const BuiltUpFrame& frame);

// The labels of one built-up figure: each written where it stays inside the figure's bounds
// and clear of the labels written before it and of the lines named to it (the axes, arrows).
class BuiltUpLabels {
 public:
  BuiltUpLabels() = default;
  explicit BuiltUpLabels(const Rect& bounds) : bounds_(bounds), bounded_(true) {}

  // The rectangle that text t takes when its top-left corner stands at (x, y).
  static Rect BoxOf(const platform::Canvas& c, const std::string& t, double x, double y);
  // A label or a line already on the figure, which later labels keep clear of.
  void Take(const Rect& r) { taken_.push_back(r); }
  void TakeLine(double x1, double y1, double x2, double y2) { lines_.push_back({x1, y1, x2, y2}); }
  // True when the rectangle lies inside the bounds and clear of everything taken.
  bool Free(const Rect& r) const;
  // Writes t at the first of the top-left corners given that leaves it free, else at the
  // first moved inside the bounds, and takes its rectangle.
  Rect Write(platform::Canvas& c, const std::string& t,
             const std::vector<std::pair<double, double>>& corners);
  // How far a line from (x, y) in the direction (dx, dy) may run before it leaves the bounds
  // less `margin` on every side (infinite without bounds).
  double Room(double x, double y, double dx, double dy, double margin) const;
  const Rect& bounds() const { return bounds_; }
  bool bounded() const { return bounded_; }

 private:
  struct Line {
    double x1, y1, x2, y2;
  };
  Rect bounds_;
  bool bounded_ = false;
  std::vector<Rect> taken_;
  std::vector<Line> lines_;
};

// The global axes every built-up figure shares: the vertical axis at the left margin up to the
// upper margin with its arrowhead and "Z" above it, the horizontal axis at the lower margin to
// the right margin with its arrowhead and "Y" after it, five ticks on each at quarters of the
// drawing box, labelled with their model coordinates in the section-dimension pattern. The
// labels and the two axis lines are taken in `labels`.
void DrawGlobalAxes(const shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m,
                    BuiltUpLabels& labels);

// One step of a built-up figure (global axes, parts, strips, hatching, centroid axes and
// points, polygons), drawn with the mapping of its target; the labels of the figure's drawing
// go from step to step.
using BuiltUpStep = std::function<void(shell::Program&, platform::Canvas&, const BuiltUpMapping&,
                                       BuiltUpLabels&)>;

struct BuiltUpFigure {
  std::vector<BuiltUpStep> steps;  // in drawing order
  // The polygon window sizes and places its figure box from its own layout on every drawing.
  bool placeBox = false;
  // The order on the printed page where it differs (empty: the same steps).
  std::vector<BuiltUpStep> paperSteps{};
  // While the type's last recalculation failed the records hold an earlier section: the figure
  // then shows only what `refusedSteps` draw of the inputs as they stand, in the box that
  // `refusedBox` writes into the Figure record (Figure.Box and its extents and scale), which
  // the window's mouse handlers map through as well. Without them, or when `refusedBox` finds
  // nothing to draw (false), the box stays blank.
  std::function<bool(shell::Program&)> refusedBox{};
  std::vector<BuiltUpStep> refusedSteps{};
};
using BuiltUpFigures = std::map<int, BuiltUpFigure>;

// The window's own frame sizes in twips (its input frame's width, its figure frame's width and
// height), as its layout gives them for its current size, whatever size that is.
struct WindowLayout {
  int inputWidth = 0;
  int geometryWidth = 0;
  int geometryHeight = 0;
};
WindowLayout LayoutOf(const platform::Form& window);

// The built-up figure box as the window's layout sizes it, inside the figure frame at any
// window size: 0.9457 of the frame's width and 0.925 of its figure area's height, its left at
// 0.025 of the input frame's width and its top at 0.06 of the figure area's height.
void PlaceBuiltUpBox(const platform::Form& window, platform::Control& box);

// Draws a built-up figure into a window's figure box, which the figure dispatcher has cleared
// and given its border: places the box (placeBox), sets the screen scale, writes the screen
// frame into Figure.PicWidth, PicHeight, UsableWidth and UsableHeight, and runs the steps with
// the box's mapping (the refused steps while the current type's last recalculation failed). A
// model box without extent leaves the box blank.
void DrawBuiltUp(shell::Program& p, platform::Form& window, platform::Control& box,
                 const BuiltUpFigure& figure);

}  // namespace figure
