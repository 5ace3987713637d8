// The type-button pictures of the main window: small line drawings of each profile's outline
// made with the sketch book's shapes, the series name under the shape where the shape alone
// does not tell it.
#include <string>

#include "figure/sketchbook.h"
#include "figure/sketches.h"

namespace figure {
namespace {

using namespace colours;
constexpr double kSide = 25;       // the picture of a type button, pixels
constexpr double kNameSize = 5.5;  // points

// Draws in a 25-pixel square (40 by 30 for the built-up types) at (ox, oy) of the book.
struct Pic {
  Book& k;
  double ox, oy;
  Outline At(const Outline& o) const { return Moved(o, ox, oy); }
  void Line(const Outline& o) const { k.Stroke(At(o)); }
  void Solid(const Outline& o, uint32_t c) const { k.Fill(At(o), c); }
  void Name(const char* n) const { k.Text(ox + kSide / 2, oy + kSide + 0.5, n, Anchor::Bottom, kNameSize); }
  void Plate() const { k.Thin(ox + 2, oy + 3, ox + 23, oy + 3); }
};

// The outline sits in the upper part when a name is written under it.
void IButton(const Pic& p, const char* name, bool narrow, bool tapered = false) {
  const double b = narrow ? 10 : 15, top = name ? 1 : 4, h = name ? 15 : 17;
  if (tapered)
    p.Line(TaperedIShape(12.5, top, b, h, 2, 2.4, 0.14, 1, 0));
  else
    p.Line(IShape(12.5, top, b, b, h, 2, 2.5, 2.5, 1));
  if (name) p.Name(name);
}

void ChannelButton(const Pic& p, const char* name, bool tapered) {
  p.Line(ChannelShape(8, 1, 10, 15, 2.2, 2.5, 1, 0, tapered ? 0.1 : 0));
  if (name) p.Name(name);
}

void HollowButton(const Pic& p, double w, double h, const char* name, double r) {
  const double left = 12.5 - w / 2, top = 1;
  p.Line(RectShape(left, top, w, h, r));
  p.Line(RectShape(left + 2, top + 2, w - 4, h - 4, r > 2 ? r - 2 : 0));
  p.Name(name);
}

void StiffenerButton(const Pic& p, const Outline& s, const char* name) {
  p.Plate();
  p.Line(s);
  p.Name(name);
}

void ReinforcedButton(const Pic& p, bool plates) {
  if (plates) {
    p.Line(RectShape(6, 3, 13, 2.5));
    p.Line(RectShape(11.5, 5.5, 2, 9));
    p.Line(RectShape(6, 14.5, 13, 2.5));
  } else {
    p.Line(IShape(12.5, 3, 13, 13, 14, 2, 2.5, 2.5, 1));
  }
  p.Solid(RectShape(5, 18, 15, 2.5), kReinforcement);
}

// The red parts of the reinforcement kind pictures, each a red fill with a black edge. The
// screen draws each edge one whole pixel wide on its own grid, so a part thinner than two
// pixels can have both edges fall on neighbouring pixels and no red left between them (on one
// side of the web and not on the other). Every part is a whole number of pixels thick, at
// least two: an upright one (a web, a lip, a plate beside the web) kRedPart wide, a lying one
// (a flange, a widening plate) kRedPart high.
constexpr double kRedPart = 2;  // pixels

void Upright(const Pic& p, double left, double top, double h) {
  p.Solid(RectShape(left, top, kRedPart, h), kReinforcement);
}

void Lying(const Pic& p, double left, double top, double w) {
  p.Solid(RectShape(left, top, w, kRedPart), kReinforcement);
}

}  // namespace

void DrawButtonPicture(platform::Canvas& canvas, int code) {
  const double tpp = canvas.twipsPerPixel() > 0 ? canvas.twipsPerPixel() : 15;
  const double wpx = canvas.widthTwips() / tpp, hpx = canvas.heightTwips() / tpp;
  if (wpx <= 0 || hpx <= 0) return;
  canvas.font = platform::Font{};
  Book k(canvas, wpx, hpx, kWhite, false);
  const bool builtUp = code >= 71 && code <= 73;
  const double pw = builtUp ? 40 : kSide, ph = builtUp ? (code == 71 ? 30 : 33) : kSide;
  const Pic p{k, (wpx - pw) / 2, (hpx - ph) / 2};
  switch (code) {
    case 1: IButton(p, "HEA", false); break;
    case 2: IButton(p, "HEB", false); break;
    case 3: IButton(p, "HEM", false); break;
    case 4: IButton(p, "IPE", true); break;
    case 5: IButton(p, "INP", true, true); break;
    case 6: ChannelButton(p, "UPE", false); break;
    case 8: ChannelButton(p, "UNP", true); break;
    case 9: p.Line(AngleShape(5, 4, 16, 16, 2.5, 2.5, 1.5, 0.5)); break;
    case 10: p.Line(AngleShape(7, 2, 11, 20, 2.5, 2.5, 1.5, 0.5)); break;
    case 11: p.Line(AngleShape(7, 2, 12, 20, 2, 3.5, 2, 1)); break;
    case 12:
      p.Line(BulbFlatShape(10, 1, 15, 2.5, 3, 5));
      p.Name("BF");
      break;
    case 13: HollowButton(p, 14, 14, "SHS", 2.5); break;
    case 14: HollowButton(p, 14, 14, "CF", 3.5); break;
    case 15: HollowButton(p, 10, 15, "RHS", 2.5); break;
    case 16: HollowButton(p, 10, 15, "CF", 3.5); break;
    case 17:
      k.Stroke(Moved(RectShape(4, 4, 17, 17, 8.5), p.ox, p.oy));
      k.Stroke(Moved(RectShape(6.5, 6.5, 12, 12, 6), p.ox, p.oy));
      break;
    case 18: IButton(p, nullptr, false); break;
    case 19: p.Line(TShape(12.5, 4, 17, 17, 2.5, 2.5)); break;
    case 20:
      p.Line(TBulbShape(12.5, 1, 11, 15, 2.5, 4));
      p.Name("TB");
      break;
    case 21: p.Solid(RectShape(5, 5, 15, 15), kSolid); break;
    case 22: p.Solid(RectShape(7.5, 3, 10, 19), kSolid); break;
    case 23: k.FillCircle(p.ox + 12.5, p.oy + 12.5, 8, kSolid); break;
    case 24: p.Solid(RailShape(12.5, 2, 8, 15, 21, 3), kSolid); break;
    case 31: p.Line(IShape(12.5, 4, 15, 15, 17, 2, 2.5, 2.5)); break;
    case 32: p.Line(IShape(12.5, 4, 17, 10, 17, 2, 2.5, 2.5)); break;
    case 33: p.Line(TShape(12.5, 4, 17, 17, 2.5, 2.5)); break;
    case 34: p.Line(AngleShape(7, 4, 13, 17, 2.5, 2.5, 0, 0)); break;
    case 35:
      p.Line(RectShape(4, 5, 17, 2.5));
      p.Line(RectShape(4, 17.5, 17, 2.5));
      p.Line(RectShape(6, 7.5, 2, 10));
      p.Line(RectShape(17, 7.5, 2, 10));
      break;
    case 36:
    case 41:
      p.Line(RectShape(7.5, 6, 10, 2.5));
      p.Line(RectShape(6.5, 8.5, 2, 8.5));
      p.Line(RectShape(16.5, 8.5, 2, 8.5));
      p.Line(RectShape(code == 36 ? 3 : 4.5, 17, code == 36 ? 19 : 16, 2.5));
      break;
    case 37:
      p.Line(RectShape(6, 4, 13, 17));
      p.Line(RectShape(8, 6.5, 9, 12));
      break;
    case 38:
      k.Stroke(Moved(RectShape(4, 4, 17, 17, 8.5), p.ox, p.oy));
      k.Stroke(Moved(RectShape(6, 6, 13, 13, 6.5), p.ox, p.oy));
      break;
    case 39: p.Line(ChannelShape(8, 4, 10, 17, 2.2, 2.5, 0)); break;
    case 40:
      p.Line(RectShape(11.5, 3, 2, 19));
      p.Line(RectShape(3, 11.5, 8.5, 2));
      p.Line(RectShape(13.5, 11.5, 8.5, 2));
      break;
    case 42: p.Line(ColdCShape(8, 4, 17, 10, 10, 1.8, 1.5)); break;
    case 51: StiffenerButton(p, RectShape(11.5, 3, 2, 12), "Fb"); break;
    case 52: StiffenerButton(p, AngleShape(11.5, 3, 7, 12, 2, 2, 1, 0.5), "L"); break;
    case 53: StiffenerButton(p, AngleShape(11.5, 3, 7, 12, 2, 2, 0, 0), "L/T"); break;
    case 54: StiffenerButton(p, BulbFlatShape(11.5, 3, 12, 2, 2.5, 4), "BF"); break;
    case 55: StiffenerButton(p, IShape(12.5, 3, 8, 8, 12, 2, 2, 2), "I"); break;
    case 56: StiffenerButton(p, MirroredX(TShape(12.5, 3, 8, 12, 2, 2), 12.5), "T");
      break;
    case 57: StiffenerButton(p, TBulbShape(12.5, 3, 8, 12, 2, 3.5), "TB"); break;
    case 58: {
      Outline u{{7, 3}, {9, 3}, {9, 11}, {16, 11}, {16, 3}, {18, 3}, {18, 13}, {7, 13}};
      StiffenerButton(p, u, "U");
      break;
    }
    case 59: StiffenerButton(p, ChannelShape(10, 3, 7, 12, 2, 2, 1), "C"); break;
    case 60: StiffenerButton(p, RectShape(8, 3, 9, 10), "SHS"); break;
    case 61: StiffenerButton(p, RectShape(9, 3, 7, 12), "RHS"); break;
    case 62: StiffenerButton(p, TroughShape(5, 3, 4, 7, 10, 1.8), "Trap"); break;
    case 71:
      k.Fill(p.At(RectShape(4, 4, 32, 5)), kBuiltUp);
      k.Fill(p.At(RectShape(17, 9, 6, 12)), kBuiltUp);
      k.Fill(p.At(RectShape(10, 21, 20, 5)), kBuiltUp);
      break;
    case 72: {
      Outline strip{{5, 5}, {35, 5}, {35, 8}, {9, 8}, {9, 25}, {30, 25}, {30, 28}, {5, 28}};
      k.Fill(p.At(strip), kBuiltUp);
      break;
    }
    case 73: {
      Outline poly{{4, 28}, {10, 4}, {30, 6}, {36, 26}};
      k.Fill(p.At(poly), kBuiltUp);
      k.Fill(p.At(RectShape(15, 12, 10, 8)), kWhite);
      break;
    }
    case 81: IButton(p, "DIPEX", false); break;
    case 82: IButton(p, "DIMEL", false); break;
    case 83: IButton(p, "DIP", false); break;
    case 84: IButton(p, "DIMAX", false); break;
    case 85: IButton(p, "INP", true, true); break;
    case 86: p.Line(AngleShape(5, 4, 16, 16, 2.5, 2.5, 1.5, 0.5)); break;
    case 87: p.Line(AngleShape(7, 2, 11, 20, 2.5, 2.5, 1.5, 0.5)); break;
    case 91: ReinforcedButton(p, false); break;
    case 92: ReinforcedButton(p, true); break;
    case 93:
      p.Line(RectShape(8, 3, 9, 2.5));
      p.Line(RectShape(11.5, 5.5, 2, 9));
      p.Line(RectShape(5, 14.5, 15, 2.5));
      p.Solid(RectShape(5, 18, 15, 2.5), kReinforcement);
      break;
    case 101: IButton(p, "UB", true); break;
    case 102: IButton(p, "J", true, true); break;
    case 103: ChannelButton(p, "PFC", false); break;
    case 151:
      p.Line(RectShape(8, 1, 9, 15, 4.5));
      p.Line(RectShape(10, 3, 5, 11, 2.5));
      p.Name("OHS");
      break;
    default: break;
  }
}

void DrawReinforcementKind(platform::Canvas& canvas, int code, int kind) {
  const double tpp = canvas.twipsPerPixel() > 0 ? canvas.twipsPerPixel() : 15;
  const double wpx = canvas.widthTwips() / tpp, hpx = canvas.heightTwips() / tpp;
  if (wpx <= 0 || hpx <= 0) return;
  Book k(canvas, wpx, hpx, kWhite, false);
  const Pic p{k, (wpx - kSide) / 2, (hpx - kSide) / 2};
  // The base: flanges 12 wide (the unequal I's top 14, bottom 9), 16 high, in the middle.
  const bool unequal = code == 93, kind0 = kind == 0;
  const double top = kind0 ? 2 : 5, h = kind0 ? 14 : 16, bt = unequal ? 14 : 12, bb = unequal ? 9 : 12;
  const double tf = 2, tw = 1.5, c = 12.5;
  p.Line(IShape(c, top, bt, bb, h, tw, tf, tf, code == 91 ? 1 : 0));
  switch (kind) {
    case 0:  // the T under the bottom flange
      Upright(p, c - kRedPart / 2, top + h, 4.5);
      Lying(p, c - 6, top + h + 4.5, 12);
      break;
    case 1:  // plates from the top flange's tips
      Upright(p, c - bt / 2, top + tf, 7);
      Upright(p, c + bt / 2 - kRedPart, top + tf, 7);
      break;
    case 2: {  // the top flange widened, lips turned down
      // Each plate's width, and the depth of a plate with its lip from the top of the section.
      constexpr double wide = 4, deep = 5.5;
      Lying(p, c - bt / 2 - wide, top, wide);
      Lying(p, c + bt / 2, top, wide);
      Upright(p, c - bt / 2 - wide, top + kRedPart, deep - kRedPart);
      Upright(p, c + bt / 2 + wide - kRedPart, top + kRedPart, deep - kRedPart);
      break;
    }
    case 3:  // box plates at the flange tips
      Upright(p, c - bt / 2, top + tf, h - 2 * tf);
      Upright(p, c + bt / 2 - kRedPart, top + tf, h - 2 * tf);
      break;
    default:
      break;
  }
}

}  // namespace figure
