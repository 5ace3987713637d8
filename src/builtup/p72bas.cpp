/*
 * Computes, moves, walks and prints a section made of straight strips, each held by its two end
 * points and a thickness. Compute depends on its order: strip lengths and angles go into the
 * shared strip state, the boxes are built from them, and the part table is filled with centres
 * measured from the figure box, totalled in the row after the last strip and passed on to the
 * common finishing step. The transforms rewrite the input coordinates themselves. Window ties
 * these functions to the input grid through its columns and callbacks.
 */
#include "builtup/p72bas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "builtup/reports.h"
#include "builtup/section.h"
#include "builtup/window.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p72bas {
namespace {

constexpr int kRows = 16;

// Strips are counted from 1, so index 0 of the input arrays stays unused.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

const builtupwindow::Spec& Window() {
  using B = shell::InputBlocks;
  using builtupwindow::GridColumn;
  using builtupwindow::Limit;
  static const builtupwindow::Spec spec{
      .name = "p72",
      .code = 72,
      .caption = "Built up - type 2",
      .columns = {GridColumn<&B::p72, &shell::p72Input::Y1>("iy1", "y1mm", "Y1(", 930, 900),
                  GridColumn<&B::p72, &shell::p72Input::Z1>("iz1", "z1mm", "Z1(", 1820, 900),
                  GridColumn<&B::p72, &shell::p72Input::Y2>("iy2", "y2mm", "Y2(", 2700, 900),
                  GridColumn<&B::p72, &shell::p72Input::Z2>("iz2", "z2mm", "Z2(", 3590, 900),
                  GridColumn<&B::p72, &shell::p72Input::t>("it", "tmm", "t(", 4470, 600, Limit::Value, " t >= 0.1 ")},
      .count = [](B& in) -> int16_t& { return in.p72.StripCount; },
      .points = builtup::StripPoints,
      .project = [](B& in) -> std::string& { return in.p72.Project; },
      .identification = [](B& in) -> std::string& { return in.p72.Identification; },
      .noteName = "Label17",
      .note = "Note: Y and Z is to the end mid points of each section (indicated by a circle)",
      .toCentroid = TransformToCentroid,
      .toCorner = TransformToCorner,
      .removePoints = RemoveCharacteristicPoints,
      .plastic = false,
      .hideCursorLeft = 2115,
  };
  return spec;
}

namespace {

void Shift(shell::Program& p, double cy, double cz) {
  shell::p72Input& in = p.Inputs.p72;
  const int n = std::clamp<int>(in.StripCount, 0, kRows);
  for (int i = 1; i <= n; ++i) {
    // The Y fields are single precision and the Z fields double: the difference is taken in double
    // and narrowed only when stored.
    in.Y1[At(i)] = static_cast<float>(in.Y1[At(i)] - cy);
    in.Y2[At(i)] = static_cast<float>(in.Y2[At(i)] - cy);
    in.Z1[At(i)] -= cz;
    in.Z2[At(i)] -= cz;
  }
  builtup::ShiftPoints(builtup::StripPoints(p), cy, cz);
}

}  // namespace

void Compute(shell::Program& p) {
  const shell::p72Input& in = p.Inputs.p72;
  shell::p72State& st = p.Inputs.p72s;
  const int n = builtup::RowsInUse(in.StripCount);
  shell::Figure& fig = p.Figure;
  shell::Results& r = p.Results;
  const double pi = p.Document.Pi;

  // 1. Length, angle (clockwise from y) and perimeter.
  r.PerimeterArea = 0;
  for (int i = 1; i <= n; ++i) {
    const double y1 = in.Y1[At(i)], y2 = in.Y2[At(i)], z1 = in.Z1[At(i)], z2 = in.Z2[At(i)];
    st.StripLength[At(i)] = std::sqrt((z2 - z1) * (z2 - z1) + (y2 - y1) * (y2 - y1));
    // Only the two long faces count, not the ends: a strip 100 long adds 200.
    r.PerimeterArea += 2 * st.StripLength[At(i)];
    // Swapping the end points leaves the angle unchanged. From (0, 0) to (100, 100) it is -pi/4.
    // The equality test avoids a division by zero and also gives a strip of no length the angle of
    // a vertical one.
    st.StripAngle[At(i)] = y1 == y2 ? -pi / 2 : -std::atan((z2 - z1) / (y2 - y1));
  }

  // 2. The box of the strips' corners: the figure's of every strip (one of no length is drawn
  // as its end across its thickness), the material's of the strips that hold any.
  builtup::Extent figure, material;
  bool anyMaterial = false;
  for (int i = 1; i <= n; ++i) {
    const double a = st.StripAngle[At(i)], t = in.t[At(i)];
    partsbas::RequireNotNegative({t});
    // Half the thickness projected on each axis. With t = 10 at 45 degrees both are 3.54, so a
    // strip from (0, 0) to (100, 100) spans -3.54 to 103.54 each way.
    const double dy = std::fabs(std::sin(a) * t / 2), dz = std::fabs(std::cos(a) * t / 2);
    const double y1 = in.Y1[At(i)], y2 = in.Y2[At(i)], z1 = in.Z1[At(i)], z2 = in.Z2[At(i)];
    const double left = std::min(y1, y2) - dy, right = std::max(y1, y2) + dy;
    const double bottom = std::min(z1, z2) - dz, top = std::max(z1, z2) + dz;
    const builtup::Extent strip{left, right, bottom, top};
    figure = i == 1 ? strip : figure.Union(strip);
    if (!(st.StripLength[At(i)] > 0 && t > 0)) continue;
    material = anyMaterial ? material.Union(strip) : strip;
    anyMaterial = true;
  }
  fig.Box = figure;
  builtup::FinishBox(fig);
  // Strips without material leave the section without area: it fails at its centroid.
  if (!anyMaterial) material = fig.Box;

  // 3. The strips' rows: each a thin rectangle turned by its angle, with its own product
  // moment; its area split between the shear areas by its direction.
  r.Ix = 0;
  r.Ay = 0;
  r.Az = 0;
  for (int i = 1; i <= n; ++i) {
    const double L = st.StripLength[At(i)], a = st.StripAngle[At(i)], t = in.t[At(i)];
    auto& row = p.Parts.Table[At(i)];
    row[1] = t * L;
    // The centre from the box corner: the sums keep their digits wherever the section stands.
    row[2] = ((in.Y1[At(i)] - fig.Box.left) + (in.Y2[At(i)] - fig.Box.left)) / 2;
    row[3] = ((in.Z1[At(i)] - fig.Box.bottom) + (in.Z2[At(i)] - fig.Box.bottom)) / 2;
    row[4] = row[1] * row[2];
    row[5] = row[1] * row[3];
    row[6] = row[4] * row[2];
    row[7] = row[5] * row[3];
    // Moments about the strip's own centre line and across it: t = 10 and L = 100 give 8333 and
    // 833333. The next lines turn them by the angle, so a horizontal strip has row[8] = across and
    // row[9] = along.
    const double across = std::pow(t, 3) * L / 12, along = std::pow(L, 3) * t / 12;
    row[8] = std::pow(std::cos(a), 2) * across + std::pow(std::sin(a), 2) * along;
    row[9] = std::pow(std::sin(a), 2) * across + std::pow(std::cos(a), 2) * along;
    // About the strip's own centre only, without the share from where that centre lies. It is
    // positive for a strip rising with y: the strip above at -pi/4 gives +412500.
    row[10] = std::sin(2 * a) * (across - along) / 2;
    r.Ix += std::pow(t, 3) * L / 3;
    // The two shares need not add up to the strip's area: at 45 degrees each gets 0.707 of it.
    r.Ay += std::fabs(std::cos(a)) * row[1];
    r.Az += std::fabs(std::sin(a)) * row[1];
  }
  // 4. The totals and the weight.
  builtup::SumRows(p, n);
  r.Ax = p.Parts.Table[At(n + 1)][1];
  r.Weight = general::Density(p) * r.Ax * 1e-6;

  // 5 to 9. Centroid, moments, radii, edge moduli, principal axes.
  const double Iyz = builtup::ProductMoment(p, n, true);
  // Takes the material box, not fig.Box, so that strips without length or thickness do not move
  // the edges used here.
  builtup::FinishSection(p, n + 1, Iyz, material);
}


void TransformToCentroid(shell::Program& p) {
  Shift(p, builtup::CentroidY(p), builtup::CentroidZ(p));
}

void TransformToCorner(shell::Program& p) { Shift(p, p.Figure.SectionOffsetY, p.Figure.SectionOffsetZ); }

void RemoveCharacteristicPoints(shell::Program& p) { builtup::RemovePoints(builtup::StripPoints(p)); }

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  (void)frame;  // the file holds no material
  shell::p72Input& b = in.p72;
  builtup::LegacyGridHead(b.Project, b.Identification, b.StripCount, kRows, v);
  // The order and the Single or Double of each call are the file's layout, which differs from the
  // grid's column order.
  for (int i = 1; i <= b.StripCount; ++i) {
    v.Single(b.Y1[At(i)]);
    v.Single(b.Y2[At(i)]);
    v.Double(b.Z1[At(i)]);
    v.Double(b.Z2[At(i)]);
    v.Single(b.t[At(i)]);
  }
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p72Input& in = p.Inputs.p72;
  // At least one row is printed, even at a count of 0.
  const int n = std::clamp<int>(in.StripCount, 1, kRows);
  std::vector<std::vector<double>> rows;
  for (int i = 1; i <= n; ++i)
    rows.push_back({in.Y1[At(i)], in.Z1[At(i)], in.Y2[At(i)], in.Z2[At(i)], in.t[At(i)]});
  builtupreport::PrintBody(p, page, builtupreport::Strips(), rows, builtup::StripPoints(p));
}

}  // namespace p72bas
