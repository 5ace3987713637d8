// Number texts: display patterns, short and file forms, and the three readers.
// Expected texts are worked out by hand from the rules in platform/numtext.h.
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/numtext_reference.h"

namespace platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct FormatCase {
  double value;
  const char* pattern;
  char sep;
  const char* expected;
};

std::string Describe(const FormatCase& c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.17g with \"%s\" sep '%c'", c.value, c.pattern, c.sep);
  return buf;
}

TEST(FormatNumber, FixedPatterns) {
  const FormatCase cases[] = {
      {0.0, "##0", '.', "0"},
      {12.6, "##0", '.', "13"},
      {12.4, "##0", '.', "12"},
      {12.5, "##0", '.', "13"},     // half away from zero
      {-12.5, "##0", '.', "-13"},   // half away from zero
      {0.0, "##0.00", '.', "0.00"},
      {88.3 * 0.671969, "##0.0", '.', "59.3"},  // 59.3348627 kg/m
      {1234.56789, "##0.0000", '.', "1234.5679"},
      {0.0005, "##0.000", '.', "0.001"},
      {0.0004999, "##0.000", '.', "0.000"},
      {0.00005, "##0.0000", '.', "0.0001"},
      {0.00004999, "##0.0000", '.', "0.0000"},
      {1e-10, "##0.0000", '.', "0.0000"},
      {1e20, "##0", '.', "100000000000000000000"},
      {210000.0, "##0.0", '.', "210000.0"},
      // carries
      {9.9996, "##0.000", '.', "10.000"},
      {0.9996, "##0.000", '.', "1.000"},
      {999.96, "##0.0", '.', "1000.0"},
      {9.5, "#00", '.', "10"},
      // at least two integer digits
      {5.0, "#00", '.', "05"},
      {0.0, "#00", '.', "00"},
      {123.4, "#00", '.', "123"},
      {-5.0, "#00", '.', "-05"},
      {0.36, "#0.0", '.', "0.4"},
      {12.34, "#0.0", '.', "12.3"},
      {7.25, "#00.0", '.', "07.3"},
      {0.04, "#00.0", '.', "00.0"},
      {123.45, "#00.0", '.', "123.5"},
      // no forced digit
      {0.0, "#", '.', ""},
      {0.4, "#", '.', ""},
      {0.5, "#", '.', "1"},
      {12.6, "#", '.', "13"},
      {-12.6, "#", '.', "-13"},
      // negatives and values that show as zero (no minus)
      {-0.04, "##0.0", '.', "0.0"},
      {-0.05, "##0.0", '.', "-0.1"},
      {-0.0, "##0", '.', "0"},
      {-0.4, "##0", '.', "0"},
      {-0.4, "#", '.', ""},
      {-0.00004, "##0.0000", '.', "0.0000"},
      {-1234.5, "##0.0", '.', "-1234.5"},
      // decimal comma
      {12.5, "##0.00", ',', "12,50"},
      {-0.125, "##0.00", ',', "-0,13"},
      {-0.04, "##0.0", ',', "0,0"},
      {7.25, "#00.0", ',', "07,3"},
      {5.0, "#00", ',', "05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, c.sep), c.expected) << Describe(c);
  }
}

// The value is read as its 15-significant-digit decimal, which is then rounded half away
// from zero: binary doubles just below a written half still round up.
TEST(FormatNumber, RoundsTheFifteenDigitDecimalHalfAwayFromZero) {
  const FormatCase cases[] = {
      {2.675, "##0.00", '.', "2.68"},               // the double is 2.67499999999999982...
      {-2.675, "##0.00", '.', "-2.68"},
      {2.674999999999999, "##0.00", '.', "2.68"},   // 15 digits: 2.67500000000000
      {2.67499999999999, "##0.00", '.', "2.67"},    // 15 digits: 2.67499999999999
      {1.005, "##0.00", '.', "1.01"},               // the double is 1.00499999999999989...
      {1.015, "##0.00", '.', "1.02"},               // the double is 1.01499999999999990...
      {0.125, "##0.00", '.', "0.13"},               // exact half
      {-0.125, "##0.00", '.', "-0.13"},
      {0.1 + 0.2, "##0.0000", '.', "0.3000"},
      {1.45, "#0.0", '.', "1.5"},                   // the double is 1.44999999999999995...
      {2.5, "#", '.', "3"},
      {-2.5, "#", '.', "-3"},
      {123456789012345678.0, "##0", '.', "123456789012346000"},  // beyond the 15th: zeros
      {1.25e-7, "0.0E+0", '.', "1.3E-7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, c.sep), c.expected) << Describe(c);
  }
}

TEST(FormatNumber, ScientificPatterns) {
  const FormatCase cases[] = {
      {1.8263e8, "0.000E+0", '.', "1.826E+8"},
      {0.00125, "0.000E+0", '.', "1.250E-3"},
      {0.0, "0.000E+0", '.', "0.000E+0"},
      {-0.0, "0.00E+0", '.', "0.00E+0"},
      {360.0, "0.E+0", '.', "4.E+2"},
      {340.0, "0.E+0", '.', "3.E+2"},
      {7.0, "0.E+0", '.', "7.E+0"},
      {9.9996e3, "0.000E+0", '.', "1.000E+4"},  // carry into the exponent
      {9.96, "0.E+0", '.', "1.E+1"},            // carry into the exponent
      {0.099995, "0.000E+0", '.', "1.000E-1"},  // carry from E-2 to E-1
      {9.99996, "0.0000E+0", '.', "1.0000E+1"},
      {-150.0, "0.000E+0", '.', "-1.500E+2"},
      {-0.00125, "0.00E+0", '.', "-1.25E-3"},
      {1.0, "0.0E+0", '.', "1.0E+0"},
      {1.25, "0.0E+0", '.', "1.3E+0"},
      {-1.25, "0.0E+0", '.', "-1.3E+0"},
      {2.675e-7, "0.00E+0", '.', "2.68E-7"},
      {3.0e-5, "0.0E+0", '.', "3.0E-5"},
      {1e10, "0.0E+0", '.', "1.0E+10"},
      {1e100, "0.00E+0", '.', "1.00E+100"},
      {1.23456e-20, "0.0000E+0", '.', "1.2346E-20"},
      {7.0, "0.0000E+0", '.', "7.0000E+0"},
      {123456.0, "0.0000E+0", '.', "1.2346E+5"},
      {5e-324, "0.E+0", '.', "5.E-324"},        // 4.94...E-324
      {1.8263e8, "0.000E+0", ',', "1,826E+8"},
      {360.0, "0.E+0", ',', "4,E+2"},
      {-0.00125, "0.000E+0", ',', "-1,250E-3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, c.sep), c.expected) << Describe(c);
  }
}

TEST(FormatNumber, UnknownPatternsAndNonFiniteValues) {
  const FormatCase cases[] = {
      {2.675, "General", '.', "2.675"},
      {0.1 + 0.2, "", '.', "0.30000000000000004"},
      {100.0, "G", '.', "100"},
      {1e20, "", '.', "1E+20"},
      {1.5e-5, "?", '.', "1.5E-05"},
      {-1.5, "xyz", ',', "-1,5"},
      {1234.5, "#,##0", '.', "1234.5"},
      {0.0, "0.0E-0", '.', "0"},
      {12.5, "0.00e+0", '.', "12.5"},
      {kInf, "##0", '.', "Inf"},
      {-kInf, "0.000E+0", '.', "-Inf"},
      {std::nan(""), "##0.00", '.', "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, c.sep), c.expected) << Describe(c);
  }
}

TEST(FormatNumber, DefaultSeparatorIsPoint) {
  EXPECT_EQ(FormatNumber(59.33, "##0.00"), "59.33");
  EXPECT_EQ(FormatNumber(360.0, "0.E+0"), "4.E+2");
}

// The quick formatter against the plain reference (tests/numtext_reference.h), which takes
// every value the long exact way: random doubles over the whole range, subnormals included,
// single-precision values as the size tables hold them, and values on or beside the halves of
// the 15th digit and of the patterns' last digit, where the quick ways hand over to the exact
// one. AppendNumber appends to what the string holds.
TEST(FormatNumber, AgreesWithTheExactReferenceOnEveryPattern) {
  const char* const patterns[] = {"##0",     "##0.0",    "##0.00",   "##0.000",   "##0.0000",
                                  "#00",     "#0.0",     "#00.0",    "#",         "0.E+0",
                                  "0.0E+0",  "0.00E+0",  "0.000E+0", "0.0000E+0", "0.00E+00"};
  std::mt19937_64 random(20261215);
  std::vector<double> values;
  for (int i = 0; i < 3000; ++i) {
    const uint64_t bits = random() & 0x7fffffffffffffffULL;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 60));
    values.push_back(static_cast<double>(static_cast<float>(std::ldexp(
        static_cast<double>(random() >> 40), static_cast<int>(random() % 40) - 24))));
  }
  for (int k = -8; k <= 20; ++k) {
    for (int m = 0; m < 40; ++m) {
      // On and beside a half of the pattern's last digit and of the 15th significant digit.
      const double halves[] = {(m * 37 + 0.5) * std::pow(10.0, k - 4),
                               (1e14 + m * 7919 + 0.5) * std::pow(10.0, k - 14)};
      for (double h : halves)
        for (double v : {h, std::nextafter(h, 0.0), std::nextafter(h, 1e300)}) values.push_back(v);
    }
  }
  for (int k = -12; k <= 40; ++k) {
    // Beside the powers of ten, where the 15 digits carry into the next order.
    for (double p : {std::pow(10.0, k), 9.999999999999995 * std::pow(10.0, k),
                     9.9999999999999951 * std::pow(10.0, k)})
      for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) values.push_back(v);
  }
  values.push_back(0.0);
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(std::numeric_limits<double>::max());
  for (double v : values) {
    for (const char* pattern : patterns) {
      for (double signedValue : {v, -v}) {
        const char sep = (std::signbit(signedValue) ? ',' : '.');
        const std::string expected = numtextref::Format(signedValue, pattern, sep);
        ASSERT_EQ(FormatNumber(signedValue, pattern, sep), expected)
            << Describe({signedValue, pattern, sep, ""});
        std::string appended = "x = ";
        AppendNumber(appended, signedValue, pattern, sep);
        ASSERT_EQ(appended, "x = " + expected);
      }
    }
  }
}

struct SingleCase {
  float value;
  char sep;
  const char* expected;
};

TEST(ShortSingle, Texts) {
  const SingleCase cases[] = {
      {0.0f, '.', "0"},
      {-0.0f, '.', "0"},
      {200.0f, '.', "200"},
      {100.0f, '.', "100"},
      {12.5f, '.', "12.5"},
      {-12.5f, '.', "-12.5"},
      {0.1f, '.', "0.1"},            // 0.100000001...
      {0.3f, '.', "0.3"},            // 0.300000011...
      {1.1f, '.', "1.1"},            // 1.10000002...
      {3.14159265f, '.', "3.141593"},
      {0.123456789f, '.', "0.1234568"},
      {99999.99f, '.', "99999.99"},  // 99999.9921875
      {1234567.0f, '.', "1234567"},
      {9999999.0f, '.', "9999999"},
      {1234568.5f, '.', "1234569"},  // exact half: away from zero
      {1e7f, '.', "1E+07"},
      {12345678.0f, '.', "1.234568E+07"},
      {16777215.0f, '.', "1.677722E+07"},  // exact half: away from zero
      {1e20f, '.', "1E+20"},
      {FLT_MAX, '.', "3.402823E+38"},      // 3.40282346...E+38
      {1e-4f, '.', "0.0001"},              // 9.99999974...E-05 rounds up to 1E-04
      {0.00012345678f, '.', "0.0001234568"},
      {1e-5f, '.', "1E-05"},               // 9.99999974...E-06, carry
      {1.5e-5f, '.', "1.5E-05"},
      {-2.5e-6f, '.', "-2.5E-06"},
      {2.5f, ',', "2,5"},
      {-12.5f, ',', "-12,5"},
      {200.0f, ',', "200"},
      {1.5e-5f, ',', "1,5E-05"},
      {1e-5f, ',', "1E-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortSingle(c.value, c.sep), c.expected) << c.value << " sep " << c.sep;
  }
  EXPECT_EQ(ShortSingle(12.5f), "12.5");
}

TEST(FileSingle, Texts) {
  const SingleCase cases[] = {
      {512.0f, '.', "512"},
      {7850.0f, '.', "7850"},
      {12.5f, '.', "12.5"},
      {-12.5f, '.', "-12.5"},
      {0.1f, '.', "0.1"},
      {0.9f, '.', "0.9"},        // 0.899999976...
      {9.81f, '.', "9.81"},
      {210000.0f, '.', "210000"},
      {1.0f / 3.0f, '.', "0.3333333"},
      {2.0f / 3.0f, '.', "0.6666667"},
      {0.0f, '.', "0"},
      {-0.0f, '.', "0"},
      {0.0001f, '.', "0.0001"},
      {1.5e-5f, '.', "1.5E-05"},
      {1e7f, '.', "1E+07"},
      {12345678.0f, '.', "1.234568E+07"},
      {-3e30f, '.', "-3E+30"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileSingle(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(FileSingle(std::numeric_limits<float>::infinity()), "Inf");
}

// The shortest decimal that reads back as the same single: seven digits where they do, more
// where seven name a neighbour (hand-worked: 0.1f + 2^-27 is 0.10000000894, whose seven digits
// 0.1000000 read back as 0.1f, 0.10000000149; pi as a single, 3.14159274, is 1.19E-07 from
// each neighbour and 2.6E-07 from 3.141593; 2^24 = 16777216 has neighbours 1 below and 2 above,
// 16777220 being 4 off; FLT_MAX, 3.40282347E+38, lies 4.7E+31 from 3.402823E+38 with
// neighbours 2.0E+31 apart).
TEST(ShortestSingle, Texts) {
  struct Case {
    float value;
    const char* expected;
  };
  const Case cases[] = {
      {37.3f, "37.3"},
      {0.1f, "0.1"},
      {0.10000001f, "0.10000001"},
      {0.50000006f, "0.50000006"},
      {3.14159265f, "3.1415927"},
      {-12.5f, "-12.5"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {1e-4f, "0.0001"},
      {4e-5f, "4E-05"},
      {1e-40f, "1E-40"},  // the subnormal 9.99994610E-41
      {1e7f, "1E+07"},
      {16777216.0f, "1.6777216E+07"},
      {FLT_MAX, "3.4028235E+38"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::infinity(), "-Inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortestSingle(c.value), c.expected) << c.value;
  // Any single's text reads back as it.
  std::mt19937 random(75);
  for (int k = 0; k < 20000; ++k) {
    const float v = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (!std::isfinite(v)) continue;
    const std::string text = ShortestSingle(v);
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v == 0 ? 0.0f : v)) << text;
  }
}

TEST(FileDouble, Texts) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {512.0, "512"},
      {7850.0, "7850"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {88.3 * 0.671969, "59.3348627"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      {1.5e-5, "1.5E-05"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},   // rounds to 15 nines and carries
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e100, "1E+100"},
      {-2.5e-300, "-2.5E-300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileDouble(c.value), c.expected) << c.value;
  }
}

// The 15 significant digits come from the value's exact binary expansion (worked out by hand
// with exact decimal arithmetic): where the shortest text of the value ends in a 5 right after
// the 15th digit, the exact value decides the rounding; where its digits beyond the 15th lie
// clear of the half, they do.
TEST(FileDouble, RoundsTheExactValueToFifteenDigits) {
  struct Case {
    double value;       // its exact value, to 20 digits
    const char* expected;
  };
  const Case cases[] = {
      {1.234567890123455, "1.23456789012345"},     // 1.2345678901234549141
      {2.718281828459045, "2.71828182845905"},     // 2.7182818284590450908
      {0.1000000000000005, "0.100000000000001"},   // 0.10000000000000050515
      {123456.7890123455, "123456.789012345"},     // 123456.78901234549994
      {9.999999999999995, "9.99999999999999"},     // 9.9999999999999946709
      {1.000000000000005, "1.00000000000001"},     // 1.0000000000000051070
      {4.35, "4.35"},                              // 4.3499999999999996447
      {1.2345678901234567, "1.23456789012346"},    // 1.2345678901234566904
      {9.999999999999998, "10"},                   // 9.9999999999999982236: carries
      {0.9999999999999999, "1"},                   // 0.99999999999999988898
      {1.0000000000000004, "1"},                   // 1.0000000000000004441
      {7.777777777777774, "7.77777777777777"},     // 7.7777777777777741264
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileDouble(c.value), c.expected) << c.expected;
    EXPECT_EQ(FileDouble(-c.value), std::string("-") + c.expected) << c.expected;
  }
}

// The float nearest to a decimal text, read independently of the locale.
float FloatOf(const char* text) {
  float f = 0;
  std::from_chars(text, text + std::strlen(text), f);
  return f;
}

double DoubleOf(const char* text) {
  double d = 0;
  std::from_chars(text, text + std::strlen(text), d);
  return d;
}

// A spread of singles over the whole range, subnormals included, both signs: every
// step-th bit pattern.
std::vector<float> SingleSpread() {
  std::vector<float> out;
  for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x3F1Bu) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    out.push_back(f);
    out.push_back(-f);
  }
  return out;
}

std::vector<double> DoubleSpread() {
  std::vector<double> out;
  for (uint64_t bits = 1; bits < 0x7FF0000000000000ull; bits += 0x0000A3D70A3D70A3ull) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    out.push_back(d);
    out.push_back(-d);
  }
  return out;
}

TEST(FileSingle, ReadsBackToTheSameSingle) {
  // Every decimal of 6 significant digits names its float, so these must all come back.
  int checked = 0;
  for (int e = -44; e <= 38; ++e) {
    for (const char* m : {"1.00000", "1.23457", "3.14159", "5.55555", "9.99999", "-2.71828"}) {
      char text[32];
      std::snprintf(text, sizeof text, "%sE%d", m, e);
      const float f = FloatOf(text);
      if (f == 0 || std::isinf(f)) continue;
      bool ok = false;
      const float back = static_cast<float>(ReadFileNumber(FileSingle(f), &ok));
      EXPECT_TRUE(ok) << text;
      EXPECT_EQ(back, f) << text << " -> " << FileSingle(f);
      ++checked;
    }
  }
  EXPECT_GT(checked, 450);

  // Any float whose 7-digit rounding has it as nearest float must come back too.
  int qualified = 0;
  for (float f : SingleSpread()) {
    char seven[32];
    std::snprintf(seven, sizeof seven, "%.6e", static_cast<double>(f));
    if (FloatOf(seven) != f) continue;
    ++qualified;
    bool ok = false;
    const float back = static_cast<float>(ReadFileNumber(FileSingle(f), &ok));
    EXPECT_TRUE(ok) << seven;
    EXPECT_EQ(back, f) << seven << " -> " << FileSingle(f);
  }
  EXPECT_GT(qualified, 20000);
}

TEST(FileDouble, ReadsBackToTheSameDouble) {
  // Every decimal of 15 significant digits names its double.
  int checked = 0;
  for (int e = -307; e <= 308; e += 7) {
    for (const char* m : {"1.00000000000000", "1.23456789012345", "9.99999999999999",
                          "-4.44444444444444", "7.85000000000001"}) {
      char text[40];
      std::snprintf(text, sizeof text, "%sE%d", m, e);
      const double d = DoubleOf(text);
      bool ok = false;
      const double back = ReadFileNumber(FileDouble(d), &ok);
      EXPECT_TRUE(ok) << text;
      EXPECT_EQ(back, d) << text << " -> " << FileDouble(d);
      ++checked;
    }
  }
  EXPECT_GT(checked, 400);

  int qualified = 0;
  for (double d : DoubleSpread()) {
    char fifteen[40];
    std::snprintf(fifteen, sizeof fifteen, "%.14e", d);
    if (DoubleOf(fifteen) != d) continue;
    ++qualified;
    bool ok = false;
    EXPECT_EQ(ReadFileNumber(FileDouble(d), &ok), d) << fifteen << " -> " << FileDouble(d);
    EXPECT_TRUE(ok) << fifteen;
  }
  EXPECT_GT(qualified, 1000);
}

TEST(ReadLeadingNumber, Texts) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"abc", 0},       {"", 0},           {"   ", 0},       {"5mm", 5},
      {"12 kg/m", 12},  {"1.234.5", 1.234}, {"1e3", 1000},   {"12.5", 12.5},
      {".5", 0.5},      {"5.", 5},         {"1e", 1},        {"1e+", 1},
      {"1e-2x", 0.01},  {"1.5e3.2", 1500}, {"1E-3", 0.001},  {"1.5D2", 150},
      {"2d-1", 0.2},    {"1 000", 1000},   {" - 5", -5},     {"\t3\n4", 34},
      {"1 E 2", 100},   {"-12.5", -12.5},  {"+7", 7},        {"--5", 0},
      {"-", 0},         {".", 0},          {"1,5", 1},       {"e5", 0},
      {"0.1", 0.1},     {"&H1F", 31},      {"&h1f", 31},     {"&O17", 15},
      {"&o17", 15},     {"&H", 0},         {"&O8", 0},       {"&HFFFF", 65535},
      {"&H1G", 1},      {"& H 1F", 31},    {"&17", 0},       {"-&H1F", 0},
      {"1e400", kInf},  {"-1e400", -kInf}, {"1e-400", 0},    {"1e99999999999999999999", kInf},
      {"0.0000000000000000000000000000000000000000000000000000000000000001e64", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
  }
  // Reading stops at the end of the view, not at the end of the buffer.
  const std::string buffer = "12345";
  EXPECT_EQ(ReadLeadingNumber(std::string_view(buffer.data(), 2)), 12);
  EXPECT_EQ(ReadLeadingNumber(std::string_view(buffer.data(), 0)), 0);
}

TEST(ReadRegionalNumber, Texts) {
  struct Case {
    const char* text;
    char sep;
    char group;
    std::optional<double> expected;
  };
  const std::optional<double> fails;
  const Case cases[] = {
      {"1.234,5", ',', '.', 1234.5},
      {"1234,5", ',', '.', 1234.5},
      {"1.000.000", ',', '.', 1000000},
      {"1.2.3,4", ',', '.', 123.4},   // groups between any integer digits
      {" -12,5 ", ',', '.', -12.5},
      {"\t+3", ',', '.', 3},
      {"0,1", ',', '.', 0.1},
      {",5", ',', '.', 0.5},
      {"1.234,", ',', '.', 1234},
      {"1,5E3", ',', '.', 1500},
      {"1,5e-3", ',', '.', 0.0015},
      {"2E+2", ',', '.', 200},
      {"1 234,5", ',', ' ', 1234.5},
      {"12.5", '.', ',', 12.5},
      {"1,234.5", '.', ',', 1234.5},
      {"12.5", '.', '\0', 12.5},
      {"1e-999", '.', '\0', 0},
      {"12.5", ',', '\0', fails},
      {"12.5", ',', ' ', fails},
      {"1,2,3", ',', '\0', fails},
      {"1,2,3", ',', '.', fails},
      {"", ',', '.', fails},
      {"   ", ',', '.', fails},
      {"abc", ',', '.', fails},
      {"5mm", ',', '.', fails},
      {"12,5 x", ',', '.', fails},
      {"1..000", ',', '.', fails},
      {".234", ',', '.', fails},
      {"1.", ',', '.', fails},
      {"1.,5", ',', '.', fails},
      {"1,234.5", ',', '.', fails},
      {",", ',', '.', fails},
      {"-", ',', '.', fails},
      {"- 5", ',', '.', fails},
      {"5-", ',', '.', fails},
      {"1,5E", ',', '.', fails},
      {"1,5E+", ',', '.', fails},
      {"1,5D3", ',', '.', 1500},       // the exponent letter E or D, either case
      {"1,5d+02", ',', '.', 150},
      {"1.5D+02", '.', '\0', 150},
      {"1,5D", ',', '.', fails},
      {"1,5DE3", ',', '.', fails},
      {"D3", ',', '.', fails},
      {"1 234", ',', '.', fails},
      {"1,5", '.', '\0', fails},
      {"1e999", '.', ',', fails},
      {"&H1F", '.', ',', fails},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadRegionalNumber(c.text, c.sep, c.group), c.expected)
        << '"' << c.text << "\" sep '" << c.sep << "' group '" << c.group << "'";
  }
}

TEST(ReadFileNumber, Texts) {
  struct Case {
    const char* text;
    double expected;
    bool ok;
  };
  const Case cases[] = {
      {"512", 512, true},       {" 1 ", 1, true},          {"-12.5", -12.5, true},
      {".5", 0.5, true},        {"5.", 5, true},           {"1.5E-05", 1.5e-5, true},
      {"1E+07", 1e7, true},     {"1e3", 1000, true},       {"+2", 2, true},
      {"7850\r\n", 7850, true}, {"\t0.1", 0.1, true},      {"-0", 0, true},
      {"1e-999", 0, true},      {"", 0, false},            {"  ", 0, false},
      {"abc", 0, false},        {".", 0, false},           {"-", 0, false},
      {"1 2", 0, false},        {"1,5", 0, false},         {"5mm", 0, false},
      {"1E", 0, false},         {"1E+", 0, false},         {"E5", 0, false},
      {"--1", 0, false},        {"1.2.3", 0, false},       {"&H1F", 0, false},
      {"1D3", 1000, true},      {"1.5D+02", 150, true},    {"2.5d-1", 0.25, true},
      {"1D", 0, false},         {"D3", 0, false},          {"1ED3", 0, false},
      {"1e999", 0, false},      {"NaN", 0, false},         {"- 1", 0, false},
  };
  for (const auto& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(ReadFileNumber(c.text, &ok), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
  }
  EXPECT_EQ(ReadFileNumber("12.5"), 12.5);  // ok is optional
}

// A number beyond the double range is told from a text that is none, with either decimal
// point: the readers refuse both, the messages name the first as too large. One below the range
// (it reads as 0) and one within it are not beyond it.
TEST(BeyondDoubleRange, TellsANumberTooLargeFromNoNumber) {
  struct Case {
    const char* text;
    bool beyond;
  };
  const Case cases[] = {
      {"1e400", true},      {"-1E+400", true},   {" 2.5e309 ", true},  {"2,5E999", true},
      {"1D400", true},      {"1e308", false},    {"1e-400", false},    {"0e999", false},
      {"3.5e38", false},    {"1e400x", false},   {"x", false},         {"", false},
      {"1.5,5e400", false}, {"NaN", false},      {"1e", false},        {"inf", false},
  };
  for (const auto& c : cases) EXPECT_EQ(BeyondDoubleRange(c.text), c.beyond) << '"' << c.text << '"';
}

// Whether a file number is whole is told by its digits, not by the double it reads as: 1E-400
// reads as 0 and is still a fraction; 3.0000000000000001 reads as 3 and is one too.
TEST(ReadFileNumber, TellsAWholeNumberByItsDigits) {
  struct Case {
    const char* text;
    bool whole;
  };
  const Case cases[] = {
      {"3", true},         {"3.0", true},        {"3E0", true},         {"3.", true},
      {"30E-1", true},     {"0.3E1", true},      {"2.50E1", true},      {"1.5D+01", true},
      {"-0", true},        {"+2", true},         {"-32768", true},      {"000.000", true},
      {"0e-400", true},    {".0", true},         {" 7 ", true},         {"1E5", true},
      {"2.7", false},      {"1e-50", false},     {"1E-400", false},     {".5", false},
      {"-0.5", false},     {"3.0000000000000001", false},               {"25E-1", false},
      {"1.25D+01", false}, {"0.0001E3", false},  {"abc", false},        {"", false},
      {"1e999", false},
  };
  for (const auto& c : cases) {
    bool whole = !c.whole;
    ReadFileNumber(c.text, nullptr, &whole);
    EXPECT_EQ(whole, c.whole) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace platform
