// The report bodies of types 31 to 37 and 39 to 42. Values are held in the section-dimension unit: the
// dimensions and distances print as held, every property is brought back to millimetres
// before the property unit applies.
#include "general/report_bodies.h"

#include "report/blocks.h"
#include "report/page.h"
#include "shell/unitbas.h"

namespace general {
namespace {

// The report's page and block steps. (Compiled alone: the directive stays in this file.)
using namespace report;

using unitbas::Basis;

// "OUTPUT:" with the weight and the perimeter area (the report adds no "(Perimeter area)").
void OutputHead(shell::Program& p, platform::Canvas& page) {
  PrintOutputHead(p, page, unitbas::WeightText(p, p.Results.Weight, Basis::DimensionUnit),
                  unitbas::PerimeterText(p, p.Results.PerimeterArea, Basis::DimensionUnit));
}

// The dimension rows h, b, tw, tf of an I-like block; with the set-back a between b and tw.
template <class Block>
void PrintHbTwTf(shell::Program& p, platform::Canvas& page, const Block& in) {
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b", HeldDimension(p, in.b)}, {"tw", HeldDimension(p, in.tw)},
                               {"tf", HeldDimension(p, in.tf)}});
}
template <class Block>
void PrintHbATwTf(shell::Program& p, platform::Canvas& page, const Block& in) {
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b", HeldDimension(p, in.b)}, {"a", HeldDimension(p, in.a)},
                               {"tw", HeldDimension(p, in.tw)}, {"tf", HeldDimension(p, in.tf)}});
}

// "Area:" Ax and Ay, Az on the next line (which it ends when azEnds), then the moments of
// inertia and the radii of gyration of both axes.
void PrintAreaToGyration(shell::Program& p, platform::Canvas& page, bool azEnds = true) {
  const shell::Results& r = p.Results;
  PrintValueRow(p, page, 2, "Area:", {"Ax", HeldProperty(p, r.Ax, 2)}, {"Ay", HeldProperty(p, r.Ay, 2)});
  PrintValueRow(p, page, 1, "", {"Az", HeldProperty(p, r.Az, 2)}, {}, azEnds);
  PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", HeldProperty(p, r.Iy, 4)},
                {"Iz", HeldProperty(p, r.Iz, 4)});
  PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", HeldProperty(p, r.iy, 1)},
                {"iz", HeldProperty(p, r.iz, 1)});
}

// "Distance to CoG": the depths of the elastic and the plastic axis.
void PrintAxisDepths(shell::Program& p, platform::Canvas& page) {
  const shell::Results& r = p.Results;
  PrintValueRow(p, page, 2, "Distance to CoG", {"ezel", HeldDimension(p, r.ezel)}, {"ezpl", HeldDimension(p, r.ezpl)});
}

// "Section modulus:" of the two faces, Wey1 and Wey2, then Wpy on the next line (which it ends
// when wpyEnds).
void PrintFacesAndPlastic(shell::Program& p, platform::Canvas& page, bool wpyEnds) {
  const shell::Results& r = p.Results;
  PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", HeldProperty(p, r.Wey1, 3)},
                {"Wey2", HeldProperty(p, r.Wey2, 3)});
  PrintValueRow(p, page, 1, "", {"Wpy", HeldProperty(p, r.Wpy, 3)}, {}, wpyEnds);
}

void PrintTorsion(shell::Program& p, platform::Canvas& page) {
  PrintValueRow(p, page, 2, "St Venant Torsional Constant:", {"Ix", HeldProperty(p, p.Results.Ix, 4)});
}

}  // namespace

void PrintIProfileBody(shell::Program& p, platform::Canvas& page) {
  const shell::p31Input& in = p.Inputs.p31;
  PrintBodyHead(p, page);
  PrintHbTwTf(p, page, in);
  // Its output section is the full layout: Ax Ay, Az, Iy Iz, iy iz, Wey Wez, Wpy Wpz, Ix, Iw.
  PrintOutput(p, page, OutputLayout::Full, Basis::DimensionUnit);
}

void PrintUnequalFlangesBody(shell::Program& p, platform::Canvas& page) {
  const shell::p32Input& in = p.Inputs.p32;
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b1", HeldDimension(p, in.b1)}, {"b2", HeldDimension(p, in.b2)},
                               {"tw", HeldDimension(p, in.tw)}, {"tf1", HeldDimension(p, in.tf1)},
                               {"tf2", HeldDimension(p, in.tf2)}});
  OutputHead(p, page);
  // The centre of gravity and the plastic neutral axis as depths below the top face; zs the
  // height of the shear centre above the centre of gravity.
  const double h = in.h;
  PrintValueRow(p, page, 2, "Distance to CoG", {"ezel", HeldDimension(p, h - r.ezel)},
                {"ezpl", HeldDimension(p, h - r.ezpl)});
  PrintValueRow(p, page, 1, "", {"zs", HeldDimension(p, r.zs)});
  PrintAreaToGyration(p, page);
  PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", HeldProperty(p, r.Wey1, 3)},
                {"Wez1", HeldProperty(p, r.Wez1, 3)});
  PrintValueRow(p, page, 1, "", {"Wey2", HeldProperty(p, r.Wey2, 3)}, {}, false);
  PrintValueRow(p, page, 1, "", {"Wpy", HeldProperty(p, r.Wpy, 3)}, {"Wpz", HeldProperty(p, r.Wpz, 3)});
  PrintTorsion(p, page);
  PrintValueRow(p, page, 2, "Warping constant:", {"Iw", HeldProperty(p, r.Iw, 6)});
}

namespace {

// The T- and L-profiles share one layout; the L adds its "a" row (when a > 0), prints ey
// beside ez and one "Section modulus (min)" row in place of the T's fibre moduli.
void PrintTOrLBody(shell::Program& p, platform::Canvas& page, bool isL) {
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  if (isL) {
    const shell::p34Input& in = p.Inputs.p34;
    if (in.a > 0)
      PrintHbATwTf(p, page, in);
    else
      PrintHbTwTf(p, page, in);
  } else {
    const shell::p33Input& in = p.Inputs.p33;
    PrintHbTwTf(p, page, in);
  }
  OutputHead(p, page);
  if (isL)
    PrintValueRow(p, page, 2, "Distance to CoG", {"ey", HeldDimension(p, r.eyel)}, {"ez", HeldDimension(p, r.ezel)});
  else
    PrintValueRow(p, page, 2, "Distance to CoG", {"ez", HeldDimension(p, r.ezel)});
  PrintAreaToGyration(p, page);
  if (isL) {
    PrintValueRow(p, page, 2, "Section modulus (min)", {"Wey", HeldProperty(p, r.Wey1, 3)},
                  {"Wez", HeldProperty(p, r.Wez1, 3)});
  } else {
    PrintValueRow(p, page, 2, "Section modulus:", {"Wey1", HeldProperty(p, r.Wey1, 3)},
                  {"Wez1", HeldProperty(p, r.Wez1, 3)}, false);
    PrintValueRow(p, page, 1, "", {"Wey2", HeldProperty(p, r.Wey2, 3)}, {}, false);
  }
  PrintTorsion(p, page);
}

}  // namespace

void PrintTProfileBody(shell::Program& p, platform::Canvas& page) { PrintTOrLBody(p, page, false); }

void PrintLProfileBody(shell::Program& p, platform::Canvas& page) { PrintTOrLBody(p, page, true); }

void PrintBoxSymmetricBody(shell::Program& p, platform::Canvas& page) {
  const shell::p35Input& in = p.Inputs.p35;
  PrintBodyHead(p, page);
  PrintHbATwTf(p, page, in);
  // Its output section is the full layout.
  PrintOutput(p, page, OutputLayout::Full, Basis::DimensionUnit);
}

void PrintBoxUnsymmetricBody(shell::Program& p, platform::Canvas& page) {
  const shell::p35Input& in = p.Inputs.p35;
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.hUnsym)}, {"b1", HeldDimension(p, in.b1Unsym)},
                               {"b2", HeldDimension(p, in.b2Unsym)}, {"a", HeldDimension(p, in.aUnsym)},
                               {"tw", HeldDimension(p, in.twUnsym)}, {"tf1", HeldDimension(p, in.tf1Unsym)},
                               {"tf2", HeldDimension(p, in.tf2Unsym)}});
  OutputHead(p, page);
  PrintValueRow(p, page, 2, "Area:", {"Ax", HeldProperty(p, r.Ax, 2)}, {"Az", HeldProperty(p, r.Az, 2)}, false);
  PrintAxisDepths(p, page);
  PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", HeldProperty(p, r.Iy, 4)}, {}, false);
  PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", HeldProperty(p, r.iy, 1)}, {}, false);
  PrintFacesAndPlastic(p, page, /*wpyEnds=*/false);
}

void PrintBoxBody(shell::Program& p, platform::Canvas& page) {
  if (p.Inputs.p35.Unsymmetric != 0)
    PrintBoxUnsymmetricBody(p, page);
  else
    PrintBoxSymmetricBody(p, page);
}

void PrintHsqProfileBody(shell::Program& p, platform::Canvas& page) {
  const shell::p36Input& in = p.Inputs.p36;
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b", HeldDimension(p, in.b)}, {"a", HeldDimension(p, in.a)},
                               {"c", HeldDimension(p, in.c)}, {"tw", HeldDimension(p, in.tw)}, {"tf1", HeldDimension(p, in.tf1)},
                               {"tf2", HeldDimension(p, in.tf2)}});
  OutputHead(p, page);
  PrintValueRow(p, page, 2, "Area:", {"Ax", HeldProperty(p, r.Ax, 2)}, {"Az", HeldProperty(p, r.Az, 2)}, false);
  PrintAxisDepths(p, page);
  PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", HeldProperty(p, r.Iy, 4)}, {}, false);
  PrintFacesAndPlastic(p, page, /*wpyEnds=*/false);
}

// Types 37 to 42.

void PrintBoxProfileBody(shell::Program& p, platform::Canvas& page) {
  const shell::p37Input& in = p.Inputs.p37;
  PrintBodyHead(p, page);
  PrintHbTwTf(p, page, in);
  PrintOutput(p, page, OutputLayout::Full, Basis::DimensionUnit);
}

void PrintUProfileBody(shell::Program& p, platform::Canvas& page) {
  const shell::p39Input& in = p.Inputs.p39;
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  // The set-back a is printed only where there is one.
  if (in.a != 0)
    PrintHbATwTf(p, page, in);
  else
    PrintHbTwTf(p, page, in);
  OutputHead(p, page);
  PrintValueRow(p, page, 2, "Distance to CoG", {"ey", HeldDimension(p, r.eyel)}, {"eypl", HeldDimension(p, r.eypl)});
  PrintAreaToGyration(p, page, /*azEnds=*/false);
  PrintValueRow(p, page, 2, "Section modulus:", {"Wey", HeldProperty(p, r.Wey1, 3)}, {"Wez", HeldProperty(p, r.Wez1, 3)});
  PrintValueRow(p, page, 1, "", {"Wpy", HeldProperty(p, r.Wpy, 3)}, {"Wpz", HeldProperty(p, r.Wpz, 3)}, false);
  PrintTorsion(p, page);
}

void PrintHsqSeparateFlangeBody(shell::Program& p, platform::Canvas& page) {
  const shell::p41Input& in = p.Inputs.p41;
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b1", HeldDimension(p, in.b1)}, {"b2", HeldDimension(p, in.b2)},
                               {"a", HeldDimension(p, in.a)}, {"c", HeldDimension(p, in.c)}, {"tw", HeldDimension(p, in.tw)},
                               {"tf1", HeldDimension(p, in.tf1)}, {"tf2", HeldDimension(p, in.tf2)}});
  OutputHead(p, page);
  PrintValueRow(p, page, 2, "Area:", {"Ax", HeldProperty(p, r.Ax, 2)}, {"Az", HeldProperty(p, r.Az, 2)});
  PrintAxisDepths(p, page);
  PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", HeldProperty(p, r.Iy, 4)});
  PrintFacesAndPlastic(p, page, /*wpyEnds=*/true);
}

void PrintCProfileBody(shell::Program& p, platform::Canvas& page) {
  const shell::p42Input& in = p.Inputs.p42;
  const shell::Results& r = p.Results;
  PrintBodyHead(p, page);
  PrintDimensionRows(p, page, {{"h", HeldDimension(p, in.h)}, {"b1", HeldDimension(p, in.b1)}, {"b2", HeldDimension(p, in.b2)},
                               {"t", HeldDimension(p, in.t)}, {"r", HeldDimension(p, in.r)}});
  OutputHead(p, page);
  PrintAxisDepths(p, page);
  PrintValueRow(p, page, 2, "Area:", {"Ax", HeldProperty(p, r.Ax, 2)}, {"Az", HeldProperty(p, r.Az, 2)});
  PrintValueRow(p, page, 2, "Moment of Inertia:", {"Iy", HeldProperty(p, r.Iy, 4)});
  PrintValueRow(p, page, 2, "Radius of gyration:", {"iy", HeldProperty(p, r.iy, 1)});
  PrintFacesAndPlastic(p, page, /*wpyEnds=*/true);
  PrintTorsion(p, page);
  // The note where the bottom flange is the longer one and the plastic axis lies in the
  // straight web (between the corners, R = r + t from either face). An axis in a flange or a
  // corner is found there, as the height of equal areas, and gets no note.
  const double R = static_cast<double>(in.r) + in.t;
  const bool inWeb = r.ezpl >= R && r.ezpl <= in.h - R;
  if (in.b2 > in.b1 && inWeb) {
    AdvanceAndSet(p, page, 2);
    PrintAt(page, p.PrintLayout.Tab0, "Note: ezpl is assumed to be placed in the web", true);
  }
}

}  // namespace general
