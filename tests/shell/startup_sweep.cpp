// A start-up that fails part of the way (the memory running out as the windows are declared)
// leaves every window it declared whole or with the controls declared so far: every name that
// a window's look-up finds is that of a control the window holds. The start-up is run with
// one allocation after another failing, every 61st of them (a stride that falls on every
// step of a declaration in turn, not always the same one of its loops), and every control of
// every window of a whole start-up is then looked up in what the failed one left.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "failing_allocation.h"
#include "fixture.h"

namespace {

constexpr long kStride = 61;

velmora::StartOptions Options() {
  velmora::StartOptions o;
  o.programFolder = "/opt/velmora";
  o.dataFolder = VELMORA_SOURCE_DATA;
  return o;
}

// Every window's name with the keys of its controls, from a start-up that ran through.
std::vector<std::pair<std::string, std::vector<std::string>>> EveryControl() {
  ProgramFixture whole(app::BuildRegistry());
  velmora::Start(whole.p(), Options());
  std::vector<std::pair<std::string, std::vector<std::string>>> all;
  for (const auto& form : whole.p().forms.forms()) {
    std::vector<std::string> keys;
    for (const auto& c : form->controls()) keys.push_back(c->key());
    all.emplace_back(form->name(), std::move(keys));
  }
  return all;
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
    int found = 0;
    for (const auto& [name, keys] : every) {
      platform::Form* form = f.p().forms.Find(name);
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
    if (!failed) {
      EXPECT_GT(runs, 100) << "the start-up's allocations were swept";
      EXPECT_GT(found, 1000);
      return;
    }
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
