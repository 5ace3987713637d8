/*
 * Turns section geometry in figure units into canvas lines, boxes, circles and text. Target adds
 * its two offsets to positions, while radii and text sizes pass through unshifted. The shared
 * pieces draw through Target and take their label gaps from the canvas's current font, so
 * SetLabelFont must run before them.
 */
#include "figure/drawing.h"

namespace figure {

double TickSize(double width, double height) { return width > height ? 0.1 * width : 0.1 * height; }

void Target::Line(double y1, double z1, double y2, double z2) const {
  c_.Line(dy_ + y1, dz_ + z1, dy_ + y2, dz_ + z2);
}

void Target::Box(double y1, double z1, double y2, double z2) const {
  c_.Box(dy_ + y1, dz_ + z1, dy_ + y2, dz_ + z2, c_.foreColour);
}

void Target::Circle(double y, double z, double r) const {
  c_.Circle(dy_ + y, dz_ + z, r, c_.foreColour);
}

void Target::Label(double y, double z, const std::string& text) const {
  c_.currentX = dy_ + y;
  c_.currentY = dz_ + z;
  if (!text.empty()) c_.Print(text);
}

double Target::TextWidth(const std::string& text) const { return c_.TextWidth(text); }

double Target::TextHeight() const { return c_.TextHeight("B"); }

// The range is checked segment by segment: with last = 85, the line from row 79 to 80 is still
// drawn, then row 81 fails and the result is false. When last is not above first, nothing is drawn
// and the result is true.
bool Polyline(const shell::Figure& f, const Target& t, int first, int last) {
  for (int i = first; i <= last - 1; ++i) {
    if (!HasRow(i) || !HasRow(i + 1)) return false;
    const auto& a = f.Outline[static_cast<std::size_t>(i)];
    const auto& b = f.Outline[static_cast<std::size_t>(i + 1)];
    t.Line(a[0], a[1], b[0], b[1]);
  }
  return true;
}

bool Boxes(const shell::Figure& f, const Target& t, int first, int count) {
  for (int k = 0; k < count; ++k) {
    // Each box uses two rows of its own: first = 1 and count = 2 take rows 1-2, then 3-4.
    const int i = first + 2 * k;
    if (!HasRow(i) || !HasRow(i + 1)) return false;
    const auto& a = f.Outline[static_cast<std::size_t>(i)];
    const auto& b = f.Outline[static_cast<std::size_t>(i + 1)];
    t.Box(a[0], a[1], b[0], b[1]);
  }
  return true;
}

void SetLabelFont(platform::Canvas& canvas) { canvas.font.size = kLabelFontSize; }

void CentroidAxes(const Target& t, double cy, double cz, double zEnd, double yEnd, double tick) {
  const double a = tick / 2;
  t.Line(cy, cz, cy, zEnd);
  // z grows downward, so subtracting a brings the legs back up from the tip.
  t.Line(cy, zEnd, cy + a, zEnd - a);
  t.Line(cy, zEnd, cy - a, zEnd - a);
  t.Label(cy - tick, zEnd, "Z");
  t.Line(cy, cz, yEnd, cz);
  t.Line(yEnd, cz, yEnd + a, cz - a);
  t.Line(yEnd, cz, yEnd + a, cz + a);
  t.Label(yEnd - tick, cz, "Y");
}

void WidthDimension(const Target& t, double y1, double y2, double h, double tick,
                    double labelCentre, const std::string& label) {
  // Negative z lies above the section: h = 200 puts base at -20 and the dimension line at -30.
  const double base = -0.1 * h, line = -0.15 * h;
  t.Line(y1, base, y1, base - tick);
  t.Line(y2, base, y2, base - tick);
  t.Line(y1, line, y2, line);
  // Centred with the width of "b" whatever the label is.
  t.Label(labelCentre - t.TextWidth("b") / 2, line - 1.1 * t.TextHeight(), label);
}

void DrawHeightDimension(const Target& t, const HeightDimension& d, double tick) {
  if (d.lowerFirst) {
    t.Line(d.x, d.z2, d.x + tick, d.z2);
    t.Line(d.x, d.z1, d.x + tick, d.z1);
  } else {
    t.Line(d.x, d.z1, d.x + tick, d.z1);
    t.Line(d.x, d.z2, d.x + tick, d.z2);
  }
  // Halfway along the extension lines: x = 110 and tick = 10 give 115.
  const double line = d.x + tick / 2;
  t.Line(line, d.z1, line, d.z2);
  t.Label(line + t.TextWidth("h"), d.zc - 0.5 * t.TextHeight(), d.label);
}

}  // namespace figure
