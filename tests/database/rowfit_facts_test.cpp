// The facts a plastic modulus keeps beside any band, judged on their own: at most the area
// over half the extent, within the area and the moment about an axis of symmetry, and never
// below the elastic modulus. The section is a solid rectangle 100 wide and 10 deep, bent about
// its wide axis: A = 1000 mm2, I = 100 x 10^3 / 12 = 8333.33 mm4, Wel = I / 5 = 1666.67 and
// Wpl = 100 x 10^2 / 4 = 2500 mm3; A x 10 / 2 = 5000 and sqrt(A I) = 2886.75 mm3.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "database/rowfit.h"
#include "platform/checked.h"

namespace rowfit_facts {

using rowfit::Tabulated;

Tabulated Tab(const char* name, double value, const char* text) { return {name, value, text, 1}; }
Tabulated Derived(double value) { return {nullptr, value, {}, 1}; }

// The cause of the refusal, none where the values are sound.
template <class F>
std::optional<std::string> Refusal(F judge) {
  try {
    judge();
  } catch (const platform::RuntimeFault& e) {
    return e.cause();
  }
  return std::nullopt;
}

TEST(PlasticFacts, APlasticModulusLiesWithinItsAreaAndMoment) {
  const Tabulated A = Tab("A", 1000, "1000"), I = Tab("Iy", 8333.33, "8333.33");
  struct Case {
    const char* what;
    Tabulated plastic, area, moment;
    bool symmetric;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"the rectangle's own", Tab("Wpy", 2500, "2500"), A, I, true, std::nullopt},
      {"at A extent / 2, two flanges with no web", Tab("Wpy", 5000, "5000"), A, I, false, std::nullopt},
      {"beyond A extent / 2", Tab("Wpy", 5001, "5001"), A, I, false,
       "Wpy 5001 is more than A 1000 and its dimensions hold"},
      {"beyond sqrt(A I) about an axis of symmetry", Tab("Wpy", 2900, "2900"), A, I, true,
       "Wpy 2900 is more than A 1000, Iy 8333.33"},
      // About an axis that is none of symmetry the plastic axis is not the centroid's: the
      // moment does not bound it.
      {"beyond sqrt(A I) about another axis", Tab("Wpy", 2900, "2900"), A, I, false, std::nullopt},
      // A derived plastic modulus blames the tabulated area and moment that cannot hold it.
      {"a derived 4000 with A 700", Derived(4000), Tab("A", 700, "700"), I, true,
       "A 700 is less than its dimensions hold"},
      {"a derived 2900 with Iy 8000", Derived(2900), A, Tab("Iy", 8000, "8000"), true,
       "Iy 8000 is less than A 1000 and its dimensions hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Refusal([&] { rowfit::RequirePlasticWithin(c.plastic, c.area, c.moment, 10, c.symmetric); }),
              c.refusal);
  }
}

TEST(PlasticFacts, APlasticModulusBelowItsElasticOneIsRefusedWithNoAllowance) {
  const Tabulated I = Tab("Iy", 8333.33, "8333.33"), none{};
  EXPECT_EQ(Refusal([&] { rowfit::RequirePlastic(Tab("Wpy", 1666.7, "1666.7"), Tab("Wey", 1666.67, "1666.67"), I, 5, none); }),
            std::nullopt);
  EXPECT_EQ(Refusal([&] { rowfit::RequirePlastic(Tab("Wpy", 1666.6, "1666.6"), Tab("Wey", 1666.67, "1666.67"), I, 5, none); }),
            "Wpy 1666.6 is less than Wey 1666.67");
}

}  // namespace rowfit_facts
