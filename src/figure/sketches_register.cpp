// Fills the sketch slot of every type that has a sketch: the figure dispatcher calls it for
// the figure not drawn to scale (and for the oval always).
#include <memory>

#include "figure/sketches.h"
#include "shell/registry.h"

namespace figure {

void RegisterSketches(const shell::RowLookup& row) {
  // One cache for the rows of one registry (one program).
  auto cache = std::make_shared<SketchCache>();
  for (int16_t code : shell::TypeCodes()) {
    if (code >= 71 && code <= 73) continue;  // the built-up figures are always drawn to scale
    const int c = code;
    row(c).sketch = [c, cache](shell::Program& p, platform::Canvas& canvas) {
      PaintSketch(p, canvas, c, *cache);
    };
  }
}

}  // namespace figure
