// A control is declared whole or not at all: Form::Add is run with its first allocation
// failing, then its second, and so on (the control, its key, the list of controls growing, the
// entry of its name), until it runs through. A failed Add leaves neither the control nor its
// name, so that no name outlives its control, and the same Add then succeeds. A window of the
// set is created the same way.
#include <gtest/gtest.h>

#include <new>

#include "failing_allocation.h"
#include "platform/form.h"

namespace {

using platform::ControlKind;

TEST(FormSweep, AFailedAddLeavesNeitherTheControlNorItsName) {
  // The list of controls is full with none, one and four controls: its push_back grows it.
  for (int declared : {0, 1, 4, 5}) {
    SCOPED_TRACE(std::to_string(declared) + " declared before");
    bool storedBeforeItsName = false;  // a failure came after the push_back had grown the list
    for (long n = 1;; ++n) {
      SCOPED_TRACE("allocation " + std::to_string(n));
      platform::Form f("w");
      for (int k = 0; k < declared; ++k) f.Add(ControlKind::TextBox, "mm", k);
      const std::size_t capacity = f.controls().capacity();
      allocation::FailNth(n);
      bool threw = false;
      try {
        f.Add(ControlKind::TextBox, "isth");
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      const bool failed = allocation::Stop();
      EXPECT_EQ(threw, failed);
      if (!failed) {
        ASSERT_NE(f.Find("isth"), nullptr);
        EXPECT_EQ(f.Find("isth")->tabIndex, declared);
        EXPECT_EQ(storedBeforeItsName, capacity == static_cast<std::size_t>(declared))
            << "where the push_back grows the list, a failure comes both in it and after it";
        break;
      }
      storedBeforeItsName = storedBeforeItsName || f.controls().capacity() != capacity;
      EXPECT_EQ(f.Find("isth"), nullptr);
      EXPECT_EQ(f.controls().size(), static_cast<std::size_t>(declared));
      platform::Control& again = f.Add(ControlKind::TextBox, "isth");
      EXPECT_EQ(f.Find("isth"), &again);
      EXPECT_EQ(again.tabIndex, declared);
      EXPECT_EQ(f.controls().size(), static_cast<std::size_t>(declared) + 1);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A window is created whole or not at all, as a control is added: a failed Create leaves the
// set of windows as it was, and the same Create then succeeds, once.
TEST(FormSweep, AFailedCreateLeavesNeitherTheWindowNorItsName) {
  for (int created : {0, 1, 4}) {
    SCOPED_TRACE(std::to_string(created) + " created before");
    for (long n = 1;; ++n) {
      SCOPED_TRACE("allocation " + std::to_string(n));
      platform::FormSet set;
      for (int k = 0; k < created; ++k) set.Create("f" + std::to_string(k));
      allocation::FailNth(n);
      bool threw = false;
      try {
        set.Create("p31");
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      const bool failed = allocation::Stop();
      EXPECT_EQ(threw, failed);
      if (!failed) {
        ASSERT_NE(set.Find("p31"), nullptr);
        EXPECT_EQ(set.forms().size(), static_cast<std::size_t>(created) + 1);
        break;
      }
      EXPECT_EQ(set.Find("p31"), nullptr);
      EXPECT_EQ(set.forms().size(), static_cast<std::size_t>(created));
      platform::Form& again = set.Create("p31");
      EXPECT_EQ(set.Find("p31"), &again);
      EXPECT_EQ(set.forms().size(), static_cast<std::size_t>(created) + 1);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
