/*
 * Assembles the registry of profile types and runs the program on it. BuildRegistry passes one
 * lookup by type code to each registrar, then moves the filled rows and hooks into the Registry.
 * Application does this while being constructed, so Start finds the program already built.
 */
#include "app/application.h"

#include <stdexcept>

#include "builtup/register.h"
#include "figure/register.h"
#include "figure/sketches.h"
#include "database/register.h"
#include "general/register.h"
#include "reinforced/register.h"
#include "report/register.h"
#include "shell/inputs.h"
#include "shell/matwindow.h"
#include "stiffened/register_dimensioned.h"
#include "shell/recalc.h"
#include "stiffened/register.h"

namespace app {

shell::Registry BuildRegistry() {
  // Every type starts from the row of its input block; the parts of the program that bring
  // profile types, figures and reports fill in their procedures.
  std::vector<shell::TypeRow> rows = shell::BaseRows();
  for (shell::TypeRow& r : rows)
    if (r.typeName.empty()) r.typeName = velmorabas::DispatchTypeName(r.code);
  // Returns a reference into the local rows, so registrars edit them in place; adding rows
  // meanwhile could leave such references dangling. A code without a base row throws, which ends
  // the construction of Application.
  shell::RowLookup row = [&rows](int code) -> shell::TypeRow& {
    for (shell::TypeRow& r : rows)
      if (r.code == code) return r;
    throw std::logic_error("no row for type " + std::to_string(code));
  };
  general::RegisterTypes(row);
  database::RegisterTypes(row);
  builtup::RegisterTypes(row);
  reinforced::RegisterTypes(row);
  stiffened::RegisterTableStiffenerTypes(row);
  stiffened::RegisterDimensionedTypes(row);
  figure::RegisterSketches(row);
  shell::Hooks hooks;
  hooks.buttonPicture = figure::DrawButtonPicture;
  hooks.followMaterial = velmora::FollowCurrentMaterial;
  figure::Register(hooks, row, builtup::Figures());
  report::Register(hooks, builtup::Figures());
  return shell::Registry(std::move(rows), std::move(hooks));
}

// registry_ is declared before program_, so it is complete when Program receives it and is
// destroyed after it.
Application::Application(platform::Platform& sys)
    : registry_(BuildRegistry()), program_(std::make_unique<shell::Program>(sys, registry_)) {}

void Application::Start(const velmora::StartOptions& options) { velmora::Start(*program_, options); }

}  // namespace app
