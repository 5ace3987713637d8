// The legacy per-type files: items separated by commas or line ends, the material index and
// density for the whole program, and nothing changed by a file that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/application.h"
#include "fixture.h"
#include "shell/block.h"
#include "shell/document.h"
#include "shell/filecommands.h"
#include "shell/unitbas.h"

namespace fs = std::filesystem;
using velmorabas::FileStatus;

namespace {

// The registry with an I-profile reader in the legacy order: project, identification,
// material index, density, h, b, tw, tf.
shell::Registry WithIProfileReader() {
  std::vector<shell::TypeRow> rows = shell::BaseRows();
  // Only the row with code 31 gets this reader; the other rows stay as BaseRows returns them.
  for (shell::TypeRow& r : rows)
    if (r.code == 31)
      r.walkLegacy = [](shell::InputBlocks& in, shell::LegacyFrame& f, shell::BlockVisitor& v) {
        // The order of these calls is the order of items in the file, so moving one would assign
        // every later number to the wrong field.
        v.Text(in.p31.Project);
        v.Text(in.p31.Identification);
        // Both bounds are inclusive: 10 is the last index accepted, and an 11 makes the whole read
        // fail. The index and the density go into the frame, not into the type's own inputs.
        v.Int(f.MaterialIndex, 0, 10);
        v.Single(f.Density);
        v.Single(in.p31.h);
        v.Single(in.p31.b);
        v.Single(in.p31.tw);
        v.Single(in.p31.tf);
      };
  return shell::Registry(std::move(rows));
}

struct Legacy : ProgramFixture {
  Legacy() : ProgramFixture(WithIProfileReader()) {
    Start();
    // One test can build several fixtures in the same process, where the process id alone would
    // give them the same folder.
    static int serial = 0;
    // Tests run in parallel processes: the folder is named by process and serial.
    folder = fs::temp_directory_path() /
             ("velmora-legacy-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    // A process id can come round again, so a folder left by an earlier run is emptied first.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Legacy() { fs::remove_all(folder); }
  std::string Write(const std::string& name, const std::string& text) {
    // Binary mode keeps each \r\n as written. The temporary stream closes at the end of the
    // statement, so the text is on disk before the path is returned.
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  fs::path folder;
};

}  // namespace

TEST(LegacyFile, ItemsOnLinesOrSeparatedByCommasReadTheSame) {
  for (const char* text : {"Hall\r\nBeam 1\r\n2\r\n7800\r\n300\r\n150\r\n7.1\r\n10.7\r\n",
                           "Hall\r\nBeam 1\r\n2, 7800,300 ,150,7.1,10.7\r\n"}) {
    // A fresh program for each text, so values read from the first cannot satisfy the checks on
    // the second.
    Legacy l;
    shell::Program& p = l.p();
    std::string path = l.Write("beam.P31", text);
    ASSERT_EQ(velmorabas::ReadLegacyFile(p, 31, path), FileStatus::Ok) << text;
    EXPECT_EQ(p.Inputs.p31.Project, "Hall");
    EXPECT_EQ(p.Inputs.p31.Identification, "Beam 1");
    EXPECT_EQ(p.Inputs.p31.h, 300.0f);
    EXPECT_EQ(p.Inputs.p31.tf, 10.7f);
    EXPECT_EQ(p.Document.MaterialIndex, 2);
    // The density lands in the list at the index the file itself gave, here 2.
    EXPECT_EQ(p.Materials.Density[2], 7800.0f);
    EXPECT_EQ(p.Document.CurrentType, 31);
    EXPECT_EQ(p.Document.FileName[31], path);
  }
}

TEST(LegacyFile, ADecimalCommaSplitsTheItem) {
  Legacy l;
  // Split at each comma, the numbers are index 0, density 7850, h 300, b 150, tw 7 and tf 1; the
  // 10.7 is left over and does not fail the read.
  std::string path = l.Write("c.p31", "P\r\nI\r\n0,7850,300,150,7,1,10.7\r\n");
  ASSERT_EQ(velmorabas::ReadLegacyFile(l.p(), 31, path), FileStatus::Ok);
  EXPECT_EQ(l.p().Inputs.p31.tw, 7.0f);
  EXPECT_EQ(l.p().Inputs.p31.tf, 1.0f);
}

TEST(LegacyFile, ResetsTheUnitsOnSuccessAndRestoresThemOnFailure) {
  Legacy l;
  shell::Program& p = l.p();
  p.Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(p);
  // Set after the unit is applied, so that 25 stands as centimetres.
  p.Inputs.p33.h = 25;  // 25 cm
  p.Inputs.p31.h = 40;

  // Only the two text lines: the file ends before its numbers.
  std::string bad = l.Write("short.P31", "Changed\r\nIdentification\r\n");
  // Both texts can be read before the material index is found missing, so the failure comes after
  // "Changed" was taken from the file.
  EXPECT_EQ(velmorabas::ReadLegacyFile(p, 31, bad), FileStatus::Unreadable);
  EXPECT_EQ(p.Units.SecDimUnit, 1);
  EXPECT_EQ(p.Inputs.p33.h, 25.0f);
  EXPECT_EQ(p.Inputs.p31.Project, "Project") << "nothing of a failed file is kept";
  EXPECT_EQ(p.Inputs.p31.h, 40.0f);

  std::string good = l.Write("good.P31", "P\r\nI\r\n0,7850,300,150,7.1,10.7\r\n");
  ASSERT_EQ(velmorabas::ReadLegacyFile(p, 31, good), FileStatus::Ok);
  EXPECT_EQ(p.Units.SecDimUnit, 0) << "a legacy file holds millimetres";
  // 25 cm x 10 = 250 mm, although the file read is of type 31.
  EXPECT_EQ(p.Inputs.p33.h, 250.0f) << "the other types go back to millimetres";
  // The file's 300 is taken as millimetres and is not scaled with the old values.
  EXPECT_EQ(p.Inputs.p31.h, 300.0f);
}

TEST(LegacyFile, AMaterialIndexOutsideTheListFails) {
  Legacy l;
  std::string path = l.Write("m.P31", "P\r\nI\r\n11,7850,300,150,7.1,10.7\r\n");
  EXPECT_EQ(velmorabas::ReadLegacyFile(l.p(), 31, path), FileStatus::Unreadable);
  EXPECT_EQ(l.p().Document.MaterialIndex, 0);
}

TEST(LegacyFile, ExtensionChoosesTheType) {
  // Upper and lower case count alike, and P01 gives 1. Codes 24, 73 and 7 give 0, as does a bare
  // number without the P, while aP36 shows that no dot is needed.
  const std::pair<const char*, int> cases[] = {
      {"/x/beam.P31", 31}, {"/x/beam.p31", 31}, {"/x/a.P01", 1},  {"/x/a.p72", 72},
      {"/x/a.P24", 0},     {"/x/a.P73", 0},     {"/x/a.P07", 0},  {"/x/a.velm", 0},
      {"/x/aP36", 36},     {"31", 0},
  };
  for (auto [path, code] : cases) EXPECT_EQ(velmora::LegacyTypeOf(path), code) << path;
}

TEST(LegacyFile, ASizeIndexBeyondItsTableIsRefusedSoTheDocumentCanBeReadAgain) {
  // The IPE table holds 20 sizes: index 1300 would be written into a document that the
  // document reader refuses.
  ProgramFixture f(app::BuildRegistry());
  f.Start();
  shell::Program& p = f.p();
  std::string path = (fs::temp_directory_path() / ("velmora-legacy-ipe-" + std::to_string(getpid()) + ".P04")).string();
  std::ofstream(path, std::ios::binary) << "P\r\nI\r\n1300,0,7850\r\n";
  EXPECT_EQ(velmorabas::ReadLegacyFile(p, 4, path), FileStatus::Unreadable);
  // Opening the stream again truncates the file, so nothing of the longer first text remains.
  std::ofstream(path, std::ios::binary) << "P\r\nI\r\n5,0,7850\r\n";
  EXPECT_EQ(velmorabas::ReadLegacyFile(p, 4, path), FileStatus::Ok);
  EXPECT_EQ(p.Inputs.p04.SizeIndex, 5);
  // This test does not use the Legacy folder, so it removes its own file; the checks above are all
  // EXPECT, so a failed one still reaches this line.
  fs::remove(path);
}
