// The form model raises events only where the window system would: a change made from code
// is silent, except an option button set to true, which clicks itself.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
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

TEST(Form, AnItemKeepsItsOwnNumberUntilTheListIsCleared) {
  Form f("p01");
  auto& cbo = f.Add(ControlKind::ComboBox, "cbo");
  cbo.AddItem("HEA 100", 0);
  cbo.AddItem("HEA 140", 2);  // the program's row 1 holds no size: not added
  cbo.AddItem("plain");
  EXPECT_EQ(cbo.itemData(0), 0);
  EXPECT_EQ(cbo.itemData(1), 2);
  EXPECT_EQ(cbo.itemData(2), 0);
  EXPECT_THROW(cbo.itemData(3), std::out_of_range);
  EXPECT_THROW(cbo.itemData(-1), std::out_of_range);
  cbo.Clear();
  EXPECT_THROW(cbo.itemData(0), std::out_of_range);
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

// A window system mirrors the forms: showing a form that is shown already asks it to bring
// the window to the front, and the form's activation runs at once, as on its first showing
// (the window system's own activation later finds it active and raises nothing more).
TEST(FormSet, ShowingAShownFormBringsItForwardAndActivatesIt) {
  struct Observer : platform::FormObserver {
    std::vector<std::pair<std::string, platform::Prop>> told;
    void ControlChanged(platform::Control&, platform::Prop) override {}
    void FormChanged(Form& f, platform::Prop p) override { told.emplace_back(f.name(), p); }
  } observer;
  platform::FormSet set;
  Form& main = set.Create("velmora");
  Form& p01 = set.Create("p01");
  Form& p31 = set.Create("p31");
  std::vector<std::string> activated;
  for (Form* f : {&main, &p01, &p31}) {
    f->SetObserver(&observer);
    f->onActivate = [&activated, f] { activated.push_back(f->name()); };
  }
  main.Show();
  p01.Show();
  main.RaiseActivate();  // the user clicks the main window's next button
  p31.Show();
  main.RaiseActivate();
  observer.told.clear();
  p01.Show();
  EXPECT_EQ(activated, (std::vector<std::string>{"velmora", "p01", "velmora", "p31", "velmora", "p01"}));
  EXPECT_EQ(set.active, &p01);
  using P = std::pair<std::string, platform::Prop>;
  EXPECT_EQ(observer.told, (std::vector<P>{{"p01", platform::Prop::Front}}));
  p01.RaiseActivate();  // the window system reports the activation it was asked for
  EXPECT_EQ(activated.size(), 6u);
}

// The set keeps the order in which its shown forms were activated: the one activated last
// among those a question accepts is the one in front of them, a form hidden leaves the order
// (shown again, it counts from its next activation), and a deactivation alone (the user went to
// another program) changes nothing. The close box unloads the form and tells the set once it
// is gone; an unload from code (the program ending) tells nothing.
TEST(FormSet, TheFormActivatedLastAmongTheShownIsInFrontAndAClosedOneIsTold) {
  platform::FormSet set;
  Form& main = set.Create("velmora");
  Form& p01 = set.Create("p01");
  Form& p31 = set.Create("p31");
  Form& p33 = set.Create("p33");
  const auto profile = [](const Form& f) { return f.name() != "velmora"; };
  const auto any = [](const Form&) { return true; };
  EXPECT_EQ(set.LastActivated(any), nullptr) << "nothing shown yet";
  std::vector<std::string> closed;
  set.onClosed = [&](Form& f) {
    EXPECT_FALSE(f.visible()) << f.name() << " is told while it is still shown";
    EXPECT_FALSE(f.loaded()) << f.name() << " is told while it is still loaded";
    EXPECT_NE(set.active, &f);
    closed.push_back(f.name());
  };
  main.Show();
  p31.Show();
  main.RaiseActivate();
  p01.Show();
  main.RaiseActivate();
  p33.Show();
  main.RaiseActivate();  // a press on the main window's menu
  EXPECT_EQ(set.LastActivated(any), &main);
  EXPECT_EQ(set.LastActivated(profile), &p33);
  p33.RaiseDeactivate();
  EXPECT_EQ(set.LastActivated(profile), &p33) << "a deactivation alone moves nothing";
  p01.RaiseActivate();  // the user clicks into the HEA window
  EXPECT_EQ(set.LastActivated(profile), &p01);
  p01.Close();
  EXPECT_EQ(closed, (std::vector<std::string>{"p01"}));
  EXPECT_EQ(set.LastActivated(profile), &p33) << "the one activated before the closed one";
  p31.RaiseActivate();
  p33.Hide();
  EXPECT_EQ(closed.size(), 1u) << "a form hidden from code is not closed";
  p33.SetVisibleSilently(true);
  EXPECT_EQ(set.LastActivated(profile), &p31) << "a form shown again counts from its next activation";
  p33.RaiseActivate();
  EXPECT_EQ(set.LastActivated(profile), &p33);
  p31.Unload();
  EXPECT_EQ(closed.size(), 1u) << "an unload from code is not a close";
  p33.Close();
  p33.Close();  // closed already: told once
  EXPECT_EQ(closed, (std::vector<std::string>{"p01", "p33"}));
  EXPECT_EQ(set.LastActivated(profile), nullptr) << "no profile window is shown";
  EXPECT_EQ(set.LastActivated(any), &main);
}

// A text set from code is told to the window system only when it changes, whatever form the
// text comes in; a text built for the control is taken over, not copied.
TEST(Form, ATextIsToldOnlyWhenItChangesAndABuiltTextIsTakenOver) {
  struct Observer : platform::FormObserver {
    int texts = 0;
    void ControlChanged(platform::Control&, platform::Prop p) override { texts += p == platform::Prop::Text; }
    void FormChanged(Form&, platform::Prop) override {}
  } observer;
  Form f("p31");
  f.SetObserver(&observer);
  auto& label = f.Add(ControlKind::Label, "ostiy");
  const std::string same = "1.234E+4 mm4";
  label.SetText(same);
  EXPECT_EQ(observer.texts, 1);
  label.SetText("1.234E+4 mm4");
  label.SetText(std::string_view(same));
  label.SetText(std::string(same));
  label.SetText(same);
  EXPECT_EQ(observer.texts, 1) << "the same text in every form changes nothing";
  // A text of the same length differing in one place, in the first eight bytes, in the
  // bytes after them, or in the last of sixteen, is a change.
  for (const char* other : {"2.234E+4 mm4", "1.234E+4 mm5", "1.234E+4 mm4"}) label.SetText(other);
  EXPECT_EQ(observer.texts, 4);
  label.SetText("1234567890abcdef");
  label.SetText("1234567890abcdeF");
  label.SetText(std::string_view("1234567890abcdeF"));
  EXPECT_EQ(observer.texts, 6);
  EXPECT_EQ(label.text(), "1234567890abcdeF");
  label.SetText("");
  label.SetText(std::string());
  EXPECT_EQ(observer.texts, 7);
  EXPECT_EQ(label.text(), "");

  // Longer than a string keeps in itself, so that it has a buffer of its own to hand over.
  std::string built = "1.23456789012345678901234567890E+4 mm4";
  const char* buffer = built.data();
  label.SetText(std::move(built));
  EXPECT_EQ(observer.texts, 8);
  EXPECT_EQ(label.text(), "1.23456789012345678901234567890E+4 mm4");
  EXPECT_EQ(label.text().data(), buffer) << "the built text is moved in";

  // A text box's selection stays inside a shorter text.
  auto& box = f.Add(ControlKind::TextBox, "isth");
  box.SetText("300.0");
  box.SetSelection(2, 3);
  box.SetText(std::string("3"));
  EXPECT_EQ(box.selStart(), 1);
  EXPECT_EQ(box.selLength(), 0);
}

// A box that selects a written text: a text written from code while it has its window's focus
// is selected whole; the user's typing, a box without the focus and a box that does not select
// written text leave the caret at the text's end.
TEST(Form, AWrittenTextIsSelectedInTheFocusedBoxThatSelectsIt) {
  Form f("p22");
  auto& h = f.Add(ControlKind::TextBox, "isth");
  auto& b = f.Add(ControlKind::TextBox, "istb1");
  auto& plain = f.Add(ControlKind::TextBox, "iident");
  h.selectWritten = b.selectWritten = true;
  f.SetFocus(h);
  h.SetText("61.00");
  EXPECT_EQ(std::make_pair(h.selStart(), h.selLength()), std::make_pair(0, 5)) << "written, focused";
  h.SetTypedText("610");
  EXPECT_EQ(std::make_pair(h.selStart(), h.selLength()), std::make_pair(3, 0)) << "typed, focused";
  b.SetText("100.0");
  EXPECT_EQ(std::make_pair(b.selStart(), b.selLength()), std::make_pair(5, 0)) << "written, not focused";
  f.SetFocus(plain);
  plain.SetText("Beam");
  EXPECT_EQ(std::make_pair(plain.selStart(), plain.selLength()), std::make_pair(4, 0))
      << "written, focused, selects nothing written";
  // An unchanged text changes nothing, its selection neither.
  f.SetFocus(h);
  h.SetSelection(1, 1);
  h.SetText("610");
  EXPECT_EQ(std::make_pair(h.selStart(), h.selLength()), std::make_pair(1, 1)) << "unchanged";
}
