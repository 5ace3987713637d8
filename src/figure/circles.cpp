#include "figure/drawing.h"

namespace figure {

void DrawCircles(const shell::Figure& f, const Target& t, float d, float di) {
  const double W = f.Width, H = f.Height, cy = f.CentroidY, cz = f.CentroidZ;
  const double tick = static_cast<float>(TickSize(W, H));
  // The centre comes from the diameter, not from the centroid fields.
  const double centre = static_cast<double>(d) / 2;
  t.Circle(centre, centre, static_cast<double>(d) / 2);
  t.Circle(centre, centre, static_cast<double>(di) / 2);
  SetLabelFont(t.canvas());
  CentroidAxes(t, cy, cz, 1.1 * H, cy - 0.6 * H, tick);
  DrawHeightDimension(t, {1.1 * W, 0, H, H / 2, false, f.Drawing.HeightLabel}, tick);
}

}  // namespace figure
