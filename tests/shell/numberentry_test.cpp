// Typed numbers are read with "." or "," as the decimal separator in both decimal modes; in
// either mode a text that is not wholly a number is rejected.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixture.h"
#include "platform/checked.h"
#include "shell/numberentry.h"

namespace {

struct Case {
  const char* typed;
  const char* normalised;
  std::optional<float> value;  // nullopt: rejected
};

void Check(char sep, char group, const Case& c) {
  ProgramFixture f({}, sep, group);
  velmorabas::DetectDecimalSeparator(f.p());
  std::string text = c.typed;
  SCOPED_TRACE(std::string("typed \"") + c.typed + "\" with separator " + sep);
  if (c.value) {
    float v = velmorabas::ParseNumber(f.p(), text);
    EXPECT_EQ(v, *c.value);
    EXPECT_EQ(text, c.normalised);
  } else {
    EXPECT_THROW(velmorabas::ParseNumber(f.p(), text), platform::RuntimeFault);
  }
}

}  // namespace

// With a decimal point a text is taken only when it is wholly a number, as with a decimal
// comma: the leading number of a longer text is not read ("1,234.5" is not 1.234, "300 400"
// not 300400, "12abc" not 12, "&H10" not 16).
TEST(ParseNumber, PointModeTakesOnlyAWholeNumber) {
  const Case cases[] = {
      {"12,5", "12.5", 12.5f},         {"   7", "7", 7.0f},
      {"1e3", "1e3", 1000.0f},         {"-2.5 ", "-2.5 ", -2.5f},
      {"0.1", "0.1", 0.1f},            {".5", ".5", 0.5f},
      {"5.", "5.", 5.0f},              {"+3E-2", "+3E-2", 0.03f},
      {"1,234.5", "", std::nullopt},   {"300 400", "", std::nullopt},
      {"12abc", "", std::nullopt},     {"&H10", "", std::nullopt},
      {"5mm", "", std::nullopt},       {"abc", "", std::nullopt},
      {"", "", std::nullopt},          {"1 000", "", std::nullopt},
      {"1.2.3", "", std::nullopt},     {"1e", "", std::nullopt},
      {"nan", "", std::nullopt},       {"1e999", "", std::nullopt},
      // The exponent letter is E or D, either case.
      {"1.5D+02", "1.5D+02", 150.0f},  {"1,5d2", "1.5d2", 150.0f},
      {"2D-1", "2D-1", 0.2f},          {"1.5D", "", std::nullopt},
      {"D2", "", std::nullopt},        {"1.5F2", "", std::nullopt},
  };
  for (const Case& c : cases) Check('.', ',', c);
}

TEST(ParseNumber, CommaModeIsStrict) {
  const Case cases[] = {
      {"12.5", "12,5", 12.5f},
      {"12,5", "12,5", 12.5f},
      {"  300", "300", 300.0f},
      {"abc", "", std::nullopt},
      {"", "", std::nullopt},
      {"5mm", "", std::nullopt},
      {"1.5D+02", "1,5D+02", 150.0f},
      {"1,5d2", "1,5d2", 150.0f},
      {"1,5D", "", std::nullopt},
  };
  for (const Case& c : cases) Check(',', '.', c);
}

TEST(ParseNumber, AnotherSeparatorAcceptsBothPointAndComma) {
  const Case cases[] = {
      {"12.5", "12'5", 12.5f},
      {"12,5", "12'5", 12.5f},
      {"x", "", std::nullopt},
  };
  for (const Case& c : cases) Check('\'', ' ', c);
}

TEST(ParseNumber, ReturnsTheSinglePrecisionValue) {
  ProgramFixture f;
  std::string text = "0.1";
  float v = velmorabas::ParseNumber(f.p(), text);
  EXPECT_EQ(v, 0.1f);
  EXPECT_NE(static_cast<double>(v), 0.1);
}

TEST(DetectDecimalSeparator, OnlyThePointIsPointMode) {
  for (auto [sep, expectComma] : {std::pair{'.', false}, {',', true}, {'\'', true}}) {
    ProgramFixture f({}, sep, ' ');
    velmorabas::DetectDecimalSeparator(f.p());
    EXPECT_EQ(f.p().Shell.DecimalComma != 0, expectComma) << sep;
  }
}
