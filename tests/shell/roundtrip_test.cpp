// Every profile type through a document and back, as a user works: in its window every
// choice is moved off its first entry (a later size, kind, series, count, cut-out) and every
// input box takes a value other than its default, the document is saved, a fresh program opens
// it, and the window shows the same inputs and the same outputs; a second save writes the same
// bytes. The same holds for documents whose values do not compute: the window shows the inputs
// as the file holds them, and only the values are blank.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/application.h"
#include "fixture.h"
#include "shell/filecommands.h"
#include "shell/registry.h"
#include "shell/unitbas.h"

namespace fs = std::filesystem;

namespace {

struct Session : ProgramFixture {
  Session() : ProgramFixture(app::BuildRegistry()) {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_SOURCE_DATA;
    velmora::Start(p(), o);
    p().forms["velmora"].Show();
  }
  platform::Form& Show(int code) {
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
    return p().forms[p().registry.Find(code)->windowName];
  }
  void Answer(const std::string& path) {
    platform::FileDialogResult r;
    r.cancelled = false;
    r.fileName = path;
    r.filterIndex = 1;
    fake.fileAnswers.push_back(r);
  }
  void SaveAs(const std::string& path) {
    Answer(path);
    velmora::SaveAs(p());
  }
  void Open(const std::string& path) {
    Answer(path);
    velmora::Open(p());
  }
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A control and every frame around it are shown.
bool Reachable(platform::Form& f, const platform::Control& c) { return !f.Unreachable(c); }

// What the window shows: every shown control's text, the list's choice and the options' marks.
std::map<std::string, std::string> Shown(platform::Form& f) {
  std::map<std::string, std::string> out;
  for (const auto& c : f.controls()) {
    if (c->kind() == platform::ControlKind::MenuItem || !Reachable(f, *c)) continue;
    std::string s = c->text();
    if (c->kind() == platform::ControlKind::ComboBox || c->kind() == platform::ControlKind::ListBox)
      s += " #" + std::to_string(c->listIndex());
    if (c->kind() == platform::ControlKind::OptionButton || c->kind() == platform::ControlKind::CheckBox)
      s += c->value() ? " [x]" : " [ ]";
    out[c->key()] = s;
  }
  return out;
}

// The user's changes: every choice off its first entry, every box a value of its own.
void ChangeEverything(platform::Form& f, int code) {
  using platform::ControlKind;
  // Options and check boxes first (a kind, a series or a count decides which boxes stand).
  for (const auto& c : f.controls()) {
    if ((c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox) &&
        Reachable(f, *c) && c->onClick) {
      if (c->kind() == ControlKind::OptionButton) {
        if (c->value()) continue;
        f.SetOptionValue(*c, true);
      } else {
        c->SetValueSilently(!c->value());
        c->onClick();
      }
    }
  }
  if (platform::Control* list = f.Find("cbo"); list && Reachable(f, *list) && list->onClick) {
    const int n = static_cast<int>(list->items().size());
    if (n > 1) {
      list->SetListIndex(std::min(n - 1, 3));
      list->onClick();
    }
  }
  // Every box in the order of the Tab key.
  std::vector<platform::Control*> boxes;
  for (const auto& c : f.controls())
    if (c->kind() == ControlKind::TextBox && Reachable(f, *c)) boxes.push_back(c.get());
  std::sort(boxes.begin(), boxes.end(),
            [](const platform::Control* a, const platform::Control* b) { return a->tabIndex < b->tabIndex; });
  for (platform::Control* box : boxes) {
    // A box that an earlier entry hid; the polygon's integration points, which its document
    // does not hold (a new program integrates with its default).
    if (!Reachable(f, *box) || box->name() == "idiv") continue;
    std::string text;
    if (box->name() == "iproj") {
      text = "Works " + std::to_string(code) + ", \"north\" hall";
    } else if (box->name() == "iident") {
      text = "Beam " + std::to_string(code) + " / 7";
    } else {
      // A similar section, 1.25 times larger (a count of points alike); 0 stays 0.
      char* end = nullptr;
      const double v = std::strtod(box->text().c_str(), &end);
      if (end == box->text().c_str()) continue;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.6g", v * 1.25);
      text = buf;
    }
    TypeInto(f, box->key(), text);
  }
}

// A folder of the test's own (tests run in parallel processes).
struct Folder {
  Folder() {
    static int serial = 0;
    path = fs::temp_directory_path() /
           ("velmora-rt-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  std::string operator/(const std::string& n) const { return (path / n).string(); }
  fs::path path;
};

// Saves what `change` made of type `code` in a first program, opens it in a second, and
// checks the window and a second save.
void Check(int16_t code, int16_t dimensionUnit,
           const std::function<void(Session&, platform::Form&)>& change) {
  Folder folder;
  Session first;
  first.p().Units.SecDimUnit = dimensionUnit;
  unitbas::ApplyAll(first.p());
  platform::Form& f1 = first.Show(code);
  change(first, f1);
  const std::map<std::string, std::string> before = Shown(f1);
  const bool failed = first.p().Document.RecalcFailed[static_cast<std::size_t>(code)];
  first.SaveAs(folder / "a.velm");
  const std::string saved = Bytes(folder / "a.velm");
  ASSERT_FALSE(saved.empty());

  Session second;
  second.Open(folder / "a.velm");
  ASSERT_EQ(second.p().Document.CurrentType, code);
  platform::Form& f2 = second.p().forms[second.p().registry.Find(code)->windowName];
  EXPECT_EQ(second.p().Document.RecalcFailed[static_cast<std::size_t>(code)], failed);
  const std::map<std::string, std::string> after = Shown(f2);
  for (const auto& [key, text] : before) {
    auto it = after.find(key);
    ASSERT_NE(it, after.end()) << key;
    EXPECT_EQ(it->second, text) << key;
  }
  second.SaveAs(folder / "b.velm");
  EXPECT_EQ(Bytes(folder / "b.velm"), saved);
}

class RoundTrip : public ::testing::TestWithParam<int16_t> {};

TEST_P(RoundTrip, EveryInputAndEveryOutputComeBack) {
  const int16_t code = GetParam();
  // Every other type in centimetres.
  const int16_t unit = static_cast<int16_t>(code % 2);
  Check(code, unit, [code](Session&, platform::Form& f) {
    ChangeEverything(f, code);
    // Something was really changed: the project is the one typed.
    EXPECT_EQ(f["iproj"].text(), "Works " + std::to_string(code) + ", \"north\" hall");
  });
}

INSTANTIATE_TEST_SUITE_P(EveryType, RoundTrip, ::testing::ValuesIn(shell::TypeCodes()),
                         [](const ::testing::TestParamInfo<int16_t>& i) {
                           return "p" + std::to_string(i.param);
                         });

// Documents whose values do not compute, one per window kit and the cases users met: the
// window shows the project, identification, boxes and choices the file holds, and no value.
struct Failing {
  int16_t code;
  const char* what;
  std::vector<std::pair<const char*, const char*>> typed;  // box, text, in this order
};

TEST(RoundTripFailing, TheInputsComeBackAsTheFileHoldsThem) {
  const Failing cases[] = {
      // The flanges of an I-profile thicker than half its height.
      {31, "flanges past the web", {{"istb1", "5"}, {"isttw", "10"}, {"isttf", "60"}, {"isth", "100"}}},
      // A tube's wall thicker than its radius.
      {38, "tube wall", {{"istd", "300"}, {"isttw", "200"}}},
      // A stiffened plate whose web is not as high as its flange is thick.
      {53, "web of no height", {{"isth", "20"}, {"isttf2", "30"}}},
      // A polygon with its points on one line.
      {73, "points on a line", {{"iy1(1)", "0"}, {"iz1(1)", "0"}, {"iy1(2)", "100"}, {"iz1(2)", "0"}, {"iy1(3)", "200"}, {"iz1(3)", "0"}}},
  };
  for (const Failing& c : cases) {
    SCOPED_TRACE(c.what);
    Check(c.code, 0, [&c](Session& s, platform::Form& f) {
      TypeInto(f, "iproj", "Failing " + std::to_string(c.code));
      for (const auto& [box, text] : c.typed) TypeInto(f, box, text);
      EXPECT_TRUE(s.p().Document.RecalcFailed[static_cast<std::size_t>(c.code)]);
      EXPECT_EQ(f["iproj"].text(), "Failing " + std::to_string(c.code));
      EXPECT_EQ(f["osta"].text(), "");
    });
  }
}

}  // namespace
