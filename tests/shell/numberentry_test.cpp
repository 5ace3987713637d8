// Typed numbers are read with "." or "," as the decimal separator in both decimal modes;
// with a decimal comma a text that is no number is rejected.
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

TEST(ParseNumber, PointModeTakesTheLeadingNumber) {
  const Case cases[] = {
      {"12,5", "12.5", 12.5f},       {"   7", "7", 7.0f},
      {"5mm", "5mm", 5.0f},          {"abc", "abc", 0.0f},
      {"", "", 0.0f},                {"1.234,5", "1.234.5", 1.234f},
      {"1e3", "1e3", 1000.0f},       {"1 000", "1 000", 1000.0f},
      {"-2.5 ", "-2.5 ", -2.5f},     {"0.1", "0.1", 0.1f},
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
