// The legacy per-type files of the types given by their dimensions: their common head and
// their dimensions as singles.
#pragma once

#include <initializer_list>
#include <string>

#include "shell/block.h"

namespace general {

// The start of every legacy file of a type given by its dimensions: the project line, the
// identification line, the material index (0 to 10) and its density.
void LegacyHead(std::string& project, std::string& identification, shell::LegacyFrame& frame,
                shell::BlockVisitor& v);

// The items of a legacy file of a type given by its dimensions alone: the head (LegacyHead),
// then each dimension as a single, in the order given.
template <class Block>
void LegacyDimensions(Block& b, std::initializer_list<float*> dimensions, shell::LegacyFrame& frame,
                      shell::BlockVisitor& v) {
  LegacyHead(b.Project, b.Identification, frame, v);
  for (float* x : dimensions) v.Single(*x);
}

}  // namespace general
