// The number formatter on any double and every pattern the program uses: the text is the
// plain exact reference's, character for character, and reads back to the value within the
// precision it shows.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/numtext.h"
#include "tests/numtext_reference.h"

namespace {

const char* const kPatterns[] = {"##0",     "##0.0",   "##0.00",   "##0.000",   "##0.0000", "0.E+0",
                                 "0.0E+0",  "0.00E+0", "0.000E+0", "0.0000E+0", "#00",      "#0.0",
                                 "#00.0",   "#",        "0.00E+00"};

int Decimals(const std::string& pattern) {
  auto dot = pattern.find('.');
  if (dot == std::string::npos) return 0;
  int d = 0;
  for (std::size_t i = dot + 1; i < pattern.size() && pattern[i] == '0'; ++i) ++d;
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 10) return 0;
  double v;
  std::memcpy(&v, data, sizeof v);
  if (!std::isfinite(v)) return 0;
  std::string pattern = kPatterns[data[8] % (sizeof kPatterns / sizeof kPatterns[0])];
  char sep = (data[9] & 1) ? ',' : '.';

  std::string text = platform::FormatNumber(v, pattern, sep);
  if (text != numtextref::Format(v, pattern, sep)) std::abort();
  std::string plain = text;
  for (char& c : plain)
    if (c == sep) c = '.';
  if (sep == ',' && text.find('.') != std::string::npos) std::abort();

  bool scientific = pattern.find('E') != std::string::npos;
  int d = Decimals(pattern);
  if (pattern == "#" && plain.empty()) {
    if (std::fabs(v) >= 0.5 * (1 + 1e-12)) std::abort();
    return 0;
  }
  // Read back in extended precision: a value near the end of the double range may show as a
  // text just beyond it.
  char* end = nullptr;
  long double back = std::strtold(plain.c_str(), &end);
  if (end == plain.c_str() || *end != '\0') std::abort();
  long double half;
  if (scientific) {
    auto e = plain.find('E');
    int exponent = std::atoi(plain.c_str() + e + 1);
    half = 0.5L * std::pow(10.0L, exponent - d);
    if (plain[0] != '-' && !(plain[0] >= '1' && plain[0] <= '9') && v != 0) std::abort();
  } else {
    half = 0.5L * std::pow(10.0L, -d);
  }
  // The shown digits come from the value rounded to 15 significant digits first.
  long double slack = half + 1e-14L * std::fabs(static_cast<long double>(v)) + 1e-300L;
  if (std::fabs(back - static_cast<long double>(v)) > slack) std::abort();
  return 0;
}
