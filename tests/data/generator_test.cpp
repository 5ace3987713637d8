// The generator: section-property formulas against hand calculations,
// its handling of malformed source tables, and that the committed tables in
// data/ are what it produces from data/sources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "csv.hpp"
#include "database/shapes/geometry.h"
#include "database/shapes/hollow.h"
#include "output.hpp"
#include "database/shapes/rolled.h"
#include "tables.hpp"

namespace fs = std::filesystem;
using namespace velmora::sizetables;

namespace {

const fs::path kData = VELMORA_DATA_DIR;
constexpr double pi = std::numbers::pi;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path freshDir(const std::string& name) {
  const fs::path d = fs::temp_directory_path() / ("velmora_data_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

int runGenerator(const fs::path& sources, const fs::path& out) {
  const std::string cmd = std::string("\"") + VELMORA_SIZETABLES_EXE + "\" --sources \"" + sources.string() +
                          "\" --out \"" + out.string() + "\" 2>\"" + (out.parent_path() / "stderr.txt").string() + "\"";
  return std::system(cmd.c_str());
}

TEST(SectionGeometry, SharpRectangleByHand) {
  // 100 x 10 plate: A 1000, Iy = 100 x 10^3 / 12, Iz = 10 x 100^3 / 12, Wpl = b h^2 / 4.
  Section s;
  s.add(roundedContour({{0, 0}, {100, 0}, {100, 10}, {0, 10}}));
  const Properties p = s.properties();
  EXPECT_DOUBLE_EQ(p.A, 1000.0);
  EXPECT_NEAR(p.Iy, 8333.3333333, 1e-6);
  EXPECT_NEAR(p.Iz, 833333.333333, 1e-4);
  EXPECT_NEAR(s.plasticModulusY(), 100 * 10 * 10 / 4.0, 1e-6);
  EXPECT_NEAR(s.plasticModulusZ(), 10 * 100 * 100 / 4.0, 1e-4);
  EXPECT_DOUBLE_EQ(p.perimeter, 220.0);
}

TEST(SectionGeometry, FullyRoundedSquareIsACircle) {
  // A 2r square rounded with r at every corner: A = pi r^2, I = pi r^4 / 4,
  // Wpl = 4 r^3 / 3, perimeter 2 pi r; a tube of two such outlines likewise.
  const double r = 50.0;
  Section s;
  s.add(roundedContour({{-r, -r, r}, {r, -r, r}, {r, r, r}, {-r, r, r}}));
  const Properties p = s.properties();
  EXPECT_NEAR(p.A, pi * r * r, 1e-5 * p.A);
  EXPECT_NEAR(p.Iy, pi * std::pow(r, 4) / 4.0, 1e-5 * p.Iy);
  EXPECT_NEAR(s.plasticModulusY(), 4.0 * r * r * r / 3.0, 1e-5 * 4.0 * r * r * r / 3.0);
  EXPECT_NEAR(p.perimeter, 2 * pi * r, 1e-12);
  const HollowProperties tube = circularHollow(2 * r, 10.0);
  EXPECT_NEAR(tube.A, pi * (r * r - 40.0 * 40.0), 1e-9);
  EXPECT_NEAR(tube.It, 2 * tube.Iy, 1e-6);
}

TEST(SectionGeometry, RolledIAgainstFilletHandCalculation) {
  // h 96, b 100, tf 8, tw 5, r 12 (the HEA 100 dimensions): flanges 2 x 800,
  // web 80 x 5, four fillets of (1 - pi/4) r^2 each; Wpl,y with each fillet's
  // centroid 0.2234 r from its faces.
  const IShape s{96, 100, 5, {8, 0, 0}, 12, 0};
  const RolledProperties p = rolledI(s);
  const double fillet = (1 - pi / 4) * 144;
  EXPECT_NEAR(p.A, 1600 + 400 + 4 * fillet, 1e-3);
  const double g = (10 - 3 * pi) / (12 - 3 * pi);
  EXPECT_NEAR(p.Wply, 100 * 8 * 88 + 5 * 80 * 80 / 4.0 + 4 * fillet * (40 - g * 12), 0.05);
  EXPECT_NEAR(p.Wplz, 8 * 100 * 100 / 2.0 + 80 * 25 / 4.0 + 4 * fillet * (2.5 + g * 12), 0.05);
  EXPECT_NEAR(p.perimeter, 2 * (100 - 5 - 24) + 4 * 8 + 2 * 100 + 2 * (96 - 16 - 24) + 2 * pi * 12, 1e-9);
  // Warping of the two flanges: tf b^3 (h - tf)^2 / 24.
  EXPECT_NEAR(p.Iw, 8 * 1e6 * 88 * 88 / 24.0, 1e-3);
}

TEST(SectionGeometry, ChannelMinorAxisPlasticModulusByHand) {
  // Sharp channel h 200, b 80, tw 10, tf 10: A = 3400, so the plastic axis
  // lies where 1700 mm2 are behind it: 200 x 10 = 2000 > 1700, inside the
  // web at 8.5 mm. Wpl = 200 x 8.5^2 / 2 + 200 x 1.5^2 / 2 + 2 x 70 x 10 x (45 - 8.5).
  const ChannelShape s{200, 80, 10, {10, 0, 0}, 0, 0};
  const Section sec = channelSection(s);
  EXPECT_NEAR(sec.properties().A, 3400, 1e-9);
  EXPECT_NEAR(sec.plasticModulusZ(), 200 * 8.5 * 8.5 / 2 + 200 * 1.5 * 1.5 / 2 + 2 * 700 * (45 - 8.5), 1e-3);
}

TEST(SectionGeometry, AToeRadiusThatFitsTheTipIsKeptWhole) {
  // A 5 degree channel h 100, b 50, tw 6, tf 9 at b/2, no root radius: the tip is 9 - 25 tan 5
  // deg = 6.8127 thick, and the sloped face meets it at 95 degrees, so a toe radius r touches
  // the tip r tan(42.5 deg) from the corner: up to 6.8127 / tan(42.5 deg) = 7.4348 fits. A toe radius of 7 takes r^2
  // (cot 47.5 deg - (pi - 95 deg) / 2) = 49 x (0.916331 - 0.741765) = 8.5537 mm2 off each tip.
  const Flange taper{9, std::tan(5 * pi / 180), 25};
  const double sharp = channelSection({100, 50, 6, taper, 0, 0}).properties().A;
  const double a = 95 * pi / 180;
  const double each = 49 * (1 / std::tan(a / 2) - (pi - a) / 2);
  EXPECT_NEAR(each, 8.5537, 1e-4);
  EXPECT_NEAR(channelSection({100, 50, 6, taper, 0, 7}).properties().A, sharp - 2 * each, 1e-3);
  // A toe radius of 8 is more than the tip takes: the tip is rounded whole, with 7.4348 less the
  // rounding's own margin of 0.1 %, 7.4274: 55.166 x 0.174566 = 9.6302 mm2 off each tip.
  const double most = 0.999 * 6.812783 * std::tan(47.5 * pi / 180);
  EXPECT_NEAR(most, 7.4274, 1e-4);
  EXPECT_NEAR(channelSection({100, 50, 6, taper, 0, 8}).properties().A,
              sharp - 2 * most * most * (1 / std::tan(a / 2) - (pi - a) / 2), 1e-3);
}

TEST(SectionGeometry, TaperedChannelTorsionConstant) {
  // UNP 200 (h 200, b 75, tw 8.5, tf 11.5 at b/2, 8 % slope, r1 11.5) by hand:
  // mean flange thickness tm = 11.5 - 0.08 x 8.5 / 2 = 11.16; strips 2 x 75 x tm^3 / 3
  // + (200 - 2 tm) x 8.5^3 / 3 = 69496 + 36373; D = 2 [(3 r + tw + tm) - sqrt(2 (2 r + tw)(2 r + tm))]
  // = 15.54, alpha = (8.5 / 11.16)(0.07 + 0.076 x 11.5 / 11.16) = 0.1130; It = 11.90 cm4
  // (published 11.9).
  const ChannelShape unp200{200, 75, 8.5, unpFlange(200, 75, 8.5, 11.5), 11.5, 6};
  EXPECT_NEAR(torsionConstantChannel(unp200), 11.90e4, 0.01e4);
  // The sizes the table leaves out, against their published figures (cm4):
  // UNP 50 1.12, UNP 65 1.61.
  const ChannelShape unp50{50, 38, 5, unpFlange(50, 38, 5, 7), 7, 3.5};
  const ChannelShape unp65{65, 42, 5.5, unpFlange(65, 42, 5.5, 7.5), 7.5, 4};
  EXPECT_NEAR(torsionConstantChannel(unp50), 1.12e4, 0.05 * 1.12e4);
  EXPECT_NEAR(torsionConstantChannel(unp65), 1.61e4, 0.05 * 1.61e4);
}

TEST(SectionGeometry, EqualAnglePrincipalAxes) {
  // Sharp L 100x100x10: A 1900, e = (100 x 10 x 50 + 90 x 10 x 5) / 1900,
  // principal axis at 45 degrees, Iu + Iv = 2 Iy.
  const AngleProperties p = rolledAngle({100, 100, 10, 0, 0});
  EXPECT_NEAR(p.A, 1900, 1e-9);
  EXPECT_NEAR(p.ez, (1000 * 50 + 900 * 5) / 1900.0, 1e-9);
  EXPECT_NEAR(p.tanAlpha, 1.0, 1e-12);
  EXPECT_NEAR(p.Iu + p.Iv, 2 * p.Iy, 1e-6 * p.Iy);
  EXPECT_NEAR(p.u2, p.ez * std::sqrt(2.0), 1e-9);
}

TEST(HollowSections, CornerRulesAndAreaFormula) {
  // EN 10210-2: A = 2 t (b + h - 2 t) - (4 - pi)(ro^2 - ri^2) with ro 1.5 t, ri t.
  const CornerRadii hot = cornerRadii(Forming::HotFinished, 10);
  EXPECT_DOUBLE_EQ(hot.outer, 15);
  EXPECT_DOUBLE_EQ(hot.inner, 10);
  const HollowProperties p = rectangularHollow(300, 100, 10, hot);
  EXPECT_NEAR(p.A, 2 * 10 * (400 - 20) - (4 - pi) * (225 - 100), 1e-9);
  EXPECT_NEAR(p.A / 100, 74.9, 0.05);  // published RHS 300x100x10
  // EN 10219-2 cold-formed steps at 6 and 10 mm.
  EXPECT_DOUBLE_EQ(cornerRadii(Forming::ColdFormed, 6).outer, 12);
  EXPECT_DOUBLE_EQ(cornerRadii(Forming::ColdFormed, 8).inner, 12);
  EXPECT_DOUBLE_EQ(cornerRadii(Forming::ColdFormed, 12).outer, 36);
}

TEST(SourceTables, MalformedInputGivesAClearError) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"h_mm,b_mm\n100,abc\n", "line 2: column 'b_mm': 'abc' is not a number"},
      {"h_mm,b_mm\n100\n", "line 2: 1 fields where the header has 2"},
      {"# comment\nh_mm,h_mm\n", "column 'h_mm' appears twice"},
      {"h_mm,b_mm\n,5\n", "line 2: column 'h_mm' is empty"},
      {"h_mm,b_mm\n-3,5\n", "line 2: column 'h_mm' must be greater than zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      const CsvTable t = CsvTable::parse(c.text, "x.csv");
      (void)t.positive(0, "h_mm");
      (void)t.number(0, "b_mm");
      ADD_FAILURE() << "no error";
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("x.csv", 0), 0u) << e.what();
    }
  }
}

TEST(Generator, BadSourceLeavesTheOutputUntouched) {
  const fs::path dir = freshDir("bad");
  const fs::path sources = dir / "sources", out = dir / "out";
  fs::copy(kData / "sources", sources);
  fs::create_directories(out);
  std::ofstream(out / "hea.dat") << "old";
  // Fillets larger than the outstand give no outline.
  std::string hea = slurp(sources / "hea.csv");
  const auto pos = hea.find("HEA 100,100,96,100,5,8,12,");
  ASSERT_NE(pos, std::string::npos);
  hea.replace(pos, 26, "HEA 100,100,96,100,5,8,60,");
  std::ofstream(sources / "hea.csv", std::ios::trunc) << hea;
  EXPECT_NE(runGenerator(sources, out), 0);
  EXPECT_NE(slurp(dir / "stderr.txt").find("hea.csv line 3"), std::string::npos) << slurp(dir / "stderr.txt");
  EXPECT_EQ(slurp(out / "hea.dat"), "old");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(out)) ++files;
  EXPECT_EQ(files, 1u);
  fs::remove_all(dir);
}

TEST(Generator, CommittedTablesAreUpToDate) {
  const fs::path dir = freshDir("fresh");
  const fs::path out = dir / "out";
  ASSERT_EQ(runGenerator(kData / "sources", out), 0) << slurp(dir / "stderr.txt");
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(out)) {
    ++files;
    const std::string name = e.path().filename().string();
    ASSERT_TRUE(fs::exists(kData / name)) << name << " is not committed in data/";
    EXPECT_TRUE(slurp(e.path()) == slurp(kData / name))
        << name << " differs from what data/sources gives: rebuild with the target regenerate-sizetables";
  }
  EXPECT_EQ(files, 35u);
  fs::remove_all(dir);
}

}  // namespace
