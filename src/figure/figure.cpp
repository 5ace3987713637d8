#include "figure/figure.h"

#include <algorithm>

#include <cmath>

#include "platform/checked.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/registry.h"

namespace figure {

namespace {

// A figure value taken in single precision.
double Single(double v) { return static_cast<double>(static_cast<float>(v)); }

double RowZ(const shell::Figure& f, int k) { return f.Outline[static_cast<std::size_t>(k)][1]; }
double RowY(const shell::Figure& f, int k) { return f.Outline[static_cast<std::size_t>(k)][0]; }

}  // namespace

RectangleDimensions RectangleDimensionsOf(const shell::Figure& f) {
  const shell::FigureDrawing& g = f.Drawing;
  const double W = f.Width, H = f.Height, cy = f.CentroidY;
  RectangleDimensions d;
  if (g.CentredWidth > 0) {
    d.y1 = cy - g.CentredWidth / 2;
    d.y2 = cy + g.CentredWidth / 2;
    d.labelCentre = cy;
  } else if (const int k = g.LabelledRect; k > 0) {
    d.y1 = std::fmin(RowY(f, 2 * k - 1), RowY(f, 2 * k));
    d.y2 = std::fmax(RowY(f, 2 * k - 1), RowY(f, 2 * k));
    d.labelCentre = (d.y1 + d.y2) / 2;
  } else {
    d.y1 = 0;
    d.y2 = W;
    d.labelCentre = W / 2;
  }
  d.widthLabel = g.WidthLabel;
  HeightDimension& h = d.height;
  h.x = 1.1 * W;
  h.label = g.HeightLabel;
  if (g.HeightTo > 0) {
    h.z1 = 0;
    h.z2 = g.HeightTo;
    h.zc = g.HeightLabelAt;
  } else {
    h.z1 = g.HeightFromRect > 0 ? Single(RowZ(f, 2 * g.HeightFromRect)) : 0;
    h.z2 = H;
    h.zc = H / 2;
    h.lowerFirst = true;
  }
  return d;
}

Diameters CircleDiameters(const shell::Program& p) {
  return {p.ChosenSize.d, p.ChosenSize.di};
}

double LargerExtent(const shell::Figure& f) {
  if (f.Drawing.Drawer == shell::FigureDrawer::Circles) return f.Width;
  return f.Width > f.Height ? f.Width : f.Height;
}

void DrawSection(const shell::Program& p, platform::Canvas& c, double dy, double dz) {
  const Target t(c, dy, dz);
  const shell::Figure& f = p.Figure;
  switch (f.Drawing.Drawer) {
    case shell::FigureDrawer::Outline:
      DrawOutline(f, t);
      break;
    case shell::FigureDrawer::OutlineAndPlate:
      DrawOutlineAndPlate(f, t);
      break;
    case shell::FigureDrawer::ReinforcedOutline:
      DrawReinforcedOutline(f, t);
      break;
    case shell::FigureDrawer::Rectangles:
      DrawRectangles(f, t, RectangleDimensionsOf(f));
      break;
    case shell::FigureDrawer::Circles: {
      const Diameters d = CircleDiameters(p);
      DrawCircles(f, t, d.d, d.di);
      break;
    }
    case shell::FigureDrawer::None:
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

bool DrawToScale(const shell::Program& p, platform::Canvas& c, double left, double top,
                 double width, double height) {
  const shell::Figure& f = p.Figure;
  const double m = LargerExtent(f);
  if (!(m > 0)) return false;
  const double side = kScaleFactor * m;
  if (!FitSquare(c, left, top, width, height, side)) return false;
  DrawSection(p, c, (side - f.Width) * 0.5, (side - f.Height) * 0.5);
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
    box.Move(platform::Twips(x - width / 2.0), platform::Twips(y - height / 2.0), width, height);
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

// What the type's figure box shows: the built-up figure (in either mode), the sketch (the
// type's only figure, or the mode's), or the section to scale.
enum class Shown { BuiltUp, Sketch, ToScale };

Shown ShownOf(const shell::Program& p, const shell::TypeRow& row) {
  if (row.figureShown == shell::FigureShown::BuiltUp) return Shown::BuiltUp;
  if (row.figureShown == shell::FigureShown::Sketch || p.Document.FigureNotToScale != 0)
    return Shown::Sketch;
  return Shown::ToScale;
}

// The box blank as its mode shows it: cleared, with the border, size and caption of what it
// shows (the built-up figure its border and no caption; the sketch no border, the box's
// present size and "Figure not to Scale"; to scale the border, the size the window declares
// and "Figure to Scale"). Every figure is drawn into it, and one that fails is left so.
// Returns what the box shows.
Shown Blank(shell::Program& p, const shell::TypeRow& row, const Window& window) {
  platform::Control& box = *window.figure;
  box.canvas().Cls();
  const Shown shown = ShownOf(p, row);
  switch (shown) {
    case Shown::BuiltUp:
      box.borderStyle = 1;
      break;
    case Shown::Sketch:
      SizeBox(window, box.width(), box.height());
      SetCaption(window, kNotToScaleCaption);
      box.borderStyle = 0;
      break;
    case Shown::ToScale:
      box.borderStyle = 1;
      DeclaredSize(window);
      SetCaption(window, kToScaleCaption);
      break;
  }
  return shown;
}

// The type's sketch in its blank box; no sketch yet: the box stays blank.
void ShowSketch(shell::Program& p, const shell::TypeRow& row, const Window& window) {
  if (!row.sketch) return;
  platform::Control& box = *window.figure;
  platform::Canvas& c = box.canvas();
  platform::Canvas sketch(box.width(), box.height(), c.twipsPerPixel());
  row.sketch(p, sketch);
  const platform::DisplayList& drawn = sketch.list();
  if (drawn.ops.empty() || drawn.widthTwips <= 0 || drawn.heightTwips <= 0) return;
  // A box with a declared size takes the sketch's own size, so the sketch is shown whole at its
  // size (shrunk, its frame lines would fall between pixels); it is centred where the box was.
  if (box.declaredWidth > 0 && box.declaredHeight > 0)
    SizeBox(window, static_cast<int>(std::lround(drawn.widthTwips)),
            static_cast<int>(std::lround(drawn.heightTwips)));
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

// The built-up figure of the type in its blank box (an empty one for a type without a frame).
void DrawBuiltUpOf(shell::Program& p, const Window& window, int code, const BuiltUpFigures& builtUp) {
  auto it = builtUp.find(code);
  DrawBuiltUp(p, *window.form, *window.figure, it != builtUp.end() ? it->second : BuiltUpFigure{});
}

// The one rule for a figure, whichever step draws it: it is drawn (draw, told what the box
// shows) into its box blank as its mode shows it, and one that fails to draw leaves the box
// so, never half drawn; the failure goes on to the step that tells an event's failures, which
// tells it once.
template <class Draw>
void DrawOrBlank(shell::Program& p, const shell::TypeRow& row, const Window& window, Draw&& draw) {
  try {
    draw(Blank(p, row, window));
  } catch (...) {
    Blank(p, row, window);
    throw;
  }
}

}  // namespace

void DrawFigure(shell::Program& p, const BuiltUpFigures& builtUp) {
  const shell::TypeRow* row = nullptr;
  const Window* window = FigureWindow(p, row);
  if (!window) return;
  const int code = p.Document.CurrentType;
  DrawOrBlank(p, *row, *window, [&](Shown shown) {
    if (shown == Shown::BuiltUp) {
      DrawBuiltUpOf(p, *window, code, builtUp);
      return;
    }
    // While the type's last recalculation failed, the records hold an earlier section (of this
    // type or another): the box stays blank in either mode until the values come back.
    if (p.Document.RecalcFailed[static_cast<std::size_t>(code)]) return;
    if (shown == Shown::Sketch) {
      ShowSketch(p, *row, *window);
      return;
    }
    // The whole box is the frame; without extent the box stays blank.
    platform::Canvas& c = window->figure->canvas();
    DrawToScale(p, c, 0, 0, c.scaleWidth(), c.scaleHeight());
  });
}

void ClearFigure(shell::Program& p, const BuiltUpFigures& builtUp) {
  const shell::TypeRow* row = nullptr;
  const Window* window = FigureWindow(p, row);
  if (!window) return;
  const int code = p.Document.CurrentType;
  DrawOrBlank(p, *row, *window, [&](Shown shown) {
    // A built-up figure is also where its inputs are edited: it shows what it can of them.
    if (shown == Shown::BuiltUp) DrawBuiltUpOf(p, *window, code, builtUp);
  });
}

}  // namespace figure
