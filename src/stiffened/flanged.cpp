#include "stiffened/flanged.h"

#include "general/general.h"
#include "general/partsbas.h"
#include "stiffened/dimensioned.h"
#include "stiffened/plate.h"
#include "stiffened/standing.h"

namespace stiffened {

void FlangedParts(shell::Program& p, double h, double b, double tw, double tf, double b1,
                  double t1) {
  p.Parts.Count = 3;
  partsbas::SetRectangle(p, 1, b, tf, 0, 0);
  partsbas::SetRectangle(p, 2, tw, h - tf, 0, tf);
  partsbas::SetRectangle(p, 3, b1, t1, 0, h);
  partsbas::FillRows(p);
}

void FlangedTotals(shell::Program& p, double h, double tw, double tf, double b1, double t1) {
  partsbas::SumColumns(p);
  ElasticResults(p, b1, t1, h);
  p.Results.Az = (h - tf) * tw;
}

void OutlineUnderPlate(shell::Program& p, double b1, double t1, double h, double centroidY,
                       const partsbas::Extent& extent) {
  shell::Figure& f = p.Figure;
  general::Corner(f, 10, 0, 0);
  general::Corner(f, 11, b1, t1);
  f.PointCount = 9;
  StandingFigure(p, 11, extent, t1 + h, centroidY);
}

}  // namespace stiffened
