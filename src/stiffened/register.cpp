#include "stiffened/register.h"

#include "database/tablelayouts.h"
#include "shell/program.h"
#include "stiffened/p51bas.h"
#include "stiffened/p52bas.h"
#include "stiffened/p54bas.h"
#include "stiffened/p56bas.h"
#include "stiffened/p57bas.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace stiffened {

void RegisterTableStiffenerTypes(const shell::RowLookup& row) {
  // The tables are read by the windows, each time one loads; the plates print only their input
  // and are followed by the output block of the table stiffeners (the welded T of type 57 by
  // the dimensioned stiffeners' one).
  using B = shell::InputBlocks;
  RegisterTablePlate<&B::p51>(row, p51bas::Plate());
  RegisterTablePlate<&B::p52>(row, p52bas::Plate());
  RegisterTablePlate<&B::p54>(row, p54bas::Plate());
  RegisterTablePlate<&B::p56>(row, p56bas::Plate());

  shell::TypeRow& r = row(57);
  r.compute = p57bas::Compute;
  r.showInput = p57bas::ShowInput;
  r.showOutput = p57bas::ShowOutput;
  r.unitLabels = p57bas::ShowUnitLabels;
  r.blankOutput = p57bas::BlankOutput;
  r.createWindow = p57bas::CreateWindow;
  r.walkLegacy = p57bas::WalkLegacy;
  r.limits = profilewindow::LimitsOf(p57bas::Window());
  r.printBody = p57bas::PrintBody;
  r.printOutput = p57bas::PrintOutput;
  // The welded T shows type 56's sketch, the T-bulb its own.
  r.sketchName = [](const shell::Program& p) -> std::string {
    return p.Inputs.p57.StiffenerKind == 0 ? "pic56" : "pic57";
  };

  // The stiffener tables whose rows the size indices name: the plates' own copies, read by the
  // layouts of the stiffener types' tables.
  {
    using namespace tablelayouts;
    using sizetable::RowsTaken;
    row(51).sizeRecords = {RowsTaken(kFB)};
    row(52).sizeRecords = {RowsTaken(kL3)};
    row(54).sizeRecords = {RowsTaken(kHP)};
    row(56).sizeRecords = {RowsTaken(kPlateT)};
    row(57).sizeRecords = {RowsTaken(kTB)};
  }

  // The figures (the T-bulb's compute draws its stiffener as an outline).
  for (int code : {51, 56, 57}) row(code).figure = RectanglesUnderPlate();
  for (int code : {52, 54}) row(code).figure = OutlineUnderPlate();
}

}  // namespace stiffened
