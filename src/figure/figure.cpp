#include "figure/figure.h"

#include <algorithm>

#include <cmath>

#include "platform/checked.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/registry.h"

namespace figure {

Drawer DrawerOf(const shell::Program& p, int code) {
  switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8:
    case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16:
    case 20: case 21: case 22: case 24: case 42:
    case 81: case 82: case 83: case 84: case 85: case 86: case 87:
    case 101: case 102: case 103:
      return Drawer::Outline;
    case 17: case 23: case 38:
      return Drawer::Circles;
    case 18: case 19: case 31: case 32: case 33: case 34: case 35: case 36: case 37:
    case 39: case 40: case 41: case 51: case 53: case 55: case 56: case 58: case 60: case 61:
    case 92: case 93:
      return Drawer::Rectangles;
    case 52: case 54: case 59: case 62:
      return Drawer::OutlineAndPlate;
    case 57:  // a welded T is rectangles, a T-bulb an outline under the plate
      return p.Inputs.p57.StiffenerKind == 0 ? Drawer::Rectangles : Drawer::OutlineAndPlate;
    case 91:
      return Drawer::ReinforcedOutline;
    case 71: case 72: case 73:
      return Drawer::BuiltUp;
    case 151:
      return Drawer::Sketch;
    default:
      return Drawer::None;
  }
}

const char* DrawerName(Drawer d) {
  switch (d) {
    case Drawer::None: return "none";
    case Drawer::Outline: return "outline";
    case Drawer::OutlineAndPlate: return "outline and plate";
    case Drawer::ReinforcedOutline: return "reinforced outline";
    case Drawer::Rectangles: return "rectangles";
    case Drawer::Circles: return "circles";
    case Drawer::BuiltUp: return "built-up";
    case Drawer::Sketch: return "sketch";
  }
  return "";
}

std::string OutlineWidthLabel(const shell::Program& p, int code) {
  if (code == 24) return "b2";
  if (code == 42) return p.Inputs.p42.b1 < p.Inputs.p42.b2 ? "b2" : "b1";
  return "b";
}

std::string RectangleWidthLabel(const shell::Program& p, int code) {
  if (code == 41) return "b2";
  if ((code >= 51 && code <= 61) || code == 93) return "b1";
  if (code == 32) return p.Inputs.p32.b1 > p.Inputs.p32.b2 ? "b1" : "b2";
  switch (code) {
    case 18: case 19: case 31: case 33: case 34: case 36: case 37: case 39: case 40: case 92:
      return "b";
    default:
      break;
  }
  if (code == 35) {
    const shell::p35Input& in = p.Inputs.p35;
    if (in.Unsymmetric == 0) return "b";
    return in.b1Unsym > in.b2Unsym ? "b1" : "b2";
  }
  return "";
}

namespace {

// A figure value taken in single precision.
double Single(double v) { return static_cast<double>(static_cast<float>(v)); }

double RowZ(const shell::Figure& f, int k) { return f.Outline[static_cast<std::size_t>(k)][1]; }
double RowY(const shell::Figure& f, int k) { return f.Outline[static_cast<std::size_t>(k)][0]; }

// The figure's rectangle (points 2k - 1 and 2k) whose width the width dimension labels: the
// flange or plate that the label names, which a web or stiffener standing past it does not
// widen. 0: the figure's whole width.
int LabelledRectangle(const shell::Program& p, int code) {
  if (code >= 51 && code <= 61) return 1;  // the plate
  switch (code) {
    case 31: case 33: case 37: case 39: case 40:
      return 1;
    case 32:
      return p.Inputs.p32.b1 > p.Inputs.p32.b2 ? 1 : 3;
    case 34:
      return 2;
    case 36: case 41:
      return 4;
    case 35:
      return p.Inputs.p35.Unsymmetric == 0 ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace

RectangleDimensions RectangleDimensionsOf(const shell::Program& p, int code) {
  const shell::Figure& f = p.Figure;
  const double W = f.Width, H = f.Height, cy = f.CentroidY;
  RectangleDimensions d;
  if (code == 35 && p.Inputs.p35.Unsymmetric != 0) {
    // The wider flange, centred: webs that stand beyond it widen the figure, not the flange.
    const shell::p35Input& in = p.Inputs.p35;
    const double wider = in.b1Unsym > in.b2Unsym ? in.b1Unsym : in.b2Unsym;
    d.y1 = cy - wider / 2;
    d.y2 = cy + wider / 2;
    d.labelCentre = cy;
  } else if (const int k = LabelledRectangle(p, code); k > 0) {
    d.y1 = std::fmin(RowY(f, 2 * k - 1), RowY(f, 2 * k));
    d.y2 = std::fmax(RowY(f, 2 * k - 1), RowY(f, 2 * k));
    d.labelCentre = (d.y1 + d.y2) / 2;
  } else if (code < 91) {
    d.y1 = 0;
    d.y2 = W;
    d.labelCentre = W / 2;
  } else {  // the base I's flange width, centred on the vertical axis
    d.y1 = cy - f.OffsetY / 2;
    d.y2 = cy + f.OffsetY / 2;
    d.labelCentre = cy;
  }
  d.widthLabel = RectangleWidthLabel(p, code);
  HeightDimension& h = d.height;
  h.x = 1.1 * W;
  h.label = code == 58 ? std::string("b") : std::string("h");
  if (code == 36 || code == 41) {  // without the bottom flange
    h.z1 = 0;
    h.z2 = H - Single(RowZ(f, 8) - RowZ(f, 4));
    h.zc = H / 2;
  } else if (code == 92 || code == 93) {  // the base I's height
    const double base = code == 92 ? p.Inputs.p92.h : p.Inputs.p93.h;
    h.z1 = 0;
    h.z2 = base;
    h.zc = base / 2;
  } else {  // stiffened plates from the plate's underside
    h.z1 = code < 51 ? 0 : Single(RowZ(f, 2));
    h.z2 = H;
    h.zc = H / 2;
    h.lowerFirst = true;
  }
  return d;
}

Diameters CircleDiameters(const shell::Program& p) {
  return {p.ChosenSize.d, p.ChosenSize.di};
}

double LargerExtent(const shell::Figure& f, int code) {
  if (code == 17 || code == 23 || code == 38) return f.Width;
  return f.Width > f.Height ? f.Width : f.Height;
}

void DrawSection(const shell::Program& p, platform::Canvas& c, int code, double dy, double dz) {
  const Target t(c, dy, dz);
  const shell::Figure& f = p.Figure;
  switch (DrawerOf(p, code)) {
    case Drawer::Outline:
    case Drawer::Sketch:  // the oval's outline, where it is drawn to scale (on paper)
      DrawOutline(f, t, OutlineWidthLabel(p, code));
      break;
    case Drawer::OutlineAndPlate:
      DrawOutlineAndPlate(f, t);
      break;
    case Drawer::ReinforcedOutline:
      DrawReinforcedOutline(f, t, p.ChosenSize.h);
      break;
    case Drawer::Rectangles:
      DrawRectangles(f, t, RectangleDimensionsOf(p, code));
      break;
    case Drawer::Circles: {
      const Diameters d = CircleDiameters(p);
      DrawCircles(f, t, d.d, d.di);
      break;
    }
    case Drawer::None:
    case Drawer::BuiltUp:
      break;
  }
}

bool FitSquare(platform::Canvas& c, double left, double top, double width, double height,
               double side) {
  const platform::Pt a = c.ToTwips(left, top), b = c.ToTwips(left + width, top + height);
  const double fw = std::fabs(b.x - a.x), fh = std::fabs(b.y - a.y);
  const double shorter = std::fmin(fw, fh);
  if (!(shorter > 0 && side > 0 && std::isfinite(side))) return false;
  const double k = side / shorter;  // user units per twip, across and down alike
  const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
  const double x1 = side / 2 - cx * k, y1 = side / 2 - cy * k;
  c.Scale(x1, y1, x1 + c.widthTwips() * k, y1 + c.heightTwips() * k);
  return true;
}

bool DrawToScale(const shell::Program& p, platform::Canvas& c, int code, double left, double top,
                 double width, double height) {
  const shell::Figure& f = p.Figure;
  const double m = LargerExtent(f, code);
  if (!(m > 0)) return false;
  const double side = kScaleFactor * m;
  if (!FitSquare(c, left, top, width, height, side)) return false;
  DrawSection(p, c, code, (side - f.Width) * 0.5, (side - f.Height) * 0.5);
  return true;
}

namespace {

// The window's figure box and its mode label, as the window keeps them.
using Window = shell::ProfileWindow;

void SetCaption(const Window& window, const char* caption) {
  if (window.figureCaption) window.figureCaption->SetText(caption);
}

// Gives the figure box a size, keeping its centre where the window's layout put it, with the
// mode label right under it. The canvas follows the box.
void SizeBox(const Window& window, int width, int height) {
  platform::Control& box = *window.figure;
  if (width <= 0 || height <= 0) return;
  if (width != box.width() || height != box.height()) {
    // Rounded as the layout rounds, so that going back and forth keeps the place.
    const double x = box.left() + box.width() / 2.0, y = box.top() + box.height() / 2.0;
    box.Move(platform::ToInt16(x - width / 2.0), platform::ToInt16(y - height / 2.0), width, height);
    if (platform::Control* label = window.figureCaption)
      label->Move(box.left(), box.top() + box.height(), label->width(), label->height());
  }
  platform::Canvas& c = box.canvas();
  c.Resize(box.width(), box.height());
  c.SetScaleMode(platform::ScaleMode::Twips);
}

// To scale, the figure box has the size its window declares.
void DeclaredSize(const Window& window) {
  const platform::Control& box = *window.figure;
  if (box.declaredWidth > 0 && box.declaredHeight > 0)
    SizeBox(window, box.declaredWidth, box.declaredHeight);
}

// The type's sketch on a cleared box without a border; no sketch yet: the box stays blank.
void ShowSketch(shell::Program& p, const shell::TypeRow& row, const Window& window) {
  platform::Control& box = *window.figure;
  SetCaption(window, kNotToScaleCaption);
  box.borderStyle = 0;
  platform::Canvas& c = box.canvas();
  c.Cls();
  if (!row.sketch) return;
  platform::Canvas sketch(box.width(), box.height(), c.twipsPerPixel());
  row.sketch(p, sketch);
  const platform::DisplayList& drawn = sketch.list();
  if (drawn.ops.empty() || drawn.widthTwips <= 0 || drawn.heightTwips <= 0) return;
  // A box with a declared size takes the sketch's own size, so the sketch is shown whole at its
  // size (shrunk, its frame lines would fall between pixels); it is centred where the box was.
  if (box.declaredWidth > 0 && box.declaredHeight > 0) {
    SizeBox(window, static_cast<int>(std::lround(drawn.widthTwips)),
            static_cast<int>(std::lround(drawn.heightTwips)));
    c.Cls();
  }
  double scale = std::min(c.widthTwips() / drawn.widthTwips, c.heightTwips() / drawn.heightTwips);
  double w = drawn.widthTwips * scale, h = drawn.heightTwips * scale;
  c.PaintPicture(sketch.Snapshot(), (c.widthTwips() - w) / 2, (c.heightTwips() - h) / 2, w, h);
}

// The current type's loaded window with its figure box, or nullptr.
const Window* FigureWindow(shell::Program& p, const shell::TypeRow*& row) {
  const int code = p.Document.CurrentType;
  row = p.registry.Find(code);
  if (!row || row->windowName.empty()) return nullptr;
  const Window* window = profileframe::WindowOf(p, code, row->windowName);
  if (!window || !window->form->loaded() || !window->figure) return nullptr;
  return window;
}

// The built-up figure of the type in its window (an empty one for a type without a frame).
void DrawBuiltUpOf(shell::Program& p, const Window& window, int code, const BuiltUpFigures& builtUp) {
  auto it = builtUp.find(code);
  DrawBuiltUp(p, *window.form, *window.figure, it != builtUp.end() ? it->second : BuiltUpFigure{});
}

}  // namespace

void DrawFigure(shell::Program& p, const BuiltUpFigures& builtUp) {
  const shell::TypeRow* row = nullptr;
  const Window* window = FigureWindow(p, row);
  if (!window) return;
  platform::Control& box = *window->figure;
  const int code = p.Document.CurrentType;
  const Drawer drawer = DrawerOf(p, code);
  if (drawer == Drawer::BuiltUp) {
    DrawBuiltUpOf(p, *window, code, builtUp);
    return;
  }
  platform::Canvas& c = box.canvas();
  c.Cls();
  // While the type's last recalculation failed, the records hold an earlier section (of this
  // type or another): the box stays blank in either mode until the values come back.
  const bool failed = p.Document.RecalcFailed[static_cast<std::size_t>(code)];
  if (drawer == Drawer::Sketch || p.Document.FigureNotToScale != 0) {
    // The oval shows its sketch in either mode.
    SizeBox(*window, box.width(), box.height());
    if (!failed) {
      ShowSketch(p, *row, *window);
    } else {
      SetCaption(*window, kNotToScaleCaption);
      box.borderStyle = 0;
    }
    return;
  }
  box.borderStyle = 1;
  DeclaredSize(*window);
  SetCaption(*window, kToScaleCaption);
  if (failed) return;
  // The whole box is the frame; without extent the box stays blank.
  DrawToScale(p, c, code, 0, 0, c.scaleWidth(), c.scaleHeight());
}

void ClearFigure(shell::Program& p, const BuiltUpFigures& builtUp) {
  const shell::TypeRow* row = nullptr;
  const Window* window = FigureWindow(p, row);
  if (!window) return;
  const int code = p.Document.CurrentType;
  if (DrawerOf(p, code) == Drawer::BuiltUp) {
    // A built-up figure is also where its inputs are edited: it shows what it can of them.
    DrawBuiltUpOf(p, *window, code, builtUp);
    return;
  }
  window->figure->canvas().Cls();
  // The label still names the mode a click on the box switches.
  SetCaption(*window, p.Document.FigureNotToScale != 0 ? kNotToScaleCaption : kToScaleCaption);
}

void SetFigureMode(shell::Program& p, int notToScale) {
  p.Document.FigureNotToScale = static_cast<int16_t>(notToScale);
  velmorabas::DrawFigure(p);
}

void ToggleFigureMode(shell::Program& p) {
  SetFigureMode(p, p.Document.FigureNotToScale == 0 ? 1 : 0);
}

}  // namespace figure
