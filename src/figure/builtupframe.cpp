#include "figure/builtupframe.h"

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

BuiltUpFrame PaperBuiltUpFrame() {
  BuiltUpFrame f;
  f.picWidth = 216.7;
  f.picHeight = 326.7;
  f.left = 0.62f;
  f.right = 0.05f;
  f.lower = 0.58f;
  // The axis box is as high as it is wide in page units.
  const double across = 1.0 - f.left - f.right;
  f.upper = static_cast<float>((1.0 - f.lower) - across / (f.picHeight / f.picWidth));
  return f;
}

BuiltUpMapping MapBuiltUp(const shell::Figure& f, const BuiltUpFrame& frame, double widthTwips,
                          double heightTwips) {
  BuiltUpMapping m;
  m.frame = frame;
  m.offsetY = f.OffsetY;
  m.offsetZ = f.OffsetZ;
  if (!(widthTwips > 0 && heightTwips > 0 && frame.picWidth > 0 && frame.picHeight > 0)) return m;
  const double kx = widthTwips / frame.picWidth;    // twips per picture unit, across
  const double ky = heightTwips / frame.picHeight;  // and up
  const double netW = f.Width - f.OffsetY, netH = f.Height - f.OffsetZ;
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

void DrawGlobalAxes(const shell::Program& p, platform::Canvas& c, const BuiltUpMapping& m) {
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
  // Vertical axis with its arrowhead and "Z" above it.
  c.Line(x0, y0, x0, yEnd);
  c.Line(x0, yEnd, x0 - cx / 2, yEnd - cy);
  c.Line(x0, yEnd, x0 + cx / 2, yEnd - cy);
  c.currentX = x0 - c.TextWidth("Z") / 2;
  c.currentY = yEnd + th + cy / 4;
  c.Print("Z");
  // Horizontal axis with its arrowhead and "Y" after it.
  c.Line(x0, y0, xEnd, y0);
  c.Line(xEnd, y0, xEnd - cx, y0 + cy / 2);
  c.Line(xEnd, y0, xEnd - cx, y0 - cy / 2);
  c.currentX = xEnd + cx / 4;
  c.currentY = y0 + th / 2;
  c.Print("Y");
  // Ticks at quarters of the drawing box, labelled with their model coordinates.
  for (int i = 0; i <= 4; ++i) {
    const double x = x0 + fr.UsableWidth() * i / 4;
    c.Line(x, y0, x, y0 - cy);
    std::string t = unitbas::DimensionText(p, m.ModelY(x), unitbas::Basis::DimensionUnit, false);
    c.currentX = x - c.TextWidth(t) / 2;
    c.currentY = y0 - cy;
    c.Print(t);
    const double y = y0 + fr.UsableHeight() * i / 4;
    c.Line(x0, y, x0 - cx, y);
    t = unitbas::DimensionText(p, m.ModelZ(y), unitbas::Basis::DimensionUnit, false);
    c.currentX = x0 - cx - c.TextWidth(t) - cx / 4;
    c.currentY = y + th / 2;
    c.Print(t);
  }
}

WindowLayout LayoutOf(const platform::Form& window) {
  WindowLayout l;
  l.inputWidth = platform::ToInt16(0.45 * window.width());
  l.geometryWidth = platform::ToInt16(0.51 * window.width());
  l.geometryHeight = platform::ToInt16(0.6 * window.height());
  return l;
}

void DrawBuiltUp(shell::Program& p, platform::Form& window, platform::Control& box,
                 const BuiltUpFigure& figure) {
  platform::Canvas& c = box.canvas();
  c.Cls();
  box.borderStyle = 1;
  if (figure.placeBox) {
    const WindowLayout l = LayoutOf(window);
    box.Move(platform::ToInt16(l.inputWidth * 0.025), platform::ToInt16(l.geometryHeight * 0.06),
             platform::ToInt16(l.geometryWidth * 0.9457),
             platform::ToInt16(l.geometryHeight * 0.925));
  }
  const BuiltUpFrame& frame = kScreenBuiltUpFrame;
  ApplyBuiltUpScale(c, frame);
  p.Figure.PicWidth = frame.picWidth;
  p.Figure.PicHeight = frame.picHeight;
  p.Figure.UsableWidth = frame.UsableWidth();
  p.Figure.UsableHeight = frame.UsableHeight();
  const BuiltUpMapping m = ScreenMapping(p.Figure, box);
  if (m.valid)
    for (const BuiltUpStep& step : figure.steps)
      if (step) step(p, c, m);
  box.borderStyle = 1;
}

}  // namespace figure
