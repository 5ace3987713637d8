/*
 * Binds the built-up figures into the shell's print hook.
 */
#include "report/register.h"

#include <memory>

#include "report/print.h"

namespace report {

void Register(shell::Hooks& hooks, figure::BuiltUpFigures builtUp) {
  // Copies of the hook share this one map and keep it alive.
  auto figures = std::make_shared<const figure::BuiltUpFigures>(std::move(builtUp));
  hooks.printDocument = [figures](shell::Program& p) { velmorabas::PrintDocument(p, *figures); };
}

}  // namespace report
