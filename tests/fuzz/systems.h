// Two programs without profile types, one on a system with a decimal point and one on a
// system with a decimal comma, their separators detected: for the targets that read numbers
// in both decimal modes.
#pragma once

#include "platform/fake/fake_platform.h"
#include "shell/numberentry.h"
#include "shell/program.h"
#include "shell/registry.h"

namespace fuzz {

class DecimalSystems {
 public:
  DecimalSystems() : point_(pointSystem_, none_), comma_(CommaSystem(commaSystem_), none_) {
    velmorabas::DetectDecimalSeparator(point_);
    velmorabas::DetectDecimalSeparator(comma_);
  }
  shell::Program& point() { return point_; }
  shell::Program& comma() { return comma_; }

 private:
  static platform::FakePlatform& CommaSystem(platform::FakePlatform& f) {
    f.decimalSep = ',';
    f.groupSep = '.';
    return f;
  }
  platform::FakePlatform pointSystem_, commaSystem_;
  shell::Registry none_;
  shell::Program point_, comma_;
};

// The two programs of a fuzz target, made at its first input.
inline DecimalSystems& Systems() {
  static DecimalSystems systems;
  return systems;
}

}  // namespace fuzz
