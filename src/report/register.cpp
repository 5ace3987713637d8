#include "report/register.h"

#include <memory>

#include "report/bodies.h"
#include "report/print.h"

namespace report {

void Register(shell::Hooks& hooks, const shell::RowLookup& row, figure::BuiltUpFigures builtUp) {
  auto figures = std::make_shared<const figure::BuiltUpFigures>(std::move(builtUp));
  hooks.printDocument = [figures](shell::Program& p) { velmorabas::PrintDocument(p, *figures); };

  // Types 21 to 23 and 31 to 42 print their own output section: no shared block follows their bodies.
  row(31).printBody = PrintIProfileBody;
  row(32).printBody = PrintUnequalFlangesBody;
  row(33).printBody = PrintTProfileBody;
  row(34).printBody = PrintLProfileBody;
  row(35).printBody = PrintBoxBody;
  row(36).printBody = PrintHsqProfileBody;
  row(21).printBody = PrintSolidSquareBody;
  row(22).printBody = PrintSolidRectangleBody;
  row(23).printBody = PrintRoundBarBody;
  row(37).printBody = PrintBoxProfileBody;
  row(38).printBody = PrintTubeBody;
  row(39).printBody = PrintUProfileBody;
  row(40).printBody = PrintXProfileBody;
  row(41).printBody = PrintHsqSeparateFlangeBody;
  row(42).printBody = PrintCProfileBody;
}

}  // namespace report
