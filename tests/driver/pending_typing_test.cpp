// Typing that the user has not yet left (no Tab, no Enter, no click into another box) is taken
// before anything else acts on the windows, in every window kit: the general kit (22), a
// database window's typed box (20), the grids of the built-up sections (71, 73), the reinforced
// I (92) and a stiffened plate (53). Each command (Save As, Save, Print, a unit change, a
// material, a type button, Open of a document in other units, a press into another window and
// back) gives exactly what it gives after the same text was typed and left with Tab, and shows
// the value in the unit it was typed in; a text the number entry refuses stops the command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace {

namespace fs = std::filesystem;

// One box of each kit: the value typed in millimetres and the box's text once it is taken;
// a value typed in centimetres and the box's text after a document in millimetres was opened
// (ten times the value); the value the box holds before.
struct Kit {
  const char* name;
  int code;
  const char* box;  // FORM.CONTROL
  const char* typed;
  const char* shown;
  const char* typedCm;
  const char* shownMm;
  const char* before;
  const char* data = VELMORA_TEST_DATA;  // the T-bulb's table is a fixture of the tests
};

const Kit kKits[] = {
    {"general", 22, "p22.isth", "30", "30.0", "4.5", "45.0", "300.0"},
    {"database_typed_box", 20, "p20.isth", "400", "400.0", "42", "420.0", "450.0", VELMORA_TBULB_DATA},
    {"rectangles_grid", 71, "p71.ib(1)", "300", "300.0", "35", "350.0", "400.0"},
    {"polygon_grid", 73, "p73.iy1(2)", "500", "500.0", "45", "450.0", "400.0"},
    {"reinforced", 92, "p92.isthp92", "350", "350.0", "32", "320.0", "300.0"},
    {"stiffened", 53, "p53.istb1", "250", "250.0", "28", "280.0", "300.0"},
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// One run of the program under the driver, in a folder of its own.
class Session {
 public:
  explicit Session(const fs::path& dir, const char* data = VELMORA_TEST_DATA) : dir_(dir) {
    fs::create_directories(dir_);
    driver::Options o;
    o.dataFolder = data;
    o.settingsFile = (dir_ / "settings.txt").string();
    driver_ = std::make_unique<driver::Driver>(o, out_, err_);
  }

  void Do(const std::string& line) {
    try {
      driver_->Execute(line);
    } catch (const driver::DriverError& e) {
      ADD_FAILURE() << line << ": " << e.message;
    }
  }
  // The driver's "get" line of a control, without the name.
  std::string Get(const std::string& control) {
    const std::string before = out_.str();
    Do("get " + control);
    std::string line = out_.str().substr(before.size());
    const std::string head = control + " = ";
    if (line.rfind(head, 0) != 0) return "?" + line;
    line = line.substr(head.size());
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }
  // What the driver printed of the form's controls, and nothing else of its output.
  std::string Dump(const std::string& form) {
    const std::size_t at = out_.str().size();
    Do("dump " + form);
    std::string d = out_.str().substr(at);
    out_.str(out_.str().substr(0, at));
    out_.seekp(0, std::ios::end);
    return d;
  }
  std::string Output() const { return out_.str(); }
  fs::path Path(const std::string& name) const { return dir_ / name; }
  shell::Program& program() { return driver_->application().program(); }
  const std::vector<platform::DisplayList>& pages() { return driver_->platform().printerDevice.pages; }

 private:
  fs::path dir_;
  std::ostringstream out_, err_;
  std::unique_ptr<driver::Driver> driver_;
};

// A folder of this test's own under the temporary folder, empty at first, removed at the end.
class Scratch {
 public:
  explicit Scratch(const std::string& name)
      : dir_(fs::temp_directory_path() / ("velmora-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

std::vector<std::string> PageTexts(const platform::DisplayList& page) {
  std::vector<std::string> out;
  for (const platform::DrawOp& op : page.ops)
    if (op.kind == platform::DrawOp::Text) out.push_back(op.text);
  return out;
}

bool PageShows(const platform::DisplayList& page, const std::string& value) {
  for (const std::string& t : PageTexts(page))
    if (t == value || t.rfind(value + " ", 0) == 0) return true;
  return false;
}

std::string FormOf(const std::string& box) { return box.substr(0, box.find('.')); }

// A command and what it leaves to compare: the lines that prepare it (before the text is
// typed), the lines of the command itself, and the check of what a refused text kept from
// happening.
struct Command {
  const char* name;
  std::function<std::vector<std::string>(const Kit&, Session&)> before;
  std::function<std::vector<std::string>(const Kit&, Session&)> command;
  // The text typed: in millimetres, or in centimetres (then shown in millimetres).
  bool typedInCm;
  // What the box shows afterwards for the typed value.
  std::function<std::string(const Kit&)> shown;
  // After a refused text: the command did not run.
  std::function<void(const Kit&, Session&)> notRun;
};

std::vector<std::string> ShowKit(const Kit& k) { return {"button " + std::to_string(k.code)}; }

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"SaveAs", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session& r) { return std::vector<std::string>{"menu mnufilesaveas " + r.Path("doc.velm").string()}; },
       false, [](const Kit& k) { return std::string(k.shown); },
       [](const Kit&, Session& r) { EXPECT_FALSE(fs::exists(r.Path("doc.velm"))); }},
      {"Save", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session& r) { return std::vector<std::string>{"menu mnufilesave " + r.Path("doc.velm").string()}; },
       false, [](const Kit& k) { return std::string(k.shown); },
       [](const Kit&, Session& r) { EXPECT_FALSE(fs::exists(r.Path("doc.velm"))); }},
      {"Print", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session&) { return std::vector<std::string>{"menu mnuprint1 1"}; }, false,
       [](const Kit& k) { return std::string(k.shown); },
       [](const Kit&, Session& r) { EXPECT_TRUE(r.pages().empty()); }},
      {"PrintMenu", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session&) { return std::vector<std::string>{"menu mnuprint 1"}; }, false,
       [](const Kit& k) { return std::string(k.shown); },
       [](const Kit&, Session& r) { EXPECT_TRUE(r.pages().empty()); }},
      // Centimetres: the value typed in millimetres is shown a tenth as large.
      {"UnitChange", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session&) { return std::vector<std::string>{"menu mnuunit", "pick unit.cbo_secdim 1"}; },
       false,
       [](const Kit& k) {
         const double v = std::stod(k.typed) / 10;
         char text[32];
         std::snprintf(text, sizeof text, "%.2f", v);
         return std::string(text);
       },
       [](const Kit&, Session& r) {
         EXPECT_EQ(r.program().Units.SecDimUnit, 0);
         EXPECT_EQ(r.Get("unit.cbo_secdim"), "mm");
       }},
      {"Material", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session&) { return std::vector<std::string>{"menu mnumat", "pick mat.cbomat 1"}; },
       false, [](const Kit& k) { return std::string(k.shown); },
       [](const Kit&, Session& r) {
         EXPECT_EQ(r.program().Document.MaterialIndex, 0);
         EXPECT_EQ(r.Get("mat.cbomat"), r.program().Materials.Name[0]);
       }},
      {"TypeButton", [](const Kit& k, Session&) { return ShowKit(k); },
       [](const Kit&, Session&) { return std::vector<std::string>{"button 31"}; }, false,
       [](const Kit& k) { return std::string(k.shown); },
       [](const Kit& k, Session& r) { EXPECT_EQ(r.program().Document.CurrentType, k.code); }},
      // Typed in centimetres, then a document of the I-profile in millimetres is opened.
      {"OpenInOtherUnits",
       [](const Kit& k, Session& r) {
         return std::vector<std::string>{"button 31", "menu mnufilesaveas " + r.Path("other.velm").string(),
                                         "menu mnuunit", "pick unit.cbo_secdim 1",
                                         "button " + std::to_string(k.code)};
       },
       [](const Kit&, Session& r) { return std::vector<std::string>{"menu mnufileopen " + r.Path("other.velm").string()}; },
       true, [](const Kit& k) { return std::string(k.shownMm); },
       [](const Kit& k, Session& r) {
         EXPECT_EQ(r.program().Document.CurrentType, k.code);
         EXPECT_EQ(r.program().Units.SecDimUnit, 1);
       }},
      // A press into the I-profile's window, then one back onto the kit's input frame.
      {"AnotherWindowAndBack",
       [](const Kit& k, Session&) {
         return std::vector<std::string>{"button 31", "button " + std::to_string(k.code)};
       },
       [](const Kit& k, Session&) {
         return std::vector<std::string>{"click p31.iproj", "click " + FormOf(k.box) + ".fr1"};
       },
       false, [](const Kit& k) { return std::string(k.shown); }, nullptr},
  };
  return commands;
}

class PendingTyping : public ::testing::TestWithParam<Kit> {
 protected:

  // The command after the text was typed with `verb` (edit: not left; type: left with Tab).
  std::unique_ptr<Session> Replay(const Command& c, const std::string& verb, const std::string& text,
                              const std::string& folder) {
    const Kit& k = GetParam();
    auto r = std::make_unique<Session>(root_.path() / c.name / folder, k.data);
    r->Do("start");
    for (const std::string& line : c.before(k, *r)) r->Do(line);
    r->Do(verb + " " + k.box + " " + text);
    for (const std::string& line : c.command(k, *r)) r->Do(line);
    return r;
  }

  Scratch root_{std::string("pending-") + GetParam().name};
};

TEST_P(PendingTyping, EveryCommandTakesTheTypingAsTabWould) {
  const Kit& k = GetParam();
  const std::string form = FormOf(k.box);
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    const std::string text = c.typedInCm ? k.typedCm : k.typed;
    std::unique_ptr<Session> edited = Replay(c, "edit", text, "edit");
    std::unique_ptr<Session> tabbed = Replay(c, "type", text, "tab");
    EXPECT_EQ(edited->Output().find("message:"), std::string::npos) << edited->Output();
    // The window shows the typed value, in its unit, and everything else as after Tab.
    EXPECT_EQ(edited->Get(k.box), c.shown(k));
    EXPECT_EQ(edited->Dump(form), tabbed->Dump(form));
    // The document and the page hold it.
    if (fs::exists(tabbed->Path("doc.velm"))) {
      ASSERT_TRUE(fs::exists(edited->Path("doc.velm")));
      const std::string doc = ReadFile(edited->Path("doc.velm"));
      EXPECT_EQ(doc, ReadFile(tabbed->Path("doc.velm")));
      const std::vector<std::string> lines = Lines(doc);
      EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(k.typed)), lines.end()) << doc;
    }
    ASSERT_EQ(edited->pages().size(), tabbed->pages().size());
    if (!edited->pages().empty()) {
      EXPECT_EQ(PageTexts(edited->pages().back()), PageTexts(tabbed->pages().back()));
      EXPECT_TRUE(PageShows(edited->pages().back(), k.shown));
    }
  }
}

TEST_P(PendingTyping, ARefusedTextStopsEveryCommand) {
  const Kit& k = GetParam();
  const std::string form = FormOf(k.box);
  for (const Command& c : Commands()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Session> r = Replay(c, "edit", "6x0", "refused");
    const std::string mismatch = "message: Input string mismatch \n";
    if (c.notRun) {
      // Said once, and the command did not run.
      const std::size_t at = r->Output().find(mismatch);
      ASSERT_NE(at, std::string::npos);
      EXPECT_EQ(r->Output().find(mismatch, at + 1), std::string::npos) << r->Output();
      c.notRun(k, *r);
    } else {
      // A window switch reads nothing the number entry refuses: the text stays as typed,
      // through the window's activation, and is refused when the box is left.
      EXPECT_EQ(r->Output().find("message:"), std::string::npos) << r->Output();
      EXPECT_EQ(r->Get(k.box), "6x0");
      r->Do(std::string("enter ") + k.box);
      EXPECT_NE(r->Output().find(mismatch), std::string::npos);
    }
    // The focus and the text stay in the box, the stored value is unchanged.
    platform::Form& f = r->program().forms[form];
    ASSERT_NE(f.focus(), nullptr);
    EXPECT_EQ(f.name() + "." + f.focus()->key(), k.box);
    EXPECT_EQ(r->Get(k.box), "6x0");
    r->Do(std::string("type ") + k.box + " " + k.typed);
    EXPECT_EQ(r->Get(k.box), c.typedInCm ? std::string(k.typed) + ".00" : std::string(k.shown));
  }
}

INSTANTIATE_TEST_SUITE_P(Kits, PendingTyping, ::testing::ValuesIn(kKits),
                         [](const ::testing::TestParamInfo<Kit>& i) { return std::string(i.param.name); });

// A value below its limit gets its warning and its limit, as with Tab; the command then runs
// with the value the box shows.
TEST(PendingTypingLimit, AValueBelowItsLimitIsWarnedOfAndTheCommandRunsWithTheLimit) {
  const Scratch scratch("pending-limit");
  const fs::path& dir = scratch.path();
  Session r(dir);
  r.Do("start");
  r.Do("button 22");
  r.Do("edit p22.isth 0.05");
  r.Do("menu mnufilesaveas " + r.Path("limit.velm").string());
  EXPECT_NE(r.Output().find("message:  h >= 0.1 \n"), std::string::npos) << r.Output();
  EXPECT_EQ(r.Get("p22.isth"), "0.1");
  ASSERT_TRUE(fs::exists(r.Path("limit.velm")));
  const std::vector<std::string> lines = Lines(ReadFile(r.Path("limit.velm")));
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("0.1")), lines.end());
  // The area of 0.1 x 100 mm.
  EXPECT_EQ(r.Get("p22.osta"), "1.000E+1 mm2");
}

// A window that is open but not the active one shows the units in force at once: after a
// change in the Units window and after a document in other units was opened.
TEST(InactiveWindows, ShowTheUnitsInForceAtOnce) {
  const Scratch scratch("inactive-units");
  const fs::path& dir = scratch.path();
  {
    Session r(dir / "units");
    r.Do("start");
    r.Do("button 31");
    r.Do("button 1");
    r.Do("menu mnuunit");
    r.Do("pick unit.cbo_secdim 1");
    // The I-profile's 600 mm height, its caption and its web's shear area in cm.
    EXPECT_EQ(r.Get("p31.isth"), "60.00");
    EXPECT_EQ(r.Get("p31.mm(0)"), " cm");
    r.Do("pick unit.cbo_secprop 1");
    EXPECT_EQ(r.Get("p31.osta").substr(r.Get("p31.osta").size() - 4), " cm2");
  }
  {
    Session r(dir / "open");
    r.Do("start");
    r.Do("button 1");
    r.Do("menu mnufilesaveas " + r.Path("hea.velm").string());
    r.Do("menu mnuunit");
    r.Do("pick unit.cbo_secdim 1");
    r.Do("button 31");
    EXPECT_EQ(r.Get("p31.isth"), "60.00");
    r.Do("menu mnufileopen " + r.Path("hea.velm").string());
    EXPECT_EQ(r.program().Document.CurrentType, 1);
    EXPECT_EQ(r.Get("p31.isth"), "600.0");
    EXPECT_EQ(r.Get("p31.mm(0)"), " mm");
    // A value typed there now is read in millimetres, as its label says.
    r.Do("type p31.isth 500");
    r.Do("button 31");
    EXPECT_EQ(r.Get("p31.isth"), "500.0");
  }
}

}  // namespace

namespace {

// A press into another control of the same window (an option, the figure) leaves the box, so
// its typing is taken before the press acts, as the window system moves the focus on a press.
TEST(PendingTypingPress, APressIntoAnotherControlOfTheWindowTakesTheTypingFirst) {
  const Scratch scratch("pending-press");
  const fs::path& dir = scratch.path();
  Session r(dir);
  r.Do("start");
  r.Do("button 35");
  r.Do("edit p35.ista 30");
  r.Do("click p35.opt_p35_1");
  r.Do("click p35.opt_p35_0");
  EXPECT_EQ(r.Get("p35.ista"), "30.0");
  EXPECT_FLOAT_EQ(r.program().Inputs.p35.a, 30.0f);
  // The polygon's second point moved to y 500, then a click on the figure.
  r.Do("button 73");
  r.Do("edit p73.iy1(2) 500");
  r.Do("click p73.pic2 50 40");
  EXPECT_EQ(r.Get("p73.iy1(2)"), "500.0");
  EXPECT_DOUBLE_EQ(r.program().Inputs.p73.Y1[2], 500.0);
  EXPECT_EQ(r.Output().find("message:"), std::string::npos) << r.Output();
}

}  // namespace
