/*
 * Places the plate, web and flange of a flanged stiffener, stores them as layers, totals them and
 * finishes the figure. FlangedParts must come before FlangedTotals, which sums whatever the store
 * then holds.
 */
#include "stiffened/flanged.h"

#include "general/partsbas.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace stiffened {

partsbas::PlacedSection FlangedSection(double h, double b, double tw, double tf, double b1,
                                       double t1, double webLeft, double flangeLeft) {
  partsbas::PlacedSection s = PlateOver(b1, t1, h);
  // The web starts on top of the flange and ends under the plate: h = 100 and tf = 10 give a web
  // 90 high, from 10 to 100. The order of adding fixes the part numbers that FlangedParts uses.
  s.Add(tw, h - tf, webLeft, tf).Add(b, tf, flangeLeft, 0);
  return s;
}

void FlangedParts(shell::Program& p, const partsbas::PlacedSection& s, LayerOrder order) {
  partsbas::StoreParts(p, order == LayerOrder::PlateFirst ? s.Stacked({{1}, {2}, {3}})
                                                          : s.Stacked({{3}, {2}, {1}}));
  partsbas::FillRows(p);
}

void FlangedTotals(shell::Program& p, double h, double tw, double tf, double t1,
                   const partsbas::Extent& extent) {
  partsbas::SumColumns(p);
  ElasticResults(p, t1 + h, extent);
  p.Results.Az = (h - tf) * tw;
}

void OutlineUnderPlate(shell::Program& p, const partsbas::Part& plate, double t1, double h,
                       double centroidY, const partsbas::Extent& extent) {
  shell::Figure& f = p.Figure;
  partsbas::FigureBox(f, 10, plate.Faces(), t1 + h);
  // Counts the outline alone; the plate's box lies in the rows after it.
  f.PointCount = 9;
  StandingFigure(p, 11, extent, t1 + h, centroidY);
}

}  // namespace stiffened
