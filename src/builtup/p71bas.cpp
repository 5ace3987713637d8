#include "builtup/p71bas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "builtup/reports.h"
#include "builtup/section.h"
#include "builtup/window.h"
#include "general/general.h"
#include "general/partsbas.h"
#include "platform/checked.h"

namespace p71bas {
namespace {

constexpr int kRows = 16;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

const builtupwindow::Spec& Window() {
  using B = shell::InputBlocks;
  using builtupwindow::GridColumn;
  using builtupwindow::Limit;
  static const builtupwindow::Spec spec{
      .name = "p71",
      .code = 71,
      .caption = "Built up - type 1",
      .columns = {GridColumn<&B::p71, &shell::p71Input::b>("ib", "bmm", "b(", 920, 900, Limit::Text, " b >= 0.1 "),
                  GridColumn<&B::p71, &shell::p71Input::h>("ih", "hmm", "h(", 1800, 900, Limit::Text, " h >= 0.1 "),
                  GridColumn<&B::p71, &shell::p71Input::Y>("iy", "ymm", "Y(", 2690, 900),
                  GridColumn<&B::p71, &shell::p71Input::Z>("iz", "zmm", "Z(", 3570, 900)},
      .count = [](B& in) -> int16_t& { return in.p71.PartCount; },
      .points = builtup::RectanglePoints,
      .project = [](B& in) -> std::string& { return in.p71.Project; },
      .identification = [](B& in) -> std::string& { return in.p71.Identification; },
      .noteName = "Label10",
      .note = "Note: Y and Z is to the lower left corner of each section",
      .toCentroid = TransformToCentroid,
      .toCorner = TransformToCorner,
      .removePoints = RemoveCharacteristicPoints,
      .plastic = true,
      .hideCursorLeft = 2160,
  };
  return spec;
}

namespace {

void Shift(shell::Program& p, double cy, double cz) {
  shell::p71Input& in = p.Inputs.p71;
  const int n = std::clamp<int>(in.PartCount, 0, kRows);
  for (int i = 1; i <= n; ++i) {
    in.Y[At(i)] = static_cast<float>(in.Y[At(i)] - cy);
    in.Z[At(i)] -= cz;
  }
  builtup::ShiftPoints(builtup::RectanglePoints(p), cy, cz);
}

}  // namespace

void Compute(shell::Program& p) {
  const shell::p71Input& in = p.Inputs.p71;
  const int n = builtup::RowsInUse(in.PartCount);
  const float f = p.Units.SecDimFactor;
  shell::Figure& fig = p.Figure;
  shell::Results& r = p.Results;

  // 1. The bounding box and the figure scale.
  auto boxOf = [&](int i) {
    return builtup::Extent{in.Y[At(i)], in.Y[At(i)] + static_cast<double>(in.b[At(i)]), in.Z[At(i)],
                           in.Z[At(i)] + in.h[At(i)]};
  };
  fig.Box = boxOf(1);
  for (int i = 2; i <= n; ++i) fig.Box = fig.Box.Union(boxOf(i));
  builtup::FinishBox(fig);

  // 2. The rectangles' rows and the open-section sums: each rectangle's area goes to the
  // shear area along its long side, its long sides to the perimeter.
  r.Ix = 0;
  r.Ay = 0;
  r.Az = 0;
  r.PerimeterArea = 0;
  std::vector<partsbas::Layer> alongZ, alongY;
  for (int i = 1; i <= n; ++i) {
    const double b = in.b[At(i)], h = in.h[At(i)], Y = in.Y[At(i)], Z = in.Z[At(i)];
    partsbas::RequireNotNegative({b, h});  // a rectangle of no size adds nothing
    auto& row = p.Parts.Table[At(i)];
    row[1] = b * h;
    // The centre from the box corner: the sums keep their digits wherever the section stands.
    row[2] = (Y - fig.Box.left) + b / 2;
    row[3] = (Z - fig.Box.bottom) + h / 2;
    row[4] = row[1] * row[2];
    row[5] = row[1] * row[3];
    row[6] = row[4] * row[2];
    row[7] = row[5] * row[3];
    row[8] = b * std::pow(h, 3) / 12;
    row[9] = h * std::pow(b, 3) / 12;
    row[10] = row[2] * row[1] * row[3];
    // Compared as typed (single precision), so that a square stays a square when a change of
    // the dimension unit has rescaled its width and height in their own precisions.
    if (static_cast<float>(b) < static_cast<float>(h)) {
      r.Ix += std::pow(b, 3) * h / 3;
      r.Az += b * h;
      r.PerimeterArea += 2 * h;
    } else {
      r.Ix += std::pow(h, 3) * b / 3;
      r.Ay += b * h;
      r.PerimeterArea += 2 * b;
    }
    alongZ.push_back({b, h, Z, Z + h / 2});
    alongY.push_back({h, b, Y, Y + b / 2});
  }
  // 3. The totals.
  builtup::SumRows(p, n);
  r.Ax = p.Parts.Table[At(n + 1)][1];

  // 4 to 7. The plastic neutral axes and moduli.
  // The grids count from the box bottom and the box's left edge.
  const double ezpl = partsbas::PlasticAxis(alongZ, r.Ax, f, fig.Box.bottom);
  const double eypl = partsbas::PlasticAxis(alongY, r.Ax, f, fig.Box.left);
  r.Wpy = partsbas::PlasticModulus(alongZ, ezpl);
  r.Wpz = partsbas::PlasticModulus(alongY, eypl);
  r.eypl = eypl - fig.Box.left;
  r.ezpl = ezpl - fig.Box.bottom;

  // 8. The weight.
  r.Weight = general::Density(p) * r.Ax * 1e-6;

  // 9 to 16. Centroid, moments, radii, edge moduli, principal axes.
  const double Iyz = builtup::ProductMoment(p, n, false);
  builtup::FinishSection(p, n + 1, Iyz, p.Figure.Box);
}


void TransformToCentroid(shell::Program& p) {
  Shift(p, builtup::CentroidY(p), builtup::CentroidZ(p));
}

void TransformToCorner(shell::Program& p) { Shift(p, p.Figure.SectionOffsetY, p.Figure.SectionOffsetZ); }

void RemoveCharacteristicPoints(shell::Program& p) {
  builtup::RemovePoints(builtup::RectanglePoints(p));
}

void WalkLegacy(shell::InputBlocks& in, shell::LegacyFrame& frame, shell::BlockVisitor& v) {
  (void)frame;  // the file holds no material
  shell::p71Input& b = in.p71;
  builtup::LegacyGridHead(b.Project, b.Identification, b.PartCount, kRows, v);
  for (int i = 1; i <= b.PartCount; ++i) {
    v.Single(b.b[At(i)]);
    v.Double(b.h[At(i)]);
    v.Single(b.Y[At(i)]);
    v.Double(b.Z[At(i)]);
  }
}

void PrintBody(shell::Program& p, platform::Canvas& page) {
  const shell::p71Input& in = p.Inputs.p71;
  const int n = std::clamp<int>(in.PartCount, 1, kRows);
  std::vector<std::vector<double>> rows;
  for (int i = 1; i <= n; ++i)
    rows.push_back({in.b[At(i)], in.h[At(i)], in.Y[At(i)], in.Z[At(i)]});
  builtupreport::PrintBody(p, page, builtupreport::Rectangles(), rows,
                           builtup::RectanglePoints(p));
}

}  // namespace p71bas
