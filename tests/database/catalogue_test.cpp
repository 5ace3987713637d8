// With the bundled tables, the driver picks sizes in each of the nine types as a user does
// and the shown values are checked against the published catalogue figures that the data
// folder's source tables carry (pub_ columns): area and second moment within 0.5 %, plastic
// modulus within 1 % (the tolerances of the size tables), widened by the 4-digit rounding of
// the shown text. The list entry shown is checked against the catalogue designation. For the
// angles the second moment about the principal axis u and the principal angle are checked as
// well. The
// J and CH areas are held to the deviations the data folder documents for them. The
// I sections of the text table have no published properties: their area is checked against
// the closed form of three rectangles from the published dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "catalogue.h"

namespace {

using catalogue::Leading;
using catalogue::ReadSource;
using catalogue::Record;
using catalogue::RoundingOf;
using catalogue::RunDriver;

std::string WithoutBlank(std::string s) {
  auto b = s.find(' ');
  if (b != std::string::npos) s.erase(b, 1);
  return s;
}

struct Series {
  int code;
  const char* window;
  const char* source;
  const char* option;  // series button to click first, or nullptr
  std::vector<int> rows;
  bool listBlank;  // list entries keep the designation's blank ("UB 203x133x25")
  bool wpl;        // the catalogue has Iy and Wpl,y
  // The area tolerance: 0.5 %, except for the two series whose generated areas the data
  // folder lists outside it (J up to -0.8 %, CH up to +2.4 %: their taper approximations).
  double areaTolerance = 0.0055;
  double wplTolerance = 0.0105;
};

void CheckSeries(const Series& s) {
  std::vector<Record> source = ReadSource(s.source);
  const std::string w = s.window;
  for (int row : s.rows) {
    // A fresh program per size: open the window, choose the series, pick the size.
    std::string script = "start\nbutton " + std::to_string(s.code) + "\n";
    if (s.option) script += "click " + w + "." + s.option + "\n";
    script += "pick " + w + ".cbo " + std::to_string(row) + "\n";
    for (const char* c : {"cbo", "osta", "ostiy", "ostwpy"}) script += "get " + w + "." + c + "\n";
    auto shown = RunDriver(script);
    const Record& pub = source.at(static_cast<std::size_t>(row));
    std::string name = pub.at("designation");
    EXPECT_EQ(shown[w + ".cbo"], s.listBlank ? name : WithoutBlank(name));
    double area = std::stod(pub.at("pub_A_cm2")) * 100;
    EXPECT_REL(Leading(shown[w + ".osta"]), area, s.areaTolerance) << name;
    if (s.wpl) {
      EXPECT_REL(Leading(shown[w + ".ostiy"]), std::stod(pub.at("pub_Iy_cm4")) * 1e4, 0.0055)
          << name;
      EXPECT_REL(Leading(shown[w + ".ostwpy"]), std::stod(pub.at("pub_Wply_cm3")) * 1e3,
                 s.wplTolerance)
          << name;
    }
  }
}

TEST(Catalogue, RolledISections) {
  CheckSeries({1, "p01", "hea.csv", nullptr, {0, 5, 14, 23}, false, true});
  CheckSeries({2, "p02", "heb.csv", nullptr, {0, 8, 23}, false, true});
  CheckSeries({3, "p03", "hem.csv", nullptr, {0, 10, 23}, false, true});
  CheckSeries({4, "p04", "ipe.csv", nullptr, {0, 7, 17}, false, true});
}

TEST(Catalogue, TaperFlangeInp) {
  CheckSeries({5, "p05", "inp.csv", nullptr, {0, 10, 20}, false, true});
}

TEST(Catalogue, BritishSections) {
  // The British sources name their Wpl,y column after the catalogue: pub_Wply_cm3.
  CheckSeries({101, "p101", "ub.csv", nullptr, {0, 38, 80}, true, true});
  CheckSeries({101, "p101", "uc.csv", "prof2", {0, 15, 30}, true, true});
  CheckSeries({101, "p101", "ubp.csv", "prof3", {0, 16}, true, true});
  CheckSeries({102, "p102", "j.csv", nullptr, {0, 6, 12}, true, false, 0.0085});
  CheckSeries({103, "p103", "pfc.csv", nullptr, {0, 8, 15}, true, true});
  CheckSeries({103, "p103", "ch.csv", "prof2", {0, 8, 16}, true, false, 0.0245});
}

TEST(Catalogue, ChannelsUpeAndUnp) {
  CheckSeries({6, "p06", "upe.csv", nullptr, {0, 7, 13}, false, true});
  // UNP 80's plastic modulus is 1.2 % below the published 32.3 cm3 (the data folder's
  // deviation list: the flange-slope rule of the smallest sizes).
  CheckSeries({8, "p08", "unp.csv", nullptr, {0, 8, 15}, false, true, 0.0055, 0.0125});
}

void CheckAngles(int code, const char* source, std::vector<int> rows) {
  const std::string w = code == 9 ? "p09" : "p10";
  std::vector<Record> table = ReadSource(source);
  for (int row : rows) {
    std::string script = "start\nbutton " + std::to_string(code) + "\npick " + w + ".cbo " +
                         std::to_string(row) + "\n";
    for (const char* c : {"cbo", "osta", "ostiy", "ostiu", "ostalfa"})
      script += "get " + w + "." + c + "\n";
    auto shown = RunDriver(script);
    const Record& pub = table.at(static_cast<std::size_t>(row));
    const std::string name = pub.at("designation");
    EXPECT_EQ(shown[w + ".cbo"], name);
    // Within 0.5 % (Iu, the larger principal moment, within 1 %) widened by the published
    // figure's rounding.
    auto check = [&](const char* label, const char* column, double scale, double tolerance) {
      const std::string& text = pub.at(column);
      EXPECT_REL(Leading(shown[w + "." + label]), std::stod(text) * scale,
                 tolerance + RoundingOf(text) + 0.0005)
          << name << " " << label;
    };
    check("osta", "pub_A_cm2", 100, 0.005);
    check("ostiy", "pub_Iy_cm4", 1e4, 0.005);
    check("ostiu", "pub_Iu_cm4", 1e4, 0.01);
    double alfa = code == 9 ? 45 : std::atan(std::stod(pub.at("pub_tan_alpha"))) * 180 / M_PI;
    EXPECT_NEAR(Leading(shown[w + ".ostalfa"]), alfa, 0.15) << name;
  }
}

TEST(Catalogue, EqualAndUnequalAngles) {
  CheckAngles(9, "l1.csv", {0, 20, 39, 61});
  CheckAngles(10, "l2.csv", {0, 20, 42, 48});
}

TEST(Catalogue, TextTableIFromItsPublishedDimensions) {
  std::vector<Record> source = ReadSource("i.csv");
  for (int row : {0, 9, 17}) {
    auto shown = RunDriver("start\nbutton 18\npick p18.cbo " + std::to_string(row) +
                           "\nget p18.cbo\nget p18.sth\nget p18.osta\n");
    const Record& pub = source.at(static_cast<std::size_t>(row));
    double h = std::stod(pub.at("h_mm")), b = std::stod(pub.at("b_mm"));
    double tw = std::stod(pub.at("tw_mm")), tf = std::stod(pub.at("tf_mm"));
    EXPECT_EQ(shown["p18.cbo"].rfind("I ", 0), 0u);
    EXPECT_REL(Leading(shown["p18.sth"]), h, 0.0005);
    EXPECT_REL(Leading(shown["p18.osta"]), 2 * b * tf + (h - 2 * tf) * tw, 0.0005)
        << pub.at("designation");
  }
}

}  // namespace

namespace {

using catalogue::CheckEverySize;
using catalogue::Tabulated;

// The British sections show every property as tabulated and the tabulated mass: every size of
// UB, UC, UBP, PFC shows the published figures, every J and CH size its published area and mass
// (J 89x89x19: 19.5 kg/m). Three published UB figures are evidently wrong and show the computed
// value (data/README.md): the surfaces of UB 1016x305x415 (3.17 for 3.15 m2/m) and 494 (3.24 for
// 3.19), the Wel,z of UB 1016x305x438 (1540, its own Iz / (b/2) is 1534 cm3).
const std::vector<Tabulated> kBritish = {
    {"ostg", "pub_mass_kg_m", 1},     {"osta", "pub_A_cm2", 1e2},        {"ostf", "pub_surface_m2_m", 1},
    {"ostiy", "pub_Iy_cm4", 1e4},     {"ostwey", "pub_Wely_cm3", 1e3},   {"ostwpy", "pub_Wply_cm3", 1e3},
    {"ostiz", "pub_Iz_cm4", 1e4},     {"ostwez", "pub_Welz_cm3", 1e3},   {"ostwpz", "pub_Wplz_cm3", 1e3},
    {"ostix", "pub_It_cm4", 1e4},     {"ostiw", "pub_Iw_dm6", 1e12}};
const std::vector<Tabulated> kAreaAndMass = {{"ostg", "pub_mass_kg_m", 1}, {"osta", "pub_A_cm2", 1e2}};

TEST(Catalogue, BritishSectionsShowThePublishedFiguresOfEverySize) {
  const std::set<std::pair<std::string, std::string>> computed = {
      {"UB 1016x305x415", "pub_surface_m2_m"},
      {"UB 1016x305x494", "pub_surface_m2_m"},
      {"UB 1016x305x438", "pub_Welz_cm3"}};
  EXPECT_EQ(CheckEverySize(101, nullptr, "ub.csv", kBritish, computed), 81 * 11);
  EXPECT_EQ(CheckEverySize(101, "prof2", "uc.csv", kBritish), 31 * 11);
  EXPECT_EQ(CheckEverySize(101, "prof3", "ubp.csv", kBritish), 17 * 11);
  EXPECT_EQ(CheckEverySize(102, nullptr, "j.csv", kAreaAndMass), 13 * 2);
  EXPECT_EQ(CheckEverySize(103, nullptr, "pfc.csv", kBritish), 16 * 11);
  EXPECT_EQ(CheckEverySize(103, "prof2", "ch.csv", kAreaAndMass), 17 * 2);
}

// The European rolled I sections and channels show the catalogue's torsion and warping
// constants of every size (HEA 300: Ix 8.424E+5 mm4, the published 84.24 cm4); INP and UNP
// publish no warping constant.
TEST(Catalogue, RolledSectionsShowThePublishedTorsionConstantsOfEverySize) {
  const std::vector<Tabulated> both = {{"ostix", "pub_It_cm4", 1e4}, {"ostiw", "pub_Iw_cm6", 1e6}};
  const std::vector<Tabulated> torsion = {{"ostix", "pub_It_cm4", 1e4}};
  EXPECT_EQ(CheckEverySize(1, nullptr, "hea.csv", both), 24 * 2);
  EXPECT_EQ(CheckEverySize(2, nullptr, "heb.csv", both), 24 * 2);
  EXPECT_EQ(CheckEverySize(3, nullptr, "hem.csv", both), 24 * 2);
  EXPECT_EQ(CheckEverySize(4, nullptr, "ipe.csv", both), 18 * 2);
  EXPECT_EQ(CheckEverySize(5, nullptr, "inp.csv", torsion), 21);
  EXPECT_EQ(CheckEverySize(6, nullptr, "upe.csv", {{"ostix", "pub_It_cm4", 1e4}, {"ostiw", "pub_Iw_dm6", 1e12}}),
            14 * 2);
  EXPECT_EQ(CheckEverySize(8, nullptr, "unp.csv", torsion), 16);
  const auto hea300 = catalogue::RunDriver("start\nbutton 1\npick p01.cbo 10\nget p01.cbo\nget p01.ostix\n");
  EXPECT_EQ(hea300.at("p01.cbo"), "HEA300");
  EXPECT_EQ(hea300.at("p01.ostix"), "8.424E+5 mm4");
}

// The hollow sections show their tables' tabulated columns as they stand: every size shows the
// published area, second moments, plastic moduli and torsion constant (the ovals also the
// elastic moduli and the painted surface).
TEST(Catalogue, HollowSectionsShowThePublishedFiguresOfEverySize) {
  const std::vector<Tabulated> square = {{"osta", "pub_A_cm2", 1e2}, {"ostiy", "pub_I_cm4", 1e4},
                                         {"ostwpy", "pub_Wpl_cm3", 1e3}, {"ostix", "pub_It_cm4", 1e4}};
  const std::vector<Tabulated> rectangular = {
      {"osta", "pub_A_cm2", 1e2},      {"ostiy", "pub_Iy_cm4", 1e4},    {"ostiz", "pub_Iz_cm4", 1e4},
      {"ostwpy", "pub_Wply_cm3", 1e3}, {"ostwpz", "pub_Wplz_cm3", 1e3}, {"ostix", "pub_It_cm4", 1e4}};
  std::vector<Tabulated> oval = rectangular;
  oval.insert(oval.end(), {{"ostwey", "pub_Wely_cm3", 1e3}, {"ostwez", "pub_Welz_cm3", 1e3},
                           {"ostf", "pub_surface_m2_m", 1}});
  EXPECT_EQ(CheckEverySize(13, nullptr, "shs.csv", square), 101 * 4);
  EXPECT_EQ(CheckEverySize(14, nullptr, "cfshs.csv", square), 96 * 4);
  // The last hot-finished RHS row is held but not listed: its 158 listed sizes.
  EXPECT_EQ(CheckEverySize(15, nullptr, "rhs.csv", rectangular, {}, 158), 158 * 6);
  EXPECT_EQ(CheckEverySize(16, nullptr, "cfrhs.csv", rectangular), 119 * 6);
  EXPECT_EQ(CheckEverySize(151, nullptr, "oval.csv", oval), 11 * 9);
}

}  // namespace
