#include "shell/numberentry.h"

#include <algorithm>
#include <optional>

#include "platform/checked.h"
#include "platform/numtext.h"

namespace velmorabas {

void DetectDecimalSeparator(shell::Program& p) {
  std::string shown = platform::FormatNumber(1.1, "0.0", p.platform.DecimalSeparator());
  p.Shell.DecimalComma = shown == "1.1" ? 0 : -1;
}

float ParseNumber(const shell::Program& p, std::string& text) {
  return static_cast<float>(ParseNumberExact(p, text));
}

double ParseNumberExact(const shell::Program& p, std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  text.erase(0, first == std::string::npos ? text.size() : first);

  // A text is taken only when it is wholly a number (blanks around it allowed), in either mode.
  std::optional<double> v;
  if (p.Shell.DecimalComma == 0) {
    // Both separators stand for the point; no grouping, so "1,234.5" is no number.
    std::replace(text.begin(), text.end(), ',', '.');
    v = platform::ReadRegionalNumber(text, '.', '\0');
  } else {
    // Any separator other than the point: both "." and "," stand for it, so that decimal
    // input works with a comma as well as with a separator that is neither.
    char sep = p.platform.DecimalSeparator();
    if (sep == ',') {
      std::replace(text.begin(), text.end(), '.', ',');
    } else {
      for (char& ch : text)
        if (ch == '.' || ch == ',') ch = sep;
    }
    v = platform::ReadRegionalNumber(text, sep, p.platform.GroupSeparator());
  }
  if (!v) throw platform::RuntimeFault(platform::RuntimeFault::TypeMismatch, "Type mismatch");
  return *v;
}

}  // namespace velmorabas
