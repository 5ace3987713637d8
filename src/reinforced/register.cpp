#include "reinforced/register.h"

#include "reinforced/p91bas.h"
#include "reinforced/p92bas.h"
#include "reinforced/p93bas.h"

namespace reinforced {

void RegisterTypes(const shell::RowLookup& row) {
  shell::TypeRow& r91 = row(91);
  r91.compute = p91bas::Compute;
  shell::TypeRow& r92 = row(92);
  r92.compute = p92bas::Compute;
  shell::TypeRow& r93 = row(93);
  r93.compute = p93bas::Compute;
}

}  // namespace reinforced
