// The input blocks of every profile type (p01Input ... p151Input) and the working states of
// the built-up types, held all at once in the program-wide record.
#pragma once

#include <vector>

#include "shell/registry.h"

namespace shell {

struct InputBlocks {};

// One row per profile type with its input block's procedures: the new-document defaults,
// the dimensions a unit change rescales and the walk over its document block.
std::vector<TypeRow> BaseRows();

}  // namespace shell
