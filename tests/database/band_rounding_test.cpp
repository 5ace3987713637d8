// The judged rows against the rounding of their own figures and the conventions of other
// catalogues: real sections of other tables compute, impossible rows stay refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "database/rowband.h"
#include "database/rowfit.h"
#include "database/sizetable.h"
#include "database/tablelayouts.h"
#include "database_fixture.h"
#include "platform/checked.h"
#include "table_files.h"

namespace band_rounding {

namespace fs = std::filesystem;
using namespace tablefiles;
namespace tl = tablelayouts;

// A bundled data folder with `file` replaced by `bytes`.
struct Folder : DataFolder {
  Folder() {
    CopyBundled(path);
  }
};

// Sections of other catalogues, each row as its catalogue prints it, compute and show the
// printed figures.
TEST(RoundingRoom, RealSectionsOfOtherCataloguesCompute) {
  struct Sound {
    const char* what;
    int code;
    int series;
    const char* file;
    std::vector<float> row;
    double A;   // mm2, as printed
    double Iz;  // mm4, as printed
  };
  const Sound cases[] = {
      // EN 10365's U 30: h 30, b 33, tw 5, tf 7, r1 7, r2 3.5 (8 % taper); A 5.44 cm2, Iy
      // 6.39, Iz 5.33 cm4, the centroid 13.1 mm and the shear centre 22.2 mm from the web's
      // back, which stands in the place of et + es as the published UNP rows give theirs. Its Iz,
      // 4.5 % above its drawn section's, grows with the cube of the flange width printed to
      // two figures. Its torsion and warping constants and plastic moduli, which the standard's
      // row here does not give, are those of its outline: It 0.928 cm4 (two flanges 33 x 7
      // and a web 16 x 5 as strips, b t^3 / 3, with their junctions), Iw 5.46 cm6 (tf b'^3 h'^2 /
      // 12 x (3 b' tf + 2 h' tw) / (6 b' tf + h' tw), b' 30.5, h' 23), Wpy 5.59 and Wpz 4.56 cm3.
      {"U 30 (EN 10365)", 8, -1, "unp.dat",
       {0, 30, 33, 5, 7, 7, 3.5f, 13.1f, 22.2f, 544, 6.39f, 5.33f, 0.00928f, 0.00546f, 5.59f, 4.56f},
       544, 5.33e4},
      // UB 254x102x22 (h 254, b 101.6, tw 5.7, tf 6.8, r 7.6; A 28.0 cm2, Iy 2840, Iz 119, It
      // 4.15 cm4, Iw 0.0182 dm6) with its flange width printed to three figures, 102: the
      // rounding alone moves its Iz by 1.2 %, beyond the rolled I's measured band of 1.0 %.
      {"UB 254x102x22, b 102", 1, -1, "hea.dat",
       {0, 254, 254, 102, 6.8f, 5.7f, 7.6f, 2800, 28.4f, 1.19f, 0.0415f, 18.2f}, 2800, 1.19e6},
      // CH 76x38x7 (h 76.2, b 38.1, tw 5.1, tf 6.8 at b / 2 from the tip, 5 degree taper, r1 12)
      // with the figures of a sharp toe, by the outline's own integration (the flanges' sloped
      // faces, the root fillets of r1 tangent to the web and the slope, the square tips): A
      // 872.97 mm2 (6.853 kg/m), et 11.708 mm, Iy 75.346, Iz 10.603 cm4, Wey = Iy / 38.1 =
      // 19.78, Wez = Iz / (b - et) = 4.018, Wpy 23.89 and Wpz 7.678 cm3 (the half areas'
      // moments about the plastic axes), the surface 0.2807 m2/m; It, Iw and the shear centre as
      // the bundled row. Its Iz lies 7.2 % above the rounded toe's.
      {"CH 76x38x7, sharp toe", 103, 2, "ch.dat",
       {0, 76, 38, 7, 6.85f, 76.2f, 38.1f, 5.1f, 6.8f, 12, 6, 8.73f, 0.281f, 75.3f, 19.8f, 23.9f,
        10.6f, 4.02f, 7.68f, 1.47239f, 0.09739f, 1.17f, 2.3126f},
       873, 10.6e4},
  };
  Folder folder;
  for (const Sound& c : cases) {
    SCOPED_TRACE(c.what);
    Write(folder.path / c.file, Records({{c.row.begin() + 1, c.row.end()}}));
    {
      DatabaseFixture f(folder.path.string());
      RecalculateFirstRecord(f, c.code, c.series);
      const auto code = static_cast<std::size_t>(c.code);
      ASSERT_FALSE(f.p().Document.RecalcFailed[code]) << f.p().Document.RecalcFailure[code];
      EXPECT_NEAR(f.p().Results.Ax, c.A, 1e-3 * c.A);
      EXPECT_NEAR(f.p().Results.Iz, c.Iz, 1e-3 * c.Iz);
    }
    fs::copy_file(fs::path(kBundledData) / c.file, folder.path / c.file,
                  fs::copy_options::overwrite_existing);
  }
}

// The previous release's own CH and J tables, generated with a toe rounding that took less of
// the tip than fits (its Iy of CH 76x38x7 74.46, 0.5 % above today's drawn section; J
// 114x114x27's Iy 720.5 against 716.5), compute in every record.
TEST(RoundingRoom, ThePreviousReleasesCHAndJTablesComputeInEveryRecord) {
  struct Table {
    const char* file;
    int code;
    int series;
    int records;
  };
  Folder folder;
  for (const Table& t : {Table{"ch.dat", 103, 2, 17}, Table{"j.dat", 102, -1, 13}}) {
    fs::copy_file(fs::path(kFixtures) / "previous" / t.file, folder.path / t.file,
                  fs::copy_options::overwrite_existing);
    DatabaseFixture f(folder.path.string());
    SetSeries(f.p().Inputs, t.code, t.series);
    platform::Form& w = f.Open(t.code);
    ASSERT_EQ(w["cbo"].items().size(), static_cast<std::size_t>(t.records)) << t.file;
    for (int k = 0; k < t.records; ++k) {
      SCOPED_TRACE(std::string(t.file) + " record " + std::to_string(k + 1));
      StoredIndex(f.p().Inputs, t.code, t.series) = static_cast<int16_t>(k);
      f.Recalculate(t.code);
      const auto code = static_cast<std::size_t>(t.code);
      EXPECT_FALSE(f.p().Document.RecalcFailed[code]) << f.p().Document.RecalcFailure[code];
    }
  }
}

// Iu + Iv = Iy + Iz holds within the figures' roundings, not 5 %: the bundled L 40x40x6 (l1.dat
// record 10: Iy 6.314361, Iu 9.9752865, Iv 2.6534352 cm4) with Iu x 1.04 has its sum 3.2 % above
// 2 Iy, beyond the 0.128 cm4 its four figures' roundings (0.5 % of each) allow; with Iv x 0.9
// its Iv lies 10 % below its section's (published 2.64 cm4), beyond its band. The published L
// 20x20x3, its figures to two decimals (0.61 + 0.16 against 2 x 0.39, 1.28 % below), computes:
// their roundings, 0.005 each, allow 0.02.
TEST(Identities, PrincipalMomentsHoldToTheFiguresRoundings) {
  const std::string bundled = ReadAll(fs::path(kBundledData) / "l1.dat");
  auto with = [&](int record, int column, float value) {
    std::string bytes = bundled;
    const std::string v = Records({{value}});
    bytes.replace((static_cast<std::size_t>(record - 1) * 11 + static_cast<std::size_t>(column - 1)) * 4, 4, v);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int record;
    const char* cause;  // empty: the row computes
    double figure = 0;  // the figure a band refusal names, cm4
  };
  const Case cases[] = {
      {"L 40x40x6, Iu x 1.04", with(10, 10, 10.3743f), 10,
       "Iu 10.3743 + Iv 2.6534352 is more than 2 x Iy 6.314361"},
      {"L 40x40x6, Iv x 0.9", with(10, 11, 2.388f), 10, "Iv 2.388", 2.64},
      {"L 20x20x3 as published", with(1, 9, 0.39f).replace(9 * 4, 8, Records({{0.61f, 0.16f}})), 1, ""},
  };
  Folder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(folder.path / "l1.dat", c.bytes);
    DatabaseFixture f(folder.path.string());
    f.Open(9);
    f.p().Inputs.p09.SizeIndex = static_cast<int16_t>(c.record - 1);
    f.Recalculate(9);
    const std::string& got = f.p().Document.RecalcFailure[9];
    if (std::string(c.cause).empty()) {
      EXPECT_FALSE(f.p().Document.RecalcFailed[9]) << got;
      EXPECT_NEAR(f.p().Results.Iu, 0.61e4, 1e-6 * 0.61e4);
      continue;
    }
    ASSERT_TRUE(f.p().Document.RecalcFailed[9]);
    const std::string head = f.p().Shell.DataFolder + "l1.dat - record " + std::to_string(c.record) + ": " + c.cause;
    if (c.figure == 0) {
      EXPECT_EQ(got, head);
      continue;
    }
    const std::string far = " is far from the ", tail = " its dimensions give";
    ASSERT_TRUE(got.starts_with(head + far) && got.ends_with(tail)) << got;
    const std::string figure = got.substr(head.size() + far.size(), got.size() - head.size() - far.size() - tail.size());
    EXPECT_NEAR(std::stod(figure) / c.figure, 1, 0.01) << got;
  }
}

// A tabulated elastic modulus against its moment: UB 127x76x13 (h 127, Iy 473 cm4) holds Wey
// = 473 / 6.35 = 74.5 cm3 within the roundings of Wey, Iy and h / 2 (0.5 % of each, 1.1 cm3),
// the published 74.6 well inside; 76 lies 2.0 % above, beyond them.
TEST(Identities, AnElasticModulusHoldsToItsMomentWithinTheFiguresRoundings) {
  const rowfit::Tabulated Iy{"Iy", 473e4, "473", 1e4};
  EXPECT_NO_THROW(rowfit::RequireElastic({"Wey", 74.6e3, "74.6", 1e3}, Iy, 63.5));
  EXPECT_NO_THROW(rowfit::RequireElastic({"Wey", 75.5e3, "75.5", 1e3}, Iy, 63.5));
  try {
    rowfit::RequireElastic({"Wey", 76e3, "76", 1e3}, Iy, 63.5);
    ADD_FAILURE() << "Wey 76 taken";
  } catch (const platform::RuntimeFault& e) {
    EXPECT_EQ(e.cause(), "Wey 76 is more than Iy 473 and its dimensions hold");
  }
}

// The rounding of a figure: half a unit of its last digit as written, at least 0.5 % of it.
TEST(Identities, AFiguresRoundingIsHalfItsLastDigitAndAtLeastAHalfPercent) {
  struct Case {
    rowfit::Tabulated v;
    double rounding;
  };
  const Case cases[] = {
      {{"Iv", 0.16e4, "0.16", 1e4}, 0.005e4},       // two decimals of cm4
      {{"A", 454.5143e2, "454.5143", 1e2}, 227.25715},  // 0.5 % of it
      {{"Iy", 1.5e3, "1.5E+3", 1}, 50},             // the exponent's place
      {{"I", 4.0e4, "4.0", 1e4}, 0.05e4},           // one decimal, its zero written
      {{"Iu", 0.61e4, {}, 1e4, true, 0.61f}, 0.005e4},  // a single by its shortest decimal
      {{"Wey", 2e3, {}, 1}, 10},                     // a value not tabulated: 0.5 %
  };
  for (const Case& c : cases) EXPECT_NEAR(rowfit::Rounding(c.v), c.rounding, 1e-9 * c.rounding) << rowfit::Named(c.v);
}

// A figure from the geometry that is not finite is no section's: the row is refused, never
// taken as sound. A HEA 100 row whose height is infinite or not a number (values no file
// passes, given to the judge directly).
TEST(BandFaults, AFigureThatIsNotFiniteFormsNoSection) {
  for (float h : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    const std::vector<float> row{0, 1, h, 100, 8, 5, 12, 2124, 3.492f, 1.338f, 0.0528f, 2.581f};
    const rowfit::Record record(tl::kRolledI, row);
    try {
      rowband::RequireBands(rowband::Family::RolledI, record);
      ADD_FAILURE() << "h " << h << " judged sound";
    } catch (const platform::RuntimeFault& e) {
      EXPECT_EQ(e.cause(), velmorabas::kNoSection) << "h " << h;
    }
  }
}

}  // namespace band_rounding

namespace band_rounding {

// A table of the bundled data judged by its rows' sections: its file, its type (and series)
// and its rows in the program's tables.
struct Judged {
  const char* file;
  int code;
  int series;
  const sizetable::Layout* layout;
  float& (*cell)(shell::SizeTables&, std::size_t row, std::size_t column);
};
template <auto Member>
float& Cell(shell::SizeTables& t, std::size_t row, std::size_t column) {
  return (t.*Member)[row][column];
}
using T = shell::SizeTables;
const Judged kJudged[] = {
    {"hea.dat", 1, -1, &tl::kHEA, Cell<&T::HEA>},         {"heb.dat", 2, -1, &tl::kHEB, Cell<&T::HEB>},
    {"hem.dat", 3, -1, &tl::kHEM, Cell<&T::HEM>},         {"ipe.dat", 4, -1, &tl::kIPE, Cell<&T::IPE>},
    {"inp.dat", 5, -1, &tl::kINP, Cell<&T::INP>},         {"upe.dat", 6, -1, &tl::kUPE, Cell<&T::UPE>},
    {"unp.dat", 8, -1, &tl::kUNP, Cell<&T::UNP>},         {"l1.dat", 9, -1, &tl::kL1, Cell<&T::L1>},
    {"l2.dat", 10, -1, &tl::kL2, Cell<&T::L2>},           {"shs.dat", 13, -1, &tl::kSHS, Cell<&T::SHS>},
    {"cfshs.dat", 14, -1, &tl::kCFSHS, Cell<&T::CFSHS>},  {"rhs.dat", 15, -1, &tl::kRHS, Cell<&T::RHS>},
    {"cfrhs.dat", 16, -1, &tl::kCFRHS, Cell<&T::CFRHS>},  {"oval.dat", 151, -1, &tl::kOval, Cell<&T::Oval>},
    {"dipex.dat", 81, -1, &tl::kDIPEX, Cell<&T::DIPEX>},  {"dimel.dat", 82, -1, &tl::kDIMEL, Cell<&T::DIMEL>},
    {"dip.dat", 83, -1, &tl::kDIP, Cell<&T::DIP>},        {"dimax.dat", 84, -1, &tl::kDIMAX, Cell<&T::DIMAX>},
    {"inp_old.dat", 85, -1, &tl::kINPOld, Cell<&T::INPOld>},
    {"l1_old.dat", 86, -1, &tl::kL1Old, Cell<&T::L1Old>}, {"l2_old.dat", 87, -1, &tl::kL2Old, Cell<&T::L2Old>},
    {"ub.dat", 101, 1, &tl::kUB, Cell<&T::UB>},           {"uc.dat", 101, 2, &tl::kUC, Cell<&T::UC>},
    {"ubp.dat", 101, 3, &tl::kUBP, Cell<&T::UBP>},        {"j.dat", 102, -1, &tl::kJ, Cell<&T::J>},
    {"pfc.dat", 103, 1, &tl::kPFC, Cell<&T::PFC>},        {"ch.dat", 103, 2, &tl::kCH, Cell<&T::CH>},
};

// Every value of the records of a table judged by its rows' sections, x 1.25 and / 1.25, is
// refused with its file and record: no band, nor its room for the rounding of the row's
// figures, reaches that far. The designations and the values no operation reads are not the
// section's. Two kinds of value are left out, as they were before the rounding had room:
// - a root or toe radius, which moves the section less than the rounding of its other
//   dimensions (HEM 300's r 27 / 1.25 moves A by 0.75 %, its band 0.6 %; an angle's area by
//   its root radius alone 0.5 % at L 200x200x20) and, of CH and J, less than a sharp toe;
// - the shear centre's distance (es, et + es), judged as a share of the flange width: a small
//   one x 1.25 moves by less than its band of 10.5 % of b (UPE 80's es of 0.1 b).
class StillRefused : public ::testing::TestWithParam<Judged> {};

// Each refused row is mended before it is told (the placing value that explains it is looked
// for), some tens of milliseconds a row: the sweep judges its rows in the plain build; under
// the sanitizers they would take ten times as long, and the sanitizers learn nothing more from
// the same code than the other tests of refused rows give them.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_SANITIZED 1
#endif

TEST_P(StillRefused, EveryValueTimesOrOver125) {
#ifdef VELMORA_SANITIZED
  GTEST_SKIP() << "judged in the plain build";
#endif
  const Judged& j = GetParam();
  DatabaseFixture f(kBundledData);
  SetSeries(f.p().Inputs, j.code, j.series);
  platform::Form& w = f.Open(j.code);
  const auto code = static_cast<std::size_t>(j.code);
  const int records = static_cast<int>(w["cbo"].items().size());
  ASSERT_GT(records, 0) << j.file;
  int judged = 0;
  std::vector<std::string> taken;
  // Every value of eight records spread over the table, its first and its last among them (the
  // smallest and the largest sections, whose rounding room and conventions differ the most).
  std::vector<int> spread;
  for (int k = 0; k < 8; ++k) spread.push_back(k * (records - 1) / 7);
  spread.erase(std::unique(spread.begin(), spread.end()), spread.end());
  for (int r : spread) {
    const int index = sizetable::RowAt(w["cbo"], r);
    StoredIndex(f.p().Inputs, j.code, j.series) = static_cast<int16_t>(index);
    for (std::size_t c = 0; c < j.layout->values.size(); ++c) {
      const sizetable::Column& column = j.layout->values[c];
      const std::string_view name = column.name;
      if (column.rule == sizetable::Rule::Unread || column.rule == sizetable::Rule::ZeroOrSize ||
          name.starts_with("designation") || name == "es" || name == "et + es")
        continue;
      float& cell = j.cell(f.p().Tables, static_cast<std::size_t>(index), c + 1);
      const float sound = cell;
      for (float factor : {1.25f, 0.8f}) {
        cell = sound * factor;
        f.Recalculate(j.code);
        ++judged;
        const std::string named = std::string(j.file) + " - record " + std::to_string(index + 1);
        if (!f.p().Document.RecalcFailed[code] ||
            f.p().Document.RecalcFailure[code].find(named) == std::string::npos)
          taken.push_back(named + ": " + column.name + " x " + std::to_string(factor) + " (" +
                          f.p().Document.RecalcFailure[code] + ")");
      }
      cell = sound;
    }
  }
  EXPECT_GE(judged, static_cast<int>(spread.size()) * 2) << j.file;
  EXPECT_TRUE(taken.empty()) << taken.size() << " taken, the first: " << taken.front();
}

void PrintTo(const Judged& j, std::ostream* os) { *os << j.file << " in type " << j.code; }

std::string TableName(const ::testing::TestParamInfo<Judged>& info) {
  std::string name = info.param.file;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, StillRefused, ::testing::ValuesIn(kJudged), TableName);

}  // namespace band_rounding
