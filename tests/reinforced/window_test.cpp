// The reinforced windows as form models: the kind buttons with their pictures, the frame of the
// chosen kind at one place, the limits and their family messages, the kind-dependent Enter
// cycles, the kind-3 labels, the rolled window's series buttons and size list (the IPE table
// read again), and a failed recalculation blanking the outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "reinforced_fixture.h"
#include "shell/filecommands.h"

namespace {

struct Windows : ::testing::Test, ReinforcedFixture {
  platform::Form& Open(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    return p().forms["p" + std::to_string(code)];
  }
  std::string EnterFrom(platform::Form& f, const std::string& box) {
    EXPECT_EQ(PressEnter(f, box), 0);
    return f.focus() ? f.focus()->name() : "";
  }
  std::vector<std::string>& Warnings() { return fake.warnings; }
  void Click(platform::Form& f, const std::string& option) { f.SetOptionValue(f[option], true); }
};

TEST_F(Windows, OpeningShowsTheDefaultKind) {
  platform::Form& f = Open(92);
  EXPECT_EQ(f.caption(), "I - reinforced");
  EXPECT_EQ(f["isthp92"].text(), "300.0");
  EXPECT_EQ(f["isthrp920"].text(), "100.0");
  EXPECT_TRUE(f["reinf0"].value());
  EXPECT_TRUE(f["reinf_920"].visible());
  EXPECT_FALSE(f["reinf_921"].visible());
  EXPECT_EQ(f["osta"].text(), "1.160E+4 mm2");
  EXPECT_EQ(f["ostezpl"].text(), "285.4 mm");
  EXPECT_EQ(f["fr11"].text(), "Base Profile");
  EXPECT_EQ(f["fr12"].text(), "Reinforcement");
  EXPECT_EQ(Open(93).caption(), "I - unsymmetrical flanges - reinforced");
  EXPECT_EQ(Open(91).caption(), "HEA/HEB/IPE - reinforced");
}

// Each kind button shows its own picture (drawn by the program) and brings its frame to the
// place of the first kind's; the others hide.
TEST_F(Windows, KindButtonsStackTheirFrames) {
  for (int code : {91, 92, 93}) {
    SCOPED_TRACE(code);
    platform::Form& f = Open(code);
    const int kinds = code == 93 ? 3 : 4;
    EXPECT_EQ(f.Find("reinf3") != nullptr, code != 93);
    const std::string stem = code == 93 ? "reinf_92" : "reinf_9" + std::to_string(code - 90);
    const int left = f[stem + "0"].left(), top = f[stem + "0"].top();
    for (int k = kinds - 1; k >= 0; --k) {
      platform::Control& b = f["reinf" + std::to_string(k)];
      EXPECT_EQ(b.width(), 510);
      EXPECT_EQ(b.height(), 510);
      ASSERT_TRUE(b.hasCanvas());
      // The I in black and the reinforcement filled red.
      bool red = false;
      for (const platform::DrawOp& op : b.canvas().list().ops)
        red = red || (op.filled && op.fillColour == platform::RGB(255, 0, 0));
      EXPECT_TRUE(red) << k;
      Click(f, "reinf" + std::to_string(k));
      EXPECT_EQ((code == 91 ? p().Inputs.p91.Reinf : code == 92 ? p().Inputs.p92.Reinf : p().Inputs.p93.Reinf), k);
      for (int i = 0; i < kinds; ++i) {
        platform::Control& kf = f[stem + std::to_string(i)];
        EXPECT_EQ(kf.visible(), i == k) << i;
        if (i == k) {
          EXPECT_EQ(kf.left(), left);
          EXPECT_EQ(kf.top(), top);
          EXPECT_EQ(kf.parent, "fr12");
        }
      }
    }
  }
}

// Every kind's frame, shown at its place in every window, lies inside the reinforcement frame,
// which ends inside the input panel (the unequal I's window is the lowest: 3 times its figure
// box), each box stands clear of its unit label, and the first row is level with the kind
// buttons (240 twips into the reinforcement frame).
TEST_F(Windows, EveryKindFitsItsFrameAndItsBoxesClearTheirUnits) {
  for (int code : {91, 92, 93}) {
    platform::Form& f = Open(code);
    const int kinds = code == 93 ? 3 : 4;
    const std::string stem = code == 93 ? "reinf_92" : "reinf_9" + std::to_string(code - 90);
    for (int k = 0; k < kinds; ++k) {
      SCOPED_TRACE(std::to_string(code) + " kind " + std::to_string(k));
      Click(f, "reinf" + std::to_string(k));
      f["pic1"].onPaint();  // the window system paints the panel
      const platform::Control& panel = f["pic1"];
      const platform::Control& fr12 = f["fr12"];
      const platform::Control& kf = f[stem + std::to_string(k)];
      ASSERT_TRUE(kf.visible());
      EXPECT_LE(fr12.top() + fr12.height(), panel.height());
      EXPECT_LE(fr12.left() + fr12.width(), panel.width());
      EXPECT_LE(kf.left() + kf.width(), fr12.width());
      EXPECT_LE(kf.top() + kf.height(), fr12.height());
      int boxes = 0, firstTop = 1 << 30;
      for (const auto& box : f.controls()) {
        if (box->parent != kf.name() || box->kind() != platform::ControlKind::TextBox) continue;
        ++boxes;
        firstTop = std::min(firstTop, box->top());
        EXPECT_LE(box->top() + box->height(), kf.height()) << box->name();
        for (const auto& unit : f.controls())
          if (unit->parent == kf.name() && unit->name() == "mm" && unit->top() == box->top() + 30) {
            EXPECT_LE(box->left() + box->width(), unit->left()) << box->name();
            EXPECT_LE(unit->left() + unit->width(), kf.width()) << box->name();
          }
      }
      EXPECT_EQ(boxes, k == 0 ? 4 : k == 2 ? 3 : 2);
      EXPECT_EQ(kf.top() + firstTop, f["reinf0"].top());
    }
  }
}

TEST_F(Windows, LimitsBringTheFamilyMessages) {
  platform::Form& f = Open(92);
  struct Case { const char* box; const char* text; const char* message; float stored; float* field; };
  shell::p92Input& in = p().Inputs.p92;
  const Case cases[] = {
      {"isthp92", "0.09", " h >= 0.1 ", 0.1f, &in.h},
      {"istbp92", "0", " b >= 0.1 ", 0.1f, &in.b},
      {"isttwp92", "-3", " tw >= 0.1 ", 0.1f, &in.tw},
      {"isttfp92", "0.05", " t1 >= 0.1 ", 0.1f, &in.tf},
      {"isthrp920", "0", " h >= 0.1 ", 0.1f, &in.hr0},
      {"isttfrp920", "0", " t1 >= 0.1 ", 0.1f, &in.tfr0},
  };
  for (const Case& c : cases) {
    Warnings().clear();
    TypeInto(f, c.box, c.text);
    ASSERT_EQ(Warnings().size(), 1u) << c.box;
    EXPECT_EQ(Warnings()[0], c.message);
    EXPECT_FLOAT_EQ(*c.field, c.stored);
    in = {};  // back to a sound section for the next case
    in.h = 300; in.b = 200; in.tw = 10; in.tf = 15; in.hr0 = 100; in.br0 = 200; in.twr0 = 10; in.tfr0 = 10;
  }
  Click(f, "reinf3");
  Warnings().clear();
  TypeInto(f, "istarp923", "0");
  EXPECT_TRUE(Warnings().empty());
  EXPECT_FLOAT_EQ(in.a3, 0);
  TypeInto(f, "istarp923", "-5");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(Warnings()[0], " a >= 0 ");
  EXPECT_FLOAT_EQ(in.a3, 0);
  Warnings().clear();
  TypeInto(f, "isthp92", "0.1");  // the limit itself passes
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(Windows, EnterCyclesFollowTheKind) {
  platform::Form& f = Open(92);
  EXPECT_EQ(EnterFrom(f, "iproj"), "iident");
  EXPECT_EQ(EnterFrom(f, "iident"), "isthp92");
  EXPECT_EQ(EnterFrom(f, "isthp92"), "istbp92");
  EXPECT_EQ(EnterFrom(f, "isttfp92"), "isthrp920");
  EXPECT_EQ(EnterFrom(f, "isttfrp920"), "iproj");
  Click(f, "reinf3");
  EXPECT_EQ(EnterFrom(f, "isttfp92"), "isttwrp923");
  EXPECT_EQ(EnterFrom(f, "isttwrp923"), "istarp923");
  EXPECT_EQ(EnterFrom(f, "istarp923"), "iproj");
  Click(f, "reinf1");
  EXPECT_EQ(EnterFrom(f, "isttfp92"), "isthrp921");
  EXPECT_EQ(EnterFrom(f, "isttwrp921"), "iproj");

  platform::Form& g = Open(93);
  Click(g, "reinf2");
  EXPECT_EQ(EnterFrom(g, "isttf2p93"), "isthrp932");
  EXPECT_EQ(EnterFrom(g, "isthrp932"), "istbrp932");
  EXPECT_EQ(EnterFrom(g, "isttwrp932"), "iproj");

  platform::Form& h = Open(91);
  EXPECT_EQ(EnterFrom(h, "iident"), "isthrp910");
  EXPECT_EQ(EnterFrom(h, "isttfrp910"), "iproj");
  EXPECT_EQ(EnterFrom(h, "cbo"), "iproj");
  Click(h, "reinf2");
  EXPECT_EQ(EnterFrom(h, "iident"), "isthrp912");
}

// The box of kind 3 shows Wey and the warping constant, no distances and no Wey2; back to
// another kind everything returns with fresh values.
TEST_F(Windows, KindThreeSwitchesTheOutputLabels) {
  platform::Form& f = Open(92);
  Click(f, "reinf3");
  EXPECT_FALSE(f["ostezel"].visible());
  EXPECT_FALSE(f["ostezpl"].visible());
  EXPECT_FALSE(f["ostwey2"].visible());
  EXPECT_FALSE(f["dist"].visible());
  EXPECT_TRUE(f["ostiw"].visible());
  EXPECT_EQ(f["owey1"].text(), "Wey =  ");
  EXPECT_EQ(f["ostiw"].text(), "1.676E+11 mm6");
  Click(f, "reinf0");
  EXPECT_TRUE(f["ostezel"].visible());
  EXPECT_TRUE(f["ostwey2"].visible());
  EXPECT_FALSE(f["ostiw"].visible());
  EXPECT_EQ(f["owey1"].text(), "Wey1 = ");
  EXPECT_EQ(f["ostezpl"].text(), "285.4 mm");
  platform::Form& g = Open(93);
  EXPECT_EQ(g.Find("ostiw"), nullptr);
  EXPECT_EQ(g["owey1"].text(), "Wey1 =");
}

// The output grid's captions carry the names the windows' design gives them (scripts and the
// kind switch address them by these), the unequal I without the warping row; the captions the
// design leaves unnamed keep the name of their value label.
TEST_F(Windows, OutputCaptionsCarryTheDesignsNames) {
  const std::pair<const char*, const char*> named[] = {
      {"dist", "Distance to CoG:"}, {"oezel", "ezel ="}, {"oezpl", "ezpl ="}, {"oay", "Ay ="},
      {"oiz", "Iz ="}, {"owez", "Wez ="}, {"owey2", "Wey2 ="}, {"owpz", "Wpz ="},
      {"oixtext", "St Venant Tors Const:"}, {"oix", "Ix ="}};
  for (int code : {91, 92, 93}) {
    SCOPED_TRACE(code);
    platform::Form& f = Open(code);
    for (const auto& [name, caption] : named) {
      ASSERT_NE(f.Find(name), nullptr) << name;
      EXPECT_EQ(f[name].text(), caption) << name;
      EXPECT_EQ(f[name].parent, "fr3") << name;
    }
    EXPECT_EQ(f["owey1"].text(), code == 93 ? "Wey1 =" : "Wey1 = ");
    EXPECT_EQ(f.Find("oiwtext") != nullptr, code != 93);
    EXPECT_EQ(f.Find("oiw") != nullptr, code != 93);
    if (code != 93) {
      EXPECT_EQ(f["oiwtext"].text(), "Warping Constant:");
      EXPECT_EQ(f["oiw"].text(), "Iw =");
    }
    for (const char* old : {"lbl_ostwey1", "lbl_ostezel", "lbl_fr3_1", "lbl_ostix", "lbl_ostay"})
      EXPECT_EQ(f.Find(old), nullptr) << old;
    EXPECT_EQ(f["lbl_osta"].text(), "Ax =");
  }
}

// Each series keeps its own size; choosing IPE reads its table again.
TEST_F(Windows, SeriesButtonsRefillTheList) {
  platform::Form& f = Open(91);
  ASSERT_EQ(f["cbo"].items().size(), 24u);
  EXPECT_EQ(f["cbo"].items().front(), "HEA100");
  Click(f, "prof1");
  EXPECT_EQ(f["cbo"].items().front(), "HEB100");
  f["cbo"].SetListIndex(5);
  f["cbo"].onClick();
  EXPECT_EQ(p().Inputs.p91.SizeIndexHEB, 5);
  EXPECT_EQ(f["osthp91"].text(), "200.0 mm");  // HEB200
  p().Tables.IPE = {};  // the IPE table comes back from its file when its list is filled
  Click(f, "prof2");
  ASSERT_EQ(f["cbo"].items().size(), 18u);
  EXPECT_EQ(f["cbo"].items().front(), "IPE80");
  f["cbo"].SetListIndex(2);
  f["cbo"].onClick();
  EXPECT_EQ(p().Inputs.p91.SizeIndexIPE, 2);
  EXPECT_FALSE(Failed(91));
  Click(f, "prof1");
  EXPECT_EQ(f["cbo"].listIndex(), 5);
  EXPECT_EQ(p().Inputs.p91.SizeIndexIPE, 2);
  EXPECT_TRUE(f["prof1"].value());
  EXPECT_FALSE(f["prof2"].value());
}

TEST_F(Windows, RolledWindowShowsMillimetreResultsInTheUnits) {
  platform::Form& f = Open(91);
  Unit(1);
  velmorabas::Recalculate(p());
  EXPECT_EQ(f["osthp91"].text(), "9.6 cm");  // HEA100: 96 mm
  EXPECT_EQ(f["isthrp910"].text(), "10.0");
  EXPECT_EQ(f.At("mm", 0).text(), " cm");
}

TEST_F(Windows, AFailedRecalculationBlanksTheOutputs) {
  platform::Form& f = Open(92);
  ASSERT_FALSE(f["osta"].text().empty());
  TypeInto(f, "isthrp920", "5");  // a T web of negative height: tfr 10 > hr 5
  EXPECT_TRUE(Failed(92));
  EXPECT_TRUE(f["osta"].text().empty());
  EXPECT_TRUE(f["ostwpy"].text().empty());
  EXPECT_EQ(p().Document.RecalcFailure[92], velmorabas::kNoSection);
}

// What a user sees of a window: every control shown in shown frames, with its text (and an
// option's mark), in declaration order.
std::vector<std::string> Seen(platform::Form& f) {
  std::vector<std::string> seen;
  for (const auto& c : f.controls()) {
    bool shown = true;
    for (const platform::Control* at = c.get(); at && shown;
         at = at->parent.empty() ? nullptr : f.Find(at->parent))
      shown = at->visible();
    if (!shown) continue;
    std::string line = c->key() + " = " + c->text();
    if (c->kind() == platform::ControlKind::OptionButton) line += c->value() ? " (marked)" : "";
    seen.push_back(line);
  }
  return seen;
}

// The rolled type failed (HEA340 under a T whose flange, tfr 140, is thicker than the T is
// high, hr 100) shows one window however it got there: the size or the reinforcement first,
// back from the box of kind 3 whose rows and captions differ, or opened from its document in
// a new run. The values are blank, H and B of the size that did not compute too, under the
// rows and captions of kind 0.
TEST(FailedReinforced, OneWindowHoweverTheFailureCame) {
  const std::filesystem::path doc = std::filesystem::temp_directory_path() / "velmora-failed-p91.velm";
  auto open91 = [](ReinforcedFixture& x) -> platform::Form& {
    x.p().Document.CurrentType = 91;
    velmora::ShowProfileWindow(x.p());
    return x.p().forms["p91"];
  };
  auto pick = [](platform::Form& f, int entry) {
    f["cbo"].SetListIndex(entry);
    f["cbo"].onClick();
  };
  auto click = [](platform::Form& f, const char* option) { f.SetOptionValue(f[option], true); };
  constexpr int kHEA340 = 12;

  ReinforcedFixture sizeFirst;
  platform::Form& a = open91(sizeFirst);
  pick(a, kHEA340);
  ASSERT_EQ(a["osthp91"].text(), "330.0 mm");
  TypeInto(a, "isttfrp910", "140");
  ASSERT_TRUE(sizeFirst.Failed(91));
  EXPECT_EQ(a["fr3"].text(), "Output: no values - the dimensions do not form a section");
  EXPECT_EQ(a["cbo"].text(), "HEA340");
  for (const char* blank : {"osthp91", "ostbp91", "osta", "ostiy", "ostezel", "ostwey1", "ostwey2", "ostix"})
    EXPECT_EQ(a[blank].text(), "") << blank;
  EXPECT_EQ(a["owey1"].text(), "Wey1 = ");
  EXPECT_TRUE(a["dist"].visible());
  EXPECT_TRUE(a["ostwey2"].visible());
  EXPECT_FALSE(a["oiwtext"].visible());
  EXPECT_FALSE(a["ostiw"].visible());
  const std::vector<std::string> expected = Seen(a);
  sizeFirst.fake.fileAnswers.push_back({false, doc.string(), 1});
  velmora::SaveAs(sizeFirst.p());
  ASSERT_TRUE(std::filesystem::exists(doc));

  ReinforcedFixture reinforcementFirst;
  platform::Form& b = open91(reinforcementFirst);
  TypeInto(b, "isttfrp910", "140");
  ASSERT_TRUE(reinforcementFirst.Failed(91));
  pick(b, kHEA340);
  EXPECT_EQ(Seen(b), expected) << "the reinforcement first";

  ReinforcedFixture fromTheBox;
  platform::Form& c = open91(fromTheBox);
  pick(c, kHEA340);
  TypeInto(c, "isttfrp910", "140");
  click(c, "reinf3");
  ASSERT_FALSE(fromTheBox.Failed(91));
  ASSERT_EQ(c["owey1"].text(), "Wey =  ");
  click(c, "reinf0");
  ASSERT_TRUE(fromTheBox.Failed(91));
  EXPECT_EQ(Seen(c), expected) << "back from the box";

  ReinforcedFixture opened;
  opened.fake.fileAnswers.push_back({false, doc.string(), 1});
  velmora::Open(opened.p());
  ASSERT_EQ(opened.p().Document.CurrentType, 91);
  ASSERT_TRUE(opened.Failed(91));
  EXPECT_EQ(Seen(opened.p().forms["p91"]), expected) << "opened in a new run";
  std::filesystem::remove(doc);
}

// A T of no web (hr = tfr = 10) is a plate 200 x 10 under the bottom flange: Ax = 6000 + 2700
// + 2000 = 10700 mm2, and half of it lies below the axis 60 above the underside, 250 below the
// top (the section's values by hand: ReinforcedSections in compute_test.cpp).
TEST_F(Windows, AReinforcementPartOfNoSizeIsComputed) {
  platform::Form& f = Open(92);
  TypeInto(f, "isthrp920", "10");
  EXPECT_FALSE(Failed(92));
  EXPECT_EQ(f["osta"].text(), "1.070E+4 mm2");
  EXPECT_EQ(f["ostaz"].text(), "2.700E+3 mm2");
  EXPECT_EQ(f["ostezpl"].text(), "250.0 mm");
}

}  // namespace
