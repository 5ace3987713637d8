/*
 * Turns a display list into the text of an SVG document. ToSvg writes the root element and a
 * background rectangle, then Render appends one element for each drawing in list order, so later
 * drawings cover earlier ones. A nested picture becomes a scaled group that Render fills by
 * calling itself. Positions and sizes arrive in twips and pass through Num, which makes them
 * pixels, while line widths and dash lengths are written as pixels directly.
 */
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/canvas.h"

namespace platform {
namespace {

// 1440 twips to the inch over 96 SVG pixels to the inch.
constexpr double kTwipsPerPx = 15.0;
constexpr double kPi = 3.14159265358979323846;

std::string Colour(uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return buf;
}

// Two decimals at most, with trailing zeros cut: 150 twips give "10.00", then "10"; 100 give
// "6.67". The point stops the cutting, so the zeros of a whole number stay.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v / kTwipsPerPx);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative value rounds to "-0.00", which the cuts above leave as "-0".
  if (s == "-0") s = "0";
  return s;
}

// One pass over the source characters, so the ampersand of an entity just written is not escaped
// again. The quote matters for the font name, which stands inside an attribute.
std::string Escape(const std::string& t) {
  std::string out;
  for (char ch : t) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

std::string Stroke(const DrawOp& op) {
  std::ostringstream s;
  s << " stroke=\"" << Colour(op.colour) << "\" stroke-width=\"" << (op.width < 1 ? 1 : op.width)
    << "\"";
  switch (op.style) {
    case DrawStyle::Dash: s << " stroke-dasharray=\"6 3\""; break;
    case DrawStyle::Dot: s << " stroke-dasharray=\"1 2\""; break;
    case DrawStyle::DashDot: s << " stroke-dasharray=\"6 2 1 2\""; break;
    case DrawStyle::DashDotDot: s << " stroke-dasharray=\"6 2 1 2 1 2\""; break;
    // Hides the outline only; a filled shape still shows its fill.
    case DrawStyle::Invisible: s << " stroke-opacity=\"0\""; break;
    case DrawStyle::Solid: break;
  }
  return s.str();
}

// "none" has to be written out, since SVG fills a shape black by default.
std::string Fill(const DrawOp& op) {
  return op.filled ? " fill=\"" + Colour(op.fillColour) + "\"" : " fill=\"none\"";
}

void Render(std::ostringstream& out, const DisplayList& list) {
  for (const DrawOp& op : list.ops) {
    switch (op.kind) {
      case DrawOp::Line:
        out << "<line x1=\"" << Num(op.pts[0].x) << "\" y1=\"" << Num(op.pts[0].y) << "\" x2=\""
            << Num(op.pts[1].x) << "\" y2=\"" << Num(op.pts[1].y) << "\"" << Stroke(op) << "/>\n";
        break;
      case DrawOp::Box: {
        // The two corners may come in either order, but a rect needs its top left corner and sizes
        // that are not negative.
        double x = std::fmin(op.pts[0].x, op.pts[1].x), y = std::fmin(op.pts[0].y, op.pts[1].y);
        double w = std::fabs(op.pts[1].x - op.pts[0].x), h = std::fabs(op.pts[1].y - op.pts[0].y);
        out << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"" << Num(w)
            << "\" height=\"" << Num(h) << "\"" << Fill(op) << Stroke(op) << "/>\n";
        break;
      }
      case DrawOp::Circle:
        out << "<circle cx=\"" << Num(op.pts[0].x) << "\" cy=\"" << Num(op.pts[0].y) << "\" r=\""
            << Num(op.radius) << "\"" << Fill(op) << Stroke(op) << "/>\n";
        break;
      case DrawOp::Arc: {
        // Angles are radians, counterclockwise. The end is raised by full turns until it is not
        // below the start: from 3π/2 to π becomes 3π/2 to 3π, a sweep of 3π/2, so the large flag
        // is 1.
        double a0 = op.startAngle, a1 = op.endAngle;
        while (a1 < a0) a1 += 2 * kPi;
        // The sine is subtracted because y grows downward in SVG.
        double sx = op.pts[0].x + op.radius * std::cos(a0), sy = op.pts[0].y - op.radius * std::sin(a0);
        double ex = op.pts[0].x + op.radius * std::cos(a1), ey = op.pts[0].y - op.radius * std::sin(a1);
        int large = (a1 - a0) > kPi ? 1 : 0;
        out << "<path d=\"M " << Num(sx) << " " << Num(sy) << " A " << Num(op.radius) << " "
            << Num(op.radius) << " 0 " << large << " 0 " << Num(ex) << " " << Num(ey) << "\""
            << " fill=\"none\"" << Stroke(op) << "/>\n";
        break;
      }
      case DrawOp::Polygon: {
        out << "<polygon points=\"";
        for (std::size_t i = 0; i < op.pts.size(); ++i)
          out << (i ? " " : "") << Num(op.pts[i].x) << "," << Num(op.pts[i].y);
        out << "\"" << Fill(op) << Stroke(op) << "/>\n";
        break;
      }
      case DrawOp::Text: {
        double sizePx = op.font.size * 20.0 / kTwipsPerPx;
        // SVG places text by its baseline, so y moves down from the given point: 12 points are 240
        // twips, which adds 217.2.
        double baseline = op.pts[0].y + op.font.size * 20.0 * 0.905;
        out << "<text x=\"" << Num(op.pts[0].x) << "\" y=\"" << Num(baseline)
            << "\" font-family=\"" << Escape(op.font.name) << ", Liberation Sans, sans-serif\""
            << " font-size=\"" << sizePx << "\"";
        if (op.font.bold) out << " font-weight=\"bold\"";
        if (op.font.italic) out << " font-style=\"italic\"";
        if (op.font.underline) out << " text-decoration=\"underline\"";
        out << " fill=\"" << Colour(op.colour) << "\" xml:space=\"preserve\">" << Escape(op.text)
            << "</text>\n";
        break;
      }
      case DrawOp::Picture: {
        // A size of zero would divide by zero below; the picture is skipped and the loop goes on.
        if (!op.picture || op.picture->widthTwips <= 0 || op.picture->heightTwips <= 0) break;
        // A picture 3000 twips wide placed across 1500 gets 0.5, which also halves its line
        // widths. The picture's own background is not painted.
        double sx = (op.pts[1].x - op.pts[0].x) / op.picture->widthTwips;
        double sy = (op.pts[1].y - op.pts[0].y) / op.picture->heightTwips;
        out << "<g transform=\"translate(" << Num(op.pts[0].x) << " " << Num(op.pts[0].y)
            << ") scale(" << sx << " " << sy << ")\">\n";
        Render(out, *op.picture);
        out << "</g>\n";
        break;
      }
    }
  }
}

}  // namespace

std::string ToSvg(const DisplayList& list) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(list.widthTwips)
      << "\" height=\"" << Num(list.heightTwips) << "\" viewBox=\"0 0 " << Num(list.widthTwips)
      << " " << Num(list.heightTwips) << "\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"" << Colour(list.background) << "\"/>\n";
  Render(out, list);
  out << "</svg>\n";
  return out.str();
}

}  // namespace platform
