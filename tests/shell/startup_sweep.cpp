// A start-up that fails part of the way (the memory running out as the windows are declared)
// leaves every window it declared whole or with the controls declared so far: every name that
// a window's look-up finds is that of a control the window holds. Each window's declaration is
// run on its own with every one of its allocations failing in turn, and the whole start-up
// with one allocation after another failing, every 61st of them (a stride that falls on every
// step of a declaration in turn, not always the same one of its loops, and on the steps after
// the declarations); every control of every window of a whole start-up is then looked up in
// what the failed one left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "failing_allocation.h"
#include "fixture.h"
#include "shell/aboutwindow.h"
#include "shell/mainwindow.h"
#include "shell/matwindow.h"
#include "shell/unitwindow.h"

namespace {

constexpr long kStride = 61;

velmora::StartOptions Options() {
  velmora::StartOptions o;
  o.programFolder = "/opt/velmora";
  o.dataFolder = VELMORA_SOURCE_DATA;
  return o;
}

// Every window's name with the keys of its controls.
using Keys = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The windows and their controls of a start-up that ran through.
Keys EveryControl() {
  ProgramFixture whole(app::BuildRegistry());
  velmora::Start(whole.p(), Options());
  Keys all;
  for (const auto& form : whole.p().forms.forms()) {
    std::vector<std::string> keys;
    for (const auto& c : form->controls()) keys.push_back(c->key());
    all.emplace_back(form->name(), std::move(keys));
  }
  return all;
}

// The window declarations of the start-up, in its order: the main window's, the Units, Material
// and About windows', and each type's profile window.
std::vector<std::function<void(shell::Program&)>> Declarations(const shell::Program& p) {
  std::vector<std::function<void(shell::Program&)>> all = {
      velmora::CreateMainWindow, velmora::CreateUnitWindow, velmora::CreateMaterialWindow,
      velmora::CreateAboutWindow};
  for (const shell::TypeRow& row : p.registry.rows())
    if (row.createWindow) all.push_back(row.createWindow);
  return all;
}

// Every name that a window of the set finds is that of a control the window holds (keys: the
// window's controls as a whole declaration leaves them); returns the names found.
int ExpectNamesOfHeldControls(platform::FormSet& forms, const Keys& every) {
  int found = 0;
  for (const auto& [name, keys] : every) {
    platform::Form* form = forms.Find(name);
    if (!form) continue;
    EXPECT_EQ(form->name(), name);
    const auto& held = form->controls();
    for (const std::string& key : keys) {
      const platform::Control* c = form->Find(key);
      if (!c) continue;
      ++found;
      // Read through the name's entry: a control freed behind it is a use after free.
      EXPECT_EQ(c->key(), key);
      EXPECT_EQ(c->form(), form);
      const auto holds = [c](const auto& h) { return h.get() == c; };
      EXPECT_TRUE(std::any_of(held.begin(), held.end(), holds))
          << name << "." << key << " names no control of its window";
    }
  }
  return found;
}

TEST(StartUpSweep, AFailedStartUpLeavesNoNameOfAControlItDoesNotHold) {
  const auto every = EveryControl();
  ASSERT_GT(every.size(), 60u) << "the windows of every type";
  int runs = 0;
  for (long n = 1;; n += kStride) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    ProgramFixture f(app::BuildRegistry());
    allocation::FailNth(n);
    try {
      velmora::Start(f.p(), Options());
    } catch (const std::bad_alloc&) {
    }
    const bool failed = allocation::Stop();
    ++runs;
    const int found = ExpectNamesOfHeldControls(f.p().forms, every);
    if (!failed) {
      EXPECT_GT(runs, 100) << "the start-up's allocations were swept";
      EXPECT_GT(found, 1000);
      return;
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// Each window's declaration on its own, with its first allocation failing, then its second, and
// so on until it runs through: every allocation made as the windows are declared (the controls
// added, their names entered, the declaration tables walked) fails once, and what the failed
// declaration left is then looked up, every name of the window's controls.
TEST(StartUpSweep, EveryAllocationOfAWindowsDeclarationLeavesOnlyNamesOfControlsItHolds) {
  const Keys every = EveryControl();
  ProgramFixture f(app::BuildRegistry());
  shell::Program& p = f.p();
  const auto declarations = Declarations(p);
  ASSERT_GT(declarations.size(), 60u) << "the windows of every type";
  long swept = 0;
  for (std::size_t d = 0; d < declarations.size(); ++d) {
    SCOPED_TRACE("declaration " + std::to_string(d));
    for (long n = 1;; ++n) {
      SCOPED_TRACE("allocation " + std::to_string(n));
      p.forms = platform::FormSet();
      allocation::FailNth(n);
      try {
        declarations[d](p);
      } catch (const std::bad_alloc&) {
      }
      const bool failed = allocation::Stop();
      const int found = ExpectNamesOfHeldControls(p.forms, every);
      if (!failed) {
        EXPECT_GT(found, 0) << "the window's controls are found";
        break;
      }
      ++swept;
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(swept, 15000) << "the declarations' allocations were swept";
}

}  // namespace
