// Canvas: a drawing surface with a scale of its own (user scale by corners, twips,
// millimetres or pixels) that records what is drawn as a display list in twips. Picture
// boxes and the printer are canvases; tests inspect the list, the SVG writer renders it,
// the Qt front end replays it with QPainter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Colours are 0x00BBGGRR as the program writes them with RGB(r, g, b).
constexpr uint32_t RGB(int r, int g, int b) {
  return static_cast<uint32_t>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int RedOf(uint32_t c) { return static_cast<int>(c & 255); }
constexpr int GreenOf(uint32_t c) { return static_cast<int>((c >> 8) & 255); }
constexpr int BlueOf(uint32_t c) { return static_cast<int>((c >> 16) & 255); }

struct Font {
  std::string name = "Arial";
  float size = 8.25f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Text measurement: one interface for the whole program. Results are in points.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double Width(const Font& f, const std::string& text) const = 0;
  virtual double Height(const Font& f) const = 0;
};

// Fixed Arial-compatible metrics (the advance widths of Liberation Sans, regular and bold),
// so that layout in tests and in the headless driver is deterministic.
class FixedArialMetrics : public TextMetrics {
 public:
  double Width(const Font& f, const std::string& text) const override;
  double Height(const Font& f) const override;
};
const TextMetrics& DefaultMetrics();

enum class DrawStyle : int16_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };
enum class FillStyle : int16_t { Solid = 0, Transparent = 1 };
enum class ScaleMode : int16_t { User = 0, Twips = 1, Pixels = 3, Millimetres = 6 };

struct Pt {
  double x = 0, y = 0;  // twips from the canvas's top-left corner
};

struct DisplayList;

// One recorded drawing operation, in twips.
struct DrawOp {
  enum Kind { Line, Box, Circle, Arc, Polygon, Text, Picture } kind = Line;
  std::vector<Pt> pts;       // Line: 2; Box: 2 corners; Circle/Arc: centre; Polygon: n;
                             // Text: top-left; Picture: top-left and bottom-right
  double radius = 0;         // Circle/Arc, twips
  double startAngle = 0;     // Arc, radians, counter-clockwise from the positive x axis
  double endAngle = 0;
  uint32_t colour = 0;       // line or text colour
  bool filled = false;       // Box/Circle/Polygon interior painted with fillColour
  uint32_t fillColour = 0;
  double width = 1;          // line width in pixels of the target (DrawWidth)
  DrawStyle style = DrawStyle::Solid;
  std::string text;          // Text
  Font font;                 // Text
  std::shared_ptr<const DisplayList> picture;  // Picture: drawn stretched into pts[0..1]
};

// How far the clip of a nested picture reaches past its rectangle on a page (a printer or a
// PDF file), in points; on a screen the clip is the rectangle. A line on the picture's edge (a
// sketch's frame, half a pixel of the sketch inside) is one printer dot wide on a page, far
// thinner than a pixel of a viewer that shows the page on a screen, which draws it a whole
// pixel wide on its own pixel grid; cut at the rectangle, that pixel falls outside the clip
// whenever the viewer's grid puts it there, and the frame's right or bottom edge is lost. One
// point is a pixel at 72 pixels per inch. The picture's own drawing stays inside its surface,
// and its background is still painted exactly in the rectangle.
constexpr double kPagePictureClipPoints = 1.0;

struct DisplayList {
  double widthTwips = 0;     // extent of the surface that recorded it
  double heightTwips = 0;
  uint32_t background = 0xFFFFFF;
  std::vector<DrawOp> ops;
};

class Canvas {
 public:
  Canvas(double widthTwips, double heightTwips, double twipsPerPixel = 15.0);

  // Surface.
  void Resize(double widthTwips, double heightTwips);
  double widthTwips() const { return list_->widthTwips; }
  double heightTwips() const { return list_->heightTwips; }
  double twipsPerPixel() const { return twipsPerPixel_; }
  void SetBackground(uint32_t c) { Edit().background = c; }
  uint32_t background() const { return list_->background; }
  void SetMetrics(const TextMetrics* m) { metrics_ = m; }

  // Scale. Scale() sets the user scale by its corners: (x1, y1) is the top-left corner,
  // (x2, y2) the bottom-right one; y2 < y1 gives an upward y axis.
  void Scale(double x1, double y1, double x2, double y2);
  void SetScaleMode(ScaleMode m);  // Twips, Millimetres or Pixels reset the origin to 0,0
  ScaleMode scaleMode() const { return mode_; }
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }
  double scaleWidth() const { return sw_; }
  double scaleHeight() const { return sh_; }
  // Conversions between user units and twips.
  Pt ToTwips(double x, double y) const;
  double UserX(double twipsX) const;
  double UserY(double twipsY) const;
  double ScaleX(double userDx) const;  // length along x in twips
  double ScaleY(double userDy) const;  // length along y in twips (signed)

  // Drawing state.
  double currentX = 0, currentY = 0;   // user units
  uint32_t foreColour = 0;
  uint32_t fillColour = 0;
  FillStyle fillStyle = FillStyle::Transparent;
  DrawStyle drawStyle = DrawStyle::Solid;
  int16_t drawWidth = 1;
  Font font;

  // Operations (coordinates in user units). Each leaves currentX/Y at its end point as the
  // classic picture box does.
  void Cls();
  void Line(double x1, double y1, double x2, double y2, uint32_t colour);
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColour); }
  void LineTo(double x2, double y2, uint32_t colour);  // from the current position
  void Box(double x1, double y1, double x2, double y2, uint32_t colour);       // fill by fillStyle
  void FilledBox(double x1, double y1, double x2, double y2, uint32_t colour); // filled with colour
  void Circle(double x, double y, double r, uint32_t colour);  // r in x units; fill by fillStyle
  void Arc(double x, double y, double r, uint32_t colour, double start, double end);
  void Polygon(const std::vector<std::pair<double, double>>& pts, uint32_t colour);
  void PSet(double x, double y, uint32_t colour);
  // Text at the current position. newline true: afterwards currentX returns to the left
  // edge of the scale and currentY moves down one text height; false: currentX moves on by
  // the text's width (the ";" of a Print statement).
  void Print(const std::string& text, bool newline = true);
  double TextWidth(const std::string& text) const;   // user units
  double TextHeight(const std::string& text = "") const;
  // Paints another surface's drawing stretched into the given rectangle (user units).
  void PaintPicture(const DisplayList& picture, double x, double y, double w, double h);
  // The same with a drawing that is kept as it is (a snapshot): it is shared, not copied.
  void PaintPicture(std::shared_ptr<const DisplayList> picture, double x, double y, double w,
                    double h);

  const DisplayList& list() const { return *list_; }
  // The drawing as it is now. It is shared with the canvas, which copies it before its next
  // change while the snapshot is held, so the snapshot keeps the drawing it was taken of.
  std::shared_ptr<const DisplayList> Snapshot() const { return list_; }

  // The same surface, scale, drawing state and text metrics, and both without a drawing:
  // whatever is drawn next comes out the same on either.
  bool SameBlankState(const Canvas& o) const;

 private:
  DrawOp Begin(DrawOp::Kind k, uint32_t colour) const;
  void Record(DrawOp op);
  // The list to change: a list that a snapshot or a copy of the canvas holds too is copied
  // first (copies of a canvas and its snapshots never see its later drawing).
  DisplayList& Edit();

  std::shared_ptr<DisplayList> list_;
  double twipsPerPixel_;
  ScaleMode mode_ = ScaleMode::Twips;
  double left_ = 0, top_ = 0, sw_ = 0, sh_ = 0;
  const TextMetrics* metrics_ = nullptr;
};

// Writes a display list as a standalone SVG document (1 px = 15 twips).
std::string ToSvg(const DisplayList& list);

}  // namespace platform
