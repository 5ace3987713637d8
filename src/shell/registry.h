// The profile types plug into the shell through one row each: its code, the type name for
// the report and the procedures the shell's dispatchers call. A code without a row is passed
// over by every dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/records.h"

namespace platform {
class Canvas;
}

namespace shell {

struct Program;
struct InputBlocks;
class BlockVisitor;
struct LegacyFrame;
struct FieldLimit;

using Procedure = std::function<void(Program&)>;
// The name of a type's sketch for the program's current inputs, or "" when it has none for them.
using SketchName = std::function<std::string(const Program&)>;

// Visits every stored typed dimension of a type that a change of the section-dimension unit
// rescales, each in its own precision.
class DimensionVisitor {
 public:
  virtual ~DimensionVisitor() = default;
  virtual void Single(float& v) = 0;
  virtual void Double(double& v) = 0;
};

// How a type's window shows its figure.
enum class FigureShown : int8_t {
  ByMode,   // to scale from the Figure record, or the type's sketch, as the figure mode says
  Sketch,   // always the type's sketch, on paper too
  BuiltUp,  // through the built-up figure's own frame, in either mode
};

struct TypeRow {
  int16_t code = 0;
  std::string typeName;     // as printed on the report, blanks included ("HEA ")
  std::string windowName;   // "p01" ... "p151"
  Procedure compute;
  Procedure showInput;
  Procedure showOutput;
  Procedure unitLabels;     // captions beside the input boxes of types given by dimensions
  Procedure defaults;       // new-document values of the type's input block
  std::function<void(Program&, DimensionVisitor&)> dimensions;  // rescaled values
  // The items of the type's document block in file order (its two text lines first), each
  // size index within the records of its table (records, as sizeRecords gives them); the walk
  // runs over any copy of the blocks (the reader fills a staging copy first). WalkBlock walks
  // it with the type's own counts.
  std::function<void(InputBlocks&, BlockVisitor&, const std::vector<int>& records)> walkItems;
  // The record count of each size table whose row a size index of the type's block names, in
  // the order of the type's series (one table: one count), as the table's layout gives it (a
  // text table: the rows the table takes); a stored index beyond it is refused. Set by the
  // part of the program that brings the type's procedures; while unset no index is taken.
  std::vector<int> sizeRecords;
  void WalkBlock(InputBlocks& in, BlockVisitor& v) const { walkItems(in, v, sizeRecords); }
  // The items of the type's legacy per-type file after its two text lines, for the types
  // that have a reader; the material index and density go into the frame.
  std::function<void(InputBlocks&, LegacyFrame&, BlockVisitor&)> walkLegacy;
  // Runs after a document or a legacy file of the type has been read and taken: sets what the
  // file does not hold and a fresh program would show after the same Open (the built-up
  // types' characteristic points beyond the count in force). Empty: nothing to set.
  Procedure afterRead;
  // The lower limits that the type's window enforces on the values of the given blocks, in the
  // current dimension unit: the window's own declarations, so that a reader refuses exactly
  // what a typed entry would refuse. Empty: the type's values have no limit.
  std::function<void(const Program&, InputBlocks&, std::vector<FieldLimit>&)> limits;
  // A recalculation in an order of the type's own (types whose name or computation depends on
  // an option); when empty the shell runs compute, show input, show output, unit labels.
  Procedure recalculate;
  // Blanks the output values of the type's window after a failed recalculation (the shell
  // shows the input first).
  Procedure blankOutput;
  // A shear area of 0 is a value of the type, not a failed section: the built-up sections
  // sum each part's area into the shear area along its longer side, and a section without a
  // part along one direction has none there. Every other type fails on a shear area <= 0.
  bool zeroShearAreas = false;
  // The channel's es, the distance of its shear centre from the back of the web, is of either
  // sign: a web thick for its flanges puts the shear centre inside it (UPE, whose table holds
  // es so). Every other type that writes es fails on an es <= 0.
  bool signedShearCentre = false;
  // Loads the type's size tables that are read once at start-up (in NewDocument).
  Procedure loadTables;
  Procedure createWindow;   // declares the type's profile window in Program::forms
  // How the type's window shows its figure, and the fixed part of how its section is drawn
  // to scale (put into Figure.Drawing before each compute).
  FigureShown figureShown = FigureShown::ByMode;
  FigureDrawing figure;
  // Which of the fixed sketches the type shows for its inputs, in the figure not drawn to
  // scale. Every row starts with the sketch named after its code (CodeSketchName); the types
  // whose sketch follows an option, a series or their proportions name theirs. A built-up
  // type (figureShown BuiltUp) has no sketch, whatever the name.
  SketchName sketchName;
  // Paints the type's fixed sketch (the one sketchName names) into a figure box's canvas, for
  // the figure not drawn to scale; empty while the type has no sketch.
  std::function<void(Program&, platform::Canvas&)> sketch;
  // The type's part of the printed report, on the report page's canvas: the body (its input
  // rows, and for most types its own output section) and, for the types whose body prints
  // only the input, the shared output block that follows it. Empty: nothing is printed there.
  std::function<void(Program&, platform::Canvas&)> printBody;
  std::function<void(Program&, platform::Canvas&)> printOutput;
};

// Hooks that later parts of the program fill: the figure dispatcher, the printed report and
// the Material window that a recalculation has follow its material.
struct Hooks {
  // Draws a type button's picture into its canvas (the sketch book's small pictures).
  std::function<void(platform::Canvas&, int code)> buttonPicture;
  Procedure drawFigure;
  Procedure clearFigure;
  // An open Material window shows the material and density that a recalculation uses.
  Procedure followMaterial;
  Procedure printDocument;
};

// Looks up the row of a type code while the registry is being built; each part of the program
// that brings profile types fills its types' procedures into their rows through it.
using RowLookup = std::function<TypeRow&(int code)>;

class Registry {
 public:
  Registry() = default;
  explicit Registry(std::vector<TypeRow> rows, Hooks hooks = {});

  // The row of a type code, or nullptr when the type has none (found by the code itself).
  const TypeRow* Find(int code) const;
  const std::vector<TypeRow>& rows() const { return rows_; }
  const Hooks& hooks() const { return hooks_; }

 private:
  std::vector<TypeRow> rows_;
  Hooks hooks_;
  std::vector<int16_t> rowOfCode_;  // per type code its row's position, -1: none
};

// The sketch named after a type code: "pic01" ... "pic09", "pic10" ... "pic151".
std::string CodeSketchName(int code);

// The 64 profile type codes in use.
const std::vector<int16_t>& TypeCodes();
bool IsTypeCode(int code);

}  // namespace shell
