/*
 * Turns a display list into a one-page PDF and writes it to a file. ToPdf hands the drawing
 * operations to a Writer, which appends PDF operators to one content stream in list order, so
 * later operations paint over earlier ones. A Mapping carries list twips to page points, and a
 * nested picture recurses with a Mapping of its own. Text is split into runs by font and placed
 * run by run. The stream must be complete before the objects are assembled, because its length and
 * their byte offsets go into the file.
 */
#include "platform/pdf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

namespace platform {
namespace {

// Helvetica's ascent in em: the top of a text lies this far above its baseline, as for Arial.
constexpr double kAscent = 0.905;
constexpr double kUnderlinePosition = 0.106;   // below the baseline, em
constexpr double kUnderlineThickness = 0.073;  // em
// Control-point distance of a quarter circle drawn as one cubic Bezier curve.
constexpr double kKappa = 0.5522847498;

// At most three decimals, without trailing zeros: 12 gives "12". PDF has no notation for
// infinities or NaN, so they become 0; -0.0001 prints as "-0.000" and ends as "0".
std::string Num(double v) {
  if (!std::isfinite(v)) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0" || s.empty()) s = "0";
  return s;
}

std::string Colour(uint32_t c) {
  return Num(RedOf(c) / 255.0) + " " + Num(GreenOf(c) / 255.0) + " " + Num(BlueOf(c) / 255.0);
}

// One Unicode character of UTF-8 text as a byte of the Windows ANSI encoding, '?' where it
// has none.
unsigned char WinAnsi(uint32_t u) {
  // In these ranges the code point equals the byte; from 0x80 to 0x9F they differ, hence the table
  // below.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  switch (u) {
    case 0x20AC: return 0x80;
    case 0x201A: return 0x82;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    default: return '?';
  }
}

// The characters of UTF-8 text. A byte that does not start a well-formed character (a stray
// continuation byte, a Latin-1 letter, a cut-off or overlong sequence) is one replacement
// character, and decoding goes on with the byte after it.
std::vector<uint32_t> Decode(const std::string& utf8) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::vector<uint32_t> out;
  auto byte = [&utf8](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char b = byte(i);
    uint32_t u = b;
    int extra = 0;
    uint32_t least = 0;
    // The lead byte's low bits begin the value and each continuation byte adds six more: C3 A9
    // gives 3, then 3 * 64 + 0x29 = 0xE9. A result below least is an overlong form.
    if (b >= 0xF0 && b <= 0xF4) { u = b & 0x07; extra = 3; least = 0x10000; }
    else if (b >= 0xE0 && b <= 0xEF) { u = b & 0x0F; extra = 2; least = 0x800; }
    else if (b >= 0xC2 && b <= 0xDF) { u = b & 0x1F; extra = 1; least = 0x80; }
    else if (b >= 0x80) { out.push_back(kReplacement); ++i; continue; }
    // Settled before any continuation byte is read, so a sequence cut off by the end of the text
    // is not read past it.
    bool whole = i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; whole && k <= extra; ++k) {
      unsigned char c = byte(i + static_cast<std::size_t>(k));
      if ((c & 0xC0) != 0x80) whole = false;
      else u = (u << 6) | (c & 0x3F);
    }
    if (!whole || u < least || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(u);
    i += 1 + static_cast<std::size_t>(extra);
  }
  return out;
}

// A Greek letter as its byte in the Symbol font's encoding (alpha is 'a'), 0 for any other
// character.
unsigned char SymbolOf(uint32_t u) {
  static const char kLower[] = "abgdezhqiklmnxoprVstufcyw";  // U+03B1 to U+03C9
  static const char kUpper[] = "ABGDEZHQIKLMNXOPR STUFCYW";  // U+0391 to U+03A9
  if (u >= 0x3B1 && u <= 0x3C9) return static_cast<unsigned char>(kLower[u - 0x3B1]);
  // U+03A2 is unassigned; the blank in the table only keeps the later letters in step.
  if (u >= 0x391 && u <= 0x3A9 && u != 0x3A2) return static_cast<unsigned char>(kUpper[u - 0x391]);
  return 0;
}

// A PDF string of single-byte codes.
std::string PdfBytes(const std::vector<unsigned char>& codes) {
  std::string out = "(";
  for (unsigned char c : codes) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      char buf[8];
      // Always three octal digits, so that a digit following as text is not drawn into the escape:
      // byte 0x80 becomes \200.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + ")";
}

// A run of text in one font: the Greek letters in the Symbol font, the rest in WinAnsi.
struct Run {
  bool symbol = false;
  std::vector<unsigned char> codes;
  std::string utf8;  // the run's own text, for its width
};

// Neighbouring characters of one font share a run: a Latin letter, two Greek ones and another
// Latin letter make three runs. The codes go into the file, while the UTF-8 text serves to measure
// the width.
std::vector<Run> Runs(const std::string& utf8) {
  std::vector<Run> runs;
  for (uint32_t u : Decode(utf8)) {
    unsigned char sym = SymbolOf(u);
    bool symbol = sym != 0;
    if (runs.empty() || runs.back().symbol != symbol) runs.push_back({symbol, {}, {}});
    runs.back().codes.push_back(symbol ? sym : WinAnsi(u));
    // Re-encode the character for measuring.
    std::string& t = runs.back().utf8;
    if (u < 0x80) {
      t += static_cast<char>(u);
    } else if (u < 0x800) {
      t += static_cast<char>(0xC0 | (u >> 6));
      t += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      t += static_cast<char>(0xE0 | ((u >> 12) & 0x0F));
      t += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      t += static_cast<char>(0xF0 | ((u >> 18) & 0x07));
      t += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      t += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return runs;
}

// Twips of a list to page points (origin at the bottom-left, y up).
struct Mapping {
  double ox = 0, oy = 0;  // page twips of the list's (0, 0)
  double sx = 1, sy = 1;  // page twips per list twip
  double pageHeightPt = 0;
  double X(double tx) const { return (ox + tx * sx) / 20.0; }
  // List y grows downwards and page y upwards: on a page 792 points high, 1440 twips from the top
  // is 792 - 72 = 720.
  double Y(double ty) const { return pageHeightPt - (oy + ty * sy) / 20.0; }
  std::string P(const Pt& p) const { return Num(X(p.x)) + " " + Num(Y(p.y)); }
};

class Writer {
 public:
  explicit Writer(double twipsPerDot) : twipsPerDot_(twipsPerDot) {}

  void List(const DisplayList& list, const Mapping& m) {
    for (const DrawOp& op : list.ops) One(op, m);
  }
  std::string content() const { return out_.str(); }

 private:
  // Sets the whole pen, dash included, because graphics state lasts from one shape to the next. It
  // must run before the path begins, as PDF allows no state operators inside a path.
  void Stroke(const DrawOp& op) {
    // The Mapping's scale plays no part here, so lines in a shrunken picture keep their width. At
    // 15 twips to the dot, width 1 gives 0.75 points.
    const double lw = std::max(1.0, op.width) * twipsPerDot_ / 20.0;  // points
    out_ << Colour(op.colour) << " RG " << Num(lw) << " w " << (op.width > 1 ? 1 : 0) << " J ";
    // Dashes are multiples of the pen width, with half a point as the least unit: a 0.75 point pen
    // dashes 3 on, 1.5 off.
    const double u = std::max(lw, 0.5);
    switch (op.style) {
      case DrawStyle::Dash: out_ << "[" << Num(4 * u) << " " << Num(2 * u) << "] 0 d "; break;
      case DrawStyle::Dot: out_ << "[" << Num(u) << " " << Num(2 * u) << "] 0 d "; break;
      case DrawStyle::DashDot:
        out_ << "[" << Num(4 * u) << " " << Num(2 * u) << " " << Num(u) << " " << Num(2 * u)
             << "] 0 d ";
        break;
      case DrawStyle::DashDotDot:
        out_ << "[" << Num(4 * u) << " " << Num(2 * u) << " " << Num(u) << " " << Num(2 * u)
             << " " << Num(u) << " " << Num(2 * u) << "] 0 d ";
        break;
      default: out_ << "[] 0 d "; break;
    }
    if (op.filled) out_ << Colour(op.fillColour) << " rg ";
  }
  // Stroke, or fill and stroke; an invisible pen only fills.
  const char* Paint(const DrawOp& op, bool closed) const {
    // Lower-case b and s close the path before stroking; Box passes false because re already
    // leaves a closed rectangle. With neither pen nor fill, n ends the path unpainted.
    const bool pen = op.style != DrawStyle::Invisible;
    if (op.filled) return pen ? (closed ? "b" : "B") : "f";
    return pen ? (closed ? "s" : "S") : "n";
  }

  // Four cubic curves, counter-clockwise on the page from the rightmost point and back to it. The
  // radii differ when a circle lies in an unevenly scaled picture. The caller must add the
  // painting operator.
  void Ellipse(double cx, double cy, double rx, double ry) {
    const double kx = rx * kKappa, ky = ry * kKappa;
    out_ << Num(cx + rx) << " " << Num(cy) << " m\n";
    out_ << Num(cx + rx) << " " << Num(cy + ky) << " " << Num(cx + kx) << " " << Num(cy + ry)
         << " " << Num(cx) << " " << Num(cy + ry) << " c\n";
    out_ << Num(cx - kx) << " " << Num(cy + ry) << " " << Num(cx - rx) << " " << Num(cy + ky)
         << " " << Num(cx - rx) << " " << Num(cy) << " c\n";
    out_ << Num(cx - rx) << " " << Num(cy - ky) << " " << Num(cx - kx) << " " << Num(cy - ry)
         << " " << Num(cx) << " " << Num(cy - ry) << " c\n";
    out_ << Num(cx + kx) << " " << Num(cy - ry) << " " << Num(cx + rx) << " " << Num(cy - ky)
         << " " << Num(cx + rx) << " " << Num(cy) << " c\n";
  }

  // An arc counter-clockwise as seen on the page, from start to end (radians).
  void ArcPath(double cx, double cy, double rx, double ry, double start, double end) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    // The span is brought above 0 and up to a full turn, so an arc may pass through angle zero:
    // from 3π/2 to π/2 it is π. Equal angles draw the full turn.
    double span = end - start;
    while (span <= 0) span += kTwoPi;
    while (span > kTwoPi) span -= kTwoPi;
    // A piece covers at most a quarter turn, as one cubic curve strays from the circle over longer
    // spans. A span of 2 radians makes two pieces of 1.
    const int n = std::max(1, static_cast<int>(std::ceil(span / (std::numbers::pi / 2))));
    const double step = span / n;
    // Handle length on a unit circle; a step of π/2 gives 0.5523, which is kKappa.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = start;
    out_ << Num(cx + rx * std::cos(a)) << " " << Num(cy + ry * std::sin(a)) << " m\n";
    for (int i = 0; i < n; ++i) {
      const double b = a + step;
      // The control points lie on the tangents at a and b, so neighbouring pieces join without a
      // corner.
      const double x1 = cx + rx * (std::cos(a) - k * std::sin(a));
      const double y1 = cy + ry * (std::sin(a) + k * std::cos(a));
      const double x2 = cx + rx * (std::cos(b) + k * std::sin(b));
      const double y2 = cy + ry * (std::sin(b) - k * std::cos(b));
      out_ << Num(x1) << " " << Num(y1) << " " << Num(x2) << " " << Num(y2) << " "
           << Num(cx + rx * std::cos(b)) << " " << Num(cy + ry * std::sin(b)) << " c\n";
      a = b;
    }
  }

  void Text(const DrawOp& op, const Mapping& m) {
    if (op.text.empty() || op.pts.empty()) return;
    // Only the vertical scale sets the size, so letters keep their proportions in an unevenly
    // stretched picture.
    const double size = op.font.size * m.sy;  // points on the page
    // Put this way round, the test drops NaN as well as zero and negative sizes.
    if (!(size > 0)) return;
    // 0 to 3, giving F1 to F4 in the order in which ToPdf adds the Helvetica faces; F5 is Symbol.
    const int face = (op.font.bold ? 1 : 0) + (op.font.italic ? 2 : 0);
    const double x = m.X(op.pts[0].x);
    // The list places text by its top, PDF by its baseline: at size 10 the baseline lies 9.05
    // points lower.
    const double baseline = m.Y(op.pts[0].y) - kAscent * size;
    Font measured = op.font;
    measured.size = static_cast<float>(size);
    double runX = x;
    // BT resets the text position, so each Td is an absolute place on the page and runX must carry
    // the widths of the runs before.
    for (const Run& run : Runs(op.text)) {
      out_ << "BT /F" << (run.symbol ? 5 : face + 1) << " " << Num(size) << " Tf "
           << Colour(op.colour) << " rg " << Num(runX) << " " << Num(baseline) << " Td "
           << PdfBytes(run.codes) << " Tj ET\n";
      runX += DefaultMetrics().Width(measured, run.utf8);
    }
    if (op.font.underline) {
      Font f = op.font;
      f.size = static_cast<float>(size);
      const double width = DefaultMetrics().Width(f, op.text);
      const double y = baseline - kUnderlinePosition * size;
      out_ << Colour(op.colour) << " RG " << Num(kUnderlineThickness * size) << " w 0 J [] 0 d "
           << Num(x) << " " << Num(y) << " m " << Num(x + width) << " " << Num(y) << " l S\n";
    }
  }

  void One(const DrawOp& op, const Mapping& m) {
    using K = DrawOp::Kind;
    switch (op.kind) {
      case K::Line:
        if (op.pts.size() < 2 || op.style == DrawStyle::Invisible) return;
        Stroke(op);
        out_ << m.P(op.pts[0]) << " m " << m.P(op.pts[1]) << " l S\n";
        return;
      case K::Box: {
        if (op.pts.size() < 2) return;
        const double x1 = m.X(op.pts[0].x), y1 = m.Y(op.pts[0].y);
        const double x2 = m.X(op.pts[1].x), y2 = m.Y(op.pts[1].y);
        Stroke(op);
        // The two corners may come in any order; re gets the lower-left one and a positive size.
        out_ << Num(std::min(x1, x2)) << " " << Num(std::min(y1, y2)) << " "
             << Num(std::fabs(x2 - x1)) << " " << Num(std::fabs(y2 - y1)) << " re " << Paint(op, false)
             << "\n";
        return;
      }
      case K::Circle:
        if (op.pts.empty()) return;
        Stroke(op);
        Ellipse(m.X(op.pts[0].x), m.Y(op.pts[0].y), op.radius * m.sx / 20.0, op.radius * m.sy / 20.0);
        out_ << Paint(op, true) << "\n";
        return;
      case K::Arc:
        if (op.pts.empty() || op.style == DrawStyle::Invisible) return;
        Stroke(op);
        ArcPath(m.X(op.pts[0].x), m.Y(op.pts[0].y), op.radius * m.sx / 20.0, op.radius * m.sy / 20.0,
                op.startAngle, op.endAngle);
        out_ << "S\n";
        return;
      case K::Polygon:
        if (op.pts.size() < 2) return;
        Stroke(op);
        out_ << m.P(op.pts[0]) << " m";
        for (std::size_t i = 1; i < op.pts.size(); ++i) out_ << " " << m.P(op.pts[i]) << " l";
        out_ << " " << Paint(op, true) << "\n";
        return;
      case K::Text:
        Text(op, m);
        return;
      case K::Picture: {
        if (op.pts.size() < 2 || !op.picture) return;
        const DisplayList& inner = *op.picture;
        const double ax = std::min(op.pts[0].x, op.pts[1].x), ay = std::min(op.pts[0].y, op.pts[1].y);
        const double w = std::fabs(op.pts[1].x - op.pts[0].x), h = std::fabs(op.pts[1].y - op.pts[0].y);
        // The inner list's origin goes to the rectangle's top-left corner and its size is
        // stretched to fill it: a list 2880 twips wide in a rectangle of 1440 halves sx. Scales
        // multiply through nested pictures. A list without a size keeps the outer scale, which
        // avoids a division by zero.
        Mapping im = m;
        im.ox = m.ox + ax * m.sx;
        im.oy = m.oy + ay * m.sy;
        im.sx = inner.widthTwips > 0 ? m.sx * w / inner.widthTwips : m.sx;
        im.sy = inner.heightTwips > 0 ? m.sy * h / inner.heightTwips : m.sy;
        // y is the bottom edge, since re starts from the lower-left corner.
        const double x = m.X(ax), y = m.Y(ay + h), pw = w * m.sx / 20.0, ph = h * m.sy / 20.0;
        // The clip reaches kPagePictureClipPoints past the rectangle, as on every page: the
        // thin frame on the picture's edge is not cut away by a viewer's pixel grid. The
        // background is painted exactly in the rectangle.
        const double c = kPagePictureClipPoints;
        // A clip can only be narrowed, so the closing Q is what lifts it for the operations that
        // follow.
        out_ << "q " << Num(x - c) << " " << Num(y - c) << " " << Num(pw + 2 * c) << " "
             << Num(ph + 2 * c) << " re W n\n";
        out_ << Colour(inner.background) << " rg " << Num(x) << " " << Num(y) << " " << Num(pw)
             << " " << Num(ph) << " re f\n";
        List(inner, im);
        out_ << "Q\n";
        return;
      }
    }
  }

  double twipsPerDot_;
  std::ostringstream out_;
};

}  // namespace

std::string ToPdf(const DisplayList& list, double twipsPerDot) {
  const double wPt = list.widthTwips / 20.0, hPt = list.heightTwips / 20.0;
  Writer w(twipsPerDot);
  std::string content;
  // A page is white by itself; another background must come first to lie under the drawing.
  if (list.background != 0xFFFFFF)
    content = Colour(list.background) + " rg 0 0 " + Num(wPt) + " " + Num(hPt) + " re f\n";
  Mapping m;
  m.pageHeightPt = hPt;
  w.List(list, m);
  content += w.content();

  // An object's number is its position here plus one, and the references are written out by hand:
  // 4 is the content, 5 to 8 the Helvetica faces, 9 Symbol. Inserting an object means renumbering
  // them.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(wPt) + " " + Num(hPt) +
          "] /Resources << /Font << /F1 5 0 R /F2 6 0 R /F3 7 0 R /F4 8 0 R /F5 9 0 R >> >> /Contents 4 0 R >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
  };
  for (const char* face : {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"})
    objects.push_back(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + face +
                      " /Encoding /WinAnsiEncoding >>");
  // Symbol has a built-in encoding, the one SymbolOf's bytes follow, so none is named.
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");

  // The bytes above 127 mark the file as binary for programs that transfer it.
  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  // Entry 0 heads the list of free objects, so nine objects make ten entries.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t off : offsets) {
    char buf[24];
    // An entry must be exactly 20 bytes, the blank before the line feed included, as readers
    // compute its place from the object number.
    std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", off);
    pdf += buf;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

bool WritePdf(const DisplayList& list, const std::string& path, double twipsPerDot) {
  // Binary mode keeps line ends as written; translating them would shift the offsets in the
  // cross-reference table.
  std::ofstream o(path, std::ios::binary | std::ios::trunc);
  if (!o) return false;
  o << ToPdf(list, twipsPerDot);
  // Closing flushes the buffer, so a write that fails only then still shows in the result.
  o.close();
  return static_cast<bool>(o);
}

}  // namespace platform
