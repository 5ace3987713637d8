#include "figure/builtupframe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/checked.h"
#include "shell/unitbas.h"

namespace figure {

double BuiltUpFrame::UsableWidth() const {
  const float share = 1.0f - left - right;
  return static_cast<double>(share) * picWidth * 0.9;
}

double BuiltUpFrame::UsableHeight() const {
  const float share = 1.0f - lower - upper;
  return static_cast<double>(share) * picHeight * 0.9;
}

BuiltUpFrame PaperBuiltUpFrame(const platform::Canvas& page) {
  BuiltUpFrame f;
  // As many of the page's dots as a pixel of the screen is wide (15 twips), at least one.
  constexpr double kScreenPixelTwips = 15;
  const double dots = page.twipsPerPixel() > 0 ? kScreenPixelTwips / page.twipsPerPixel() : 1;
  f.lineWidth = static_cast<int16_t>(std::clamp(std::lround(dots), 1L, 100L));
  f.picWidth = 216.7;
  f.picHeight = 326.7;
  f.left = 0.62f;
  f.right = 0.07f;
  f.lower = 0.58f;
  // The axis box is as high as it is wide in page units.
  const double across = 1.0 - f.left - f.right;
  f.upper = static_cast<float>((1.0 - f.lower) - across / (f.picHeight / f.picWidth));
  // The frame: from a little left of the tick labels to the header's right rule, from a little
  // above "Z" to below the tick labels under the axis box.
  f.bounds.left = 0.89 * f.left * f.picWidth;
  f.bounds.right = 0.95 * f.picWidth;
  f.bounds.top = 1.04 * (1 - f.upper) * f.picHeight;
  f.bounds.bottom = f.bounds.top - 1.27 * (1 - f.lower - f.upper) * f.picHeight;
  return f;
}

Rect BuiltUpLabels::BoxOf(const platform::Canvas& c, const std::string& t, double x, double y) {
  return {x, y - c.TextHeight(t), x + c.TextWidth(t), y};
}

namespace {

// Whether the segment from (x1, y1) to (x2, y2) runs through the rectangle (clipped to it, a
// piece of it remains).
bool Crosses(const Rect& r, double x1, double y1, double x2, double y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.left, r.right - x1, y1 - r.bottom, r.top - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;  // parallel to that edge and outside it (or on it)
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

}  // namespace

bool BuiltUpLabels::Free(const Rect& r) const {
  if (bounded_ && !bounds_.Contains(r)) return false;
  for (const Rect& t : taken_)
    if (t.Overlaps(r)) return false;
  for (const Line& l : lines_)
    if (Crosses(r, l.x1, l.y1, l.x2, l.y2)) return false;
  return true;
}

Rect BuiltUpLabels::Write(platform::Canvas& c, const std::string& t,
                          const std::vector<std::pair<double, double>>& corners) {
  if (corners.empty()) return {};
  auto [x, y] = corners.front();
  bool found = false;
  for (const auto& [cx, cy] : corners)
    if (Free(BoxOf(c, t, cx, cy))) {
      x = cx;
      y = cy;
      found = true;
      break;
    }
  Rect r = BoxOf(c, t, x, y);
  if (!found && bounded_) {
    // Inside the bounds at least, as near to the first place as it goes.
    const double dx = r.right > bounds_.right ? bounds_.right - r.right : r.left < bounds_.left ? bounds_.left - r.left : 0;
    const double dy = r.top > bounds_.top ? bounds_.top - r.top : r.bottom < bounds_.bottom ? bounds_.bottom - r.bottom : 0;
    x += dx;
    y += dy;
    r = BoxOf(c, t, x, y);
  }
  c.currentX = x;
  c.currentY = y;
  c.Print(t, false);
  Take(r);
  return r;
}

double BuiltUpLabels::Room(double x, double y, double dx, double dy, double margin) const {
  double room = std::numeric_limits<double>::infinity();
  if (!bounded_) return room;
  if (dx > 0) room = std::min(room, (bounds_.right - margin - x) / dx);
  if (dx < 0) room = std::min(room, (bounds_.left + margin - x) / dx);
  if (dy > 0) room = std::min(room, (bounds_.top - margin - y) / dy);
  if (dy < 0) room = std::min(room, (bounds_.bottom + margin - y) / dy);
  return std::max(room, 0.0);
}

BuiltUpMapping MapBuiltUp(const shell::Figure& f, const BuiltUpFrame& frame, double widthTwips,
                          double heightTwips) {
  BuiltUpMapping m;
  m.frame = frame;
  m.offsetY = f.Box.left;
  m.offsetZ = f.Box.bottom;
  if (!(widthTwips > 0 && heightTwips > 0 && frame.picWidth > 0 && frame.picHeight > 0)) return m;
  const double kx = widthTwips / frame.picWidth;    // twips per picture unit, across
  const double ky = heightTwips / frame.picHeight;  // and up
  const double netW = f.Box.Width(), netH = f.Box.Height();
  const double inf = std::numeric_limits<double>::infinity();
  // Twips per model unit: the section fills the drawing box where it is limited.
  const double across = netW > 0 ? frame.UsableWidth() * kx / netW : inf;
  const double up = netH > 0 ? frame.UsableHeight() * ky / netH : inf;
  const double perUnit = std::fmin(across, up);
  if (!(std::isfinite(perUnit) && perUnit > 0)) return m;
  m.unitX = perUnit / kx;
  m.unitY = perUnit / ky;
  m.valid = true;
  return m;
}

BuiltUpMapping ScreenMapping(const shell::Figure& f, const platform::Control& box) {
  return MapBuiltUp(f, kScreenBuiltUpFrame, box.width(), box.height());
}

void ApplyBuiltUpScale(platform::Canvas& c, const BuiltUpFrame& frame) {
  c.Scale(0, frame.picHeight, frame.picWidth, 0);
}

void DrawGlobalAxes(const shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m,
                    BuiltUpLabels& labels) {
  const BuiltUpFrame& fr = m.frame;
  c.drawWidth = 1;
  c.drawStyle = platform::DrawStyle::Solid;
  const double x0 = m.OriginX(), y0 = m.OriginY();
  const double xEnd = fr.picWidth * (1.0 - fr.right);
  const double yEnd = fr.picHeight * (1.0 - fr.upper);
  // c across, and the same length on the target up.
  const double cx = c.TextWidth("S");
  const double cy = c.ScaleY(1) != 0 ? std::fabs(c.ScaleX(cx) / c.ScaleY(1)) : 0;
  const double th = c.TextHeight("S");
  // Each label where it belongs (moved inside the bounds where it would leave them), taken so
  // that later labels keep clear of it.
  auto label = [&](const std::string& t, double x, double y) { labels.Write(c, t, {{x, y}}); };
  // Vertical axis with its arrowhead and "Z" above it.
  c.Line(x0, y0, x0, yEnd);
  c.Line(x0, yEnd, x0 - cx / 2, yEnd - cy);
  c.Line(x0, yEnd, x0 + cx / 2, yEnd - cy);
  label("Z", x0 - c.TextWidth("Z") / 2, yEnd + th + cy / 4);
  // Horizontal axis with its arrowhead and "Y" after it.
  c.Line(x0, y0, xEnd, y0);
  c.Line(xEnd, y0, xEnd - cx, y0 + cy / 2);
  c.Line(xEnd, y0, xEnd - cx, y0 - cy / 2);
  label("Y", xEnd + cx / 4, y0 + th / 2);
  labels.TakeLine(x0, y0, x0, yEnd);
  labels.TakeLine(x0, y0, xEnd, y0);
  // Ticks at quarters of the drawing box, labelled with their model coordinates.
  std::string across[5], up[5];
  double widest = 0;
  for (int i = 0; i <= 4; ++i) {
    across[i] = unitbas::DimensionText(p, m.ModelY(x0 + fr.UsableWidth() * i / 4), unitbas::Basis::DimensionUnit, false);
    up[i] = unitbas::DimensionText(p, m.ModelZ(y0 + fr.UsableHeight() * i / 4), unitbas::Basis::DimensionUnit, false);
    widest = std::max(widest, c.TextWidth(up[i]));
  }
  // The labels left of the vertical axis in a smaller font where the widest would reach past
  // the bounds (long coordinates), down to three fifths of the font.
  const platform::Font font = c.font;
  platform::Font upFont = font;
  const double room = x0 - 1.25 * cx - labels.bounds().left;
  if (labels.bounded() && widest > room && room > 0)
    upFont.size = static_cast<float>(font.size * std::max(0.6, room / widest));
  for (int i = 0; i <= 4; ++i) {
    const double x = x0 + fr.UsableWidth() * i / 4;
    c.Line(x, y0, x, y0 - cy);
    label(across[i], x - c.TextWidth(across[i]) / 2, y0 - cy);
    const double y = y0 + fr.UsableHeight() * i / 4;
    c.Line(x0, y, x0 - cx, y);
    c.font = upFont;
    label(up[i], x0 - cx - c.TextWidth(up[i]) - cx / 4, y + c.TextHeight(up[i]) / 2);
    c.font = font;
  }
}

WindowLayout LayoutOf(const platform::Form& window) {
  WindowLayout l;
  l.inputWidth = platform::Twips(0.45 * window.width());
  l.geometryWidth = platform::Twips(0.51 * window.width());
  l.geometryHeight = platform::Twips(0.6 * window.height());
  return l;
}

void PlaceBuiltUpBox(const platform::Form& window, platform::Control& box) {
  const WindowLayout l = LayoutOf(window);
  box.Move(platform::Twips(0.025 * l.inputWidth), platform::Twips(0.06 * l.geometryHeight),
           platform::Twips(0.9457 * l.geometryWidth), platform::Twips(0.925 * l.geometryHeight));
}

void DrawBuiltUp(shell::Program& p, platform::Form& window, platform::Control& box,
                 const BuiltUpFigure& figure) {
  platform::Canvas& c = box.canvas();
  if (figure.placeBox) PlaceBuiltUpBox(window, box);
  const BuiltUpFrame& frame = kScreenBuiltUpFrame;
  ApplyBuiltUpScale(c, frame);
  p.Figure.PicWidth = frame.picWidth;
  p.Figure.PicHeight = frame.picHeight;
  p.Figure.UsableWidth = frame.UsableWidth();
  p.Figure.UsableHeight = frame.UsableHeight();
  const int code = p.Document.CurrentType;
  const bool failed = code >= 0 && code < shell::kTypeCodes && p.Document.RecalcFailed[static_cast<std::size_t>(code)];
  if (failed && !(figure.refusedBox && figure.refusedBox(p))) return;
  const BuiltUpMapping m = ScreenMapping(p.Figure, box);
  // The labels keep a little inside the box's border.
  BuiltUpLabels labels(frame.bounds.Inset(0.2 * c.TextWidth("S")));
  if (!m.valid) return;
  for (const BuiltUpStep& step : failed ? figure.refusedSteps : figure.steps)
    if (step) step(p, c, m, labels);
}

}  // namespace figure
