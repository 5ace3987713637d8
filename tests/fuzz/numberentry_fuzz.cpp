// Typed numbers in both decimal modes: any text gives a number or, with a decimal comma, the
// conversion error, and nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/checked.h"
#include "shell/numberentry.h"
#include "systems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::Program& point = fuzz::Systems().point();
  shell::Program& comma = fuzz::Systems().comma();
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
