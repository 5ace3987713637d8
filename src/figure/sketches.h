// Sketch pictures: a fixed sketch of every profile type's cross-section (all types but the
// built-up ones) with its centroid axes and the names of its dimensions, drawn by our own
// code at its nominal size in its family's colour, and the type-button pictures of the main
// window drawn from the same builders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "shell/registry.h"

namespace shell {
struct Program;
}

namespace figure {

class Book;

struct SketchInfo {
  const char* name;     // "pic31", "pic913_HEAa", "picub" ...
  const char* holder;   // the store the sketch belongs to ("picture_gp" ...)
  int widthPx;          // nominal size in pixels
  int heightPx;
  uint32_t colour;      // colour of the section
  std::vector<std::string> names;  // every text the sketch prints
  void (*draw)(Book&);
};

// Every sketch, in holder order.
const std::vector<SketchInfo>& Sketches();
const SketchInfo* FindSketch(std::string_view name);

// Draws the named sketch stretched over the canvas's whole surface (its user scale becomes
// the sketch's pixels); nothing is cleared first. False when there is no such sketch.
bool DrawSketch(platform::Canvas& canvas, std::string_view name);

// The sketch the type's row names for the current inputs, or nullptr when it has none: a
// built-up type, or a name that is no sketch (a variant input outside its listed values).
const char* SketchFor(const shell::Program& p, const shell::TypeRow& row);

// Puts the type's chosen sketch into the canvas as a figure box takes a picture: the canvas
// takes the sketch's nominal size (at its own twips per pixel), is cleared and the sketch is
// drawn. Without a sketch the canvas is left as it is.
void PaintSketch(shell::Program& p, platform::Canvas& canvas, const shell::TypeRow& row);

// The sketches a program has drawn, each with the canvas state it was drawn on: a sketch is a
// fixed drawing, so the same sketch on a canvas in the same state comes out the same, and the
// kept drawing is shared in place of drawing it again (the figure box shows it on every
// recalculation).
class SketchCache {
 public:
  // Draws the named sketch on a cleared canvas, or gives it the drawing and state it had the
  // last time the sketch was drawn on a canvas in the same state.
  void Draw(platform::Canvas& canvas, const char* name);

 private:
  struct Drawn {
    const char* name;
    platform::Canvas before, after;
  };
  static constexpr std::size_t kKept = 16;  // sketches kept (a window shows one or a few)
  std::vector<Drawn> drawn_;
};

// PaintSketch with a cache of the drawn sketches.
void PaintSketch(shell::Program& p, platform::Canvas& canvas, const shell::TypeRow& row,
                 SketchCache& cache);

// The picture of a type button of the main window, centred in the canvas (whatever its
// size): the profile's outline as a small line drawing (solid profiles filled olive), the
// series name under it where the shape alone does not tell it.
void DrawButtonPicture(platform::Canvas& canvas, int typeCode);
// The picture of a reinforced window's kind button (25 pixels square, centred): the type's
// base I in black with the reinforcement of the kind in red (0 a T under the bottom flange, 1
// plates hanging from the top flange's tips, 2 the top flange widened with lips turned down,
// 3 box plates between the flanges).
void DrawReinforcementKind(platform::Canvas& canvas, int typeCode, int kind);

// Fills the sketch slot of every type's row that names a sketch, but for the built-up types
// (their figure is their frame), with the sketch its name chooses: the figure dispatcher calls
// it for the figure not drawn to scale (and for the oval always). Runs after the types have
// filled their rows.
void RegisterSketches(const shell::RowLookup& row);

}  // namespace figure
