// Number entry: every typed number goes through ParseNumber, which accepts both "." and ","
// as the decimal separator whatever the system's regional settings are.
#pragma once

#include <string>

#include "shell/program.h"

namespace velmorabas {

// Sets Shell.DecimalComma: 0 when the system formats 1.1 as "1.1", -1 otherwise.
void DetectDecimalSeparator(shell::Program& p);

// Reads a typed number. Leading blanks are removed and the separators turned into the
// system's; the normalised text is written back into text (callers pass a copy). The whole
// text (blanks around it allowed) must be a number: with a decimal point, "." or "," as the
// point and no grouping; with any other decimal separator, a regional number. Otherwise
// (the empty text, "12abc", "300 400", "1,234.5" with a decimal point, "&H10")
// platform::RuntimeFault (TypeMismatch) is thrown, which the caller reports as
// "Input string mismatch ".
float ParseNumber(const shell::Program& p, std::string& text);
// The number ParseNumber reads, before it is rounded to single precision (a text table judges
// a number that a single does not hold by what was written).
double ParseNumberExact(const shell::Program& p, std::string& text);

}  // namespace velmorabas
