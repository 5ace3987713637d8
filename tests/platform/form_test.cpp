// The form model raises events only where the window system would: a change made from code
// is silent, except an option button set to true, which clicks itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"

using platform::ControlKind;
using platform::Form;

TEST(Form, CodeChangesRaiseNoEventButAnOptionSetTrueClicks) {
  Form f("p31");
  std::vector<std::string> events;
  auto& box = f.Add(ControlKind::TextBox, "isth");
  auto& opt1 = f.Add(ControlKind::OptionButton, "opt", 0);
  auto& opt2 = f.Add(ControlKind::OptionButton, "opt", 1);
  box.onChange = [&] { events.push_back("change"); };
  box.onGotFocus = [&] { events.push_back("got"); };
  opt1.onClick = [&] { events.push_back("click0"); };
  opt2.onClick = [&] { events.push_back("click1"); };

  box.SetText("300");
  EXPECT_TRUE(events.empty());
  f.SetOptionValue(opt2, true);
  EXPECT_EQ(events, std::vector<std::string>{"click1"});
  EXPECT_TRUE(opt2.value());
  f.SetOptionValue(opt1, true);
  EXPECT_TRUE(opt1.value());
  EXPECT_FALSE(opt2.value()) << "options of one container exclude each other";
  EXPECT_EQ(f.At("opt", 1).key(), "opt(1)");
  EXPECT_EQ(f.Array("opt").size(), 2u);
}

TEST(Form, FocusMovesWithLostFocusBeforeGotFocusAndTabCycles) {
  Form f("p31");
  std::vector<std::string> events;
  auto& a = f.Add(ControlKind::TextBox, "ih");
  auto& lbl = f.Add(ControlKind::Label, "lh");
  auto& b = f.Add(ControlKind::TextBox, "ib");
  a.onLostFocus = [&] { events.push_back("a-lost"); };
  b.onGotFocus = [&] { events.push_back("b-got"); };
  f.SetFocus(a);
  f.SetFocus(b);
  EXPECT_EQ(events, (std::vector<std::string>{"a-lost", "b-got"}));
  EXPECT_EQ(f.NextInTabOrder(a), &b) << "labels take no focus";
  EXPECT_EQ(f.NextInTabOrder(b), &a);
  (void)lbl;

  // A LostFocus handler that keeps the focus (a rejected entry) stops the move.
  f.SetFocus(a);
  a.onLostFocus = [&] { f.SetFocus(a); };
  events.clear();
  f.SetFocus(b);
  EXPECT_EQ(f.focus(), &a);
  EXPECT_TRUE(events.empty()) << "b never got the focus";
}

TEST(Form, BoxesOfAHiddenFrameAreLeftOutOfTheTabCycle) {
  Form f("p35");
  auto& a = f.Add(ControlKind::TextBox, "ih");
  auto& frame = f.Add(ControlKind::Frame, "fr2");
  auto& inner = f.Add(ControlKind::TextBox, "ihu");
  inner.parent = "fr2";
  auto& b = f.Add(ControlKind::TextBox, "ib");
  EXPECT_EQ(f.NextInTabOrder(a), &inner);
  frame.SetVisible(false);
  EXPECT_EQ(f.NextInTabOrder(a), &b);
}

TEST(Form, ListIndexSetsComboTextAndRejectsEntriesOutsideTheList) {
  Form f("p01");
  auto& cbo = f.Add(ControlKind::ComboBox, "cbo");
  cbo.AddItem("HEA 100");
  cbo.AddItem("HEA 120");
  cbo.SetListIndex(1);
  EXPECT_EQ(cbo.text(), "HEA 120");
  EXPECT_THROW(cbo.SetListIndex(2), std::out_of_range);
  cbo.Clear();
  EXPECT_EQ(cbo.listIndex(), -1);
  EXPECT_EQ(cbo.text(), "");
}

TEST(FormSet, ShowLoadsOnceAndActivatesOnlyWhenTheFormBecomesActive) {
  platform::FormSet set;
  Form& main = set.Create("velmora");
  Form& unit = set.Create("unit");
  int loads = 0, activations = 0;
  unit.onLoad = [&] { ++loads; };
  unit.onActivate = [&] { ++activations; };
  unit.Show();
  unit.Show();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(activations, 1) << "showing the active window again does not activate it";
  main.Show();
  unit.Show();
  EXPECT_EQ(activations, 2);
  EXPECT_THROW(set.Create("unit"), std::logic_error);
}
