// The computes of types 31 to 36 against the worked values of their sections and against hand
// calculations, in millimetres and in centimetres (dimension factor 0.1: every result is the
// millimetre value times 0.1 to its power). The plastic-axis scans reproduce the stepping of
// 0.1 mm added to a running value, including the heights where it just falls short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "general/p31bas.h"
#include "general/p32bas.h"
#include "general/p33bas.h"
#include "general/p34bas.h"
#include "general/p35bas.h"
#include "general/p36bas.h"
#include "compute_cases.h"
#include "general_fixture.h"

namespace {

using computecases::Case;
using R = shell::Results;

class Computes : public ::testing::TestWithParam<Case> {};

TEST_P(Computes, MillimetresAndCentimetres) { computecases::CheckInBothUnits(GetParam()); }

// Weight is density x area x 1e-6 in both units (it carries the square of the factor).
const std::vector<Case> kProfileCases = {
    // I-profile, worked example: h 300, b 150, tw 7.1, tf 10.7, density 7850.
    {"I 300x150", [](shell::InputBlocks& in, float s) {
       in.p31 = {"", "", 300 * s, 150 * s, 7.1f * s, 10.7f * s};
     }, p31bas::Compute, 1e-5,
     {{&R::Ax, 5.18806E+3, 2}, {&R::Ay, 3.21E+3, 2}, {&R::Az, 1.97806E+3, 2},
      {&R::Iy, 7.99899E+7, 4}, {&R::Iz, 6.02706E+6, 4}, {&R::iy, 124.170, 1},
      {&R::iz, 34.084, 1}, {&R::Wey1, 5.33266E+5, 3}, {&R::Wez1, 8.03608E+4, 3},
      {&R::Wpy, 6.02098E+5, 3}, {&R::Wpz, 1.23886E+5, 3}, {&R::Ix, 1.55742E+5, 4},
      {&R::Iw, 1.25934E+11, 6}, {&R::Weight, 40.726, 2}, {&R::PerimeterArea, 1.1858E+3, 1},
      {&R::eyel, 75, 1}, {&R::ezel, 150, 1}}},
    // I-profile by hand: h 20, b 10, tw 1, tf 2. Ax = 2 x 10 x 2 + 1 x 16 = 56;
    // Iy = 10 x 20^3/12 - 9 x 16^3/12 = 6666.667 - 3072 = 3594.667;
    // Iz = 2 x 2 x 10^3/12 + 16 x 1/12 = 334.667; Wpy = 10 x 2 x 18 + 16^2/4 = 424;
    // Wpz = 2 x 10^2/2 + 16 x 1/4 = 104; Ix = 2 x 2^3 x 10/3 + 1 x 16/3 = 58.667;
    // Iw = 18^2 x 2 x 10^3/24 = 27000; Wey = 3594.667/10; S = 40 + 40 - 2 = 78.
    {"I 20x10", [](shell::InputBlocks& in, float s) { in.p31 = {"", "", 20 * s, 10 * s, 1 * s, 2 * s}; },
     p31bas::Compute, 1e-6,
     {{&R::Ax, 56, 2}, {&R::Iy, 3594.6666667, 4}, {&R::Iz, 334.6666667, 4}, {&R::Wpy, 424, 3},
      {&R::Wpz, 104, 3}, {&R::Ix, 58.6666667, 4}, {&R::Iw, 27000, 6}, {&R::Wey1, 359.4666667, 3},
      {&R::Wez1, 66.9333333, 3}, {&R::PerimeterArea, 78, 1}, {&R::Ay, 40, 2}, {&R::Az, 16, 2}}},

    // I with unequal flanges, new-document section: h 600, b1 300, b2 200, tw 12, tf1 25,
    // tf2 15; ezpl 482.5 after 4,805 steps.
    {"unequal I default", [](shell::InputBlocks& in, float s) {
       in.p32 = {"", "", 600 * s, 300 * s, 200 * s, 12 * s, 25 * s, 15 * s};
     }, p32bas::Compute, 1e-6,
     {{&R::Ax, 17220, 2}, {&R::Ay, 10500, 2}, {&R::Az, 6720, 2}, {&R::PerimeterArea, 2176, 1},
      {&R::eyel, 150, 1}, {&R::ezel, 372.3084, 1}, {&R::ezpl, 482.5, 1},
      {&R::Iy, 9.627867426E+8, 4}, {&R::Iz, 6.633064E+7, 4}, {&R::iy, 236.4550, 1},
      {&R::iz, 62.0641, 1}, {&R::Wey1, 4.2284677E+6, 3}, {&R::Wey2, 2.5859928E+6, 3},
      {&R::Wez1, 4.4220427E+5, 3}, {&R::Ix, 2.11006E+6, 4}, {&R::Iw, 2.8562264150943E+12, 6},
      {&R::Wpy, 3.575175E+6, 3}, {&R::Wpz, 7.3266E+5, 3}, {&R::zs, 127.6445, 1},
      {&R::Weight, 7850 * 0.01722, 2}}},
    // The mirror image: the exact half-area height 117.5 is missed by the running sum, so the
    // scan stops at 117.6.
    {"unequal I mirrored", [](shell::InputBlocks& in, float s) {
       in.p32 = {"", "", 600 * s, 200 * s, 300 * s, 12 * s, 15 * s, 25 * s};
     }, p32bas::Compute, 1e-6,
     {{&R::Ax, 17220, 2}, {&R::ezel, 227.6916, 1}, {&R::ezpl, 117.6, 1},
      {&R::Wey1, 2.5859928E+6, 3}, {&R::Wey2, 4.2284677E+6, 3}, {&R::zs, -127.6445, 1},
      {&R::Wpy, 3.57517512E+6, 3}, {&R::Iw, 2.8562264150943E+12, 6}, {&R::Wpz, 7.3266E+5, 3},
      {&R::eyel, 150, 1}}, true},
    // Equal flanges: the running sum after 2,980 steps lies just short of 300: ezpl 300.1.
    {"unequal I with equal flanges", [](shell::InputBlocks& in, float s) {
       in.p32 = {"", "", 600 * s, 300 * s, 300 * s, 12 * s, 15 * s, 15 * s};
     }, p32bas::Compute, 1e-7,
     {{&R::ezpl, 300.1, 1}, {&R::Wpy, 3.60720012E+6, 3}, {&R::zs, 0, 1}, {&R::ezel, 300, 1}}, true},
    // Half the area below the first trial height: the axis is the equal-area height inside
    // the bottom flange. Ax = 10 + 15 + 4000 = 4025, half 2012.5 = 1000 z: z = 2.0125;
    // Wpy = 1000 (2.0125^2 + 1.9875^2)/2 + 15 (11.5 - 2.0125) + 10 (19.5 - 2.0125)
    // = 4000.15625 + 142.3125 + 174.875 = 4317.34375 (the first trial 2.1 gave 4325).
    {"unequal I axis in the bottom flange", [](shell::InputBlocks& in, float s) {
       in.p32 = {"", "", 20 * s, 10 * s, 1000 * s, 1 * s, 1 * s, 4 * s};
     }, p32bas::Compute, 1e-7, {{&R::ezpl, 2.0125, 1}, {&R::Wpy, 4317.34375, 3}}},
    // By hand: h 10, b1 6, b2 4.1, tw 1, tf1 tf2 1. Ax = 6 + 8 + 4.1 = 18.1; half 9.05 is
    // reached at 4.1 + (p - 1) = 9.05, p = 5.95, grid 6.0. Wpy about 6: top 6 x 3.5 = 21,
    // web 5^2/2 + 3^2/2 = 17, bottom 4.1 x 5.5 = 22.55; sum 60.55.
    {"unequal I by hand", [](shell::InputBlocks& in, float s) {
       in.p32 = {"", "", 10 * s, 6 * s, 4.1f * s, 1 * s, 1 * s, 1 * s};
     }, p32bas::Compute, 1e-6,
     {{&R::Ax, 18.1, 2}, {&R::ezpl, 6.0, 1}, {&R::Wpy, 60.55, 3}, {&R::Az, 8, 2}, {&R::Ay, 10.1, 2}}},

    // T-profile, new-document values: h 600, b 300, tw 12, tf 15.
    {"T default", [](shell::InputBlocks& in, float s) {
       in.p33 = {"", "", 600 * s, 300 * s, 12 * s, 15 * s};
     }, p33bas::Compute, 1e-6,
     {{&R::Ax, 11520, 2}, {&R::Ay, 4500, 2}, {&R::Az, 7020, 2}, {&R::eyel, 150, 1},
      {&R::ezel, 190.3125, 1}, {&R::Iy, 4.47082875E+8, 4}, {&R::Iz, 3.383424E+7, 4},
      {&R::iy, 197.0007, 1}, {&R::iz, 54.1941, 1}, {&R::Wey1, 2.3492039E+6, 3},
      {&R::Wey2, 1.0912778E+6, 3}, {&R::Wez1, 2.255616E+5, 3}, {&R::Ix, 6.7446E+5, 4},
      {&R::PerimeterArea, 1800, 1}, {&R::Weight, 7850 * 0.01152, 2}}},
    // By hand: h 10, b 6, tw 2, tf 2. Ax = 12 + 16 = 28; zc = (12 x 9 + 16 x 4)/28 = 6.142857,
    // ez = 3.857143; Iy = 12 x 81 + 16 x 16 + 4 + 85.333 - 28 zc^2 = 260.7619;
    // Iz = 2 x 6^3/12 + 8 x 2^3/12 = 41.3333; Ix = (2^3 x 6 + 2^3 x 8)/3 = 37.3333.
    {"T by hand", [](shell::InputBlocks& in, float s) { in.p33 = {"", "", 10 * s, 6 * s, 2 * s, 2 * s}; },
     p33bas::Compute, 1e-6,
     {{&R::Ax, 28, 2}, {&R::ezel, 3.8571429, 1}, {&R::Iy, 260.7619048, 4},
      {&R::Iz, 41.3333333, 4}, {&R::Ix, 37.3333333, 4}, {&R::Wey1, 67.6049383, 3},
      {&R::Wey2, 42.4496124, 3}, {&R::Wez1, 13.7777778, 3}, {&R::PerimeterArea, 32, 1}}},
    // A T whose flange is as wide as its web is a rectangle 20 x 100: Iy = 20 x 100^3/12.
    {"T as a rectangle", [](shell::InputBlocks& in, float s) { in.p33 = {"", "", 100 * s, 20 * s, 20 * s, 5 * s}; },
     p33bas::Compute, 1e-7,
     {{&R::Iy, 20 * 1e6 / 12, 4}, {&R::ezel, 50, 1}, {&R::Wey1, 20 * 1e4 / 6, 3},
      {&R::Wey2, 20 * 1e4 / 6, 3}}},

    // L-profile, new-document values: h 600, b 300, a 10, tw 12, tf 15.
    {"L default", [](shell::InputBlocks& in, float s) {
       in.p34 = {"", "", 600 * s, 300 * s, 10 * s, 12 * s, 15 * s};
     }, p34bas::Compute, 1e-6,
     {{&R::Ax, 11520, 2}, {&R::Ay, 4500, 2}, {&R::Az, 7020, 2}, {&R::eyel, 58.34375, 1},
      {&R::ezel, 409.6875, 1}, {&R::Iy, 4.47082875E+8, 4}, {&R::Iz, 8.307295875E+7, 4},
      {&R::iy, 197.0007, 1}, {&R::iz, 84.9188, 1}, {&R::Wey1, 1.0912778E+6, 3},
      {&R::Wez1, 3.586044E+5, 3}, {&R::Ix, 6.7446E+5, 4}, {&R::PerimeterArea, 1800, 1}}},
    // The equal angle 100 x 100 x 10.
    {"L equal angle", [](shell::InputBlocks& in, float s) {
       in.p34 = {"", "", 100 * s, 100 * s, 0, 10 * s, 10 * s};
     }, p34bas::Compute, 1e-6,
     {{&R::eyel, 28.6842, 1}, {&R::ezel, 71.3158, 1}, {&R::Iy, 1.80004386E+6, 4},
      {&R::Iz, 1.80004386E+6, 4}, {&R::Wey1, 2.524047E+4, 3}, {&R::Wez1, 2.524047E+4, 3},
      {&R::Ix, 6.333333E+4, 4}}},
    // By hand: h 10, b 8, a 2, tw 1, tf 1. Ax = 8 + 9 = 17; yc = (32 + 22.5)/17 = 3.205882,
    // ey = yc - 2; zc = (4 + 49.5)/17 = 3.147059, ez = 6.852941;
    // Iy = 2 + 272.25 + 0.6667 + 60.75 - 17 zc^2 = 167.29902;
    // Iz = 42.6667 + 0.75 + 128 + 56.25 - 17 yc^2 = 52.94608; Ix = (8 + 9)/3.
    {"L by hand", [](shell::InputBlocks& in, float s) {
       in.p34 = {"", "", 10 * s, 8 * s, 2 * s, 1 * s, 1 * s};
     }, p34bas::Compute, 1e-5,
     {{&R::Ax, 17, 2}, {&R::eyel, 1.2058824, 1}, {&R::ezel, 6.8529412, 1},
      {&R::Iy, 167.29902, 4}, {&R::Iz, 52.94608, 4}, {&R::Wey1, 24.41277, 3},
      {&R::Wez1, 11.04397, 3}, {&R::Ix, 5.6666667, 4}}},

    // Symmetric box, worked example: h 500, b 300, a 20, tw 10, tf 20.
    {"box", [](shell::InputBlocks& in, float s) {
       in.p35.Unsymmetric = 0;
       in.p35.h = 500 * s; in.p35.b = 300 * s; in.p35.a = 20 * s; in.p35.tw = 10 * s; in.p35.tf = 20 * s;
     }, p35bas::ComputeSymmetric, 1e-4,
     {{&R::Ax, 21200, 2}, {&R::Ay, 12000, 2}, {&R::Az, 9200, 2}, {&R::eyel, 150, 1},
      {&R::ezel, 250, 1}, {&R::Iy, 8.5383E+8, 4}, {&R::Iz, 2.3383E+8, 4}, {&R::iy, 200.69, 1},
      {&R::iz, 105.02, 1}, {&R::Wey1, 3.4153E+6, 3}, {&R::Wez1, 1.5588E+6, 3},
      {&R::Wpy, 3.9380E+6, 3}, {&R::Wpz, 2.0500E+6, 3}, {&R::Ix, 4.7630E+8, 4},
      {&R::Iw, 3.3379E+12, 6}, {&R::Weight, 166.42, 2}, {&R::PerimeterArea, 1680, 1}}},
    // By hand: h 10, b 8, a 1, tw 1, tf 1: bm 5, hm 9, hw 8. Ax 32; Iy = 2 (8/12 + 8 x 4.5^2)
    // + 2 x 8^3/12 = 410.667; Iz = 2 x 8^3/12 + 2 (8/12 + 8 x 2.5^2) = 186.667; Wpy = 9 x 8
    // + 64/2 = 104; Wpz = 64/2 + 5 x 8 = 72; Ix = 2 x 81 x 25/(5 + 9) + 3 x 2/3 = 291.2857;
    // Iw = 81 (225 + 512)/24 x (47/97)^2 = 583.9741.
    {"box by hand", [](shell::InputBlocks& in, float s) {
       in.p35.Unsymmetric = 0;
       in.p35.h = 10 * s; in.p35.b = 8 * s; in.p35.a = 1 * s; in.p35.tw = 1 * s; in.p35.tf = 1 * s;
     }, p35bas::ComputeSymmetric, 1e-6,
     {{&R::Ax, 32, 2}, {&R::Iy, 410.6666667, 4}, {&R::Iz, 186.6666667, 4}, {&R::Wpy, 104, 3},
      {&R::Wpz, 72, 3}, {&R::Ix, 291.2857143, 4}, {&R::Iw, 583.9741471, 6},
      {&R::Wey1, 82.1333333, 3}, {&R::Wez1, 46.6666667, 3}, {&R::PerimeterArea, 40, 1}}},

    // Unsymmetric box with equal flanges: 2,480 additions fall just short of 250: p = 250.1.
    {"unsymmetric box equal flanges", [](shell::InputBlocks& in, float s) {
       in.p35.Unsymmetric = 1;
       in.p35.hUnsym = 500 * s; in.p35.b1Unsym = 300 * s; in.p35.b2Unsym = 300 * s;
       in.p35.aUnsym = 200 * s; in.p35.twUnsym = 10 * s; in.p35.tf1Unsym = 20 * s; in.p35.tf2Unsym = 20 * s;
     }, p35bas::ComputeUnsymmetric, 1e-4,
     {{&R::Ax, 21200, 2}, {&R::Az, 9200, 2}, {&R::ezel, 250, 1}, {&R::Iy, 8.5383E+8, 4},
      {&R::iy, 200.69, 1}, {&R::Wey1, 3.4153E+6, 3}, {&R::Wey2, 3.4153E+6, 3},
      {&R::Wpy, 3.9380E+6, 3}, {&R::ezpl, 249.9, 1}, {&R::PerimeterArea, 1780, 1}}, true},
    {"unsymmetric box", [](shell::InputBlocks& in, float s) {
       in.p35.Unsymmetric = 1;
       in.p35.hUnsym = 500 * s; in.p35.b1Unsym = 200 * s; in.p35.b2Unsym = 400 * s;
       in.p35.aUnsym = 150 * s; in.p35.twUnsym = 10 * s; in.p35.tf1Unsym = 15 * s; in.p35.tf2Unsym = 25 * s;
     }, p35bas::ComputeUnsymmetric, 1e-4,
     {{&R::Ax, 22200, 2}, {&R::ezel, 322.14, 1}, {&R::Iy, 7.8798E+8, 4},
      {&R::Wey1, 2.4461E+6, 3}, {&R::Wey2, 4.4303E+6, 3}, {&R::ezpl, 419.9, 1},
      {&R::Wpy, 3.5830E+6, 3}}, true},
    // By hand: h 10, b1 6, b2 9, a 4, tw 1, tf1 tf2 1. Ax = 6 + 16 + 9 = 31; e = 141.5/31 =
    // 4.564516, ezel 5.435484; Iy = 943.75 + 86.5833 - 31 e^2 = 384.4543; half 15.5 at
    // 9 + 2 (p - 1), p 4.25, grid 4.3: ezpl 5.7; Wpy = 6 x 5.2 + 3.3^2 + 4.7^2 + 9 x 3.8
    // = 98.38; S = 12 + 18 + 20 - 10 = 40.
    {"unsymmetric box by hand", [](shell::InputBlocks& in, float s) {
       in.p35.Unsymmetric = 1;
       in.p35.hUnsym = 10 * s; in.p35.b1Unsym = 6 * s; in.p35.b2Unsym = 9 * s;
       in.p35.aUnsym = 4 * s; in.p35.twUnsym = 1 * s; in.p35.tf1Unsym = 1 * s; in.p35.tf2Unsym = 1 * s;
     }, p35bas::ComputeUnsymmetric, 1e-5,
     {{&R::Ax, 31, 2}, {&R::ezel, 5.4354839, 1}, {&R::Iy, 384.4543, 4}, {&R::ezpl, 5.7, 1},
      {&R::Wpy, 98.38, 3}, {&R::Wey1, 70.7305, 3}, {&R::Wey2, 84.2267, 3},
      {&R::PerimeterArea, 40, 1}, {&R::Az, 16, 2}}},

    // Axis below the first trial in the bottom flange: h 100, b1 50, b2 800, a 40, tw 3,
    // tf1 3, tf2 2. Top 150 at 97..100, webs 6 x 95 = 570 at 2..97, bottom 1600; Ax 2320,
    // half 1160 = 800 z: z = 1.45, ezpl = 100 - 1.45 = 98.55. Wpy = 800 (1.45^2 + 0.55^2)/2
    // + 570 (49.5 - 1.45) + 150 (98.5 - 1.45) = 962 + 27388.5 + 14557.5 = 42908.
    {"unsymmetric box axis in the bottom flange", [](shell::InputBlocks& in, float s) {
       in.p35.Unsymmetric = 1;
       in.p35.hUnsym = 100 * s; in.p35.b1Unsym = 50 * s; in.p35.b2Unsym = 800 * s;
       in.p35.aUnsym = 40 * s; in.p35.twUnsym = 3 * s; in.p35.tf1Unsym = 3 * s; in.p35.tf2Unsym = 2 * s;
     }, p35bas::ComputeUnsymmetric, 1e-6,
     {{&R::Ax, 2320, 2}, {&R::ezpl, 98.55, 1}, {&R::Wpy, 42908, 3}}},

    // HSQ-profile, new-document section: h 285, b 540, a 120, c 5, tw 6, tf1 25, tf2 15.
    {"HSQ default", [](shell::InputBlocks& in, float s) {
       in.p36 = {"", "", 285 * s, 540 * s, 120 * s, 5 * s, 6 * s, 25 * s, 15 * s};
     }, p36bas::Compute, 1e-6,
     {{&R::Ax, 18470, 2}, {&R::Az, 3120, 2}, {&R::ezel, 140.6348, 1}, {&R::ezpl, 109.6, 1},
      {&R::Iy, 3.181145e8, 4}, {&R::Wey1, 1.996135e6, 3}, {&R::Wey2, 2.261990e6, 3},
      {&R::Wpy, 2.334623e6, 3}, {&R::PerimeterArea, 1680, 1}}},
    // By hand: h 10, b 12, a 2, c 0.5, tw 1, tf1 tf2 1. Top flange 7 wide at z 10..11, webs
    // 1 x 9, bottom 12 x 1. Ax = 37; ezel = 178.5/37 = 4.824324; Iy = 1319.25 + 123.0833
    // - 37 ezel^2 = 581.1914; half 18.5 at 12 + 2 (p - 1), p 4.25, grid 4.3;
    // Wpy = 7 x 6.2 + 2 (3.3^2 + 5.7^2)/2 + 12 x 3.8 = 132.38; Wey1 = Iy/(11 - ezel) = 94.10977.
    {"HSQ by hand", [](shell::InputBlocks& in, float s) {
       in.p36 = {"", "", 10 * s, 12 * s, 2 * s, 0.5f * s, 1 * s, 1 * s, 1 * s};
     }, p36bas::Compute, 1e-6,
     {{&R::Ax, 37, 2}, {&R::ezel, 4.8243243, 1}, {&R::Iy, 581.1914, 4}, {&R::ezpl, 4.3, 1},
      {&R::Wpy, 132.38, 3}, {&R::Wey1, 94.10977, 3}, {&R::Wey2, 120.47101, 3},
      {&R::Az, 18, 2}, {&R::PerimeterArea, 46, 1}}},
    // Axis below the first trial in the bottom flange: h 60, b 1000, a 449, c 1, tw 3,
    // tf1 4, tf2 2 (the top flange, set in by c < tw, lies on the webs). Top 1000 - 2 x 450 =
    // 100 wide, 100 x 4 = 400 at 58..62, webs 2 x 3 x 56 = 336 at 2..58, bottom 2000;
    // Ax 2736, half 1368 = 1000 z: z = 1.368. Wpy = 1000 (1.368^2 + 0.632^2)/2
    // + 336 (30 - 1.368) + 400 (60 - 1.368) = 1135.424 + 9620.352 + 23452.8 = 34208.576
    // (the first trial 2.1 gave 34734.46, 1.5 % high).
    {"HSQ axis in the bottom flange", [](shell::InputBlocks& in, float s) {
       in.p36 = {"", "", 60 * s, 1000 * s, 449 * s, 1 * s, 3 * s, 4 * s, 2 * s};
     }, p36bas::Compute, 1e-6,
     {{&R::Ax, 2736, 2}, {&R::ezpl, 1.368, 1}, {&R::Wpy, 34208.576, 3}}},
};

INSTANTIATE_TEST_SUITE_P(GeneralProfiles, Computes, ::testing::ValuesIn(kProfileCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           std::string n = i.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(Compute, UnequalIInCentimetresKeepsTheStepping) {
  // The new-document section typed in cm: the scan starts at 0.2 and steps 0.01 (formed from
  // the single-precision factor); h - ezpl is 11.7499993 before formatting.
  GeneralFixture fx;
  fx.p().Units.SecDimFactor = 0.1f;
  fx.p().Inputs.p32 = {"", "", 60, 30, 20, 1.2f, 2.5f, 1.5f};
  p32bas::Compute(fx.p());
  EXPECT_NEAR(60 - fx.p().Results.ezpl, 11.7499993, 5e-8);
}

TEST(Compute, HsqInCentimetresEndsAt1096) {
  GeneralFixture fx;
  fx.p().Units.SecDimFactor = 0.1f;
  fx.p().Inputs.p36 = {"", "", 28.5f, 54, 12, 0.5f, 0.6f, 2.5f, 1.5f};
  p36bas::Compute(fx.p());
  EXPECT_NEAR(fx.p().Results.ezpl, 10.96, 1e-6);
}

TEST(Compute, HsqFigure) {
  GeneralFixture fx;
  fx.p().Inputs.p36 = {"", "", 285, 540, 120, 5, 6, 25, 15};
  p36bas::Compute(fx.p());
  const shell::Figure& f = fx.p().Figure;
  EXPECT_EQ(f.RectCount, 4);
  EXPECT_NEAR(f.CentroidZ, 159.3652, 1e-4);
  EXPECT_EQ(f.Height, 300);
  // Rectangle 4, the bottom flange, from (0, h) to (b, h + tf2); row 8 less row 4 is tf2.
  EXPECT_EQ(f.Outline[7][0], 0);
  EXPECT_EQ(f.Outline[7][1], 285);
  EXPECT_EQ(f.Outline[8][1] - f.Outline[4][1], 15);
}

TEST(Compute, IFigureAndUntouchedFields) {
  GeneralFixture fx;
  fx.p().Results.ezpl = 123;  // left by an earlier type
  fx.p().Results.Wey2 = 456;
  fx.p().Inputs.p31 = {"", "", 300, 150, 8, 10};
  p31bas::Compute(fx.p());
  EXPECT_EQ(fx.p().Results.ezpl, 123);
  EXPECT_EQ(fx.p().Results.Wey2, 456);
  const shell::Figure& f = fx.p().Figure;
  EXPECT_EQ(f.RectCount, 3);
  EXPECT_EQ(f.Outline[3][0], 71);   // b/2 - tw/2
  EXPECT_EQ(f.Outline[4][1], 290);  // h - tf
  EXPECT_EQ(f.CentroidZ, 150);
}

TEST(Compute, LFigureCrossesAtTheCentreOfGravity) {
  GeneralFixture fx;
  fx.p().Inputs.p34 = {"", "", 600, 300, 10, 12, 15};
  p34bas::Compute(fx.p());
  EXPECT_NEAR(fx.p().Figure.CentroidY, 68.34375, 1e-9);
  EXPECT_NEAR(fx.p().Figure.CentroidZ, 409.6875, 1e-9);
}

TEST(Compute, IWithThickWebTakesTheShorterSide) {
  // tw 30 over a web of h - 2 tf = 20: the web's torsion term is 20^3 x 30 / 3 = 80000; the
  // flanges 2 x 5^3 x 100 / 3 = 8333.33.
  GeneralFixture fx;
  fx.p().Inputs.p31 = {"", "", 30, 100, 30, 5};
  p31bas::Compute(fx.p());
  EXPECT_NEAR(fx.p().Results.Ix, 80000 + 25000.0 / 3, 1e-6);
}

}  // namespace
