// The computes of types 21 to 23 and 37 to 42 against the worked values of their sections
// and against hand calculations, each in millimetres and in centimetres (every result is the
// millimetre value times 0.1 to its power). The tube is checked against the closed-form ring
// in a form of its own (polar moment pi/32 (d^4 - di^4), iy = sqrt(d^2 + di^2)/4).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compute_cases.h"
#include "general/p37bas.h"
#include "general/p38bas.h"
#include "general/p39bas.h"
#include "general/p40bas.h"
#include "general/p41bas.h"
#include "general/p42bas.h"
#include "general/solids.h"
#include "general_fixture.h"
#include "platform/checked.h"

namespace {

using computecases::Case;
using R = shell::Results;

class ComputesII : public ::testing::TestWithParam<Case> {};

TEST_P(ComputesII, MillimetresAndCentimetres) { computecases::CheckInBothUnits(GetParam()); }

// pi is the program's 3.141593 in every circle.
const std::vector<Case> kCases = {
    // Solid square, new-document section b 300: Ix = 0.140625 x 300^4 = 1.1390625E+9.
    {"square default", [](shell::InputBlocks& in, float s) { in.p21.b = 300 * s; }, p21bas::Compute, 1e-6,
     {{&R::Ax, 9e4, 2}, {&R::Ay, 9e4, 2}, {&R::Az, 9e4, 2}, {&R::Ix, 1.1390625e9, 4},
      {&R::Iy, 6.75e8, 4}, {&R::Iz, 6.75e8, 4}, {&R::iy, 86.602540378, 1}, {&R::Wey1, 4.5e6, 3},
      {&R::Wez1, 4.5e6, 3}, {&R::Wpy, 6.75e6, 3}, {&R::PerimeterArea, 1200, 1},
      {&R::Weight, 7850 * 0.09, 2}}},
    // By hand, b 10: A 100, Ix = 2.25 x 5^4 = 1406.25, I = 10^4/12, W = 1000/6, Wpl = 250.
    {"square by hand", [](shell::InputBlocks& in, float s) { in.p21.b = 10 * s; }, p21bas::Compute, 1e-6,
     {{&R::Ax, 100, 2}, {&R::Ix, 1406.25, 4}, {&R::Iy, 833.3333333, 4}, {&R::iy, 2.886751346, 1},
      {&R::Wey1, 166.6666667, 3}, {&R::Wpy, 250, 3}, {&R::PerimeterArea, 40, 1}}},

    // Solid rectangle, new-document section h 300, b 100: Ix = 300 x 100^3 (1/3 - 0.21/3
    // (1 - 1/972)) = 7.90216049E+7.
    {"rectangle default", [](shell::InputBlocks& in, float s) { in.p22.h = 300 * s; in.p22.b = 100 * s; },
     p22bas::Compute, 1e-6,
     {{&R::Ax, 3e4, 2}, {&R::Ay, 3e4, 2}, {&R::Az, 3e4, 2}, {&R::Iy, 2.25e8, 4}, {&R::Iz, 2.5e7, 4},
      {&R::Ix, 7.90216049e7, 4}, {&R::iy, 86.602540378, 1}, {&R::iz, 28.867513459, 1},
      {&R::Wey1, 1.5e6, 3}, {&R::Wez1, 5e5, 3}, {&R::Wpy, 2.25e6, 3}, {&R::Wpz, 7.5e5, 3},
      {&R::PerimeterArea, 800, 1}}},
    // Lying on its side: the same Ix, the axes' values exchanged.
    {"rectangle on its side", [](shell::InputBlocks& in, float s) { in.p22.h = 100 * s; in.p22.b = 300 * s; },
     p22bas::Compute, 1e-6,
     {{&R::Ix, 7.90216049e7, 4}, {&R::Iy, 2.5e7, 4}, {&R::Iz, 2.25e8, 4}, {&R::Wpy, 7.5e5, 3},
      {&R::Wpz, 2.25e6, 3}}},
    // By hand, h 4, b 2: Ix = 4 x 8 (1/3 - 0.105 (1 - 16/3072)) = 7.3241667; Iy = 2 x 64/12,
    // Iz = 4 x 8/12; Wpy = 2 x 16/4 = 8, Wpz = 4 x 4/4 = 4; a square h = b = 100 gives
    // 0.1408333 x 100^4.
    {"rectangle by hand", [](shell::InputBlocks& in, float s) { in.p22.h = 4 * s; in.p22.b = 2 * s; },
     p22bas::Compute, 1e-6,
     {{&R::Ax, 8, 2}, {&R::Ix, 7.32416667, 4}, {&R::Iy, 10.6666667, 4}, {&R::Iz, 2.66666667, 4},
      {&R::iy, 1.154700538, 1}, {&R::iz, 0.577350269, 1}, {&R::Wey1, 5.33333333, 3},
      {&R::Wez1, 2.66666667, 3}, {&R::Wpy, 8, 3}, {&R::Wpz, 4, 3}, {&R::PerimeterArea, 12, 1}}},
    {"rectangle square", [](shell::InputBlocks& in, float s) { in.p22.h = 100 * s; in.p22.b = 100 * s; },
     p22bas::Compute, 1e-6, {{&R::Ix, 1.408333333e7, 4}}},

    // Round bar, new-document section d 300: A = 9E+4 pi/4, Ay = A/2, Ix = 150^4 pi/2 = 2 Iy,
    // iy = d/4, Wpl = d^3/6 = 4.5E+6, S = 300 pi.
    {"round bar default", [](shell::InputBlocks& in, float s) { in.p23.d = 300 * s; }, p23bas::Compute, 1e-6,
     {{&R::Ax, 70685.8425, 2}, {&R::Ay, 35342.92125, 2}, {&R::Ix, 7.95215728125e8, 4},
      {&R::Iy, 3.976078640625e8, 4}, {&R::Iz, 3.976078640625e8, 4}, {&R::iy, 75, 1},
      {&R::Wey1, 2.65071909375e6, 3}, {&R::Wpy, 4.5e6, 3}, {&R::PerimeterArea, 942.4779, 1}}},
    // By hand, d 2: A = pi, Ix = pi/2, Iy = pi/4, iy = 0.5, W = pi/4, Wpl = 8/6.
    {"round bar by hand", [](shell::InputBlocks& in, float s) { in.p23.d = 2 * s; }, p23bas::Compute, 1e-6,
     {{&R::Ax, 3.141593, 2}, {&R::Ix, 1.5707965, 4}, {&R::Iy, 0.78539825, 4}, {&R::iy, 0.5, 1},
      {&R::Wey1, 0.78539825, 3}, {&R::Wpy, 1.3333333333, 3}, {&R::PerimeterArea, 6.283186, 1}}},

    // Tube, the closed-form ring: d 300, t 12, di 276; d^4 - di^4 = 2,297,217,024.
    {"tube default", [](shell::InputBlocks& in, float s) { in.p38.d = 300 * s; in.p38.t = 12 * s; },
     p38bas::Compute, 1e-6,
     {{&R::Ax, 10857.345408, 2}, {&R::Ay, 5428.672704, 2}, {&R::Ix, 2.25528778815e8, 4},
      {&R::Iy, 1.127643894075e8, 4}, {&R::Iz, 1.127643894075e8, 4}, {&R::iy, 101.911726509, 1},
      {&R::Wey1, 7.5176259605e5, 3}, {&R::Wez1, 7.5176259605e5, 3}, {&R::Wpy, 995904, 3},
      {&R::PerimeterArea, 942.4779, 1}}},
    // By hand, d 10, t 1, di 8: d^4 - di^4 = 5904, Ix = 5904 pi/32, iy = sqrt(164)/4,
    // Wpl = (1000 - 512)/6.
    {"tube by hand", [](shell::InputBlocks& in, float s) { in.p38.d = 10 * s; in.p38.t = 1 * s; },
     p38bas::Compute, 1e-6,
     {{&R::Ax, 28.274337, 2}, {&R::Ix, 579.6239085, 4}, {&R::Iy, 289.81195425, 4},
      {&R::iy, 3.201562119, 1}, {&R::Wey1, 57.96239085, 3}, {&R::Wpy, 81.3333333333, 3}}},
    // t = d/2 is the solid bar: d 10 gives the round bar's values.
    {"tube as solid bar", [](shell::InputBlocks& in, float s) { in.p38.d = 10 * s; in.p38.t = 5 * s; },
     p38bas::Compute, 1e-6,
     {{&R::Ax, 78.539825, 2}, {&R::Ix, 981.7478125, 4}, {&R::iy, 2.5, 1}, {&R::Wpy, 166.6666666667, 3}}},

    // Box, new-document section h 400, b 300, tw 12, tf 15 (hw 370, B 288, H 385):
    // Iy = (300 x 400^3 - 276 x 370^3)/12, Iz = (400 x 300^3 - 370 x 276^3)/12;
    // Ix = 2 B^2 H^2/(B/tf + H/tw); Iw = H^2/24 (tw H B^2 + tf B^3) x ratio^2, ratio
    // = (12 B^2 - 15 B H)/(12 B^2 + 15 B H) = -0.2512194.
    {"box default", [](shell::InputBlocks& in, float s) {
       in.p37 = {"", "", 400 * s, 300 * s, 12 * s, 15 * s};
     }, p37bas::Compute, 1e-6,
     {{&R::Ax, 17880, 2}, {&R::Ay, 8280, 2}, {&R::Az, 8880, 2}, {&R::eyel, 150, 1},
      {&R::ezel, 200, 1}, {&R::Iy, 434981000, 4}, {&R::Iz, 251742240, 4},
      {&R::iy, 155.97370426, 1}, {&R::iz, 118.65725272, 1}, {&R::Wey1, 2174905, 3},
      {&R::Wez1, 1678281.6, 3}, {&R::Wpy, 2553900, 3}, {&R::Wpz, 1953720, 3},
      {&R::Ix, 479468614.88, 4}, {&R::Iw, 289025863229.4, 6}, {&R::PerimeterArea, 1400, 1},
      {&R::Weight, 7850 * 0.01788, 2}}},
    // By hand, h 10, b 8, tw 1, tf 2 (hw 6, B 7, H 8): A = 32 + 12 = 44; Iy = (8000 -
    // 6 x 216)/12 = 558.6667; Iz = (5120 - 6 x 216)/12 = 318.6667; Wpy = 8 x 2 x 8 + 36/2 =
    // 146; Wpz = 2 x 64/2 + 6 x 7 = 106; Ix = 2 x 49 x 64/(3.5 + 8) = 545.3913;
    // Iw = 64/24 (392 + 686) (-0.6/...)^2: ratio (49 - 112)/(49 + 112) = -63/161.
    {"box by hand", [](shell::InputBlocks& in, float s) {
       in.p37 = {"", "", 10 * s, 8 * s, 1 * s, 2 * s};
     }, p37bas::Compute, 1e-6,
     {{&R::Ax, 44, 2}, {&R::Ay, 24, 2}, {&R::Az, 12, 2}, {&R::Iy, 558.6666667, 4},
      {&R::Iz, 318.6666667, 4}, {&R::Wey1, 111.7333333, 3}, {&R::Wez1, 79.6666667, 3},
      {&R::Wpy, 146, 3}, {&R::Wpz, 106, 3}, {&R::Ix, 545.3913043, 4}, {&R::Iw, 440.1663516, 6},
      {&R::PerimeterArea, 36, 1}}},
    // A box with tw (b - tw) = tf (h - tf) has no warping: h 255, b 312, tw 12, tf 15.
    {"box without warping", [](shell::InputBlocks& in, float s) {
       in.p37 = {"", "", 255 * s, 312 * s, 12 * s, 15 * s};
     }, p37bas::Compute, 1e-6, {{&R::Iw, 0, 6}}},

    // U-profile, new-document section h 600, b 300, a 10, tw 12, tf 15: Ax = 9000 + 6840;
    // eyel = (9000 x 150 + 6840 x 16)/15840 = 92.13636; case 1: x0 = 7920/30 = 264 <= c = 278,
    // Wpz = 264^2 x 15 + 15 x 36^2 + 20 x 12 x 570 = 1201680, eypl = 36.
    {"U default", [](shell::InputBlocks& in, float s) {
       in.p39 = {"", "", 600 * s, 300 * s, 10 * s, 12 * s, 15 * s};
     }, p39bas::Compute, 1e-6,
     {{&R::Ax, 15840, 2}, {&R::Ay, 9000, 2}, {&R::Az, 6840, 2}, {&R::eyel, 92.1363636, 1},
      {&R::ezel, 300, 1}, {&R::eypl, 36, 1}, {&R::Wpz, 1201680, 3},
      {&R::Wpy, 585 * 15 * 300 + 12 * 570 * 570 / 4.0, 3}, {&R::PerimeterArea, 2376, 1}}},
    // Case 2, h 600, b 100, a 0, tw 20, tf 10: Ax 13600, x = 100 - 6800/600 = 88.6667;
    // Wpz = 10 x^2 + 580 (x - 80)^2/2 + 300 (100 - x)^2 = 138933.33, eypl = 11.3333.
    {"U case 2", [](shell::InputBlocks& in, float s) {
       in.p39 = {"", "", 600 * s, 100 * s, 0, 20 * s, 10 * s};
     }, p39bas::Compute, 1e-6,
     {{&R::Ax, 13600, 2}, {&R::eypl, 11.3333333, 1}, {&R::Wpz, 138933.333, 3}}},
    // Case 3, the same with a 10: c 70, x = 70 + (6800 - 1400)/600 = 79, eypl 21;
    // Wpz = 10 x 79^2 + 580 x 9^2/2 + 10 x 21^2 + 580 x 11^2/2 = 125400.
    {"U case 3", [](shell::InputBlocks& in, float s) {
       in.p39 = {"", "", 600 * s, 100 * s, 10 * s, 20 * s, 10 * s};
     }, p39bas::Compute, 1e-6,
     {{&R::Ax, 13600, 2}, {&R::eypl, 21, 1}, {&R::Wpz, 125400, 3}}},
    // Behind the web: h 100, b 300, a 200, tw 10, tf 10. Ax = 6000 + 800, half 3400 below
    // 2 a tf = 4000: the axis lies in the rear outstands, 2 tf e = 3400, e = eypl = 170;
    // Wpz = 10 x 170^2 + 10 x 130^2 + 800 (205 - 170) = 486000.
    {"U axis behind the web", [](shell::InputBlocks& in, float s) {
       in.p39 = {"", "", 100 * s, 300 * s, 200 * s, 10 * s, 10 * s};
     }, p39bas::Compute, 1e-6,
     {{&R::Ax, 6800, 2}, {&R::eypl, 170, 1}, {&R::Wpz, 486000, 3}}},

    // X-profile, new-document section h 300, b 300, t1 12, t2 15: Iy = 300 x 12^3/12 +
    // 15 (300^3 - 12^3)/12, Iz = 12 x 300^3/12 + 288 x 15^3/12, Ix = 12^3 x 300/3 +
    // 2 x 15^3 x 144/3, Wpy = 144 x 285/4 + 15 x 300^2/4, Wpz = 12 x 300^2/4 + 225 x 288/4.
    {"X default", [](shell::InputBlocks& in, float s) {
       in.p40 = {"", "", 300 * s, 300 * s, 12 * s, 15 * s};
     }, p40bas::Compute, 1e-6,
     {{&R::Ax, 7920, 2}, {&R::Ay, 3600, 2}, {&R::Az, 4320, 2}, {&R::Iy, 33791040, 4},
      {&R::Iz, 27081000, 4}, {&R::Ix, 496800, 4}, {&R::Wey1, 225273.6, 3}, {&R::Wez1, 180540, 3},
      {&R::Wpy, 347760, 3}, {&R::Wpz, 286200, 3}, {&R::eyel, 150, 1}, {&R::ezel, 150, 1},
      {&R::PerimeterArea, 1200, 1}}},
    // h 200, b 100, t1 10, t2 20: Iy = 8333.3 + 20 (8E+6 - 1000)/12 = 13340000, Iz = 833333.3
    // + 190 x 8000/12 = 960000, Ix = 1000 x 100/3 + 2 x 8000 x 95/3 = 540000, Wpy = 202000,
    // Wpz = 44000.
    {"X by hand", [](shell::InputBlocks& in, float s) {
       in.p40 = {"", "", 200 * s, 100 * s, 10 * s, 20 * s};
     }, p40bas::Compute, 1e-6,
     {{&R::Ax, 4800, 2}, {&R::Ay, 1000, 2}, {&R::Az, 3800, 2}, {&R::Iy, 13340000, 4},
      {&R::Iz, 960000, 4}, {&R::Ix, 540000, 4}, {&R::Wey1, 133400, 3}, {&R::Wez1, 19200, 3},
      {&R::Wpy, 202000, 3}, {&R::Wpz, 44000, 3}}},

    // HSQ with a separate bottom flange, new-document section h 285, b1 300, b2 430, a 10,
    // c 5, tw 6, tf1 25, tf2 15: top 290 x 25 = 7250 at 275..300, webs 12 x 260 = 3120 at
    // 15..275, bottom 6450. ezel = (6450 x 7.5 + 3120 x 145 + 7250 x 287.5)/16820 = 153.69501;
    // half 8410 = 6450 + 12 (z - 15): z = 178.333, grid 178.4; Wpy about 178.4 = 6450 x 170.9
    // + 12 (163.4^2 + 96.6^2)/2 + 7250 x 109.1 = 2109466.72.
    {"HSQ separate flange default", [](shell::InputBlocks& in, float s) {
       in.p41 = {"", "", 285 * s, 300 * s, 430 * s, 10 * s, 5 * s, 6 * s, 25 * s, 15 * s};
     }, p41bas::Compute, 1e-6,
     {{&R::Ax, 16820, 2}, {&R::Az, 3120, 2}, {&R::ezel, 153.695006, 1}, {&R::ezpl, 178.4, 1},
      {&R::Wpy, 2109466.72, 3}, {&R::PerimeterArea, 1460, 1}}, true},
    // Axis below the first trial in the bottom flange: h 40, b1 44, b2 1000, a 10, c 2, tw 3,
    // tf1 3, tf2 2 (the top flange, set in by c < tw, lies on the webs). Top 40 x 3 = 120 at
    // 39..42, webs 222 at 2..39, bottom 2000; half 1171 = 1000 z: z = 1.171; Wpy = 1000
    // (1.171^2 + 0.829^2)/2 + 222 x 19.329 + 120 x 39.329 = 10039.759.
    {"HSQ separate flange axis in the bottom flange", [](shell::InputBlocks& in, float s) {
       in.p41 = {"", "", 40 * s, 44 * s, 1000 * s, 10 * s, 2 * s, 3 * s, 3 * s, 2 * s};
     }, p41bas::Compute, 1e-6,
     {{&R::Ax, 2342, 2}, {&R::ezpl, 1.171, 1}, {&R::Wpy, 10039.759, 3}}},

    // C-profile, new-document section h 300, b1 50, b2 100, t 12, r 22 (R 34): ezpl =
    // (300 + 50 - 100)/2 = 125 lies in the web; Ix = 12^3 (50 + 100 + 276)/3 = 245376;
    // Az = 276 x 12; S = 2 (232 + 16 + 66) + 24 + 56 pi.
    {"C default", [](shell::InputBlocks& in, float s) {
       in.p42 = {"", "", 300 * s, 50 * s, 100 * s, 12 * s, 22 * s};
     }, p42bas::Compute, 1e-6,
     {{&R::ezel, 132.087975, 1}, {&R::ezpl, 125, 1}, {&R::Ix, 245376, 4}, {&R::Az, 3312, 2},
      {&R::PerimeterArea, 827.929208, 1}}},
    // Sharp inner corners (r 0, R = t = 12): A = 276 x 12 + (38 + 88) 12 + 2 x 36 pi = 5050.19.
    {"C with sharp inner corners", [](shell::InputBlocks& in, float s) {
       in.p42 = {"", "", 300 * s, 50 * s, 100 * s, 12 * s, 0};
     }, p42bas::Compute, 1e-6,
     {{&R::Ax, 3312 + 1512 + 72 * 3.141593, 2}, {&R::ezel, 132.891749, 1}, {&R::ezpl, 125, 1}}},
    // Equal flanges: ezel = ezpl = h/2.
    {"C equal flanges", [](shell::InputBlocks& in, float s) {
       in.p42 = {"", "", 300 * s, 100 * s, 100 * s, 12 * s, 22 * s};
     }, p42bas::Compute, 1e-6, {{&R::ezel, 150, 1}, {&R::ezpl, 150, 1}, {&R::Ix, 274176, 4}}},
};

INSTANTIATE_TEST_SUITE_P(GeneralProfilesII, ComputesII, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           std::string n = i.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(TubeCompute, WallThickerThanHalfTheDiameterFails) {
  // d 10, t 5.5: di = -1 is no ring; t = d (A = 0) fails as well.
  for (float t : {5.5f, 10.0f, 12.0f}) {
    GeneralFixture fx;
    fx.p().Inputs.p38 = {"", "", 10, t};
    EXPECT_THROW(p38bas::Compute(fx.p()), platform::RuntimeFault) << t;
  }
}

TEST(BoxCompute, WallsMeetingInTheMiddleFail) {
  // b = tw: no cell (B = 0) and the warping ratio 0/0.
  GeneralFixture fx;
  fx.p().Inputs.p37 = {"", "", 400, 12, 12, 15};
  EXPECT_THROW(p37bas::Compute(fx.p()), platform::RuntimeFault);
}

// The C-profile's section integrated in thin horizontal strips: its width at the height z
// above the bottom face from the straight parts and the chords of the two corner rings.
double CWidth(double z, double h, double b1, double b2, double t, double r) {
  const double R = r + t;
  auto ring = [&](double s) {  // chord of the quarter ring at the distance s from its centre
    if (s < 0 || s > R) return 0.0;
    return std::sqrt(R * R - s * s) - (s < r ? std::sqrt(r * r - s * s) : 0.0);
  };
  double w = 0;
  if (z < t) w += b2 - R;
  if (z > h - t) w += b1 - R;
  if (z > R && z < h - R) w += t;
  if (z < R) w += ring(R - z);
  if (z > h - R) w += ring(z - (h - R));
  return w;
}

TEST(CCompute, AxisOutsideTheWebAtTheEqualAreaHeight) {
  // h 100, b1 10, b2 200, t 5, r 5 (R 10): (h + b1 - b2)/2 = -45 lies below the web. The
  // axis is where the strips below hold half the area, the modulus the strips' sum of
  // |z - axis| w dz.
  const double h = 100, b1 = 10, b2 = 200, t = 5, r = 5;
  const int n = 2000000;
  const double dz = h / n;
  std::vector<double> cumulative(n + 1, 0.0);
  for (int i = 0; i < n; ++i)
    cumulative[i + 1] = cumulative[i] + CWidth((i + 0.5) * dz, h, b1, b2, t, r) * dz;
  const double half = cumulative[n] / 2;
  int k = 0;
  while (cumulative[k + 1] < half) ++k;
  const double axis = (k + (half - cumulative[k]) / (cumulative[k + 1] - cumulative[k])) * dz;
  double modulus = 0;
  for (int i = 0; i < n; ++i) {
    const double z = (i + 0.5) * dz;
    modulus += std::fabs(z - axis) * CWidth(z, h, b1, b2, t, r) * dz;
  }
  GeneralFixture fx;
  fx.p().Inputs.p42 = {"", "", 100, 10, 200, 5, 5};
  p42bas::Compute(fx.p());
  EXPECT_TRUE(p42bas::AxisOutsideWeb(fx.p()));
  EXPECT_LT(axis, t);  // in the bottom flange
  EXPECT_NEAR(fx.p().Results.ezpl, axis, 1e-4);
  EXPECT_REL(fx.p().Results.Wpy, modulus, 1e-5);
  // The long top flange mirrored: the axis as far below the top face.
  GeneralFixture top;
  top.p().Inputs.p42 = {"", "", 100, 200, 10, 5, 5};
  p42bas::Compute(top.p());
  EXPECT_NEAR(top.p().Results.ezpl, h - axis, 1e-4);
  EXPECT_REL(top.p().Results.Wpy, modulus, 1e-5);
  // An axis in the web keeps its closed form: the default section is not outside.
  GeneralFixture web;
  web.p().Inputs.p42 = {"", "", 300, 50, 100, 12, 22};
  p42bas::Compute(web.p());
  EXPECT_FALSE(p42bas::AxisOutsideWeb(web.p()));
}

TEST(UCompute, CasesByWhereTheAxisLies) {
  // x0 equal to c takes case 1; a tiny set-back takes case 3 next to case 2's axis.
  shell::p39Input in{"", "", 600, 100, 0, 20, 10};
  EXPECT_EQ(p39bas::PlasticCaseOf(in, 13600), p39bas::PlasticCase::WebAtTheBack);
  in.a = 10;
  EXPECT_EQ(p39bas::PlasticCaseOf(in, 13600), p39bas::PlasticCase::WebZone);
  in = {"", "", 100, 300, 200, 10, 10};
  EXPECT_EQ(p39bas::PlasticCaseOf(in, 6800), p39bas::PlasticCase::RearOutstands);
  in = {"", "", 600, 300, 10, 12, 15};
  EXPECT_EQ(p39bas::PlasticCaseOf(in, 278 * 60), p39bas::PlasticCase::FrontOutstands);
  GeneralFixture fx;
  fx.p().Inputs.p39 = {"", "", 600, 100, 0.001f, 20, 10};
  p39bas::Compute(fx.p());
  EXPECT_NEAR(fx.p().Results.eypl, 11.334, 1e-3);
}

}  // namespace
