/*
 * Turns drawing calls in user units into operations stored in twips. Begin copies the current pen
 * and fill into an operation, the drawing method converts its points with ToTwips, and the result
 * is appended through Edit, which first detaches a shared list. Scale, pen and font must therefore
 * be set before the call they are meant for; later changes leave recorded operations as they are.
 */
#include "platform/canvas.h"

#include <cmath>

namespace platform {

Canvas::Canvas(double widthTwips, double heightTwips, double twipsPerPixel)
    : list_(std::make_shared<DisplayList>()), twipsPerPixel_(twipsPerPixel) {
  list_->widthTwips = widthTwips;
  list_->heightTwips = heightTwips;
  // Needs the extent stored above, since the scale width and height are derived from it.
  SetScaleMode(ScaleMode::Twips);
}

// Use the returned reference at once: one kept across a Snapshot call would write into the
// snapshot's drawing.
DisplayList& Canvas::Edit() {
  if (list_.use_count() > 1) list_ = std::make_shared<DisplayList>(*list_);
  return *list_;
}

// Two canvases with equal drawings still differ here, because both lists must be empty. Metrics
// are compared by address, not by what they measure.
bool Canvas::SameBlankState(const Canvas& o) const {
  const DisplayList &a = *list_, &b = *o.list_;
  return a.ops.empty() && b.ops.empty() && a.widthTwips == b.widthTwips &&
         a.heightTwips == b.heightTwips && a.background == b.background &&
         twipsPerPixel_ == o.twipsPerPixel_ && mode_ == o.mode_ && left_ == o.left_ &&
         top_ == o.top_ && sw_ == o.sw_ && sh_ == o.sh_ && metrics_ == o.metrics_ &&
         currentX == o.currentX && currentY == o.currentY && foreColour == o.foreColour &&
         fillColour == o.fillColour && fillStyle == o.fillStyle && drawStyle == o.drawStyle &&
         drawWidth == o.drawWidth && font == o.font;
}

void Canvas::Resize(double widthTwips, double heightTwips) {
  // A user scale keeps its corners; the fixed scales follow the new extent.
  if (list_->widthTwips != widthTwips || list_->heightTwips != heightTwips) {
    // Reached only on a real size change, so an unchanged size never copies a shared list.
    // Recorded operations keep their twips positions.
    DisplayList& l = Edit();
    l.widthTwips = widthTwips;
    l.heightTwips = heightTwips;
  }
  if (mode_ != ScaleMode::User) SetScaleMode(mode_);
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  mode_ = ScaleMode::User;
  left_ = x1;
  top_ = y1;
  sw_ = x2 - x1;
  // Negative for an upward y axis. Scale(0, 100, 200, 0) gives top 100 and height -100, so ToTwips
  // puts y = 25 at (25 - 100) / -100 = 0.75 of the way down.
  sh_ = y2 - y1;
}

void Canvas::SetScaleMode(ScaleMode m) {
  mode_ = m;
  left_ = 0;
  top_ = 0;
  double per = 1;  // twips per unit
  // An inch is 1440 twips or 25.4 mm, so a millimetre is about 56.7 twips.
  if (m == ScaleMode::Millimetres) per = 1440.0 / 25.4;
  if (m == ScaleMode::Pixels) per = twipsPerPixel_;
  if (m == ScaleMode::User) {
    // Going back to the user scale without corners: keep the twips extent.
    per = 1;
  }
  sw_ = list_->widthTwips / per;
  sh_ = list_->heightTwips / per;
}

// A scale without width or height maps that coordinate to 0 instead of dividing by zero.
Pt Canvas::ToTwips(double x, double y) const {
  Pt p;
  p.x = sw_ != 0 ? (x - left_) / sw_ * list_->widthTwips : 0;
  p.y = sh_ != 0 ? (y - top_) / sh_ * list_->heightTwips : 0;
  return p;
}

double Canvas::UserX(double twipsX) const {
  return list_->widthTwips != 0 ? left_ + twipsX / list_->widthTwips * sw_ : left_;
}

double Canvas::UserY(double twipsY) const {
  return list_->heightTwips != 0 ? top_ + twipsY / list_->heightTwips * sh_ : top_;
}

// Converts a length, so the origin is not subtracted; the sign stays and turns negative on a
// reversed axis.
double Canvas::ScaleX(double userDx) const {
  return sw_ != 0 ? userDx / sw_ * list_->widthTwips : 0;
}

double Canvas::ScaleY(double userDy) const {
  return sh_ != 0 ? userDy / sh_ * list_->heightTwips : 0;
}

DrawOp Canvas::Begin(DrawOp::Kind k, uint32_t colour) const {
  DrawOp op;
  op.kind = k;
  op.colour = colour;
  op.width = drawWidth;
  op.style = drawStyle;
  op.filled = fillStyle == FillStyle::Solid;
  op.fillColour = fillColour;
  return op;
}

void Canvas::Record(DrawOp op) {
  // An invisible pen still leaves a filled interior to paint, so only unfilled shapes are dropped.
  if (op.style == DrawStyle::Invisible && op.kind != DrawOp::Text && !op.filled) return;
  Edit().ops.push_back(std::move(op));
}

void Canvas::Cls() {
  // A shared snapshot keeps the old drawing; the canvas starts a new list.
  auto fresh = std::make_shared<DisplayList>();
  fresh->widthTwips = list_->widthTwips;
  fresh->heightTwips = list_->heightTwips;
  fresh->background = list_->background;
  list_ = std::move(fresh);
  currentX = left_;
  currentY = top_;
}

void Canvas::Line(double x1, double y1, double x2, double y2, uint32_t colour) {
  DrawOp op = Begin(DrawOp::Line, colour);
  op.filled = false;
  op.pts = {ToTwips(x1, y1), ToTwips(x2, y2)};
  Record(std::move(op));
  // The position moves even if Record dropped the line, so a LineTo chain carries on correctly
  // under an invisible pen.
  currentX = x2;
  currentY = y2;
}

void Canvas::LineTo(double x2, double y2, uint32_t colour) { Line(currentX, currentY, x2, y2, colour); }

void Canvas::Box(double x1, double y1, double x2, double y2, uint32_t colour) {
  DrawOp op = Begin(DrawOp::Box, colour);
  op.pts = {ToTwips(x1, y1), ToTwips(x2, y2)};
  Record(std::move(op));
  currentX = x2;
  currentY = y2;
}

void Canvas::FilledBox(double x1, double y1, double x2, double y2, uint32_t colour) {
  DrawOp op = Begin(DrawOp::Box, colour);
  op.filled = true;
  op.fillColour = colour;
  op.pts = {ToTwips(x1, y1), ToTwips(x2, y2)};
  Record(std::move(op));
  currentX = x2;
  currentY = y2;
}

void Canvas::Circle(double x, double y, double r, uint32_t colour) {
  DrawOp op = Begin(DrawOp::Circle, colour);
  op.pts = {ToTwips(x, y)};
  // The radius is measured on the x scale alone, so the circle stays round when the axes have
  // different scales; fabs covers a reversed x axis.
  op.radius = std::fabs(ScaleX(r));
  Record(std::move(op));
  currentX = x;
  currentY = y;
}

void Canvas::Arc(double x, double y, double r, uint32_t colour, double start, double end) {
  DrawOp op = Begin(DrawOp::Arc, colour);
  op.filled = false;
  op.pts = {ToTwips(x, y)};
  op.radius = std::fabs(ScaleX(r));
  // The angles bypass the scale, so an upward y axis does not mirror the arc.
  op.startAngle = start;
  op.endAngle = end;
  Record(std::move(op));
  currentX = x;
  currentY = y;
}

// Leaves the current position untouched.
void Canvas::Polygon(const std::vector<std::pair<double, double>>& pts, uint32_t colour) {
  if (pts.empty()) return;
  DrawOp op = Begin(DrawOp::Polygon, colour);
  for (auto& [x, y] : pts) op.pts.push_back(ToTwips(x, y));
  Record(std::move(op));
}

void Canvas::PSet(double x, double y, uint32_t colour) {
  DrawOp op = Begin(DrawOp::Box, colour);
  op.filled = true;
  op.fillColour = colour;
  Pt p = ToTwips(x, y);
  // The dot is a square of drawWidth pixels, whatever the user scale: width 2 at 15 twips per
  // pixel gives 30 twips a side.
  Pt q{p.x + twipsPerPixel_ * drawWidth, p.y + twipsPerPixel_ * drawWidth};
  op.pts = {p, q};
  Record(std::move(op));
  currentX = x;
  currentY = y;
}

double Canvas::TextWidth(const std::string& text) const {
  const TextMetrics& m = metrics_ ? *metrics_ : DefaultMetrics();
  // A point is 20 twips. Text 12 points wide is 240 twips, which is 10 units on a surface 2400
  // twips wide with scale width 100.
  double twips = m.Width(font, text) * 20.0;
  return sw_ != 0 ? twips / list_->widthTwips * sw_ : 0;
}

// Always positive or zero, so Print has to add the axis direction itself. The text is ignored and
// one line's height returned.
double Canvas::TextHeight(const std::string&) const {
  const TextMetrics& m = metrics_ ? *metrics_ : DefaultMetrics();
  double twips = m.Height(font) * 20.0;
  return sh_ != 0 ? std::fabs(twips / list_->heightTwips * sh_) : 0;
}

void Canvas::Print(const std::string& text, bool newline) {
  if (!text.empty()) {
    DrawOp op = Begin(DrawOp::Text, foreColour);
    op.filled = false;
    // Overrides the pen's style, so text is recorded as solid even under an invisible pen.
    op.style = DrawStyle::Solid;
    op.text = text;
    op.font = font;
    op.pts = {ToTwips(currentX, currentY)};
    Edit().ops.push_back(std::move(op));
  }
  if (newline) {
    currentX = left_;
    // The height is measured downwards on the page, whichever way the user scale runs.
    currentY += (sh_ < 0 ? -1 : 1) * TextHeight(text);
  } else {
    currentX += TextWidth(text);
  }
}

void Canvas::PaintPicture(const DisplayList& picture, double x, double y, double w, double h) {
  // Copies the drawing, so the caller may change its own list afterwards.
  PaintPicture(std::make_shared<DisplayList>(picture), x, y, w, h);
}

void Canvas::PaintPicture(std::shared_ptr<const DisplayList> picture, double x, double y,
                          double w, double h) {
  DrawOp op = Begin(DrawOp::Picture, 0);
  op.filled = false;
  op.pts = {ToTwips(x, y), ToTwips(x + w, y + h)};
  op.picture = std::move(picture);
  // If the picture is this canvas's own snapshot, the operation already holds the list, so Edit
  // makes a copy and the list never contains itself.
  Edit().ops.push_back(std::move(op));
}

}  // namespace platform
