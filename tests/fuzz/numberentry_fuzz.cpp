// Typed numbers in both decimal modes: any text gives a number or the conversion error, and
// nothing else; a text is taken only when it is wholly a number, so both modes take the same
// texts and give them the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/checked.h"
#include "platform/numtext.h"
#include "shell/numberentry.h"
#include "systems.h"

namespace {

// The number the entry of a program gives for a text, or nullopt for the conversion error.
std::optional<float> Entered(const shell::Program& p, const std::string& typed, std::string& text) {
  text = typed;
  try {
    return velmorabas::ParseNumber(p, text);
  } catch (const platform::RuntimeFault& f) {
    if (f.kind() != platform::RuntimeFault::TypeMismatch) std::abort();
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::Program& point = fuzz::Systems().point();
  shell::Program& comma = fuzz::Systems().comma();
  if (point.Shell.DecimalComma != 0 || comma.Shell.DecimalComma == 0) std::abort();

  const std::string typed(reinterpret_cast<const char*>(data), size);
  std::string pointText, commaText;
  const std::optional<float> p = Entered(point, typed, pointText);
  const std::optional<float> c = Entered(comma, typed, commaText);
  if (pointText.find(',') != std::string::npos) std::abort();
  if (!pointText.empty() && pointText[0] == ' ') std::abort();
  if (c && commaText.find('.') != std::string::npos) std::abort();
  // The point-mode text taken is wholly a file number (blanks around it allowed).
  if (p) {
    bool whole = false;
    const double v = platform::ReadFileNumber(pointText, &whole);
    if (!whole || static_cast<float>(v) != *p) std::abort();
  }
  // Both modes read "." and "," as the decimal separator: they take the same texts.
  if (p.has_value() != c.has_value()) std::abort();
  if (p && !(*p == *c || (std::isnan(*p) && std::isnan(*c)))) std::abort();
  return 0;
}
