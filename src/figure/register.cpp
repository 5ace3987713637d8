/*
 * Installs the draw and clear hooks, which share one constant set of built-up figures, kept alive
 * as long as either hook exists.
 */
#include "figure/register.h"

#include <memory>

#include "figure/figure.h"

namespace figure {

void Register(shell::Hooks& hooks, const shell::RowLookup& row, BuiltUpFigures builtUp) {
  (void)row;
  auto figures = std::make_shared<const BuiltUpFigures>(std::move(builtUp));
  hooks.drawFigure = [figures](shell::Program& p) { DrawFigure(p, *figures); };
  hooks.clearFigure = [figures](shell::Program& p) { ClearFigure(p, *figures); };
}

}  // namespace figure
