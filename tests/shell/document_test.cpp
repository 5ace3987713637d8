// The document file: what the writer writes, what the reader accepts, and that a file that
// fails to read changes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "fixture.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/items.h"
#include "shell/unitbas.h"

namespace fs = std::filesystem;
using velmorabas::FileStatus;

namespace {

// Each instance is a started program with a scratch folder of its own, removed again by the
// destructor. Tests build a new one for every case, so units, blocks and file names left by one
// case cannot reach the next.
struct Docs : ProgramFixture {
  explicit Docs(char sep = '.', char group = ',') : ProgramFixture(app::BuildRegistry(), sep, group) {
    Start();
    // Counts the instances of the process: a test that loops over types or holds two programs at
    // once would otherwise share one folder, and the first destructor would delete the other's
    // files. The process id in the name keeps parallel runs apart.
    static int serial = 0;
    folder = fs::temp_directory_path() /
             ("velmora-doc-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    // A run that was killed may have left a folder of the same name, since process ids come round
    // again.
    fs::remove_all(folder);
    fs::create_directories(folder);
    p().Materials.LastIndex = 10;
    // Every material gets a density of its own, 7000 to 7010, so a check can tell which entry was
    // touched and whether a file's density replaced it.
    for (int i = 0; i <= 10; ++i) p().Materials.Density[static_cast<std::size_t>(i)] = 7000.0f + static_cast<float>(i);
  }
  ~Docs() { fs::remove_all(folder); }
  std::string Path(const std::string& name) { return (folder / name).string(); }
  // Binary mode keeps the bytes as given: the CR LF pairs and the NUL bytes of the binary case
  // reach the reader unchanged.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return Path(name);
  }
  // Walks the block with a recorder and returns its items by value, so a list taken before a read
  // can be compared with one taken after. The code must have a row in the registry; the result of
  // Find is not checked.
  std::vector<shell::Item> Block(int code) {
    shell::ItemRecorder rec;
    p().registry.Find(code)->WalkBlock(p().Inputs, rec);
    return rec.items;
  }
  fs::path folder;
};

// Ends every line with CR LF, the last one too, as the writer does.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string t;
  for (const char* l : lines) t += std::string(l) + "\r\n";
  return t;
}

// Gives every item of a block a distinct value within its usable range.
class Filler : public shell::BlockVisitor {
 public:
  // The tests pass the type code as seed, so the values depend on the type and not only on the
  // item's position in its block.
  explicit Filler(int seed) : n_(seed) {}
  // The comma and the quotation marks show that a text takes its whole line as it is, with no
  // quoting and no splitting.
  void Text(std::string& v) override { v = "Text, \"" + std::to_string(++n_) + "\" end"; }
  void Int(int16_t& v, int lo, int hi) override {
    // Keeps the value within lo to hi and at most two above lo, so integers may repeat within a
    // block. With n_ at 31, lo 1 and hi 16, n_ becomes 32, 32 % 3 = 2 and the value is 3. A range
    // of a single value gives lo.
    long span = static_cast<long>(hi) - lo + 1;
    v = static_cast<int16_t>(lo + (++n_ % std::min<long>(span, 3)));
  }
  void PrintFormInt(int16_t& v) override { v = static_cast<int16_t>(++n_ % 2); }
  // The added 0.1 has no exact binary form, nor has the 0.01 below, so the values come back equal
  // only if the writer puts out enough digits. With n_ at 31 the result is 32 x 1.25 + 0.1 = 40.1.
  void Single(float& v) override { v = static_cast<float>(++n_) * 1.25f + 0.1f; }
  void Double(double& v) override { v = static_cast<double>(++n_) * 1.5 + 0.01; }

 private:
  int n_;
};

}  // namespace

TEST(Document, WritesTheHeaderAndTheBlockOneItemALine) {
  Docs d;
  shell::Program& p = d.p();
  p.Document.CurrentType = 31;
  p.Inputs.p31 = {"Hall 4", "Purlin, \"P1\"", 300, 150, 7.1f, 10.7f};
  p.Materials.Density[0] = 7850;
  std::string path = d.Path("i.velm");
  ASSERT_EQ(velmorabas::WriteDocument(p, path), FileStatus::Ok);
  std::string text;
  platform::ReadWholeFile(path, text);
  EXPECT_EQ(text, Lines({"512", "0", "7850", "0", "1", "2", "3", "0", "1", "0", "3", "31", "Hall 4",
                         "Purlin, \"P1\"", "300", "150", "7.1", "10.7"}));
  EXPECT_EQ(p.Document.FileName[31], path);
}

TEST(Document, EveryTypeReadsBackWhatWasWritten) {
  for (int16_t code : shell::TypeCodes()) {
    SCOPED_TRACE(code);
    Docs d;
    shell::Program& p = d.p();
    const shell::TypeRow* row = p.registry.Find(code);
    ASSERT_TRUE(row && row->walkItems);
    Filler fill(code);
    row->WalkBlock(p.Inputs, fill);
    // Recorded before the file is written, from the program that writes it; the comparison below
    // is with the block of another program that has only read the file.
    auto written = d.Block(code);
    p.Document.CurrentType = code;
    p.Document.MaterialIndex = 4;
    p.Units.SecPropUnit = 1;
    // Setting the unit number alone would leave what is derived from it at the old unit.
    unitbas::ApplyPropertyUnit(p);
    std::string path = d.Path("t.velm");
    ASSERT_EQ(velmorabas::WriteDocument(p, path), FileStatus::Ok);

    Docs e;  // a fresh program reads it
    ASSERT_EQ(velmorabas::ReadDocument(e.p(), path), FileStatus::Ok);
    EXPECT_EQ(e.p().Document.CurrentType, code);
    EXPECT_EQ(e.p().Document.MaterialIndex, 4);
    EXPECT_EQ(e.p().Materials.Density[4], 7004.0f);
    EXPECT_EQ(e.p().Units.SecPropUnit, 1);
    EXPECT_EQ(e.Block(code), written);
    EXPECT_EQ(e.p().Document.FileName[static_cast<std::size_t>(code)], path);
  }
}

TEST(Document, OlderDocumentsHaveNoMarker) {
  Docs d;
  shell::Program& p = d.p();
  std::string path = d.Write("old.velm", Lines({"3", "7800", "0", "1", "2", "3", "0", "1", "0", "3",
                                                "31", "P", "I", "200", "100", "5.6", "8.5"}));
  ASSERT_EQ(velmorabas::ReadDocument(p, path), FileStatus::Ok);
  EXPECT_EQ(p.Document.MaterialIndex, 3);
  EXPECT_EQ(p.Materials.Density[3], 7800.0f);
  EXPECT_EQ(p.Inputs.p31.h, 200.0f);
  EXPECT_EQ(p.Inputs.p31.tf, 8.5f);
}

TEST(Document, AByteOrderMarkBeforeTheMarkerIsSkipped) {
  // Saved by an editor that marks UTF-8: still a current document, not an older one.
  Docs d;
  shell::Program& p = d.p();
  // The mark is a literal of its own: digits written straight after \xBF would be taken as part of
  // the hex escape.
  std::string path = d.Write("bom.velm", "\xEF\xBB\xBF" + Lines({"512", "2", "2650", "0", "1", "2", "3", "0",
                                                                "1", "0", "3", "31", "P", "I", "300",
                                                                "150", "7.1", "10.7"}));
  ASSERT_EQ(velmorabas::ReadDocument(p, path), FileStatus::Ok);
  EXPECT_EQ(p.Document.MaterialIndex, 2);
  EXPECT_EQ(p.Materials.Density[2], 2650.0f);
  EXPECT_EQ(p.Document.CurrentType, 31);
  EXPECT_EQ(p.Inputs.p31.h, 300.0f);
  EXPECT_EQ(p.Inputs.p31.tf, 10.7f);
}

TEST(Document, OlderBoxDocumentReadsTheSymmetricSet) {
  Docs d;
  shell::Program& p = d.p();
  // Both values are set against the file: the switch must be cleared by the read, and 777 would
  // show any write to the unsymmetric set.
  p.Inputs.p35.Unsymmetric = 1;
  p.Inputs.p35.hUnsym = 777;
  // The symmetric box: project, identification, h, b, a, tw, tf.
  std::string path = d.Write("box.velm", Lines({"0", "7850", "0", "1", "2", "3", "0", "1", "0", "3",
                                                "35", "P", "I", "400", "300", "20", "10", "15"}));
  ASSERT_EQ(velmorabas::ReadDocument(p, path), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p35.Unsymmetric, 0);
  EXPECT_EQ(p.Inputs.p35.h, 400.0f);
  EXPECT_EQ(p.Inputs.p35.tf, 15.0f);
  EXPECT_EQ(p.Inputs.p35.hUnsym, 777.0f) << "the unsymmetric inputs keep their values";
}

// Code 7 lies within 0 to 200, so it is accepted although no block belongs to it. The file may end
// right after the code, and its path is still kept under that code.
TEST(Document, ATypeCodeWithoutATypeReadsTheHeaderOnly) {
  Docs d;
  shell::Program& p = d.p();
  std::string path = d.Write("seven.velm", Lines({"512", "2", "7777", "0", "1", "2", "3", "0", "1",
                                                  "0", "3", "7"}));
  ASSERT_EQ(velmorabas::ReadDocument(p, path), FileStatus::Ok);
  EXPECT_EQ(p.Document.CurrentType, 7);
  EXPECT_EQ(p.Document.MaterialIndex, 2);
  EXPECT_EQ(p.Document.FileName[7], path);
}

TEST(Document, AFileThatFailsChangesNothing) {
  const std::string header = "512\r\n0\r\n7850\r\n0\r\n1\r\n2\r\n3\r\n1\r\n1\r\n0\r\n3\r\n";
  const struct {
    const char* what;
    std::string text;
    const char* why;
  } cases[] = {
      {"type code 500", header + "500\r\n", "line 12: type code 500 is outside 0 to 200"},
      {"ends inside the block", header + "31\r\nP\r\nI\r\n300\r\n150\r\n", "line 17: missing"},
      {"ends inside a text", header + "31\r\nP\r\n", "line 14: missing"},
      {"material index 11", "512\r\n11\r\n7850\r\n0\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n1\r\nP\r\nI\r\n5\r\n",
       "line 2: material index 11 is outside 0 to 10"},
      {"older document, material index 11", "11\r\n7850\r\n", "line 1: material index 11 is outside 0 to 10"},
      {"integer beyond 16 bits", "512\r\n0\r\n7850\r\n40000\r\n1\r\n2\r\n3\r\n0\r\n1\r\n0\r\n3\r\n7\r\n",
       "line 4: weight unit 40000 is outside 0 to 3"},
      {"empty file", "", "line 1: missing"},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "line 1: not a number"},
      {"built-up count beyond its rectangles", header + "71\r\nP\r\nI\r\n17\r\n", "line 15: 17 is outside 1 to 16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Docs d;
    shell::Program& p = d.p();
    // Neither value occurs in the files below, so a type or height taken from a refused file would
    // show.
    p.Document.CurrentType = 22;
    p.Inputs.p31.h = 123;
    std::string path = d.Write("bad.velm", c.text);
    auto before31 = d.Block(31);
    auto before71 = d.Block(71);
    velmorabas::ReadReport report;
    EXPECT_EQ(velmorabas::ReadDocument(p, path, &report), FileStatus::Unreadable);
    EXPECT_EQ(report.why, c.why);
    EXPECT_EQ(p.Document.CurrentType, 22);
    EXPECT_EQ(p.Document.MaterialIndex, 0);
    EXPECT_EQ(p.Materials.Density[0], 7000.0f);
    EXPECT_EQ(p.Units.SecDimUnit, 0) << "the unit choices stay";
    EXPECT_EQ(p.Units.SecDimFactor, 1.0f);
    EXPECT_EQ(d.Block(31), before31);
    EXPECT_EQ(d.Block(71), before71);
    EXPECT_EQ(p.Document.FileName[31], "New File");
  }
  Docs d;
  // A path with no file is told apart from a file that cannot be understood.
  EXPECT_EQ(velmorabas::ReadDocument(d.p(), d.Path("missing.velm")), FileStatus::NotFound);
}

TEST(Document, ADocumentInCentimetresRescalesTheOtherTypes) {
  Docs d;
  shell::Program& p = d.p();
  // Changing from millimetres to centimetres multiplies by 0.1, so 250 becomes 25. The height 30
  // in the file is already in centimetres; converting it as well would give 3.
  p.Inputs.p33.h = 250;  // the T-profile, held in millimetres
  std::string path = d.Write("cm.velm", Lines({"512", "0", "7850", "0", "1", "2", "3", "1", "1", "0",
                                               "3", "31", "P", "I", "30", "15", "0.71", "1.07"}));
  ASSERT_EQ(velmorabas::ReadDocument(p, path), FileStatus::Ok);
  EXPECT_EQ(p.Units.SecDimUnit, 1);
  EXPECT_EQ(p.Units.SecDimFactor, 0.1f);
  EXPECT_EQ(p.Units.SecDimSuffix, " cm");
  EXPECT_EQ(p.Inputs.p31.h, 30.0f) << "the document's own block keeps the file's values";
  EXPECT_EQ(p.Inputs.p31.tw, 0.71f);
  EXPECT_EQ(p.Inputs.p33.h, 25.0f) << "another type's dimensions are converted to centimetres";
}

// A value held for another type that the file's unit cannot hold (1e37 m is 1e40 mm, beyond
// single precision) refuses the file: units, every block, the type and the material stay as
// they were, so no infinity is ever held or saved. The file's own type's values are replaced
// by the file, so a huge value there is no reason to refuse.
TEST(Document, AFileWhoseUnitWouldOverflowAnotherTypeChangesNothing) {
  // Material 3 with 2700 differs from the list's 7003, and the eighth line asks for millimetres,
  // which forces a conversion from the metres set below.
  const std::string inMm = Lines({"512", "3", "2700", "0", "1", "2", "3", "0", "1", "0", "3", "31", "P",
                                  "I", "300", "150", "7.1", "10.7"});
  const std::string legacyI = Lines({"Legacy I", "Beam 7", "0", "7850", "300", "150", "7.1", "10.7"});
  const struct {
    const char* what;
    bool legacy;
    std::string text;
    // Finds the value to be made huge within the blocks it is handed, since each case has a new
    // program and an address from another would not serve.
    float* (*huge)(shell::InputBlocks&);
    FileStatus expected;
  } cases[] = {
      {"document in mm, the T-profile holds 1e37 m", false, inMm,
       [](shell::InputBlocks& in) { return &in.p33.h; }, FileStatus::UnitOverflow},
      {"document in mm, the box holds 1e37 m", false, inMm,
       [](shell::InputBlocks& in) { return &in.p35.tf; }, FileStatus::UnitOverflow},
      {"legacy I-profile (millimetres), the T-profile holds 1e37 m", true, legacyI,
       [](shell::InputBlocks& in) { return &in.p33.h; }, FileStatus::UnitOverflow},
      {"document in mm of the very type holding 1e37 m", false, inMm,
       [](shell::InputBlocks& in) { return &in.p31.h; }, FileStatus::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Docs d;
    shell::Program& p = d.p();
    p.Units.SecDimUnit = 2;  // m
    // Must come before the huge value is stored, which is then held in metres. Going to
    // millimetres multiplies it by 1000, and 1e40 is beyond the largest single, about 3.4e38.
    unitbas::ApplyDimensionUnit(p);
    p.Document.CurrentType = 22;
    *c.huge(p.Inputs) = 1e37f;
    const shell::InputBlocks before = p.Inputs;
    const std::string path = d.Write(c.legacy ? "i.P31" : "i.velm", c.text);
    const FileStatus st = c.legacy ? velmorabas::ReadLegacyFile(p, 31, path)
                                   : velmorabas::ReadDocument(p, path);
    EXPECT_EQ(st, c.expected);
    EXPECT_TRUE(unitbas::AllDimensionsFinite(p));
    // Here the huge value stood in the file's own block, so the file's 300 has replaced it and the
    // change to millimetres goes through.
    if (c.expected == FileStatus::Ok) {
      EXPECT_EQ(p.Units.SecDimUnit, 0);
      EXPECT_EQ(p.Inputs.p31.h, 300.0f);
      EXPECT_EQ(p.Document.CurrentType, 31);
      continue;
    }
    EXPECT_EQ(p.Units.SecDimUnit, 2) << "the unit stays";
    EXPECT_EQ(p.Units.SecDimFactor, 0.001f);
    EXPECT_TRUE(p.Inputs == before) << "no block changed";
    EXPECT_EQ(*c.huge(p.Inputs), 1e37f);
    EXPECT_EQ(p.Document.CurrentType, 22);
    EXPECT_EQ(p.Document.MaterialIndex, 0);
    EXPECT_EQ(p.Materials.Density[3], 7003.0f) << "the file's density is not taken";
    EXPECT_EQ(p.Document.FileName[31], "New File");
  }
}

TEST(Document, DecimalCommaSystemsStillWriteAndReadPoints) {
  // The comma is the decimal sign and the point the grouping sign, so a reader following the
  // system could take 7.1 for 71.
  Docs d(',', '.');
  shell::Program& p = d.p();
  p.Document.CurrentType = 31;
  p.Inputs.p31.tw = 7.1f;
  std::string path = d.Path("comma.velm");
  ASSERT_EQ(velmorabas::WriteDocument(p, path), FileStatus::Ok);
  std::string text;
  platform::ReadWholeFile(path, text);
  // The line ends on both sides make sure the whole line is 7.1, not part of a longer number.
  EXPECT_NE(text.find("\r\n7.1\r\n"), std::string::npos);
  // Cleared so that the value checked below can only come from the file.
  p.Inputs.p31.tw = 0;
  ASSERT_EQ(velmorabas::ReadDocument(p, path), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p31.tw, 7.1f);
}

// The last line of a document needs no line end: every type's document without its final
// CR LF reads back the same block.
TEST(Document, TheLastLineNeedsNoLineEnd) {
  for (int16_t code : shell::TypeCodes()) {
    SCOPED_TRACE(code);
    Docs w, r;
    w.p().Document.CurrentType = code;
    std::string text = velmorabas::DocumentText(w.p());
    ASSERT_TRUE(text.ends_with("\r\n"));
    text.resize(text.size() - 2);
    ASSERT_EQ(velmorabas::ReadDocumentText(r.p(), text, "cut.velm"), FileStatus::Ok);
    EXPECT_EQ(r.Block(code), w.Block(code));
  }
}

// The block of type 1 ends with the size index 4. The lines after it would fail as numbers, so the
// read succeeds only because it stops at the block's end.
TEST(Document, LinesAfterTheBlockAreIgnored) {
  Docs d;
  std::string path = d.Write("tail.velm", Lines({"512", "0", "7850", "0", "1", "2", "3", "0", "1", "0",
                                                 "3", "1", "P", "I", "4", "garbage", "x"}));
  ASSERT_EQ(velmorabas::ReadDocument(d.p(), path), FileStatus::Ok);
  EXPECT_EQ(d.p().Inputs.p01.SizeIndex, 4);
}

TEST(Document, AFailedSaveKeepsThePreviousFile) {
  Docs d;
  shell::Program& p = d.p();
  p.Document.CurrentType = 31;
  EXPECT_EQ(velmorabas::WriteDocument(p, d.Path("no/such/folder/x.velm")), FileStatus::NotFound);
  EXPECT_EQ(p.Document.FileName[31], "New File");
  std::string path = d.Write("keep.velm", "previous");
  // A folder standing at the target path makes the save fail without relying on file permissions,
  // which do not bind a privileged user.
  fs::create_directory(d.folder / "keep.velm.dir");
  EXPECT_EQ(velmorabas::WriteDocument(p, d.Path("keep.velm.dir")), FileStatus::WriteFailed);
  std::string text;
  platform::ReadWholeFile(path, text);
  EXPECT_EQ(text, "previous");
}

// A document written where the material list held no density for its material holds 0: it
// opens wherever it is read, its material keeps the density of the reading program's list (or
// none, when that list has none either), and the note says which. A density below 0 refuses it.
TEST(Documents, ADensityOfZeroOpensWithTheListsDensity) {
  ProgramFixture f(app::BuildRegistry());
  f.Start();
  shell::Program& p = f.p();
  // Starts with an empty material list, so the program has no density to write or to fall back on.
  p.Materials = {};
  p.Document.CurrentType = 31;
  p.Inputs.p31.Project = "No list";
  const std::string text = velmorabas::DocumentText(p);
  ASSERT_EQ(text.substr(0, 11), "512\r\n0\r\n0\r\n") << "the density 0 the program holds";

  p.Inputs.p31.Project = "other";
  velmorabas::ReadReport report;
  // The text is handed over directly, so no file has to exist at the path; the note quotes it.
  // Index 0 without a name is told as "material 1", counted from one.
  ASSERT_EQ(velmorabas::ReadDocumentText(p, text, "/tmp/none.velm", &report), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p31.Project, "No list");
  EXPECT_EQ(report.note, "density 0 in file - /tmp/none.velm - \"material 1\" has no density in the material list either");
  p.Materials.LookedFor = "/u/mat.dat or /d/mat.dat";  // no list read at start-up
  // Emptied before each further read, so a note left by the previous one cannot satisfy the check.
  report = {};
  ASSERT_EQ(velmorabas::ReadDocumentText(p, text, "/tmp/none.velm", &report), FileStatus::Ok);
  EXPECT_EQ(report.note, "density 0 in file - /tmp/none.velm - no material list was read from /u/mat.dat or "
                         "/d/mat.dat: \"material 1\" has no density");
  // Also clears LookedFor, which would otherwise still say that no list was read.
  p.Materials = {};

  p.Materials.LastIndex = 0;
  p.Materials.Name[0] = "Steel";
  p.Materials.Density[0] = 7850;
  p.Inputs.p31.Project = "other";
  report = {};
  ASSERT_EQ(velmorabas::ReadDocumentText(p, text, "/tmp/none.velm", &report), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p31.Project, "No list");
  EXPECT_EQ(p.Materials.Density[0], 7850.0f) << "the list's density, not the file's 0";
  EXPECT_EQ(report.note, "density 0 in file - /tmp/none.velm - 7850 kg/m3 of \"Steel\" in the material list is used");

  std::string negative = text;
  negative.replace(negative.find("\r\n0\r\n0\r\n") + 5, 1, "-7850");
  p.Inputs.p31.Project = "other";
  report = {};
  EXPECT_EQ(velmorabas::ReadDocumentText(p, negative, "/tmp/none.velm", &report), FileStatus::Unreadable);
  EXPECT_EQ(report.why, "line 3: density -7850 is not above 0");
  EXPECT_EQ(p.Inputs.p31.Project, "other");
  EXPECT_EQ(p.Materials.Density[0], 7850.0f);
}
