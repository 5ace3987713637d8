// Helpers for reading a recorded display list back in figure units: a canvas whose user unit
// is one twip, text metrics with round numbers, and the recorded operations as rows of
// numbers compared with a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace figuretest {

// Every character 0.5 x the font size wide, every line 1.2 x the font size high (points):
// at 11 points a character is 5.5 pt = 110 twips wide and a line 13.2 pt = 264 twips high.
class RoundMetrics : public platform::TextMetrics {
 public:
  double Width(const platform::Font& f, const std::string& text) const override {
    return 0.5 * f.size * static_cast<double>(text.size());
  }
  double Height(const platform::Font& f) const override { return 1.2 * f.size; }
};
inline constexpr double kCharWidth = 110;   // twips at 11 points
inline constexpr double kLineHeight = 264;

// A canvas of 2000 by 2000 twips with the user scale (-1000, -1000)-(1000, 1000): one unit is
// one twip, the vertical axis points down, and figure points near the origin stay inside.
struct RecordingCanvas {
  RecordingCanvas() : canvas(2000, 2000) {
    canvas.SetMetrics(&metrics);
    canvas.Scale(-1000, -1000, 1000, 1000);
  }
  RoundMetrics metrics;
  platform::Canvas canvas;
};

// One operation read back in user units: its kind ('L' line, 'B' box, 'C' circle, 'T' text),
// its numbers (L and B: x1 y1 x2 y2; C: x y r; T: x y) and for text its string.
struct Op {
  char kind;
  std::vector<double> v;
  std::string text;
};

inline std::vector<Op> Ops(const platform::Canvas& c) {
  std::vector<Op> out;
  auto ux = [&](double tx) { return c.UserX(tx); };
  auto uy = [&](double ty) { return c.UserY(ty); };
  for (const platform::DrawOp& op : c.list().ops) {
    switch (op.kind) {
      case platform::DrawOp::Line:
        out.push_back({'L', {ux(op.pts[0].x), uy(op.pts[0].y), ux(op.pts[1].x), uy(op.pts[1].y)}, ""});
        break;
      case platform::DrawOp::Box:
        out.push_back({'B', {ux(op.pts[0].x), uy(op.pts[0].y), ux(op.pts[1].x), uy(op.pts[1].y)}, ""});
        break;
      case platform::DrawOp::Circle:
        out.push_back({'C', {ux(op.pts[0].x), uy(op.pts[0].y), op.radius * c.scaleWidth() / c.widthTwips()}, ""});
        break;
      case platform::DrawOp::Text:
        out.push_back({'T', {ux(op.pts[0].x), uy(op.pts[0].y)}, op.text});
        break;
      default:
        out.push_back({'?', {}, ""});
    }
  }
  return out;
}

inline std::string Show(const Op& o) {
  std::string s(1, o.kind);
  for (double d : o.v) s += " " + std::to_string(d);
  if (!o.text.empty()) s += " \"" + o.text + "\"";
  return s;
}

inline void ExpectOps(const std::vector<Op>& actual, const std::vector<Op>& expected,
                      double tol = 1e-6) {
  ASSERT_EQ(actual.size(), expected.size()) << "operation count";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Op& a = actual[i];
    const Op& e = expected[i];
    SCOPED_TRACE("operation " + std::to_string(i) + ": expected " + Show(e) + ", got " + Show(a));
    EXPECT_EQ(a.kind, e.kind);
    EXPECT_EQ(a.text, e.text);
    ASSERT_EQ(a.v.size(), e.v.size());
    for (std::size_t k = 0; k < e.v.size(); ++k) EXPECT_NEAR(a.v[k], e.v[k], tol);
  }
}

inline Op L(double x1, double y1, double x2, double y2) { return {'L', {x1, y1, x2, y2}, ""}; }
inline Op B(double x1, double y1, double x2, double y2) { return {'B', {x1, y1, x2, y2}, ""}; }
inline Op C(double x, double y, double r) { return {'C', {x, y, r}, ""}; }
inline Op T(const std::string& text, double x, double y) { return {'T', {x, y}, text}; }

// The four operations and two labels of the centroid axes from (cy, cz) to zEnd and yEnd.
inline std::vector<Op> Axes(double cy, double cz, double zEnd, double yEnd, double t) {
  const double a = t / 2;
  return {L(cy, cz, cy, zEnd),         L(cy, zEnd, cy + a, zEnd - a), L(cy, zEnd, cy - a, zEnd - a),
          T("Z", cy - t, zEnd),        L(cy, cz, yEnd, cz),           L(yEnd, cz, yEnd + a, cz - a),
          L(yEnd, cz, yEnd + a, cz + a), T("Y", yEnd - t, cz)};
}

inline void Append(std::vector<Op>& to, const std::vector<Op>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace figuretest
