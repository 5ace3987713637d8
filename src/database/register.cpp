#include "database/register.h"

#include "database/p01bas.h"
#include "database/p02bas.h"
#include "database/p03bas.h"
#include "database/p04bas.h"
#include "database/p05bas.h"
#include "database/p06bas.h"
#include "database/p08bas.h"
#include "database/p09bas.h"
#include "database/p10bas.h"
#include "database/p101bas.h"
#include "database/p102bas.h"
#include "database/p103bas.h"
#include "database/p18bas.h"
#include "report/blocks.h"

namespace database {
namespace {

using Step = void (*)(shell::Program&);

void Fill(shell::TypeRow& r, Step compute, Step showInput, Step showOutput, Step blankOutput,
          Step createWindow) {
  r.compute = compute;
  r.showInput = showInput;
  r.showOutput = showOutput;
  r.blankOutput = blankOutput;
  r.createWindow = createWindow;
}

#define VELMORA_STEPS(ns) \
  ns::Compute, ns::ShowInput, ns::ShowOutput, ns::BlankOutput, ns::CreateWindow

}  // namespace

void RegisterTypes(const shell::RowLookup& row) {
  // The I-shaped types print their own output block; the channels are followed by the full
  // block of the report.
  for (int code : {1, 2, 3, 4, 5, 18, 101, 102}) row(code).printBody = p01bas::PrintBody;
  row(103).printBody = p103bas::PrintBody;
  row(6).printBody = p06bas::PrintBody;
  row(8).printBody = p08bas::PrintBody;
  for (int code : {6, 8, 103}) row(code).printOutput = report::PrintOutputFull;
  // The angles print their own output block.
  row(9).printBody = p09bas::PrintBody;
  row(10).printBody = p10bas::PrintBody;

  {
    shell::TypeRow& r = row(1);
    Fill(r, VELMORA_STEPS(p01bas));
    r.loadTables = p01bas::LoadTable;
    r.walkLegacy = p01bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(2);
    Fill(r, VELMORA_STEPS(p02bas));
    r.loadTables = p02bas::LoadTable;
    r.walkLegacy = p02bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(3);
    Fill(r, VELMORA_STEPS(p03bas));
    r.loadTables = p03bas::LoadTable;
    r.walkLegacy = p03bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(4);
    Fill(r, VELMORA_STEPS(p04bas));
    r.loadTables = p04bas::LoadTable;
    r.walkLegacy = p04bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(5);
    Fill(r, VELMORA_STEPS(p05bas));
    r.loadTables = p05bas::LoadTable;
    r.walkLegacy = p05bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(6);
    Fill(r, VELMORA_STEPS(p06bas));
    r.loadTables = p06bas::LoadTable;
    r.walkLegacy = p06bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(8);
    Fill(r, VELMORA_STEPS(p08bas));
    r.loadTables = p08bas::LoadTable;
    r.walkLegacy = p08bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(9);
    Fill(r, VELMORA_STEPS(p09bas));
    r.loadTables = p09bas::LoadTable;
    r.walkLegacy = p09bas::WalkLegacy;
  }
  {
    shell::TypeRow& r = row(10);
    Fill(r, VELMORA_STEPS(p10bas));
    r.loadTables = p10bas::LoadTable;
    r.walkLegacy = p10bas::WalkLegacy;
  }
  {
    // The text table is read by the window, not at start-up.
    shell::TypeRow& r = row(18);
    Fill(r, VELMORA_STEPS(p18bas));
    r.walkLegacy = p18bas::WalkLegacy;
  }
  {
    // The series name is set by the compute.
    shell::TypeRow& r = row(101);
    Fill(r, VELMORA_STEPS(p101bas));
    r.loadTables = p101bas::LoadTables;
  }
  {
    shell::TypeRow& r = row(102);
    Fill(r, VELMORA_STEPS(p102bas));
    r.loadTables = p102bas::LoadTable;
  }
  {
    shell::TypeRow& r = row(103);
    Fill(r, VELMORA_STEPS(p103bas));
    r.loadTables = p103bas::LoadTables;
  }
}

#undef VELMORA_STEPS

}  // namespace database
