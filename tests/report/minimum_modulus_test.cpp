// The section modulus the L- and U-profiles name the minimum ("(min)") is the smaller of the
// two fibres' moduli: the second moment over the larger distance from the centre of gravity to
// the section's extreme fibres, whichever side that is. The window and the report show the
// same number. One row a section, in millimetres, the values by hand.
//
// By hand, for the L (flange b x tf at the bottom from y = 0, web tw x (h - tf) from y = a):
// Af = b tf, Aw = tw (h - tf); yc = (Af b/2 + Aw (a + tw/2)) / A, zc = (Af tf/2 + Aw (h + tf)/2)
// / A; Iy, Iz by the parallel axes; the fibres y = 0 and max(b, a + tw), z = 0 and h. For the U
// (flanges b x tf at the top and bottom, web tw x (h - 2 tf) from y = a): zc = h/2, yc =
// (2 Af b/2 + Aw (a + tw/2)) / A; the fibres y = 0 and max(b, a + tw).
#include "report_fixture.h"

namespace {

struct MinimumCase {
  const char* what;
  int code;
  float h, b, a, tw, tf;
  const char* wey;  // the window's and the report's text
  const char* wez;
};

const MinimumCase kMinimumCases[] = {
    // The new-document L: yc = 68.34375, zc = 190.3125; Iy = 4.47082875E+8, Iz = 8.307295875E+7.
    // The farther fibres are the web's upper end (409.6875 > 190.3125) and the flange's right
    // edge (231.65625 > 68.34375): Wey = 1.0912778E+6, Wez = 3.5860444E+5.
    {"34 defaults", 34, 600, 300, 10, 12, 15, "1.091E+6 mm3", "3.586E+5 mm3"},
    // The web moved to a = 250 leaves Iy and zc: Wey as above. yc = (4500 x 150 + 7020 x 256) /
    // 11520 = 214.59375; Iz = 33750000 + 4500 x 64.59375^2 + 84240 + 7020 x 41.40625^2 =
    // 64645458.75. The left edge is the farther (214.59375 > 300 - 214.59375 = 85.40625):
    // Wez = Iz / 214.59375 = 3.0124577E+5 (not the right edge's 7.569E+5).
    {"34 web far right", 34, 600, 300, 250, 12, 15, "1.091E+6 mm3", "3.012E+5 mm3"},
    // A flange narrower than the web (b 20, tw 60): zc = (200 x 5 + 17400 x 155) / 17600 =
    // 153.29545 above the underside, 146.70455 below the web's end; Iy = 1666.67 + 200 x
    // 148.29545^2 + 121945000 + 17400 x 1.70455^2 = 126395530.3. The underside is the farther:
    // Wey = Iy / 153.29545 = 8.2452236E+5 (not the web end's 8.616E+5). yc = (200 x 10 +
    // 17400 x 30) / 17600 = 29.77273, the web's right face 30.22727 away is the farther;
    // Iz = 10 x 20^3/12 + 200 x 19.77273^2 + 290 x 60^3/12 + 17400 x 0.22727^2 = 5305757.58,
    // Wez = Iz / 30.22727 = 1.7552882E+5.
    {"34 flange narrower than the web", 34, 300, 20, 0, 60, 10, "8.245E+5 mm3", "1.755E+5 mm3"},
    // The equal angle 100 x 100 x 10: yc = zc = 28.68421, I = 1.80004386E+6, the legs' ends
    // 71.31579 away are the farther: W = 2.5240467E+4 both.
    {"34 equal angle", 34, 100, 100, 0, 10, 10, "2.524E+4 mm3", "2.524E+4 mm3"},
    // The new-document U: yc = 92.13636, Iy = 9.55368E+8, Iz = 1.3736563E+8; the tips 207.86364
    // away are the farther: Wey = Iy / 300 = 3.18456E+6, Wez = 6.6084491E+5.
    {"39 defaults", 39, 600, 300, 10, 12, 15, "3.185E+6 mm3", "6.608E+5 mm3 (min)"},
    // The web at a = 200: yc = (9000 x 150 + 6840 x 206) / 15840 = 174.18182; Iz = 67500000 +
    // 9000 x 24.18182^2 + 82080 + 6840 x 31.81818^2 = 79769716.36. The back ends are the
    // farther (174.18182 > 125.81818): Wez = Iz / 174.18182 = 4.5796810E+5 (not the tips' 6.340E+5).
    {"39 web far forward", 39, 600, 300, 200, 12, 15, "3.185E+6 mm3", "4.580E+5 mm3 (min)"},
    // The web past the tips (a + tw = 181.6 > b = 178.4): yc = 145.72158, Iz = 14717249.54; the
    // back ends are the farther (145.72158 > 181.6 - 145.72158 = 35.87842): Wez = Iz /
    // 145.72158 = 1.0099568E+5 (not the web face's 4.102E+5). Iy = 2 (178.4 x 5.5^3/12 +
    // 981.2 x 136.35^2) + 14.5 x 267.2^3/12 = 59539895.03, Wey = Iy / 139.1 = 4.2803663E+5.
    {"39 web past the tips", 39, 278.2f, 178.4f, 167.1f, 14.5f, 5.5f, "4.280E+5 mm3",
     "1.010E+5 mm3 (min)"},
    // A plain channel 600 x 100, tw 20, tf 10: yc = (2000 x 50 + 11600 x 10) / 13600 = 15.88235;
    // Iz = 2 (10 x 100^3/12 + 1000 x 34.11765^2) + 580 x 20^3/12 + 11600 x 5.88235^2 =
    // 4782745.10; the tips 84.11765 away are the farther: Wez = 5.6857809E+4. Iy = 2 (100 x
    // 10^3/12 + 1000 x 295^2) + 20 x 580^3/12 = 499253333.3, Wey = Iy / 300 = 1.6641778E+6.
    {"39 plain channel", 39, 600, 100, 0, 20, 10, "1.664E+6 mm3", "5.686E+4 mm3 (min)"},
};

TEST(MinimumModulus, TheWindowAndTheReportShowTheFartherFibresModulus) {
  for (const MinimumCase& c : kMinimumCases) {
    SCOPED_TRACE(c.what);
    ReportFixture f;
    shell::Program& p = f.p();
    if (c.code == 34)
      p.Inputs.p34 = {"", "", c.h, c.b, c.a, c.tw, c.tf};
    else
      p.Inputs.p39 = {"", "", c.h, c.b, c.a, c.tw, c.tf};
    const auto texts = TextsOf(f.PrintType(c.code));
    ASSERT_FALSE(p.Document.RecalcFailed[static_cast<std::size_t>(c.code)]);
    platform::Form& w = p.forms["p" + std::to_string(c.code)];
    EXPECT_EQ(w[c.code == 34 ? "ostwey1" : "ostwey"].text(), c.wey);
    EXPECT_EQ(w[c.code == 34 ? "ostwz" : "ostwez"].text(), c.wez);
    // The report prints the window's values without the tail " (min)": Wey ending at Tab6 and
    // Wez at Tab9, on the line of the section moduli.
    std::string wez = c.wez;
    if (const auto tail = wez.find(" (min)"); tail != std::string::npos) wez.erase(tail);
    ExpectTexts(texts, {{c.wey, kTab6, 40, true}, {wez, kTab9, 40, true}});
  }
}

}  // namespace
