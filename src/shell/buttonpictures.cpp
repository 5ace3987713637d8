/*
 * Draws a type button's picture as vector shapes on the button's own canvas. DrawButtonPicture
 * looks up the picture size and short name for a type code, builds a Pen that clears the canvas
 * and sets the coordinates, and passes both to the drawing function for that code's group. The
 * group functions take corner lists from the shape helpers, which do no drawing themselves, and
 * hand them to the Pen. Positions are fixed picture pixels, so a different picture size moves a
 * drawing on its button but does not scale it. A name also matters to the layout, because
 * ShapeArea shortens the shape to make room for the text.
 */
#include "shell/buttonpictures.h"

#include <cmath>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using platform::RGB;
using Points = std::vector<std::pair<double, double>>;

constexpr uint32_t kInk = RGB(0, 0, 0);             // database, British and old series
constexpr uint32_t kGeneral = RGB(0, 0, 160);       // profiles given by their dimensions
constexpr uint32_t kOlive = RGB(128, 128, 0);       // solid profiles
constexpr uint32_t kPlate = RGB(0, 0, 0);           // the plate of a stiffened plate
constexpr uint32_t kStiffener = RGB(160, 64, 0);    // its stiffener
constexpr uint32_t kRed = RGB(255, 0, 0);           // reinforcement plates
constexpr uint32_t kCyan = RGB(0, 255, 255);        // built-up sketches
constexpr uint32_t kCyanEdge = RGB(0, 128, 160);
constexpr double kPi = 3.14159265358979;

// Draws in the picture's own pixels: x to the right, y downward, (0, 0) the picture's
// top-left corner, the picture centred on its button.
class Pen {
 public:
  // Builds a scale in which one unit is one picture pixel and the spare room is shared equally on
  // both sides. A button 600 wide gives cw = 40; for a picture 25 wide mx is 7.5, so x runs from
  // -7.5 to 32.5 and the picture's 0 to 25 lies in the middle. On a button smaller than the
  // picture the margins turn negative and the picture's edges fall outside the scale.
  Pen(platform::Control& button, PictureSize size) : c_(button.canvas()), w_(size.width), h_(size.height) {
    c_.Cls();
    double cw = button.width() / 15.0, ch = button.height() / 15.0;
    double mx = (cw - w_) / 2, my = (ch - h_) / 2;
    c_.Scale(-mx, -my, w_ + mx, h_ + my);
    c_.drawWidth = 1;
    c_.drawStyle = platform::DrawStyle::Solid;
  }
  int width() const { return w_; }
  int height() const { return h_; }

  // Sets the fill style itself because the constructor does not. The transparent interior lets
  // nested outlines, such as the two walls of a hollow section, both stay visible.
  void Outline(const Points& pts, uint32_t colour) {
    c_.fillStyle = platform::FillStyle::Transparent;
    c_.Polygon(pts, colour);
  }
  // Paints over whatever lies beneath, so the order of calls decides what is seen. The fill style
  // goes back to transparent afterwards.
  void Solid(const Points& pts, uint32_t fill, uint32_t edge) {
    c_.fillStyle = platform::FillStyle::Solid;
    c_.fillColour = fill;
    c_.Polygon(pts, edge);
    c_.fillStyle = platform::FillStyle::Transparent;
  }
  void Rect(double x1, double y1, double x2, double y2, uint32_t colour) {
    Outline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, colour);
  }
  void SolidRect(double x1, double y1, double x2, double y2, uint32_t fill, uint32_t edge) {
    Solid({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, fill, edge);
  }
  void Circle(double x, double y, double r, uint32_t colour) {
    c_.fillStyle = platform::FillStyle::Transparent;
    c_.Circle(x, y, r, colour);
  }
  void Disc(double x, double y, double r, uint32_t fill) {
    c_.fillStyle = platform::FillStyle::Solid;
    c_.fillColour = fill;
    c_.Circle(x, y, r, fill);
    c_.fillStyle = platform::FillStyle::Transparent;
  }
  // The width goes back to 1 after the stroke, because the outlines drawn later take their
  // thickness from the same canvas setting.
  void Line(double x1, double y1, double x2, double y2, uint32_t colour, int width = 1) {
    c_.drawWidth = static_cast<int16_t>(width);
    c_.Line(x1, y1, x2, y2, colour);
    c_.drawWidth = 1;
  }
  // A text centred across the picture with its top at y.
  void Name(const std::string& text, double y, uint32_t colour, float size = 5.25f) {
    // The font must be complete before TextWidth is called, since the centring depends on the
    // measured width. Starting from a default Font drops any setting left on the canvas. A text
    // wider than the picture gets a negative start and overhangs equally on both sides.
    c_.font = platform::Font{};
    c_.font.size = size;
    c_.font.bold = true;
    c_.foreColour = colour;
    c_.currentX = (w_ - c_.TextWidth(text)) / 2;
    c_.currentY = y;
    c_.Print(text);
  }

 private:
  // The Pen refers to the button's canvas and does not own it, so it must not outlive the button;
  // DrawButtonPicture keeps it as a local.
  platform::Canvas& c_;
  int w_, h_;
};

// ---- Shapes (picture pixels) -------------------------------------------------------------

// An I with its web on x = cx between the flanges' outer faces top and bottom; tapered
// flanges are thinner at their tips.
Points IShape(double cx, double top, double bottom, double b, double tf, double tw,
              bool tapered = false, double b2 = -1) {
  // A negative b2, the default, makes the bottom flange as wide as the top one.
  if (b2 < 0) b2 = b;
  // The taper keeps tf as the mean thickness: 2.2 becomes 1.32 at the tip (t1) and 3.08 at the web
  // (t2). Without it both equal tf and the inner faces are level.
  double t1 = tapered ? tf * 0.6 : tf, t2 = tapered ? tf * 1.4 : tf;
  double u = b / 2, l = b2 / 2, w = tw / 2;
  // The corners run clockwise on the screen from the top left. The first point is not repeated at
  // the end, here or in the other shapes.
  return {{cx - u, top},        {cx + u, top},        {cx + u, top + t1},   {cx + w, top + t2},
          {cx + w, bottom - t2}, {cx + l, bottom - t1}, {cx + l, bottom},     {cx - l, bottom},
          {cx - l, bottom - t1}, {cx - w, bottom - t2}, {cx - w, top + t2},   {cx - u, top + t1}};
}

// A channel with its web on the left at x = left, the flanges to the right.
Points Channel(double left, double top, double bottom, double b, double tf, double tw,
               bool tapered = false) {
  double t1 = tapered ? tf * 0.6 : tf, t2 = tapered ? tf * 1.4 : tf;
  return {{left, top},          {left + b, top},          {left + b, top + t1},
          {left + tw, top + t2}, {left + tw, bottom - t2}, {left + b, bottom - t1},
          {left + b, bottom},   {left, bottom}};
}

// An angle: its leg of height h up the left side, its leg of width b along the bottom.
Points Angle(double left, double bottom, double h, double b, double t) {
  // The order matters to a caller: code 11 in DrawDatabase inserts points by index between the two
  // corners at the end of the bottom leg, which are entries 3 and 4.
  return {{left, bottom - h},   {left + t, bottom - h}, {left + t, bottom - t},
          {left + b, bottom - t}, {left + b, bottom},   {left, bottom}};
}

// A T with its flange on top.
Points TShape(double cx, double top, double bottom, double b, double tf, double tw) {
  double u = b / 2, w = tw / 2;
  return {{cx - u, top},    {cx + u, top},    {cx + u, top + tf}, {cx + w, top + tf},
          {cx + w, bottom}, {cx - w, bottom}, {cx - w, top + tf}, {cx - u, top + tf}};
}

// An upside-down T hanging from y = top: its web down from the top, its flange at the bottom.
Points InvertedT(double cx, double top, double bottom, double b, double tf, double tw) {
  // The flange is measured upward from the bottom. With top 4.5, bottom 16, b 10 and tf 2 around x
  // = 12.5, the flange fills 7.5 to 17.5 by 14 to 16 and the web ends at 14.
  double u = b / 2, w = tw / 2;
  return {{cx - w, top},         {cx + w, top},    {cx + w, bottom - tf}, {cx + u, bottom - tf},
          {cx + u, bottom},      {cx - u, bottom}, {cx - u, bottom - tf}, {cx - w, bottom - tf}};
}

// A flat with a bulb on its right side at the end y = bulbEnd (the flat runs to y = other).
Points BulbFlat(double left, double bulbEnd, double other, double t, double bulb) {
  // The sign lets one corner list serve both directions. With the bulb at the top (bulbEnd 1,
  // other 16.5, bulb 3) dir is 1, and the bulb's outer face ends at 3.7 and its slope meets the
  // flat at 7.6. With the bulb at the bottom dir is -1 and the same offsets count upward.
  double dir = other > bulbEnd ? 1 : -1;
  return {{left, other},
          {left, bulbEnd},
          {left + t + bulb, bulbEnd},
          {left + t + bulb, bulbEnd + dir * bulb * 0.9},
          {left + t, bulbEnd + dir * bulb * 2.2},
          {left + t, other}};
}

// A rectangle with rounded (cut) corners of size r.
Points RoundedRect(double x1, double y1, double x2, double y2, double r) {
  Points pts;
  // Adds four points at 30 degree steps over a quarter turn from a0. The sine is subtracted
  // because y grows downward, so angles turn counterclockwise on the screen.
  auto corner = [&](double cx, double cy, double a0) {
    for (int k = 0; k <= 3; ++k) {
      double a = a0 + k * kPi / 6;
      pts.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
  };
  // The corners must follow in this order, each starting 90 degrees after the last, so that the
  // joins between them form the straight sides. For x2 = 19, y1 = 1 and r = 3 the first arc runs
  // from (19, 4) to (16, 1), and the top side leads on to the next arc.
  corner(x2 - r, y1 + r, 0);
  corner(x1 + r, y1 + r, kPi / 2);
  corner(x1 + r, y2 - r, kPi);
  corner(x2 - r, y2 - r, 3 * kPi / 2);
  return pts;
}

Points Ellipse(double cx, double cy, double rx, double ry) {
  Points pts;
  // Stops one step short of the full turn, as k = 32 would repeat the first point.
  for (int k = 0; k < 32; ++k) {
    double a = 2 * kPi * k / 32;
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

// A rail: head, web and foot.
Points Rail(double cx, double top, double bottom) {
  // Only the position and height can vary; the head, foot and web widths are fixed. The height
  // must exceed 12.5, or the web's upper end at top + 6.5 would pass its lower end at bottom - 6.
  return {{cx - 4, top},         {cx + 4, top},         {cx + 4, top + 5},     {cx + 1.5, top + 6.5},
          {cx + 1.5, bottom - 6}, {cx + 8, bottom - 2.5}, {cx + 8, bottom},      {cx - 8, bottom},
          {cx - 8, bottom - 2.5}, {cx - 1.5, bottom - 6}, {cx - 1.5, top + 6.5}, {cx - 4, top + 5}};
}

// ---- Pictures by group -------------------------------------------------------------------

// The shape's area: above the name when there is one.
struct Area {
  double top, bottom;
};

// A named shape ends at 16.5, just above the text that starts at y = 17. Without a name the shape
// gets 21 pixels of height instead of 15.5.
Area ShapeArea(const std::string& name) { return name.empty() ? Area{2, 23} : Area{1, 16.5}; }

// Shapes placed by a.top and a.bottom adapt to a name. The cases with fixed y values belong to
// codes for which ButtonPictureName returns an empty string; giving one of them a name would print
// it across the shape, as the circle of code 17 reaches down to 22.5.
void DrawDatabase(Pen& pen, int code, const std::string& name, uint32_t ink) {
  Area a = ShapeArea(name);
  double cx = 12.5;
  switch (code) {
    case 1: case 91: pen.Outline(IShape(cx, a.top, a.bottom, 16, 2.5, 2), ink); break;    // HEA
    case 2: case 101: pen.Outline(IShape(cx, a.top, a.bottom, 16, 3, 2.5), ink); break;   // HEB, UB
    case 3: pen.Outline(IShape(cx, a.top, a.bottom, 17, 4, 3), ink); break;               // HEM
    case 4: case 81: case 83:
      pen.Outline(IShape(cx, a.top, a.bottom, 10, 2, 1.5), ink); break;                   // IPE
    case 82: case 84: pen.Outline(IShape(cx, a.top, a.bottom, 14, 2.5, 2), ink); break;
    case 5: case 85: case 18: case 102:
      // Only code 18 keeps level flanges, 2.2 thick throughout; codes 5, 85 and 102 are tapered.
      pen.Outline(IShape(cx, a.top, a.bottom, 10, 2.2, 1.6, code != 18), ink); break;     // INP, I, J
    case 6: pen.Outline(Channel(7, a.top, a.bottom, 10, 2.2, 2), ink); break;             // UPE
    case 8: case 103: pen.Outline(Channel(7, a.top, a.bottom, 10, 2.2, 2, true), ink); break;
    case 9: case 86: pen.Outline(Angle(5, 21, 16, 16, 3), ink); break;                    // equal L
    case 10: case 87: pen.Outline(Angle(7, 21, 18, 11, 3), ink); break;                   // unequal L
    case 11: {                                                                            // ship angle
      Points l = Angle(6, 21, 18, 13, 2.5);
      l[3] = {19, 18.5};
      // Entry 4 is the lower corner of the leg's end, (19, 21). The two points placed before it
      // raise the end to (20, 17) and push it out to (21, 18.5), which makes the thickened toe.
      l.insert(l.begin() + 4, {{20, 17}, {21, 18.5}});
      pen.Outline(l, ink);
      break;
    }
    case 12: pen.Outline(BulbFlat(9.5, a.top, a.bottom, 2.5, 3), ink); break;            // HP
    // Taking 2 off the bottom makes the outline nearly square, 13 wide by 13.5 high in the named
    // area from 1 to 16.5. The second outline, 2 further in, shows the wall.
    case 13: pen.Rect(6, a.top, 19, a.bottom - 2, ink);                                  // SHS
      pen.Rect(8, a.top + 2, 17, a.bottom - 4, ink); break;
    case 14: pen.Outline(RoundedRect(6, a.top, 19, a.bottom - 2, 3), ink);               // CFSHS
      pen.Outline(RoundedRect(8, a.top + 2, 17, a.bottom - 4, 1.5), ink); break;
    case 15: pen.Rect(8, a.top, 17, a.bottom, ink);                                      // RHS
      pen.Rect(10, a.top + 2, 15, a.bottom - 2, ink); break;
    case 16: pen.Outline(RoundedRect(8, a.top, 17, a.bottom, 3), ink);                   // CFRHS
      pen.Outline(RoundedRect(10, a.top + 2, 15, a.bottom - 2, 1.5), ink); break;
    case 151: pen.Outline(Ellipse(cx, (a.top + a.bottom) / 2, 10, 6.5), ink);            // oval
      pen.Outline(Ellipse(cx, (a.top + a.bottom) / 2, 8, 4.5), ink); break;
    case 17: pen.Circle(cx, 12.5, 10, ink); pen.Circle(cx, 12.5, 8, ink); break;         // CHS
    case 19: pen.Outline(TShape(cx, 3, 22, 18, 3, 3), ink); break;                       // T
    case 20: {                                                                           // T-bulb
      pen.Outline(TShape(cx, 3, 19, 16, 3, 2.5), ink);
      // The circle spans y = 17.5 to 22.5, so it overlaps the end of the web at 19.
      pen.Circle(cx, 20, 2.5, ink);
      break;
    }
    default: break;
  }
  if (!name.empty()) pen.Name(name, 17, ink);
}

void DrawSolid(Pen& pen, int code) {
  switch (code) {
    case 21: pen.SolidRect(4, 4, 21, 21, kOlive, kOlive); break;
    case 22: pen.SolidRect(7, 2, 18, 23, kOlive, kOlive); break;
    case 23: pen.Disc(12.5, 12.5, 10, kOlive); break;
    case 24: pen.Solid(Rail(12.5, 2, 23), kOlive, kOlive); break;
    default: break;
  }
}

// Codes 31 to 42 have no names, so these shapes use the picture's full height and no text is
// printed.
void DrawGeneral(Pen& pen, int code) {
  const uint32_t c = kGeneral;
  const double cx = 12.5;
  switch (code) {
    case 31: pen.Outline(IShape(cx, 2, 23, 16, 3, 2.5), c); break;
    case 32: pen.Outline(IShape(cx, 2, 23, 20, 3, 2.5, false, 11), c); break;
    case 33: pen.Outline(TShape(cx, 3, 22, 18, 3, 3), c); break;
    case 34: pen.Outline(Angle(5, 22, 18, 15, 3), c); break;
    case 35:  // a box whose flanges reach past the webs
      pen.Outline({{2, 3}, {23, 3}, {23, 6}, {19, 6}, {19, 19}, {23, 19}, {23, 22}, {2, 22},
                   {2, 19}, {6, 19}, {6, 6}, {2, 6}}, c);
      // The opening leaves webs 2.5 thick, from 6 to 8.5 and from 16.5 to 19, inside the outline
      // drawn before it.
      pen.Rect(8.5, 6, 16.5, 19, c);
      break;
    case 37:  // a closed box
      pen.Rect(4, 3, 21, 22, c);
      pen.Rect(7, 6, 18, 19, c);
      break;
    case 36:  // narrow top flange on two webs, wide bottom flange
      pen.Rect(7, 4, 18, 7, c);
      pen.Rect(8, 7, 10.5, 18, c);
      pen.Rect(14.5, 7, 17, 18, c);
      pen.Rect(1, 18, 24, 21, c);
      break;
    case 41:  // the same with a bottom flange of its own widths
      pen.Rect(7, 4, 18, 7, c);
      pen.Rect(8, 7, 10.5, 18, c);
      pen.Rect(14.5, 7, 17, 18, c);
      pen.Rect(3, 18, 24, 21, c);
      // The two strokes below the section mark how far the bottom flange reaches past the webs: 5
      // on the left (3 to 8) and 7 on the right (17 to 24).
      pen.Line(3, 23, 8, 23, c);
      pen.Line(17, 23, 24, 23, c);
      break;
    case 39: pen.Outline(Channel(7, 2, 23, 12, 3, 3), c); break;
    case 42: {  // a lipped channel
      pen.Outline({{7, 2}, {19, 2}, {19, 7}, {17, 7}, {17, 4.5}, {9.5, 4.5}, {9.5, 20.5},
                   {17, 20.5}, {17, 18}, {19, 18}, {19, 23}, {7, 23}}, c);
      break;
    }
    case 40:  // a cross
      pen.Outline({{11, 2}, {14, 2}, {14, 11}, {23, 11}, {23, 14}, {14, 14}, {14, 23}, {11, 23},
                   {11, 14}, {2, 14}, {2, 11}, {11, 11}}, c);
      break;
    case 38: pen.Circle(cx, 12.5, 10, c); pen.Circle(cx, 12.5, 7.5, c); break;
    default: break;
  }
}

void DrawStiffened(Pen& pen, int code, const std::string& name) {
  const uint32_t s = kStiffener;
  const double cx = 12.5, top = 4.5;  // the stiffener hangs from the plate's lower face
  // A stroke 3 wide centred on y = 3 covers 1.5 to 4.5, which is where top comes from. Changing
  // the plate's position or width means changing top as well, or the stiffener separates from it
  // or overlaps it.
  pen.Line(1, 3, 24, 3, kPlate, 3);
  switch (code) {
    case 51: pen.Rect(11.5, top, 13.5, 16, s); break;
    case 52: pen.Outline({{11, top}, {13, top}, {13, 14}, {18, 14}, {18, 16}, {11, 16}}, s); break;
    case 53: case 56: pen.Outline(InvertedT(cx, top, 16, 10, 2, 2), s); break;
    case 54: pen.Outline(BulbFlat(11, 16, top, 2, 2.2), s); break;
    case 55: pen.Outline(IShape(cx, top, 16, 9, 2, 1.6), s); break;
    // The web and flange stop at 13.5 so that the bulb, which reaches down to 16.5, still clears
    // the name.
    case 57: pen.Outline(InvertedT(cx, top, 13.5, 9, 2, 2), s); pen.Circle(cx, 14.5, 2, s); break;
    case 58:  // a channel whose flanges stand against the plate
      pen.Outline({{6, top}, {8, top}, {8, 14}, {17, 14}, {17, top}, {19, top}, {19, 16}, {6, 16}}, s);
      break;
    case 59: pen.Outline(Channel(10, top, 16, 7, 2, 2), s); break;
    case 60: pen.Rect(7.5, top, 17.5, 16, s); pen.Rect(9.5, top + 2, 15.5, 14, s); break;
    case 61: pen.Rect(9, top, 16, 16.5, s); pen.Rect(11, top + 2, 14, 14.5, s); break;
    case 62:  // a trapezoidal trough
      pen.Outline({{4, top}, {6.5, top}, {10, 14}, {15, 14}, {18.5, top}, {21, top}, {16.5, 16},
                   {8.5, 16}}, s);
      break;
    default: break;
  }
  // No test for an empty name is needed, since ButtonPictureName has one for each code from 51 to
  // 62.
  pen.Name(name, 17, kInk);
}

void DrawReinforced(Pen& pen, int code, const std::string& name) {
  Area a = ShapeArea(name);
  // Keeps the last 2.5 pixels of the area for the red plate. The named code 91 has its profile
  // from 1 to 14 and its plate from 14 to 16.5; codes 92 and 93, without names, have 2 to 20.5 and
  // 20.5 to 23.
  double bottom = a.bottom - 2.5;
  switch (code) {
    case 91: pen.Outline(IShape(12.5, a.top, bottom, 14, 2.5, 2), kInk); break;
    case 92: pen.Outline(IShape(12.5, a.top, bottom, 14, 2, 1.6), kInk); break;
    case 93: pen.Outline(IShape(12.5, a.top, bottom, 10, 2.5, 2, false, 16), kInk); break;
    default: break;
  }
  // Drawn after the profile, so the plate covers the line where the two meet.
  pen.SolidRect(3.5, bottom, 21.5, bottom + 2.5, kRed, kRed);
  if (!name.empty()) pen.Name(name, 17, kInk);
}

void DrawBuiltUp(Pen& pen, int code) {
  switch (code) {
    case 71:  // an assembly of rectangles
      pen.SolidRect(4, 3, 36, 7, kCyan, kCyanEdge);
      pen.SolidRect(11, 7, 15, 24, kCyan, kCyanEdge);
      pen.SolidRect(25, 7, 29, 24, kCyan, kCyanEdge);
      pen.SolidRect(8, 24, 32, 28, kCyan, kCyanEdge);
      break;
    case 72:  // a shape bent from strips
      // All the wide strokes come before the thin ones along the same path. A thin line drawn
      // earlier would be covered at the bends by the next wide stroke.
      pen.Line(3, 29, 11, 29, kCyan, 4);
      pen.Line(11, 29, 16, 5, kCyan, 4);
      pen.Line(16, 5, 24, 5, kCyan, 4);
      pen.Line(24, 5, 29, 29, kCyan, 4);
      pen.Line(29, 29, 37, 29, kCyan, 4);
      pen.Line(3, 29, 11, 29, kCyanEdge);
      pen.Line(11, 29, 16, 5, kCyanEdge);
      pen.Line(16, 5, 24, 5, kCyanEdge);
      pen.Line(24, 5, 29, 29, kCyanEdge);
      pen.Line(29, 29, 37, 29, kCyanEdge);
      break;
    case 73:  // a polygon with a hole
      pen.Solid({{4, 28}, {8, 5}, {24, 3}, {37, 12}, {33, 30}, {16, 31}}, kCyan, kCyanEdge);
      // The hole is a light grey patch painted over the cyan polygon, so it must come second, and
      // it stays that grey whatever colour the button has.
      pen.Solid({{14, 13}, {23, 11}, {26, 20}, {17, 23}}, platform::RGB(240, 240, 240), kCyanEdge);
      break;
    default: break;
  }
}

}  // namespace

// The drawing functions rely on these sizes: code 71 draws down to y = 28 and codes 72 and 73
// reach about 31, too low for the default 25. An unknown code also gets 25 by 25.
PictureSize ButtonPictureSize(int code) {
  if (code == 71) return {40, 30};
  if (code == 72 || code == 73) return {40, 33};
  if (code >= 101 && code <= 103) return {25, 26};
  return {25, 25};
}

// The names are labels, not keys, and some repeat: HP stands for both 12 and 54, INP for both 5
// and 85.
std::string ButtonPictureName(int code) {
  switch (code) {
    case 1: return "HEA";
    case 2: return "HEB";
    case 3: return "HEM";
    case 4: return "IPE";
    case 5: return "INP";
    case 6: return "UPE";
    case 8: return "UNP";
    case 12: return "HP";
    case 13: return "SHS";
    case 14: return "CFSHS";
    case 15: return "RHS";
    case 16: return "CFRHS";
    case 18: return "I";
    case 151: return "OVAL";
    case 51: return "FB";
    case 52: return "L";
    case 53: return "L/T";
    case 54: return "HP";
    case 55: return "I";
    case 56: return "T";
    case 57: return "T/TB";
    case 58: return "U";
    case 59: return "U";
    case 60: return "SHS";
    case 61: return "RHS";
    case 62: return "TRAP";
    case 91: return "HE/IPE";
    case 101: return "UB";
    case 102: return "J";
    case 103: return "PFC";
    case 81: return "DIPEX";
    case 82: return "DIMEL";
    case 83: return "DIP";
    case 84: return "DIMAX";
    case 85: return "INP";
    default: return "";
  }
}

void DrawButtonPicture(platform::Control& button, int code) {
  // Creating the Pen clears the canvas before the code is examined, so a button can be redrawn for
  // another code and nothing of the old picture remains.
  Pen pen(button, ButtonPictureSize(code));
  std::string name = ButtonPictureName(code);
  // The ranges of the branches do not overlap, so their order is free. A code inside a range still
  // needs its own case: 7 passes this test but has neither a shape nor a name, and its button
  // stays blank. A new type needs a range here, a case in its group's function and, where wanted,
  // a name and a size.
  if ((code >= 1 && code <= 20) || code == 151 || (code >= 101 && code <= 103) ||
      (code >= 81 && code <= 87)) {
    DrawDatabase(pen, code, name, kInk);
  } else if (code >= 21 && code <= 24) {
    DrawSolid(pen, code);
  } else if (code >= 31 && code <= 42) {
    DrawGeneral(pen, code);
  } else if (code >= 51 && code <= 62) {
    DrawStiffened(pen, code, name);
  } else if (code >= 91 && code <= 93) {
    DrawReinforced(pen, code, name);
  } else if (code >= 71 && code <= 73) {
    DrawBuiltUp(pen, code);
  }
}

}  // namespace velmora
