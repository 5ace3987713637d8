// Every reader takes only what it can read: one table of separators and one of damaged items run
// through a legacy reader of each family, through documents and through the material list. A
// blank ends a number as a comma or a line end does; an item that is not wholly a number, a
// missing item, or a value a typed entry would refuse (a dimension below its window's limit, a
// density not above 0, an index outside its table) refuses the whole file and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/application.h"
#include "fixture.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/matbas.h"
#include "shell/recent.h"
#include "shell/unitbas.h"
#include "tests/program_state.h"

namespace fs = std::filesystem;
using velmorabas::FileStatus;

namespace {

struct Readers : ProgramFixture {
  Readers() : ProgramFixture(app::BuildRegistry()) {
    Start();
    // The densities of a material list (a document carries the current one's).
    p().Materials.LastIndex = 10;
    for (std::size_t i = 0; i <= 10; ++i) p().Materials.Density[i] = 7000.0f + static_cast<float>(i);
    static int serial = 0;
    folder = fs::temp_directory_path() /
             ("velmora-readers-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Readers() { fs::remove_all(folder); }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  fs::path folder;
};

std::string Joined(const std::vector<std::string>& items, const std::string& sep) {
  std::string t;
  for (std::size_t i = 0; i < items.size(); ++i) t += (i ? sep : "") + items[i];
  return t;
}

// A legacy reader of each family: the numeric items of a sound file in file order, the fields
// they land in, and the places of a dimension, the density and a size index among them.
struct Family {
  int code;
  std::vector<std::string> items;
  std::function<std::vector<double>(const shell::Program&)> fields;
  int dimension;  // -1: none
  int density;    // -1: none (the built-up types hold no material)
  int sizeIndex;  // -1: none
  const char* pastTable;  // a size index or count outside its table
  const char* pastTableWhy;  // why the reader refuses it
  const char* dimensionName;  // the dimension's name in a refusal
  const char* least;          // the dimension's limit in a refusal ("is below 0.1 mm")
};

double D(const shell::Program& p, int i) { return p.Materials.Density[static_cast<std::size_t>(i)]; }

const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {1, {"5", "2", "7800"},
       [](const shell::Program& p) {
         return std::vector<double>{double(p.Inputs.p01.SizeIndex), double(p.Document.MaterialIndex), D(p, 2)};
       },
       -1, 2, 0, "26", "26 is outside 0 to 25", nullptr, nullptr},
      {20, {"1", "2", "7800", "450", "12"},
       [](const shell::Program& p) {
         const auto& b = p.Inputs.p20;
         return std::vector<double>{double(b.SizeIndex), double(p.Document.MaterialIndex), D(p, 2), b.h, b.tw};
       },
       3, 2, 0, "11", "11 is outside 0 to 10", "h", "is not above 0 mm"},
      {31, {"2", "7800", "300", "150", "7.1", "10.7"},
       [](const shell::Program& p) {
         const auto& b = p.Inputs.p31;
         return std::vector<double>{double(p.Document.MaterialIndex), D(p, 2), b.h, b.b, b.tw, b.tf};
       },
       4, 1, -1, nullptr, nullptr, "tw", "is below 0.1 mm"},
      {51, {"125", "2", "7800", "300", "12"},
       [](const shell::Program& p) {
         const auto& b = p.Inputs.p51;
         return std::vector<double>{double(b.SizeIndex), double(p.Document.MaterialIndex), D(p, 2), b.b1, b.t1};
       },
       4, 2, 0, "253", "253 is outside 0 to 252", "t1", "is below 0.1 mm"},
      {53, {"2", "7800", "300", "12", "300", "100", "10", "15", "10"},
       [](const shell::Program& p) {
         const auto& b = p.Inputs.p53;
         return std::vector<double>{double(p.Document.MaterialIndex), D(p, 2), b.b1, b.t1, b.h, b.b, b.tw, b.tf, b.a};
       },
       6, 1, -1, nullptr, nullptr, "tw", "is below 0.1 mm"},
      {71, {"2", "400", "20", "0", "0", "10", "360", "-195", "20"},
       [](const shell::Program& p) {
         const auto& b = p.Inputs.p71;
         return std::vector<double>{double(b.PartCount), b.b[1], b.h[1], b.Y[1], b.Z[1], b.b[2], b.h[2], b.Y[2], b.Z[2]};
       },
       1, -1, 0, "17", "17 is outside 1 to 16", "b", "is below 0.1 mm"},
  };
  return families;
}

// The lines of a document's text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find("\r\n", pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::vector<double> Expected(const Family& f) {
  std::vector<double> v;
  for (const std::string& item : f.items) v.push_back(static_cast<float>(std::stod(item)));
  return v;
}

// The separators a legacy file may use between its numeric items, each read the same.
const std::vector<std::pair<const char*, std::string>>& Separators() {
  static const std::vector<std::pair<const char*, std::string>> seps = {
      {"comma", ","},           {"blank", " "},          {"tab", "\t"},
      {"CR LF", "\r\n"},        {"LF", "\n"},            {"comma and blank", ", "},
      {"blanks around a comma", " , "},                  {"blanks and line end", "  \r\n  "},
  };
  return seps;
}

}  // namespace

TEST(Readers, EverySeparatorReadsTheSameValuesInEveryFamily) {
  Readers r;  // one program for all: each file is read whole
  for (const Family& f : Families()) {
    for (const auto& [name, sep] : Separators()) {
      SCOPED_TRACE("type " + std::to_string(f.code) + ", " + name);
      const std::string path = r.Write("a.P00", "Hall 4, north\r\nBeam \"B1\"\r\n" + Joined(f.items, sep) + "\r\n");
      ASSERT_EQ(velmorabas::ReadLegacyFile(r.p(), f.code, path), FileStatus::Ok);
      EXPECT_EQ(f.fields(r.p()), Expected(f));
      EXPECT_EQ(r.p().Document.CurrentType, f.code);
    }
    // Quoted numbers, and the numbers on one line after the two text lines.
    std::vector<std::string> quoted;
    for (const std::string& item : f.items) quoted.push_back("\"" + item + "\"");
    for (const std::string& numbers : {Joined(quoted, ","), Joined(quoted, " "), Joined(f.items, ",")}) {
      SCOPED_TRACE("type " + std::to_string(f.code) + ": " + numbers);
      const std::string path = r.Write("a.P00", "P\r\nI\r\n" + numbers);
      ASSERT_EQ(velmorabas::ReadLegacyFile(r.p(), f.code, path), FileStatus::Ok);
      EXPECT_EQ(f.fields(r.p()), Expected(f));
    }
  }
}

// Why a legacy reader refuses a damaged item, as its message gives it after the line.
std::string Why(const Family& f, int item, const std::string& text) {
  if (item == f.sizeIndex && text == f.pastTable) return f.pastTableWhy;
  if (text == "\"300") return "no closing quote";
  if (item == f.density - 1) return "material index " + text + " is outside 0 to 10";
  const bool number = text == "-300" || text == "0" || text == "-7850" || text == "1e39";
  if (!number) return text.empty() ? "empty" : "not a number";
  if (text == "1e39") return "1E+39 is too large";
  if (item == f.density) return "density " + text + " is not above 0";
  return std::string(f.dimensionName) + " " + text + " " + f.least;
}

// A damaged item in place of a dimension (or of the density, where the file holds no
// dimension), a missing item and a value a window refuses: the file is refused, naming the
// item's line and why, and nothing changes, whatever the separator.
TEST(Readers, ADamagedItemRefusesTheWholeFileInEveryFamily) {
  const char* bad[] = {"abc", "300mm", "1e999", "nan", "-300", "0", "3e", "&H10", "\"12 15\"", "\"300"};
  Readers r;  // one program for all: a refused file changes nothing
  for (const Family& f : Families()) {
    const int at = f.dimension >= 0 ? f.dimension : f.density;
    struct Damage {
      int item;
      std::string text;
    };
    std::vector<Damage> damages;
    for (const char* b : bad)
      if (at != f.density || std::string(b) != "0") damages.push_back({at, b});  // density 0: no density
    if (f.density >= 0)
      for (const char* b : {"abc", "-7850", "1e39"}) damages.push_back({f.density, b});
    if (f.sizeIndex >= 0) damages.push_back({f.sizeIndex, f.pastTable});
    if (f.density >= 0) damages.push_back({f.density - 1, "11"});  // a material index past the list
    for (const Damage& d : damages) {
      for (const auto& [name, sep] : Separators()) {
        SCOPED_TRACE("type " + std::to_string(f.code) + ", item " + std::to_string(d.item) + " \"" + d.text + "\", " + name);
        std::vector<std::string> items = f.items;
        items[static_cast<std::size_t>(d.item)] = d.text;
        const std::string path = r.Write("a.P00", "P\r\nI\r\n" + Joined(items, sep) + "\r\n");
        programstate::Snapshot before(r.p());
        velmorabas::ReadReport report;
        EXPECT_EQ(velmorabas::ReadLegacyFile(r.p(), f.code, path, &report), FileStatus::Unreadable);
        const bool ownLines = sep.find_first_of("\r\n") != std::string::npos;
        EXPECT_EQ(report.why, "line " + std::to_string(ownLines ? 3 + d.item : 3) + ": " + Why(f, d.item, d.text));
        EXPECT_TRUE(before.SameAs(r.p()));
      }
    }
    // An empty item (nothing between two commas, an empty line) and a file that ends early.
    for (const std::string& sep : {std::string(","), std::string("\r\n")}) {
      SCOPED_TRACE("type " + std::to_string(f.code) + " empty item");
      std::vector<std::string> items = f.items;
      items[static_cast<std::size_t>(at)] = "";
      programstate::Snapshot before(r.p());
      const bool ownLines = sep == "\r\n";
      velmorabas::ReadReport report;
      EXPECT_EQ(velmorabas::ReadLegacyFile(r.p(), f.code, r.Write("e.P00", "P\r\nI\r\n" + Joined(items, sep)), &report),
                FileStatus::Unreadable);
      // Nothing between two separators is empty; nothing after the last one, missing.
      const bool lastItem = at + 1 == static_cast<int>(items.size());
      EXPECT_EQ(report.why, "line " + std::to_string(ownLines ? 3 + at : 3) + (lastItem ? ": missing" : ": empty"));
      items.pop_back();
      items.erase(items.begin() + at);
      EXPECT_EQ(velmorabas::ReadLegacyFile(r.p(), f.code, r.Write("s.P00", "P\r\nI\r\n" + Joined(items, sep)), &report),
                FileStatus::Unreadable);
      // The last item is missing: on the line after the last one, which has no line end.
      const int last = ownLines ? 3 + static_cast<int>(items.size()) : 4;
      EXPECT_EQ(report.why, "line " + std::to_string(last) + ": missing");
      EXPECT_TRUE(before.SameAs(r.p()));
    }
  }
}

// A density that is no number leaves Steel's density as it was (not 0), and two numbers on one
// line are never joined into one (tw = 1215, h = 300150).
TEST(Readers, NoDensityReadsAsZeroAndNoDigitsAreJoined) {
  Readers r;
  shell::Program& p = r.p();
  const std::string bad = r.Write("d.P31", "Proj\r\nIdent\r\n0\r\nabc\r\n600\r\n300\r\n12\r\n15\r\n");
  EXPECT_EQ(velmorabas::ReadLegacyFile(p, 31, bad), FileStatus::Unreadable);
  EXPECT_EQ(p.Materials.Density[0], 7000.0f);
  const std::string box = r.Write("b.P37", "Proj\r\nIdent\r\n0 7850\r\n400 300\r\n12 15\r\n");
  ASSERT_EQ(velmorabas::ReadLegacyFile(p, 37, box), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p37.h, 400.0f);
  EXPECT_EQ(p.Inputs.p37.tw, 12.0f);
  EXPECT_EQ(p.Inputs.p37.tf, 15.0f);
  const std::string ipe = r.Write("i.P18", "P\r\nI\r\n999,0,7850\r\n");
  EXPECT_EQ(velmorabas::ReadLegacyFile(p, 18, ipe), FileStatus::Unreadable) << "past the 41 rows of i.dat";
  // A byte-order mark is no part of the project name.
  const std::string marked = r.Write("m.P31", "\xEF\xBB\xBFHall\r\nI\r\n0,7850,300,150,7.1,10.7\r\n");
  ASSERT_EQ(velmorabas::ReadLegacyFile(p, 31, marked), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p31.Project, "Hall");
  // The project and identification are whole lines: a quote in them, closed or not, is text
  // and takes no other line, in a legacy file as in a document.
  const std::string quoted = r.Write("q.P31", "\"Hall 4, north\r\nI \"A\r\n0,7850,300,150,7.1,10.7\r\n");
  ASSERT_EQ(velmorabas::ReadLegacyFile(p, 31, quoted), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p31.Project, "\"Hall 4, north");
  EXPECT_EQ(p.Inputs.p31.Identification, "I \"A");
  EXPECT_EQ(p.Inputs.p31.h, 300.0f);
  p.Document.CurrentType = 31;
  const std::string doc = velmorabas::DocumentText(p);
  p.Inputs.p31.Project = "other";
  p.Inputs.p31.h = 1;
  ASSERT_EQ(velmorabas::ReadDocumentText(p, doc, "q.velm"), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p31.Project, "\"Hall 4, north");
  EXPECT_EQ(p.Inputs.p31.Identification, "I \"A");
  EXPECT_EQ(p.Inputs.p31.h, 300.0f);
}

// Every numeric line of the document of every type, replaced by a damaged item (no number, a
// number and more, two numbers, an empty line), refuses the document and changes nothing.
TEST(Readers, ADamagedLineOfAnyDocumentRefusesIt) {
  struct Bad {
    const char* text;
    const char* why;
  };
  const Bad bad[] = {{"abc", "not a number"},           {"300mm", "not a number"},
                     {"", "empty"},                     {"1e999", "not a number"},
                     {"nan", "not a number"},           {"300 150", "more than one item"},
                     {"300,150", "more than one item"}, {"12abc", "not a number"},
                     {"\"300", "no closing quote"}};
  Readers w, r;
  for (int16_t code : shell::TypeCodes()) {
    w.p().Document.CurrentType = code;
    const std::string text = velmorabas::DocumentText(w.p());
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(velmorabas::ReadDocumentText(r.p(), text, "d.velm"), FileStatus::Ok) << code;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      if (line == 12 || line == 13) continue;  // the project and identification texts
      for (const Bad& b : bad) {
        SCOPED_TRACE("type " + std::to_string(code) + " line " + std::to_string(line + 1) + " \"" + b.text + "\"");
        std::vector<std::string> damaged = lines;
        damaged[line] = b.text;
        programstate::Snapshot before(r.p());
        velmorabas::ReadReport report;
        EXPECT_EQ(velmorabas::ReadDocumentText(r.p(), Joined(damaged, "\r\n") + "\r\n", "x.velm", &report),
                  FileStatus::Unreadable);
        EXPECT_EQ(report.why, "line " + std::to_string(line + 1) + ": " + b.why);
        EXPECT_TRUE(before.SameAs(r.p()));
      }
    }
  }
}

// A document cut short names the first line it lacks: after a whole line (the project text,
// commas in it being its own) that has no line end, that is the next line; after a line end,
// the line that would follow it.
TEST(Readers, ADocumentCutShortNamesTheLineThatIsMissing) {
  const std::string header = "512\r\n0\r\n7850\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n31";
  struct Cut {
    const char* tail;  // after the type code's line
    const char* why;
  };
  const Cut cuts[] = {
      {"", "line 13: missing"},
      {"\r\n", "line 13: missing"},
      {"\r\nHall 4,", "line 14: missing"},
      {"\r\nHall 4, ", "line 14: missing"},
      {"\r\nHall 4", "line 14: missing"},
      {"\r\nHall 4,\r\n", "line 14: missing"},
      {"\r\nHall 4,\r\nBeam 2,", "line 15: missing"},
      {"\r\nHall 4,\r\nBeam 2\r\n300,", "line 15: more than one item"},
  };
  Readers r;
  for (const Cut& c : cuts) {
    SCOPED_TRACE(std::string("tail \"") + c.tail + "\"");
    velmorabas::ReadReport report;
    EXPECT_EQ(velmorabas::ReadDocumentText(r.p(), header + c.tail, "cut.velm", &report), FileStatus::Unreadable);
    EXPECT_EQ(report.why, c.why);
  }
}

// The values a window or the Units window refuses, in a document that is otherwise sound, each
// refusal naming its line and why; and the values it takes, blanks around a number, a quoted
// number and a density of 0 (no density: the list's is used) included.
TEST(Readers, ADocumentValueATypedEntryRefusesRefusesTheDocument) {
  struct Case {
    int code;
    int line;  // from 1
    const char* text;
    const char* why;  // nullptr: the document is read
  };
  const Case cases[] = {
      {31, 15, "-300", "h -300 is below 0.1 mm"},
      {31, 15, "0.09", "h 0.09 is below 0.1 mm"},
      {31, 18, "0.05", "tf 0.05 is below 0.1 mm"},
      {31, 15, "0.1", nullptr},
      {31, 15, "  300  ", nullptr},
      {31, 15, "\"300\"", nullptr},
      {31, 15, "300\t", nullptr},
      {31, 15, "1.5D+02", nullptr},
      {31, 3, "-7850", "density -7850 is not above 0"},
      {31, 3, "0", nullptr},
      {31, 3, "1", nullptr},
      {31, 2, "11", "material index 11 is outside 0 to 10"},
      {31, 2, "-1", "material index -1 is outside 0 to 10"},
      {31, 9, "5", "dimension decimals 5 is outside 0 to 4"},
      {31, 9, "4", nullptr},
      {31, 5, "4", nullptr},
      {31, 5, "5", "weight decimals 5 is outside 0 to 4"},
      {31, 4, "4", "weight unit 4 is outside 0 to 3"},
      {31, 11, "5", "property decimals 5 is outside 0 to 4"},
      {31, 7, "6", "perimeter decimals 6 is outside 0 to 4"},
      {31, 12, "201", "type code 201 is outside 0 to 200"},
      {1, 15, "26", "26 is outside 0 to 25"},
      {1, 15, "25", nullptr},
      {18, 15, "41", "41 is outside 0 to 40"},
      {18, 15, "40", nullptr},
      {24, 15, "15", "15 is outside 0 to 14"},
      {20, 16, "0", "h 0 is not above 0 mm"},
      {20, 16, "0.001", nullptr},
      {34, 17, "0", nullptr},
      {34, 17, "-1", "a -1 is below 0 mm"},
      // The built-up coordinates have no limit; widths, heights and thicknesses have 0.1.
      {71, 19, "-5", nullptr},
      {71, 20, "-5", nullptr},
      {71, 17, "0.05", "b 0.05 is below 0.1 mm"},
      {71, 18, "0.05", "h 0.05 is below 0.1 mm"},
      {72, 21, "0.09", "t 0.09 is below 0.1 mm"},
      {72, 17, "-400", nullptr},
      {73, 21, "-400", nullptr},
  };
  Readers w, r;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.code) + " line " + std::to_string(c.line) + " \"" + c.text + "\"");
    w.p().Document.CurrentType = static_cast<int16_t>(c.code);
    std::vector<std::string> lines = Lines(velmorabas::DocumentText(w.p()));
    ASSERT_LE(static_cast<std::size_t>(c.line), lines.size());
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    programstate::Snapshot before(r.p());
    velmorabas::ReadReport report;
    const FileStatus st = velmorabas::ReadDocumentText(r.p(), Joined(lines, "\r\n") + "\r\n", "x.velm", &report);
    EXPECT_EQ(st, c.why ? FileStatus::Unreadable : FileStatus::Ok);
    if (c.why) {
      EXPECT_EQ(report.why, "line " + std::to_string(c.line) + ": " + c.why);
      EXPECT_TRUE(before.SameAs(r.p()));
    }
  }
  // The limits are those of the document's unit, and named in it.
  w.p().Document.CurrentType = 31;
  std::vector<std::string> lines = Lines(velmorabas::DocumentText(w.p()));
  lines[7] = "1";  // centimetres
  lines[17] = "0.005";
  velmorabas::ReadReport report;
  EXPECT_EQ(velmorabas::ReadDocumentText(r.p(), Joined(lines, "\r\n") + "\r\n", "x.velm", &report),
            FileStatus::Unreadable);
  EXPECT_EQ(report.why, "line 18: tf 0.005 is below 0.01 cm");
}

// A whole-number item (the marker, the material index, a unit or decimals choice, the type code,
// a size index, a count, a kind, a series, a flag) that holds a fraction is a damaged item: the
// document is refused on that line and nothing changes; it is never rounded to a neighbour
// (material 2.7 is not "Cast iron", 1e-50 decimals are not 0). A whole number written with a
// point or an exponent is that number.
TEST(Readers, AFractionWhereAWholeNumberIsDueRefusesTheDocument) {
  struct Case {
    int code;
    int line;  // from 1
    const char* text;
    int whole;  // the value read; -1: refused as not a whole number
    std::function<int(const shell::Program&)> field;
  };
  const auto material = [](const shell::Program& p) { return int(p.Document.MaterialIndex); };
  const auto weightDecimals = [](const shell::Program& p) { return int(p.Units.WeightDecimals); };
  const auto type = [](const shell::Program& p) { return int(p.Document.CurrentType); };
  const auto size = [](const shell::Program& p) { return int(p.Inputs.p01.SizeIndex); };
  const auto parts = [](const shell::Program& p) { return int(p.Inputs.p71.PartCount); };
  const auto none = [](const shell::Program&) { return 0; };
  const Case cases[] = {
      {31, 1, "512.5", -1, none},            // the format marker
      {31, 2, "2.7", -1, none},              // material index
      {31, 2, "0.5", -1, none},
      {31, 2, "1e-50", -1, none},
      {31, 4, "0.5", -1, none},              // weight unit
      {31, 5, "1e-50", -1, none},            // weight decimals
      {31, 5, "1E-400", -1, none},           // reads as 0, still a fraction
      {31, 6, "1.5", -1, none},              // perimeter unit
      {31, 7, "2.5", -1, none},              // perimeter decimals
      {31, 8, "0.9", -1, none},              // dimension unit
      {31, 9, "1e-50", -1, none},            // dimension decimals
      {31, 10, "1.5", -1, none},             // property unit
      {31, 11, "3.0000000000000001", -1, none},  // property decimals
      {31, 12, "31.4", -1, none},            // type code
      {1, 15, "5.5", -1, none},              // size index
      {35, 15, " 0.5 ", -1, none},           // the box's print-form flag
      {57, 15, "0.5", -1, none},             // stiffener kind
      {57, 16, "1.5", -1, none},             // T-bulb row
      {71, 15, "2.5", -1, none},             // rectangle count
      {71, 16, "0.5", -1, none},             // characteristic point count
      {72, 15, "3.5", -1, none},             // strip count
      {73, 15, "3.5", -1, none},             // polygon point count
      {73, 16, "3.5", -1, none},             // cut-out 1 point count
      {73, 19, "0.5", -1, none},             // cut-out 1 on
      {91, 15, "0.5", -1, none},             // series
      {91, 16, "0.5", -1, none},             // size index of the series
      {91, 17, "0.5", -1, none},             // reinforcement kind
      {92, 19, "1.5", -1, none},             // reinforcement kind after h, b, tw, tf
      {101, 15, "1.5", -1, none},            // series
      {103, 16, "0.5", -1, none},            // size index of the series
      // Whole numbers in every written form.
      {31, 2, "2.0", 2, material},
      {31, 2, "2E0", 2, material},
      {31, 2, "0.2E1", 2, material},
      {31, 2, "+2.", 2, material},
      {31, 5, "30E-1", 3, weightDecimals},
      {31, 5, "-0", 0, weightDecimals},
      {31, 12, "3.1E1", 31, type},
      {1, 15, "5.0", 5, size},
      {1, 15, "5E0", 5, size},
      {71, 15, "2.00", 2, parts},
  };
  Readers w, r;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.code) + " line " + std::to_string(c.line) + " \"" + c.text + "\"");
    w.p().Document.CurrentType = static_cast<int16_t>(c.code);
    std::vector<std::string> lines = Lines(velmorabas::DocumentText(w.p()));
    ASSERT_LE(static_cast<std::size_t>(c.line), lines.size());
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    programstate::Snapshot before(r.p());
    velmorabas::ReadReport report;
    const FileStatus st = velmorabas::ReadDocumentText(r.p(), Joined(lines, "\r\n") + "\r\n", "x.velm", &report);
    if (c.whole < 0) {
      EXPECT_EQ(st, FileStatus::Unreadable);
      EXPECT_EQ(report.why, "line " + std::to_string(c.line) + ": not a whole number");
      EXPECT_TRUE(before.SameAs(r.p()));
    } else {
      EXPECT_EQ(st, FileStatus::Ok) << report.why;
      EXPECT_EQ(c.field(r.p()), c.whole);
    }
  }
  // An older document, whose first line is its material index.
  w.p().Document.CurrentType = 31;
  std::vector<std::string> lines = Lines(velmorabas::DocumentText(w.p()));
  lines.erase(lines.begin());
  for (const auto& [text, whole] : {std::pair{"2.7", -1}, {"2.0", 2}}) {
    SCOPED_TRACE(std::string("older document ") + text);
    lines[0] = text;
    programstate::Snapshot before(r.p());
    velmorabas::ReadReport report;
    const FileStatus st = velmorabas::ReadDocumentText(r.p(), Joined(lines, "\r\n") + "\r\n", "o.velm", &report);
    EXPECT_EQ(st, whole < 0 ? FileStatus::Unreadable : FileStatus::Ok);
    if (whole < 0) {
      EXPECT_EQ(report.why, "line 1: not a whole number");
      EXPECT_TRUE(before.SameAs(r.p()));
    } else {
      EXPECT_EQ(r.p().Document.MaterialIndex, whole);
    }
  }
}

// The legacy readers share the document's item reader: a fraction in a material index, a size
// index, a count, a stiffener kind or a T-bulb row refuses the file on its line, whatever the
// separator; the same number written whole with a point or an exponent is read.
TEST(Readers, AFractionWhereAWholeNumberIsDueRefusesALegacyFile) {
  struct Case {
    int code;
    std::vector<std::string> items;  // the numeric items of a sound file
    int item;                        // the whole-number item replaced
    const char* fraction;
    const char* whole;
    std::function<int(const shell::Program&)> field;
    int value;  // the field after the whole form is read
  };
  const std::vector<std::string> i31 = {"2", "7800", "300", "150", "7.1", "10.7"};
  const std::vector<std::string> i01 = {"5", "2", "7800"};
  const std::vector<std::string> i71 = {"2", "400", "20", "0", "0", "10", "360", "-195", "20"};
  const std::vector<std::string> i57 = {"2", "0", "0", "7800", "300", "12", "600", "250", "10", "20", "300", "10"};
  const auto material = [](const shell::Program& p) { return int(p.Document.MaterialIndex); };
  const Case cases[] = {
      {31, i31, 0, "2.7", "2.0", material, 2},
      {31, i31, 0, "1e-50", "0E5", material, 0},
      {1, i01, 0, "5.5", "5E0", [](const shell::Program& p) { return int(p.Inputs.p01.SizeIndex); }, 5},
      {1, i01, 1, "2.7", "20E-1", material, 2},
      {71, i71, 0, "2.5", "2.0", [](const shell::Program& p) { return int(p.Inputs.p71.PartCount); }, 2},
      {57, i57, 1, "0.5", "0.0", [](const shell::Program& p) { return int(p.Inputs.p57.StiffenerKind); }, 0},
      {57, i57, 2, "1e-50", "0.", [](const shell::Program& p) { return int(p.Inputs.p57.TBIndex); }, 0},
  };
  Readers r;
  for (const Case& c : cases) {
    for (const std::string& sep : {std::string(","), std::string("\r\n")}) {
      SCOPED_TRACE("type " + std::to_string(c.code) + " item " + std::to_string(c.item) + " \"" + c.fraction + "\"");
      std::vector<std::string> items = c.items;
      ASSERT_EQ(velmorabas::ReadLegacyFile(r.p(), c.code, r.Write("s.P00", "P\r\nI\r\n" + Joined(items, sep))),
                FileStatus::Ok);
      items[static_cast<std::size_t>(c.item)] = c.fraction;
      programstate::Snapshot before(r.p());
      velmorabas::ReadReport report;
      EXPECT_EQ(velmorabas::ReadLegacyFile(r.p(), c.code, r.Write("f.P00", "P\r\nI\r\n" + Joined(items, sep)), &report),
                FileStatus::Unreadable);
      const int line = sep == "," ? 3 : 3 + c.item;
      EXPECT_EQ(report.why, "line " + std::to_string(line) + ": not a whole number");
      EXPECT_TRUE(before.SameAs(r.p()));
      items[static_cast<std::size_t>(c.item)] = c.whole;
      ASSERT_EQ(velmorabas::ReadLegacyFile(r.p(), c.code, r.Write("w.P00", "P\r\nI\r\n" + Joined(items, sep)), &report),
                FileStatus::Ok) << report.why;
      EXPECT_EQ(c.field(r.p()), c.value);
    }
  }
}

// A window's limit is its limit in the document's unit: 0.1 mm is 0.01 cm. A value at the limit
// of every unit, and one at the millimetre limit taken into every unit, is written and read back.
TEST(Readers, LimitsApplyInTheDocumentsUnitAndAValueAtTheLimitReadsBack) {
  {
    Readers r;
    shell::Program& p = r.p();
    p.Document.CurrentType = 31;
    p.Units.SecDimUnit = 1;
    unitbas::ApplyDimensionUnit(p);
    for (auto [h, read] : {std::pair{0.01f, true}, {0.009f, false}}) {
      p.Inputs.p31.h = h;
      Readers e;
      EXPECT_EQ(velmorabas::ReadDocumentText(e.p(), velmorabas::DocumentText(p), "x.velm"),
                read ? FileStatus::Ok : FileStatus::Unreadable) << h;
    }
  }
  for (int16_t unit = 0; unit < 5; ++unit) {
    SCOPED_TRACE(unit);
    Readers r;
    shell::Program& p = r.p();
    p.Document.CurrentType = 31;
    p.Inputs.p31.h = 0.1f;  // the limit in millimetres, rescaled into the unit
    p.Units.SecDimUnit = unit;
    unitbas::ApplyDimensionUnit(p);
    Readers e;
    ASSERT_EQ(velmorabas::ReadDocumentText(e.p(), velmorabas::DocumentText(p), "x.velm"), FileStatus::Ok);
    p.Inputs.p31.h = unitbas::MillimetresInDimensionUnit(p, 0.1);  // the limit as typed
    ASSERT_EQ(velmorabas::ReadDocumentText(e.p(), velmorabas::DocumentText(p), "x.velm"), FileStatus::Ok);
  }
}

// The material list: every separator between a name and its density; a density that is missing,
// no number or not above 0 leaves its entry in its place without a density, with one message
// naming the file, the line and why, while the rest of the list loads at its own indices.
TEST(Readers, MaterialListSeparatorsAndDamagedDensities) {
  Readers r;
  r.p().Shell.DataFolder = r.folder.string() + "/";
  for (const auto& [name, sep] : Separators()) {
    for (const char* steel : {"7850", "\"7850\"", "7.85D+03", "7.85e3"}) {
      SCOPED_TRACE(std::string(name) + " " + steel);
      r.fake.warnings.clear();
      r.Write("mat.dat", "\"Steel, S355\"" + sep + steel + sep + "\"Alu\"" + sep + "2700" + sep);
      matbas::LoadMaterials(r.p());
      const shell::Materials& m = r.p().Materials;
      ASSERT_EQ(m.LastIndex, 1);
      EXPECT_EQ(m.Name[0], "Steel, S355");
      EXPECT_EQ(m.Density[0], 7850.0f);
      EXPECT_EQ(m.Name[1], "Alu");
      EXPECT_EQ(m.Density[1], 2700.0f);
      EXPECT_TRUE(r.fake.warnings.empty());
    }
  }
  struct Bad {
    const char* text;
    const char* why;
  };
  const Bad bad[] = {{"abc", "not a number"},
                     {"300mm", "not a number"},
                     {"1e999", "not a number"},
                     {"nan", "not a number"},
                     {"-7850", "density -7850 is not above 0"},
                     {"0", "density 0 is not above 0"},
                     {"1e39", "1E+39 is too large"},
                     {"", "empty"}};
  for (const auto& [name, sep] : Separators()) {
    const bool oneLine = sep.find_first_of("\r\n") == std::string::npos;
    for (const Bad& b : bad) {
      // An empty item needs a comma or a line end on both sides.
      if (std::string(b.text).empty() && sep.find_first_of(",\n") == std::string::npos) continue;
      SCOPED_TRACE(std::string(name) + " \"" + b.text + "\"");
      r.fake.warnings.clear();
      const std::string path = r.Write("mat.dat", "\"Steel\"" + sep + b.text + sep + "\"Alu\"" + sep + "2700\r\n");
      matbas::LoadMaterials(r.p());
      const shell::Materials& m = r.p().Materials;
      ASSERT_EQ(m.LastIndex, 1);
      EXPECT_EQ(m.Name[0], "Steel") << "the damaged entry keeps its name and place";
      EXPECT_FALSE(matbas::HasDensity(r.p(), 0));
      EXPECT_EQ(m.Name[1], "Alu") << "and the next entry keeps its index";
      EXPECT_EQ(m.Density[1], 2700.0f);
      const std::string line = oneLine ? "1" : "2";
      EXPECT_EQ(r.fake.warnings,
                std::vector<std::string>{"material list read with a damaged entry - " + path + " - line " + line +
                                         ": " + b.why + " - \"Steel\" has no density"});
    }
  }
  // Two damaged entries, one message; a density line lost (the next name stands there), a
  // name lost (a density stands there), a density missing at the end; a byte-order mark.
  r.fake.warnings.clear();
  const std::string path = r.Write(
      "mat.dat",
      "\xEF\xBB\xBF\"Steel\"\r\n7850\r\n\"Wood\"\r\nabc\r\n\"Alu\"\r\n2700\r\n\"Lead\"\r\n\"Zinc\"\r\n7140\r\n"
      "8900\r\n\"Tin\"\r\n7300\r\n\"Glass\"\r\n");
  matbas::LoadMaterials(r.p());
  const shell::Materials& m = r.p().Materials;
  ASSERT_EQ(m.LastIndex, 7);
  const char* names[] = {"Steel", "Wood", "Alu", "Lead", "Zinc", "material 6", "Tin", "Glass"};
  const float densities[] = {7850, 0, 2700, 0, 7140, 0, 7300, 0};
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(m.Name[k], names[k]) << k << (k == 0 ? ": the mark is no part of the first name" : "");
    EXPECT_EQ(m.Density[k], densities[k]) << k;
  }
  EXPECT_EQ(r.fake.warnings, std::vector<std::string>{"material list read with damaged entries - " + path +
                                                      " - line 4: not a number - \"Wood\" has no density"
                                                      "; line 8: missing - \"Lead\" has no density"
                                                      "; line 10: no name - \"material 6\" has no density"
                                                      "; line 14: missing - \"Glass\" has no density"});
}

// A message names a material in a few words: a long name is cut after 60 characters (at a
// whole character), the list keeps it whole.
TEST(Readers, AMaterialListMessageCutsALongName) {
  Readers r;
  r.p().Shell.DataFolder = r.folder.string() + "/";
  const std::string name = std::string(59, 'x') + "\xC3\xA9" + std::string(100, 'y');  // an e acute across 60
  const std::string path = r.Write("mat.dat", "\"" + name + "\"\r\nabc\r\n");
  matbas::LoadMaterials(r.p());
  EXPECT_EQ(r.p().Materials.Name[0], name);
  EXPECT_EQ(r.fake.warnings, std::vector<std::string>{"material list read with a damaged entry - " + path +
                                                      " - line 2: not a number - \"" +
                                                      std::string(59, 'x') + "...\" has no density"});
}

// The bundled list gives every material a density above 0 and no message.
TEST(Readers, TheBundledMaterialListLoadsWhole) {
  Readers r;
  r.p().Shell.DataFolder = std::string(VELMORA_SOURCE_DATA) + "/";
  matbas::LoadMaterials(r.p());
  EXPECT_EQ(r.p().Materials.LastIndex, 10);
  for (int k = 0; k <= 10; ++k) EXPECT_GT(r.p().Materials.Density[static_cast<std::size_t>(k)], 0) << k;
  EXPECT_TRUE(r.fake.warnings.empty());
}

// A pipe and a device are refused by Open at once, with the read warning, also as a recent
// file; nothing changes.
TEST(Readers, OpenRefusesAPipeAndADeviceWithoutWaiting) {
  Readers r;
  shell::Program& p = r.p();
  const std::string pipe = (r.folder / "pipe.P31").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string docPipe = (r.folder / "pipe.velm").string();
  ASSERT_EQ(::mkfifo(docPipe.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", r.folder / "zero.velm");
  const std::string zero = (r.folder / "zero.velm").string();
  programstate::Snapshot before(p);
  for (auto [path, filter] : {std::pair{pipe, 2}, {docPipe, 1}, {zero, 1}}) {
    platform::FileDialogResult answer;
    answer.cancelled = false;
    answer.fileName = path;
    answer.filterIndex = filter;
    r.fake.fileAnswers.push_back(answer);
    velmora::Open(p);
  }
  r.fake.settingsStore.Set("Velmora", "Recent Files", "RecentFile1", docPipe);
  velmorabas::LoadRecentFiles(p);
  velmora::PickRecentFile(p, 1);
  const std::string why = " - not a regular file";
  EXPECT_EQ(r.fake.warnings,
            (std::vector<std::string>{"can't read file - " + pipe + why, "can't read file - " + docPipe + why,
                                      "can't read file - " + zero + why, "can't read file - " + docPipe + why}));
  EXPECT_TRUE(before.SameAs(p));
}

// A whole-number item is judged by its own range, also where its value lies beyond what the
// field's 16 bits hold: a legacy file's size index and kind by the ranges the document gives
// them (HEA rows 0 to 25, flat bars 0 to 252, 57's kind 0 or 1 and its T-bulb row 0 to 10),
// whatever the value; a document's flags (35's box, 73's cut-outs) take any value of their
// 16-bit field, -32768 to 32767; the first item of a document above 455 is the format
// marker, whose value is not kept (any whole number), and up to 455 the material index (0 to
// 10). Each refusal names the item's line; nothing changes.
TEST(Readers, WholeNumberItemsAreJudgedByTheirOwnRange) {
  const std::string header = "512\r\n0\r\n7850\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n";
  auto polygon = [&](const std::string& flag) {
    return header + "73\r\nP\r\nI\r\n3\r\n3\r\n3\r\n0\r\n" + flag + "\r\n0\r\n0\r\n0\r\n400\r\n400\r\n400\r\n300\r\n0\r\n";
  };
  auto box = [&](const std::string& flag) {
    return header + "35\r\nP\r\nI\r\n" + flag + "\r\n300\r\n200\r\n10\r\n10\r\n10\r\n10\r\n10\r\n";
  };
  auto first = [](const std::string& item) {
    return item + "\r\n0\r\n7850\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n31\r\nP\r\nI\r\n300\r\n150\r\n7.1\r\n10.7\r\n";
  };
  struct Case {
    const char* what;
    int legacy;  // the legacy type code; 0: a document
    std::string text;
    const char* why;  // nullptr: read
  };
  const Case cases[] = {
      {"73 cut-out flag 40000", 0, polygon("40000"), "line 19: 40000 is outside -32768 to 32767"},
      {"73 cut-out flag -40000", 0, polygon("-40000"), "line 19: -40000 is outside -32768 to 32767"},
      {"73 cut-out flag 32767", 0, polygon("32767"), nullptr},
      {"73 cut-out flag -32768", 0, polygon("-32768"), nullptr},
      {"35 box flag 40000", 0, box(" 40000 "), "line 15: 40000 is outside -32768 to 32767"},
      {"35 box flag 7", 0, box(" 7 "), nullptr},
      {"first item 40000, a marker", 0, first("40000"), nullptr},
      {"first item 1e12, a marker", 0, first("1000000000000"), nullptr},
      {"first item -40000, a material index", 0, first("-40000"), "line 1: material index -40000 is outside 0 to 10"},
      {"HEA row 40000 in a document", 0, header + "1\r\nP\r\nI\r\n40000\r\n", "line 15: 40000 is outside 0 to 25"},
      {"HEA row 40000", 1, "H\nI\n40000,0,7850\n", "line 3: 40000 is outside 0 to 25"},
      {"HEA row 26", 1, "H\nI\n26,0,7850\n", "line 3: 26 is outside 0 to 25"},
      {"HEA row 25", 1, "H\nI\n25,0,7850\n", nullptr},
      {"flat bar row 40000", 51, "H\nI\n40000,0,7850,300,12\n", "line 3: 40000 is outside 0 to 252"},
      {"57 kind 40000", 57, "H\nI\n0,40000,1,7850,300,12,600,250,10,20,600,10\n", "line 3: 40000 is outside 0 to 1"},
      {"57 kind 5", 57, "H\nI\n0,5,1,7850,300,12,600,250,10,20,600,10\n", "line 3: 5 is outside 0 to 1"},
      {"57 T-bulb row -40000", 57, "H\nI\n0,1,-40000,7850,300,12,600,250,10,20,600,10\n",
       "line 3: -40000 is outside 0 to 10"},
      {"57 sound", 57, "H\nI\n0,1,1,7850,300,12,600,250,10,20,600,10\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Readers r;
    programstate::Snapshot before(r.p());
    velmorabas::ReadReport report;
    const FileStatus status = c.legacy ? velmorabas::ReadLegacyText(r.p(), c.legacy, c.text, "x.P", &report)
                                       : velmorabas::ReadDocumentText(r.p(), c.text, "x.velm", &report);
    if (!c.why) {
      EXPECT_EQ(status, FileStatus::Ok) << report.why;
      continue;
    }
    EXPECT_EQ(status, FileStatus::Unreadable);
    EXPECT_EQ(report.why, c.why);
    EXPECT_TRUE(before.SameAs(r.p()));
  }
}
