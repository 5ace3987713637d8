// A slow, plain reference for the display patterns, written straight from the rules in
// platform/numtext.h: the exact decimal expansion of the double (to_chars with 780 digits),
// rounded half away from zero to 15 significant digits, then rounded half away from zero to
// the pattern, the text built digit by digit. Used to check the quick formatter over many
// values (unit test and fuzz target); only the known fixed and scientific patterns.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace numtextref {

// Digits (no leading or trailing zero, empty for zero) and the exponent of the leading one.
struct Dec {
  std::string digits;
  long exp = 0;
};

inline Dec Exact(double magnitude) {
  Dec d;
  if (magnitude == 0) return d;
  static thread_local char buf[900];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 780);
  const char* p = buf;
  for (; p != r.ptr && *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  d.exp = std::stol(std::string(p + 1, static_cast<const char*>(r.ptr)));
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` significant digits, half away from zero.
inline void Round(Dec& d, long keep) {
  if (static_cast<long>(d.digits.size()) <= keep) return;
  if (keep < 0) {
    d = Dec{};
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      d.exp += 1;
    } else {
      kept[static_cast<size_t>(i)] += 1;
    }
  }
  while (!kept.empty() && kept.back() == '0') kept.pop_back();
  d.digits = kept;
  if (d.digits.empty()) d = Dec{};
}

// The digit of weight 10^k, '0' outside the digits.
inline char DigitAt(const Dec& d, long k) {
  const long i = d.exp - k;
  return (i >= 0 && i < static_cast<long>(d.digits.size())) ? d.digits[static_cast<size_t>(i)] : '0';
}

// pattern: '#'* '0'* ['.' '0'*] or "0." '0'* "E+" '0'+; value finite.
inline std::string Format(double value, std::string_view pattern, char sep) {
  const size_t e = pattern.find('E');
  const size_t dot = pattern.find('.');
  const size_t decimals =
      dot == std::string_view::npos ? 0 : (e == std::string_view::npos ? pattern.size() : e) - dot - 1;
  Dec d = Exact(std::fabs(value));
  Round(d, 15);
  std::string out;
  if (e != std::string_view::npos) {
    Round(d, 1 + static_cast<long>(decimals));
    if (value < 0 && !d.digits.empty()) out += '-';
    const long exp = d.digits.empty() ? 0 : d.exp;
    out += d.digits.empty() ? '0' : d.digits[0];
    out += sep;
    for (size_t j = 1; j <= decimals; ++j) out += DigitAt(d, exp - static_cast<long>(j));
    std::string x = std::to_string(exp < 0 ? -exp : exp);
    const size_t minExp = pattern.size() - e - 2;
    while (x.size() < minExp) x.insert(x.begin(), '0');
    out += 'E';
    out += exp < 0 ? '-' : '+';
    return out + x;
  }
  Round(d, d.exp + 1 + static_cast<long>(decimals));
  if (value < 0 && !d.digits.empty()) out += '-';
  const size_t intEnd = dot == std::string_view::npos ? pattern.size() : dot;
  long minInt = 0;
  for (size_t i = 0; i < intEnd; ++i) minInt += pattern[i] == '0';
  long top = d.digits.empty() ? -1 : d.exp;
  if (top < minInt - 1) top = minInt - 1;
  for (long k = top; k >= 0; --k) out += DigitAt(d, k);
  if (dot != std::string_view::npos) {
    out += sep;
    for (long k = -1; k >= -static_cast<long>(decimals); --k) out += DigitAt(d, k);
  }
  return out;
}

}  // namespace numtextref
