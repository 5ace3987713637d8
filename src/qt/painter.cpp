/*
 * Replays a recorded list of drawing operations, measured in twips, through a QPainter onto a
 * screen, a picture or a page. Replay derives one scale for each axis from the list's size and the
 * target rectangle, then hands the operations in list order to DrawOne, so later ones cover
 * earlier ones. A picture nested in the list goes back through Replay with its own rectangle and
 * scale. WritePdf takes the same path, with a page cut to the list's size as its target.
 */
#include "qt/painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qtui {
namespace {

QColor Colour(uint32_t c) {
  return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

Qt::PenStyle PenStyle(platform::DrawStyle s) {
  switch (s) {
    case platform::DrawStyle::Solid: return Qt::SolidLine;
    case platform::DrawStyle::Dash: return Qt::DashLine;
    case platform::DrawStyle::Dot: return Qt::DotLine;
    case platform::DrawStyle::DashDot: return Qt::DashDotLine;
    case platform::DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case platform::DrawStyle::Invisible: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

QPen Pen(const platform::DrawOp& op) {
  QPen pen(Colour(op.colour));
  // The width is not scaled by the mapping: width 1 is one pixel on a 96 dpi screen and one on a
  // 300 dpi page, where it looks thinner. Anything below 1 is raised to 1.
  pen.setWidthF(std::max(1.0, op.width));
  pen.setStyle(PenStyle(op.style));
  pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

QBrush Brush(const platform::DrawOp& op) {
  return op.filled ? QBrush(Colour(op.fillColour)) : QBrush(Qt::NoBrush);
}

double DeviceDpiY(QPainter& p) {
  QPaintDevice* d = p.device();
  return d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96.0;
}

// Maps twips of the list to device pixels of the target.
struct Mapping {
  QRectF target;
  double sx, sy;
  QPointF operator()(const platform::Pt& p) const {
    return {target.x() + p.x * sx, target.y() + p.y * sy};
  }
  // The corners may come in either order; normalizing keeps width and height from being negative.
  QRectF Rect(const platform::Pt& a, const platform::Pt& b) const {
    return QRectF((*this)(a), (*this)(b)).normalized();
  }
};

void DrawText(QPainter& p, const Mapping& m, const platform::DrawOp& op) {
  if (op.text.empty() || op.pts.empty()) return;
  const double pixelHeight = op.font.size * 20.0 * m.sy;  // a point is 20 twips
  if (pixelHeight <= 0) return;
  QFont font(QString::fromStdString(op.font.name));
  // The size goes through pixels so that text follows the vertical scale. With 10 points and sy =
  // 96/1440, 200 twips give 13.33 pixels, which is 10 points again at 96 dpi; a target twice as
  // high gives 20 points. The horizontal scale does not stretch the letters.
  font.setPointSizeF(pixelHeight * 72.0 / DeviceDpiY(p));
  font.setBold(op.font.bold);
  font.setItalic(op.font.italic);
  font.setUnderline(op.font.underline);
  p.setFont(font);
  p.setPen(Colour(op.colour));
  QFontMetricsF fm(font, p.device());
  QPointF topLeft = m(op.pts[0]);
  // The list stores the top left corner of the text but Qt draws from the baseline, hence the
  // ascent, measured for this device.
  p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), QString::fromStdString(op.text));
}

// The clip of a nested picture drawn into rect: the rectangle on a screen; on a page (a
// printer or a PDF file) it reaches platform::kPagePictureClipPoints past it, so that the
// thin frame on the picture's edge is not cut away by a viewer's pixel grid.
QRectF PictureClip(QPainter& p, const QRectF& rect) {
  auto* page = dynamic_cast<QPagedPaintDevice*>(p.device());
  if (!page) return rect;
  const double px = page->logicalDpiX() / 72.0 * platform::kPagePictureClipPoints;
  const double py = page->logicalDpiY() / 72.0 * platform::kPagePictureClipPoints;
  return rect.adjusted(-px, -py, px, py);
}

void DrawOne(QPainter& p, const Mapping& m, const platform::DrawOp& op) {
  using K = platform::DrawOp::Kind;
  switch (op.kind) {
    case K::Line: {
      if (op.pts.size() < 2) return;
      p.setPen(Pen(op));
      QPointF a = m(op.pts[0]), b = m(op.pts[1]);
      // Compared after mapping; a line without length is drawn as a point so that it still leaves
      // a mark.
      if (a == b)
        p.drawPoint(a);
      else
        p.drawLine(a, b);
      return;
    }
    case K::Box: {
      if (op.pts.size() < 2) return;
      p.setPen(Pen(op));
      p.setBrush(Brush(op));
      p.drawRect(m.Rect(op.pts[0], op.pts[1]));
      return;
    }
    case K::Circle: {
      if (op.pts.empty()) return;
      p.setPen(Pen(op));
      p.setBrush(Brush(op));
      // Each axis scales the radius by itself, so a target of other proportions than the list
      // turns the circle into an ellipse.
      p.drawEllipse(m(op.pts[0]), op.radius * m.sx, op.radius * m.sy);
      return;
    }
    case K::Arc: {
      if (op.pts.empty()) return;
      constexpr double kTwoPi = 2 * std::numbers::pi;
      // The span is brought above 0 and up to one full turn. From 3π/2 to π/2 it is -π, which
      // becomes π; equal angles give a whole circle.
      double span = op.endAngle - op.startAngle;
      while (span <= 0) span += kTwoPi;
      while (span > kTwoPi) span -= kTwoPi;
      QPointF c = m(op.pts[0]);
      double rx = op.radius * m.sx, ry = op.radius * m.sy;
      QRectF rect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
      // Qt's angles are degrees, counter-clockwise on the screen from 3 o'clock.
      const double toDeg = 180.0 / std::numbers::pi;
      QPainterPath path;
      // Starts the path on the arc itself; without this arcTo would first draw a line from the
      // path's origin.
      path.arcMoveTo(rect, op.startAngle * toDeg);
      path.arcTo(rect, op.startAngle * toDeg, span * toDeg);
      p.setPen(Pen(op));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      return;
    }
    case K::Polygon: {
      if (op.pts.size() < 2) return;
      QPolygonF poly;
      for (const auto& pt : op.pts) poly << m(pt);
      p.setPen(Pen(op));
      p.setBrush(Brush(op));
      p.drawPolygon(poly);
      return;
    }
    case K::Text:
      DrawText(p, m, op);
      return;
    case K::Picture: {
      if (op.pts.size() < 2 || !op.picture) return;
      QRectF rect = m.Rect(op.pts[0], op.pts[1]);
      p.save();
      // Intersecting keeps an outer picture's clip in force for the pictures inside it, and the
      // restore below lifts this clip before the next operation.
      p.setClipRect(PictureClip(p, rect), Qt::IntersectClip);
      Replay(p, *op.picture, rect, true);
      p.restore();
      return;
    }
  }
}

}  // namespace

QRectF NaturalRect(const platform::DisplayList& list, double dpiX, double dpiY) {
  return QRectF(0, 0, list.widthTwips * dpiX / 1440.0, list.heightTwips * dpiY / 1440.0);
}

void Replay(QPainter& painter, const platform::DisplayList& list, const QRectF& target,
            bool paintBackground) {
  Mapping m{target, 0, 0};
  QPaintDevice* d = painter.device();
  const double dx = d && d->logicalDpiX() > 0 ? d->logicalDpiX() : 96.0;
  const double dy = DeviceDpiY(painter);
  // A list 2880 twips wide in a target of 96 pixels gets 1/30 pixel per twip, so x = 1440 lands 48
  // pixels from the left edge. A list without a width or height is drawn at true size on that
  // axis, which also avoids dividing by zero.
  m.sx = list.widthTwips > 0 ? target.width() / list.widthTwips : dx / 1440.0;
  m.sy = list.heightTwips > 0 ? target.height() / list.heightTwips : dy / 1440.0;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  if (paintBackground) painter.fillRect(target, Colour(list.background));
  for (const auto& op : list.ops) {
    painter.setBrush(Qt::NoBrush);
    DrawOne(painter, m, op);
  }
  painter.restore();
}

bool WritePdf(const platform::DisplayList& list, const QString& path, int resolution) {
  QPdfWriter writer(path);
  writer.setResolution(resolution);
  QPageSize size(QSizeF(list.widthTwips / 1440.0, list.heightTwips / 1440.0), QPageSize::Inch);
  // Without margins the page's origin is the list's origin, so 2880 twips fill a 2 inch page
  // exactly: 600 pixels at a resolution of 300.
  if (!writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))))
    return false;
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // The list's own background is left out, so the paper shows through; nested pictures still paint
  // theirs.
  Replay(painter, list, NaturalRect(list, resolution, resolution), false);
  return painter.end();
}

}  // namespace qtui
