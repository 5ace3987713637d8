// A length in twips is rounded to a whole twip as the 16-bit conversion rounds (a half to the
// even neighbour), and holds every size a window can have: a window 4 000 pixels wide is
// 60 000 twips, past the 16-bit range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/checked.h"

namespace {

struct Case {
  double value;
  int twips;
};

TEST(Twips, RoundsToTheNearestWholeTwipAHalfToTheEvenOne) {
  const Case cases[] = {
      {0.0, 0},          {0.4, 0},          {0.5, 0},         {1.5, 2},
      {2.5, 2},          {-0.5, 0},         {-1.5, -2},       {10417.5, 10418},
      {13597.5, 13598},  {32767.0, 32767},  {32767.5, 32768}, {32768.0, 32768},
      {-32768.6, -32769}, {58200.0017, 58200}, {60000.0, 60000}, {900000.5, 900000},
      {2147483647.0, 2147483647}, {-2147483648.5, -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Twips(c.value), c.twips) << c.value;
}

// Where the two conversions both hold the value they agree, so that nothing laid out at an
// ordinary size moves.
TEST(Twips, AgreesWithTheSixteenBitConversionInsideItsRange) {
  for (double v = -32768.25; v < 32767.5; v += 0.25)
    ASSERT_EQ(platform::Twips(v), platform::ToInt16(v)) << v;
}

TEST(Twips, FailsOnlyOutsideTheRangeOfInt) {
  for (double v : {2147483647.5, -2147483649.0, 1e12, std::numeric_limits<double>::infinity(),
                   std::nan("")})
    EXPECT_THROW(platform::Twips(v), platform::RuntimeFault) << v;
  EXPECT_THROW(platform::ToInt16(58200.0), platform::RuntimeFault)
      << "the 16-bit conversion fails on a wide window";
}

}  // namespace
