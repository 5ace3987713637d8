// A program whose registry has every type's row, the figure hooks, optional sketches and
// built-up figures, and profile windows declared on demand with a figure box and its label.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "figure/register.h"
#include "fixture.h"
#include "shell/inputs.h"
#include "shell/unitbas.h"

namespace figuretest {

struct DispatcherSetup {
  std::map<int, std::function<void(shell::Program&, platform::Canvas&)>> sketches;
  figure::BuiltUpFigures builtUp;
  std::map<int, shell::FigureShown> shown;  // rows that do not show their figure by the mode
  std::map<int, shell::Procedure> computes;
};

inline shell::Registry FigureRegistry(const DispatcherSetup& setup) {
  std::vector<shell::TypeRow> rows = shell::BaseRows();
  shell::RowLookup row = [&rows](int code) -> shell::TypeRow& {
    for (shell::TypeRow& r : rows)
      if (r.code == code) return r;
    throw std::logic_error("no row");
  };
  for (const auto& [code, sketch] : setup.sketches) row(code).sketch = sketch;
  for (const auto& [code, shown] : setup.shown) row(code).figureShown = shown;
  for (const auto& [code, compute] : setup.computes) row(code).compute = compute;
  for (const auto& [code, builtUp] : setup.builtUp) row(code).figureShown = shell::FigureShown::BuiltUp;
  shell::Hooks hooks;
  figure::Register(hooks, row, setup.builtUp);
  return shell::Registry(std::move(rows), std::move(hooks));
}

struct DispatcherFixture {
  // The units of a new document are in force, as in a started program: a recalculation judges
  // its values as they show in them.
  explicit DispatcherFixture(const DispatcherSetup& setup = {})
      : fixture(FigureRegistry(setup)) {
    unitbas::ResetUnitChoices(p());
    unitbas::ApplyAll(p());
  }

  shell::Program& p() { return fixture.p(); }

  // Declares and loads the window of a type with its figure box of the size given.
  platform::Form& Window(int code, int width, int height, bool withLabel = true) {
    const std::string name = p().registry.Find(code)->windowName;
    platform::Form& f = p().forms.Create(name);
    f.Move(0, 0, 9720, 7000);
    platform::Control& box = f.Add(platform::ControlKind::PictureBox, "pic2");
    box.Move(120, 240, width, height);
    box.borderStyle = 1;
    if (withLabel) f.Add(platform::ControlKind::Label, "figtoscale").SetText("unchanged");
    f.Load();
    return f;
  }

  ProgramFixture fixture;
};

}  // namespace figuretest
