// The report bodies of types 31 to 36 with the new-document dimensions and unit settings: each
// input row, each heading and label of the output at its column and line, the values ending at
// their columns, and what each body leaves out; and the C-profile's note on its plastic axis. The body starts on line 11; the dimension rows
// after the first follow one text height (252.78 twips, a little more than a grid line) apart.
#include "report_fixture.h"

namespace {

// Line of dimension row k (0 = the row of "Profile data:").
double DimLine(int k) { return 14 + k * kTextLine; }

// The body head and its dimension rows (names at Tab1, "=" at Tab2, values ending at Tab3).
std::vector<Expect> InputRows(const std::string& typeName,
                              const std::vector<std::pair<std::string, std::string>>& dims) {
  std::vector<Expect> e = {{"Profile Type: ", kLeft, 11}, {typeName, kTab3, 11, true},
                           {"Material: ", kLeft, 12},     {"Steel", kTab3, 12, true},
                           {"Profile data:", kLeft, 14}};
  for (std::size_t k = 0; k < dims.size(); ++k) {
    e.push_back({dims[k].first, kTab1, DimLine(static_cast<int>(k))});
    e.push_back({"=", kTab2, DimLine(static_cast<int>(k))});
    e.push_back({dims[k].second, kTab3, DimLine(static_cast<int>(k)), true});
  }
  return e;
}

// Headings at Tab0 and item names at Tab4 / Tab7 with their "=" at Tab5 / Tab8.
struct Label { std::string heading; std::string left; std::string right; double line; };
void ExpectLabels(const std::vector<Placed>& texts, const std::vector<Label>& labels) {
  for (const Label& l : labels) {
    if (!l.heading.empty()) ExpectTexts(texts, {{l.heading, kLeft, l.line}});
    ExpectTexts(texts, {{l.left, kTab4, l.line}, {"=", kTab5, l.line}});
    if (!l.right.empty()) ExpectTexts(texts, {{l.right, kTab7, l.line}, {"=", kTab8, l.line}});
  }
}

void ExpectOutputHead(const std::vector<Placed>& texts) {
  const Placed* out = FindText(texts, "OUTPUT:", 26, kLeft);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->font.bold && out->font.italic && out->font.underline);
  ExpectTexts(texts, {{"Weight: ", kLeft, 28}, {"Perimeter area: ", kLeft, 29}});
  const Placed* weight = FindText(texts, "Weight: ", 28, kLeft);
  ASSERT_NE(weight, nullptr);
  EXPECT_FALSE(weight->font.bold || weight->font.italic || weight->font.underline);
}

TEST(ReportBody, IProfile) {
  ReportFixture f;
  const auto texts = TextsOf(f.PrintType(31));
  ExpectTexts(texts, InputRows("I-profile", {{"h", "600.0 mm"}, {"b", "300.0 mm"},
                                             {"tw", "12.0 mm"}, {"tf", "15.0 mm"}}));
  ExpectOutputHead(texts);
  ExpectLabels(texts, {{"Area:", "Ax", "Ay", 31}, {"", "Az", "", 32},
                       {"Moment of Inertia:", "Iy", "Iz", 34}, {"Radius of gyration:", "iy", "iz", 36},
                       {"Section modulus:", "Wey", "Wez", 38}, {"", "Wpy", "Wpz", 39},
                       {"St Venant Torsional Constant:", "Ix", "", 41},
                       {"Warping constant:", "Iw", "", 43}});
  // By hand (600 x 300 x 12 x 15 mm, steel 7850 kg/m3): Ax = 2 x 300 x 15 + 570 x 12 = 15840,
  // Ay = 9000, Az = 6840 mm2, weight 7850 x 15840E-6 = 124.34 kg/m, perimeter area
  // 4 x 300 + 2 x 600 - 2 x 12 = 2376 mm2/mm = 2.376 m2/m,
  // Iy = 2 (300 x 15^3 / 12 + 4500 x 292.5^2) + 12 x 570^3 / 12 = 9.554E+8 mm4.
  ExpectTexts(texts, {{"124.3 kg/m", kTab6, 28, true}, {"2.376 m2/m", kTab6, 29, true},
                      {"1.584E+4 mm2", kTab6, 31, true}, {"9.000E+3 mm2", kTab9, 31, true},
                      {"6.840E+3 mm2", kTab6, 32, true}, {"9.554E+8 mm4", kTab6, 34, true}});
  EXPECT_EQ(f.p().PrintLayout.BodyTop, 11);
  EXPECT_EQ(f.p().PrintLayout.Y, 11 + 32);
  EXPECT_FALSE(HasText(texts, "ezel"));
}

TEST(ReportBody, UnequalFlanges) {
  ReportFixture f;
  const auto texts = TextsOf(f.PrintType(32));
  ExpectTexts(texts, InputRows("I-profile", {{"h", "600.0 mm"}, {"b1", "300.0 mm"},
                                             {"b2", "200.0 mm"}, {"tw", "12.0 mm"},
                                             {"tf1", "25.0 mm"}, {"tf2", "15.0 mm"}}));
  ExpectOutputHead(texts);
  ExpectLabels(texts, {{"Distance to CoG", "ezel", "ezpl", 31}, {"", "zs", "", 32},
                       {"Area:", "Ax", "Ay", 34}, {"", "Az", "", 35},
                       {"Moment of Inertia:", "Iy", "Iz", 37}, {"Radius of gyration:", "iy", "iz", 39},
                       {"Section modulus:", "Wey1", "Wez1", 41}, {"", "Wey2", "", 42},
                       {"", "Wpy", "Wpz", 43}, {"St Venant Torsional Constant:", "Ix", "", 45},
                       {"Warping constant:", "Iw", "", 47}});
  // Depths below the top face and the shear centre above the centre of gravity.
  ExpectTexts(texts, {{"227.7 mm", kTab6, 31, true}, {"117.5 mm", kTab9, 31, true},
                      {"127.6 mm", kTab6, 32, true}});
  EXPECT_EQ(f.p().PrintLayout.Y, 11 + 36);
}

TEST(ReportBody, TProfile) {
  ReportFixture f;
  const auto texts = TextsOf(f.PrintType(33));
  ExpectTexts(texts, InputRows("T-profile", {{"h", "600.0 mm"}, {"b", "300.0 mm"},
                                             {"tw", "12.0 mm"}, {"tf", "15.0 mm"}}));
  ExpectOutputHead(texts);
  ExpectLabels(texts, {{"Distance to CoG", "ez", "", 31}, {"Area:", "Ax", "Ay", 33},
                       {"", "Az", "", 34}, {"Moment of Inertia:", "Iy", "Iz", 36},
                       {"Radius of gyration:", "iy", "iz", 38}, {"Section modulus:", "Wey1", "Wez1", 40},
                       {"", "Wey2", "", 41}, {"St Venant Torsional Constant:", "Ix", "", 43}});
  for (const char* absent : {"ey", "Section modulus (min)", "Iw", "a"}) EXPECT_FALSE(HasText(texts, absent));
  EXPECT_EQ(f.p().PrintLayout.Y, 43);
}

TEST(ReportBody, LProfileWithAndWithoutA) {
  struct Case { float a; std::vector<std::pair<std::string, std::string>> dims; };
  const Case cases[] = {
      {10, {{"h", "600.0 mm"}, {"b", "300.0 mm"}, {"a", "10.0 mm"}, {"tw", "12.0 mm"}, {"tf", "15.0 mm"}}},
      {0, {{"h", "600.0 mm"}, {"b", "300.0 mm"}, {"tw", "12.0 mm"}, {"tf", "15.0 mm"}}},
  };
  for (const Case& c : cases) {
    ReportFixture f;
    f.p().Inputs.p34.a = c.a;
    const auto texts = TextsOf(f.PrintType(34));
    ExpectTexts(texts, InputRows("L-profile", c.dims));
    ExpectOutputHead(texts);  // on line 26 either way
    ExpectLabels(texts, {{"Distance to CoG", "ey", "ez", 31}, {"Area:", "Ax", "Ay", 33},
                         {"", "Az", "", 34}, {"Moment of Inertia:", "Iy", "Iz", 36},
                         {"Radius of gyration:", "iy", "iz", 38},
                         {"Section modulus (min)", "Wey", "Wez", 40},
                         {"St Venant Torsional Constant:", "Ix", "", 42}});
    for (const char* absent : {"Wey1", "Wey2", "Section modulus:"}) EXPECT_FALSE(HasText(texts, absent));
    EXPECT_EQ(HasText(texts, "a"), c.a > 0);
    EXPECT_EQ(f.p().PrintLayout.Y, 42);
  }
}

TEST(ReportBody, SymmetricBox) {
  ReportFixture f;
  const auto texts = TextsOf(f.PrintType(35));
  ExpectTexts(texts, InputRows("Box-profile", {{"h", "600.0 mm"}, {"b", "300.0 mm"},
                                               {"a", "10.0 mm"}, {"tw", "12.0 mm"}, {"tf", "15.0 mm"}}));
  ExpectOutputHead(texts);
  ExpectLabels(texts, {{"Area:", "Ax", "Ay", 31}, {"", "Az", "", 32},
                       {"Moment of Inertia:", "Iy", "Iz", 34}, {"Radius of gyration:", "iy", "iz", 36},
                       {"Section modulus:", "Wey", "Wez", 38}, {"", "Wpy", "Wpz", 39},
                       {"St Venant Torsional Constant:", "Ix", "", 41},
                       {"Warping constant:", "Iw", "", 43}});
  EXPECT_FALSE(HasText(texts, "ezel"));
}

TEST(ReportBody, UnsymmetricBox) {
  ReportFixture f;
  f.p().Inputs.p35.Unsymmetric = 1;
  const auto texts = TextsOf(f.PrintType(35));
  ExpectTexts(texts, InputRows(f.p().Document.TypeName,
                               {{"h", "600.0 mm"}, {"b1", "600.0 mm"}, {"b2", "600.0 mm"},
                                {"a", "490.0 mm"}, {"tw", "10.0 mm"}, {"tf1", "20.0 mm"},
                                {"tf2", "20.0 mm"}}));
  EXPECT_EQ(f.p().Document.TypeName, "Unsymmetric Box-profile");
  ExpectOutputHead(texts);
  ExpectLabels(texts, {{"Area:", "Ax", "Az", 31}, {"Distance to CoG", "ezel", "ezpl", 33},
                       {"Moment of Inertia:", "Iy", "", 35}, {"Radius of gyration:", "iy", "", 37},
                       {"Section modulus:", "Wey1", "Wey2", 39}, {"", "Wpy", "", 40}});
  for (const char* absent : {"Ay", "Iz", "iz", "Wez", "Wpz", "Ix", "Iw"}) EXPECT_FALSE(HasText(texts, absent));
  EXPECT_EQ(f.p().PrintLayout.Y, 40);
}

TEST(ReportBody, HsqProfile) {
  ReportFixture f;
  const auto texts = TextsOf(f.PrintType(36));
  ExpectTexts(texts, InputRows("HSQ-profile", {{"h", "285.0 mm"}, {"b", "540.0 mm"}, {"a", "120.0 mm"},
                                               {"c", "5.0 mm"}, {"tw", "6.0 mm"}, {"tf1", "25.0 mm"},
                                               {"tf2", "15.0 mm"}}));
  ExpectOutputHead(texts);
  ExpectLabels(texts, {{"Area:", "Ax", "Az", 31}, {"Distance to CoG", "ezel", "ezpl", 33},
                       {"Moment of Inertia:", "Iy", "", 35}, {"Section modulus:", "Wey1", "Wey2", 37},
                       {"", "Wpy", "", 38}});
  ExpectTexts(texts, {{"1.847E+4 mm2", kTab6, 31, true}, {"109.6 mm", kTab9, 33, true}});
  for (const char* absent : {"Ay", "iy", "Iz", "Ix", "Iw"}) EXPECT_FALSE(HasText(texts, absent));
  EXPECT_EQ(f.p().PrintLayout.Y, 11 + 27);
}

// The C-profile's note "ezpl is assumed to be placed in the web" stands two lines under the
// torsion constant when the bottom leg is the longer one and the plastic axis lies in the
// straight web (between the corners, R = r + t from either face); an axis found in a leg or a
// corner gets no note. By hand: the new-document section (h 300, b1 50, b2 100, t 12, r 22,
// R 34) has ezpl = (h + b1 - b2) / 2 = 125 mm, in the web. With h 100, t 5, r 5 (R 10) and legs
// of 200 and 10, A = 80 x 5 + 190 x 5 + 2 x pi / 4 (10^2 - 5^2) = 1467.8 mm2; half of it lies
// within 3.75 mm of the long leg's outer face: 190 x 3.755 = 713.5 in the straight leg and
// the integral of sqrt(100 - u^2) from 6.245 to 10 = 20.4 in the corner's outer ring, 733.9 in
// all. So ezpl = 3.8 mm with the long leg at the bottom, 96.2 mm with it on top: in a leg.
TEST(ReportBody, CProfileNoteOnlyForAnAxisInTheWebUnderTheLongerBottomLeg) {
  struct Case {
    float h, b1, b2, t, r;
    const char* ezpl;
    bool note;
  };
  const Case cases[] = {
      {300, 50, 100, 12, 22, "125.0 mm", true},   // b2 > b1, the axis in the web
      {100, 10, 200, 5, 5, "3.8 mm", false},      // b2 > b1, the axis in the bottom leg
      {100, 200, 10, 5, 5, "96.2 mm", false},     // b1 > b2, the axis in the top leg
      {300, 100, 50, 12, 22, "175.0 mm", false},  // b1 > b2, the axis in the web
      {300, 100, 100, 12, 22, "150.0 mm", false}, // equal legs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ezpl);
    ReportFixture f;
    f.p().Inputs.p42 = {"Project", "Identification", c.h, c.b1, c.b2, c.t, c.r};
    const auto texts = TextsOf(f.PrintType(42));
    ExpectOutputHead(texts);
    ExpectLabels(texts, {{"Distance to CoG", "ezel", "ezpl", 31}, {"Area:", "Ax", "Az", 33},
                         {"Moment of Inertia:", "Iy", "", 35}, {"Radius of gyration:", "iy", "", 37},
                         {"Section modulus:", "Wey1", "Wey2", 39}, {"", "Wpy", "", 40},
                         {"St Venant Torsional Constant:", "Ix", "", 42}});
    ExpectTexts(texts, {{c.ezpl, kTab9, 31, true}});
    const char* note = "Note: ezpl is assumed to be placed in the web";
    EXPECT_EQ(FindText(texts, note, 44, kLeft) != nullptr, c.note);
    EXPECT_EQ(HasText(texts, note), c.note);
    EXPECT_EQ(f.p().PrintLayout.Y, c.note ? 44 : 42);
  }
}

TEST(ReportBody, DimensionUnitPrintsDimensionsAsHeldAndPropertiesInTheirUnit) {
  // Dimension unit cm (one decimal), property unit mm: the dimensions print in cm, the
  // properties as for the same section typed in mm (Ax = 15840 mm2 by hand).
  ReportFixture f;
  f.p().Units.SecDimUnit = 1;
  unitbas::ApplyDimensionUnit(f.p());
  const auto texts = TextsOf(f.PrintType(31));
  ExpectTexts(texts, {{"60.0 cm", kTab3, DimLine(0), true}, {"1.2 cm", kTab3, DimLine(2), true},
                      {"1.584E+4 mm2", kTab6, 31, true}, {"124.3 kg/m", kTab6, 28, true}});
}

}  // namespace
