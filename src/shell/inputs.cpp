#include "shell/inputs.h"

namespace shell {

std::vector<TypeRow> BaseRows() { return {}; }

}  // namespace shell
