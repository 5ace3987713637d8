// The walk over a type's input block: one visit per item, in the order the document file
// holds them. The document reader, the document writer and the checks all use the same walk,
// so the two directions can never drift apart.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace shell {

class BlockVisitor {
 public:
  virtual ~BlockVisitor() = default;
  // A text line (project, identification): the whole line, commas and quotes included.
  virtual void Text(std::string& v) = 0;
  // A 16-bit integer item. The range is what the program can use (a count within its array,
  // a size index within its table, a kind or flag among its values); a reader rejects a file
  // whose value lies outside it.
  virtual void Int(int16_t& v, int lo = std::numeric_limits<int16_t>::min(),
                   int hi = std::numeric_limits<int16_t>::max()) = 0;
  // The one integer written in print form (" 1 "): the box profile's unsymmetric flag.
  virtual void PrintFormInt(int16_t& v) = 0;
  virtual void Single(float& v) = 0;
  virtual void Double(double& v) = 0;
  // True while reading a document older than the format marker (only the box profile's
  // block differs in such a document).
  virtual bool OlderDocument() const { return false; }
};

// A lower limit that a window's typed entry enforces on one stored value (a dimension box, a
// column of a grid): the value's place in a copy of the blocks and its least value in the
// dimension unit in force. A reader refuses a file that holds a value below it.
struct FieldLimit {
  const void* field;
  float least;
  bool above = false;  // the value must lie above the least value, not at it
  const char* message = nullptr;  // the window's message (" tf >= 0.1 "), which names the value
};
using FieldLimits = std::vector<FieldLimit>;

// What a legacy per-type file holds for the whole program beside the type's own fields: the
// material index (left at -1 by the types whose files have none) and its density.
struct LegacyFrame {
  int16_t MaterialIndex = -1;
  float Density = 0;
};

}  // namespace shell
