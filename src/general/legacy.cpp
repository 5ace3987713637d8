/*
 * Passes the visitor the head's items in file order, ahead of the dimensions; reordering the calls
 * changes the layout.
 */
#include "general/legacy.h"

#include "shell/program.h"

namespace general {

void LegacyHead(std::string& project, std::string& identification, shell::LegacyFrame& frame,
                shell::BlockVisitor& v) {
  v.Text(project);
  v.Text(identification);
  v.Int(frame.MaterialIndex, 0, shell::kMaxMaterials - 1);
  v.Single(frame.Density);
}

}  // namespace general
