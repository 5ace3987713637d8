#include "general/register.h"

#include "general/p31bas.h"
#include "general/p32bas.h"
#include "general/p33bas.h"
#include "general/p34bas.h"
#include "general/p35bas.h"
#include "general/p36bas.h"

namespace general {

void RegisterTypes(const shell::RowLookup& row) {
  {
    shell::TypeRow& r = row(31);
    r.compute = p31bas::Compute;
    r.showInput = p31bas::ShowInput;
    r.showOutput = p31bas::ShowOutput;
    r.unitLabels = p31bas::ShowUnitLabels;
    r.blankOutput = p31bas::BlankOutput;
    r.walkLegacy = p31bas::WalkLegacy;
    r.createWindow = p31bas::CreateWindow;
  }
  {
    shell::TypeRow& r = row(32);
    r.compute = p32bas::Compute;
    r.showInput = p32bas::ShowInput;
    r.showOutput = p32bas::ShowOutput;
    r.unitLabels = p32bas::ShowUnitLabels;
    r.blankOutput = p32bas::BlankOutput;
    r.walkLegacy = p32bas::WalkLegacy;
    r.createWindow = p32bas::CreateWindow;
  }
  {
    shell::TypeRow& r = row(33);
    r.compute = p33bas::Compute;
    r.showInput = p33bas::ShowInput;
    r.showOutput = p33bas::ShowOutput;
    r.unitLabels = p33bas::ShowUnitLabels;
    r.blankOutput = p33bas::BlankOutput;
    r.walkLegacy = p33bas::WalkLegacy;
    r.createWindow = p33bas::CreateWindow;
  }
  {
    shell::TypeRow& r = row(34);
    r.compute = p34bas::Compute;
    r.showInput = p34bas::ShowInput;
    r.showOutput = p34bas::ShowOutput;
    r.unitLabels = p34bas::ShowUnitLabels;
    r.blankOutput = p34bas::BlankOutput;
    r.walkLegacy = p34bas::WalkLegacy;
    r.createWindow = p34bas::CreateWindow;
  }
  {
    // The box profile computes the variant its option buttons chose, in an order of its own.
    shell::TypeRow& r = row(35);
    r.compute = p35bas::Compute;
    r.showInput = p35bas::ShowInput;
    r.showOutput = p35bas::ShowOutput;
    r.unitLabels = p35bas::ShowUnitLabels;
    r.recalculate = p35bas::Recalculate;
    r.blankOutput = p35bas::BlankOutput;
    r.walkLegacy = p35bas::WalkLegacy;
    r.createWindow = p35bas::CreateWindow;
  }
  {
    shell::TypeRow& r = row(36);
    r.compute = p36bas::Compute;
    r.showInput = p36bas::ShowInput;
    r.showOutput = p36bas::ShowOutput;
    r.unitLabels = p36bas::ShowUnitLabels;
    r.blankOutput = p36bas::BlankOutput;
    r.walkLegacy = p36bas::WalkLegacy;
    r.createWindow = p36bas::CreateWindow;
  }
}

}  // namespace general
