// Typed numbers in both decimal modes: any text gives a number or, with a decimal comma, the
// conversion error, and nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/checked.h"
#include "platform/fake/fake_platform.h"
#include "shell/numberentry.h"
#include "shell/program.h"
#include "shell/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::FakePlatform pointSystem;
  static platform::FakePlatform commaSystem = [] {
    platform::FakePlatform f;
    f.decimalSep = ',';
    f.groupSep = '.';
    return f;
  }();
  static shell::Registry none;
  static shell::Program point(pointSystem, none);
  static shell::Program comma(commaSystem, none);
  static bool detected = [] {
    velmorabas::DetectDecimalSeparator(point);
    velmorabas::DetectDecimalSeparator(comma);
    return true;
  }();
  (void)detected;
  if (point.Shell.DecimalComma != 0 || comma.Shell.DecimalComma == 0) std::abort();

  const std::string typed(reinterpret_cast<const char*>(data), size);
  std::string text = typed;
  (void)velmorabas::ParseNumber(point, text);  // never fails in point mode
  if (text.find(',') != std::string::npos) std::abort();
  if (!text.empty() && text[0] == ' ') std::abort();

  text = typed;
  try {
    float v = velmorabas::ParseNumber(comma, text);
    (void)v;
    if (text.find('.') != std::string::npos) std::abort();
  } catch (const platform::RuntimeFault& f) {
    if (f.kind() != platform::RuntimeFault::TypeMismatch) std::abort();
  }
  return 0;
}
