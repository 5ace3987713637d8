// Built-up sections that the check of every recalculation must let stand, and those it must
// refuse: a section with no part along one direction has a shear area of 0 there (the parts'
// areas go to the shear area along their longer side) and is computed; a rectangle or strip of
// negative size (a document may hold one) is no section, though its area squared would be.
#include "builtup_fixture.h"
#include "section_table.h"

namespace {

using R = shell::Results;
using sectiontable::Rel;
using sectiontable::Row;
using velmorabas::kNoSection;

void OneRectangle(shell::InputBlocks& in, float b, double h) {
  in.p71.PartCount = 1;
  in.p71.b[1] = b;
  in.p71.h[1] = h;
  in.p71.Y[1] = 0;
  in.p71.Z[1] = 0;
}

void OneStrip(shell::InputBlocks& in, float length, float t) {
  in.p72.StripCount = 1;
  in.p72.Y1[1] = 0;
  in.p72.Z1[1] = 0;
  in.p72.Y2[1] = length;
  in.p72.Z2[1] = 0;
  in.p72.t[1] = t;
}

const Row kBuiltUpRows[] = {
    // A plate 100 x 10 lying: Ax = Ay = 1000, Az = 0; Iy = 100 x 10^3 / 12 = 8333.33, Iz =
    // 10 x 100^3 / 12 = 833333.33.
    {"71 one plate lying", 71, [](shell::InputBlocks& in) { OneRectangle(in, 100, 10); }, nullptr,
     {Rel(&R::Ax, 1000), Rel(&R::Ay, 1000), Rel(&R::Az, 0), Rel(&R::Iy, 8333.3333333),
      Rel(&R::Iz, 833333.33333)}},
    {"71 a rectangle of negative size", 71, [](shell::InputBlocks& in) { OneRectangle(in, -100, -10); },
     kNoSection},
    // A strip 100 long and 10 thick along y: the same plate as a thin strip.
    {"72 one strip along y", 72, [](shell::InputBlocks& in) { OneStrip(in, 100, 10); }, nullptr,
     {Rel(&R::Ax, 1000), Rel(&R::Ay, 1000), Rel(&R::Az, 0), Rel(&R::Iy, 8333.3333333),
      Rel(&R::Iz, 833333.33333)}},
    {"72 a strip of negative thickness", 72, [](shell::InputBlocks& in) { OneStrip(in, 100, -10); },
     kNoSection},
    // A plate 0.9 high at z = 1e16, where doubles lie 2 apart: its top face rounds to 1e16 + 0
    // while its centre stands 0.45 above its bottom, so the top fibre lies below the centroid.
    // There is no modulus at a fibre on the centroid's far side (Iy over the distance gives
    // -54): refused.
    {"71 a plate thinner than the rounding of where it stands", 71,
     [](shell::InputBlocks& in) {
       OneRectangle(in, 400, 0.9);
       in.p71.Z[1] = 1e16;
     },
     kNoSection},
    // A strip 0.5 thick along y at z = 1e16: its faces round onto its centre line, a fibre at no
    // distance from the centroid.
    {"72 a strip thinner than the rounding of where it stands", 72,
     [](shell::InputBlocks& in) {
       OneStrip(in, 400, 0.5);
       in.p72.Z1[1] = 1e16;
       in.p72.Z2[1] = 1e16;
     },
     kNoSection},
};

TEST(SectionFailures, BuiltUpSectionsOfPartsAlongOneDirection) {
  for (const Row& row : kBuiltUpRows) {
    BuiltUpFixture f;
    sectiontable::Check(f.p(), row);
  }
}

}  // namespace
