// Number texts. Digits come from std::to_chars (locale independent, exact); the texts are
// built here, so the C locale's decimal point never shows up in them and printf's
// exponent padding never reaches the display patterns.
#include "platform/numtext.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace platform {
namespace {

// A non-negative decimal number d1.d2d3... x 10^exp. digits has neither leading nor
// trailing zeros; an empty digits string is zero.
struct Decimal {
  std::string digits;
  int exp = 0;
  bool IsZero() const { return digits.empty(); }
};

// Splits to_chars' scientific text ("d.ddde+xx") into a Decimal.
Decimal ParseScientific(const char* first, const char* last) {
  Decimal d;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits += *p;
  }
  int e = 0;
  bool negExp = false;
  if (p != last) ++p;  // 'e'
  if (p != last && (*p == '+' || *p == '-')) negExp = *p++ == '-';
  for (; p != last; ++p) e = e * 10 + (*p - '0');
  d.exp = negExp ? -e : e;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty() || d.digits.front() == '0') d = Decimal{};  // zero
  return d;
}

// The exact decimal expansion of a finite, non-negative double (a double has at most 767
// significant decimal digits, so 780 decimals in scientific form are always enough).
Decimal ExactDecimal(double magnitude) {
  if (magnitude == 0) return {};
  char buf[820];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 780);
  return ParseScientific(buf, r.ptr);
}

// The shortest decimal that reads back as the same double.
Decimal ShortestDecimal(double magnitude) {
  if (magnitude == 0) return {};
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  return ParseScientific(buf, r.ptr);
}

// Keeps the first `keep` significant digits, rounding half away from zero (the value is a
// magnitude, so "away from zero" is "up"). keep may be zero or negative: the kept part is
// then above the leading digit. A carry past the leading digit raises the exponent.
void RoundToSignificant(Decimal& d, long keep) {
  if (d.IsZero() || static_cast<long>(d.digits.size()) <= keep) return;
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exp += 1;
    } else {
      d.digits[static_cast<size_t>(i)] += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d = Decimal{};
}

// Splits to_chars' scientific text into its digits (without the point) and its exponent;
// the number of digits, or 0 for a text of another shape.
int SplitScientific(const char* first, const char* last, char (&digits)[40], int& exp) {
  int n = 0;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (*p != '.' && n < 40) digits[n++] = *p;
  if (p == last || n == 40) return 0;
  ++p;  // 'e'
  const bool negExp = p != last && *p == '-';
  exp = 0;
  for (++p; p < last; ++p) exp = exp * 10 + (*p - '0');
  if (negExp) exp = -exp;
  return n;
}

// The first `keep` of n digits, rounded up when `up`, without trailing zeros, as a Decimal.
void KeepDigits(char (&digits)[40], int keep, int exp, bool up, Decimal& out) {
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits[0] = '1';  // 99..9 rounds to 10..0: one digit, one order up
      keep = 1;
      exp += 1;
    } else {
      digits[i] += 1;
    }
  }
  while (keep > 0 && digits[keep - 1] == '0') --keep;
  out.digits.assign(digits, static_cast<size_t>(keep));
  out.exp = exp;
  if (keep == 0) out = Decimal{};
}

// The quickest way to RoundedDecimal, for up to 15 significant digits of a normal value: the
// shortest text that reads back as the value (to_chars without a precision) lies within
// 2^-53 of the value's magnitude of it, which is less than a ninth of a unit of the 15th
// digit. A shortest text of no more digits than wanted is therefore the rounded value itself;
// one of more digits is rounded by the digits beyond the wanted ones unless they lie so near
// the half that the value itself may lie on the other side of it, or on it: false then.
bool ShortestGuidedDecimal(double magnitude, int significant, Decimal& out) {
  if (significant > 15 || !(magnitude >= 0x1p-1022)) return false;  // subnormals: the long way
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  if (r.ec != std::errc()) return false;
  char digits[40];
  int exp = 0;
  const int n = SplitScientific(buf, r.ptr, digits, exp);
  if (n == 0) return false;
  if (n <= significant) {
    KeepDigits(digits, n, exp, false, out);
    return true;
  }
  // The digits beyond the wanted ones as a fraction of a unit of the last wanted digit.
  double tail = 0, unit = 1;
  for (int k = significant; k < n; ++k) {
    tail = tail * 10 + (digits[k] - '0');
    unit *= 10;
  }
  tail /= unit;
  // The value lies within 2^-53 of its magnitude of the text, which is below (first digit + 1)
  // x 10^(significant - 1) units of the last wanted digit; a margin covers the rounding here.
  double reach = (digits[0] - '0' + 1) * 1.2e-16;
  for (int k = 1; k < significant; ++k) reach *= 10;
  if (std::fabs(tail - 0.5) <= reach) return false;
  KeepDigits(digits, significant, exp, tail > 0.5, out);
  return true;
}

// The quick way to RoundedDecimal: to_chars rounds the value correctly to `significant` + 6
// digits, and the six guard digits decide the rounding half away from zero exactly unless
// they are 500000 (the exact value may then lie on either side of the half, or on it):
// false then. No allocation (the kept digits fit the short-string buffer).
bool GuardedDecimal(double magnitude, int significant, Decimal& out) {
  constexpr int kGuard = 6;
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                               significant + kGuard - 1);
  if (r.ec != std::errc()) return false;
  char digits[40];
  int exp = 0;
  const int n = SplitScientific(buf, r.ptr, digits, exp);
  if (n != significant + kGuard) return false;
  if (digits[significant] == '5') {
    bool tie = true;
    for (int k = significant + 1; k < n; ++k) tie = tie && digits[k] == '0';
    if (tie) return false;
  }
  KeepDigits(digits, significant, exp, digits[significant] >= '5', out);
  return true;
}

// The value rounded (half away from zero, on its exact binary value) to `significant`
// digits.
Decimal RoundedDecimal(double magnitude, int significant) {
  Decimal d;
  if (magnitude == 0) return d;
  if (significant > 0 && significant <= 17 &&
      (ShortestGuidedDecimal(magnitude, significant, d) || GuardedDecimal(magnitude, significant, d)))
    return d;
  d = ExactDecimal(magnitude);
  RoundToSignificant(d, significant);
  return d;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

std::string ExponentText(int exp, size_t minDigits) {
  std::string digits = std::to_string(exp < 0 ? -exp : exp);
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return std::string(1, exp < 0 ? '-' : '+') + digits;
}

// General text of a decimal: plain digits when the exponent lies in [-4, expLimit),
// otherwise "d.dddE+xx" with at least two exponent digits (as printf's %G writes it).
// No trailing zeros after the separator, no bare separator.
std::string GeneralText(bool negative, const Decimal& d, int expLimit, char sep) {
  if (d.IsZero()) return "0";
  std::string out = negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exp < -4 || d.exp >= expLimit) {
    out += d.digits[0];
    if (n > 1) {
      out += sep;
      out.append(d.digits, 1);
    }
    out += 'E';
    out += ExponentText(d.exp, 2);
  } else if (d.exp >= 0) {
    for (int k = 0; k <= d.exp; ++k) out += k < n ? d.digits[static_cast<size_t>(k)] : '0';
    if (n > d.exp + 1) {
      out += sep;
      out.append(d.digits, static_cast<size_t>(d.exp + 1));
    }
  } else {
    out += '0';
    out += sep;
    out.append(static_cast<size_t>(-d.exp - 1), '0');
    out += d.digits;
  }
  return out;
}

std::string ShortText(double value, int significant, char sep) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal d = RoundedDecimal(std::fabs(value), significant);
  return GeneralText(value < 0, d, significant, sep);
}

// ---- display patterns ----

struct Pattern {
  bool scientific = false;
  size_t minIntDigits = 0;  // fixed: '0's before the point
  size_t decimals = 0;
  bool point = false;          // fixed: the pattern has a point
  size_t minExpDigits = 1;     // scientific: '0's after "E+"
};

// Fixed: '#'* '0'* ['.' '0'*], not empty. Scientific: "0." '0'* "E+" '0'+.
std::optional<Pattern> ParsePattern(std::string_view p) {
  Pattern pat;
  size_t i = 0;
  size_t hashes = 0;
  while (i < p.size() && p[i] == '#') ++hashes, ++i;
  while (i < p.size() && p[i] == '0') ++pat.minIntDigits, ++i;
  if (i < p.size() && p[i] == '.') {
    pat.point = true;
    ++i;
    while (i < p.size() && p[i] == '0') ++pat.decimals, ++i;
  }
  if (i == p.size()) {
    if (hashes + pat.minIntDigits == 0 && !pat.point) return std::nullopt;
    return pat;
  }
  if (hashes != 0 || pat.minIntDigits != 1 || !pat.point) return std::nullopt;
  if (p.substr(i, 2) != "E+") return std::nullopt;
  i += 2;
  size_t expZeros = 0;
  while (i < p.size() && p[i] == '0') ++expZeros, ++i;
  if (i != p.size() || expZeros == 0) return std::nullopt;
  pat.scientific = true;
  pat.minExpDigits = expZeros;
  return pat;
}

// The significant digits a display pattern starts from: the value as the program writes
// it in its files, 15 significant digits (see the header).
constexpr int kDisplayDigits = 15;

std::string FormatFixed(bool negative, Decimal d, const Pattern& pat, char sep) {
  RoundToSignificant(d, static_cast<long>(d.exp) + 1 + static_cast<long>(pat.decimals));
  std::string intPart;
  std::string fracPart;
  if (!d.IsZero()) {
    const long n = static_cast<long>(d.digits.size());
    for (long k = 0; k <= d.exp; ++k) intPart += k < n ? d.digits[static_cast<size_t>(k)] : '0';
    for (long j = 1; j <= static_cast<long>(pat.decimals); ++j) {
      const long k = d.exp + j;
      fracPart += (k >= 0 && k < n) ? d.digits[static_cast<size_t>(k)] : '0';
    }
  } else {
    fracPart.assign(pat.decimals, '0');
  }
  if (intPart.size() < pat.minIntDigits) intPart.insert(0, pat.minIntDigits - intPart.size(), '0');
  std::string out = (negative && !d.IsZero()) ? "-" : "";
  out += intPart;
  if (pat.point) {
    out += sep;
    out += fracPart;
  }
  return out;
}

std::string FormatScientific(bool negative, Decimal d, const Pattern& pat, char sep) {
  RoundToSignificant(d, 1 + static_cast<long>(pat.decimals));
  std::string out = (negative && !d.IsZero()) ? "-" : "";
  const std::string digits = d.IsZero() ? std::string("0") : d.digits;
  out += digits[0];
  out += sep;
  for (size_t j = 1; j <= pat.decimals; ++j) out += j < digits.size() ? digits[j] : '0';
  out += 'E';
  out += ExponentText(d.IsZero() ? 0 : d.exp, pat.minExpDigits);
  return out;
}

// ---- readers ----

// A scanned decimal number: sign, digits before and after the point, decimal exponent.
struct ScannedNumber {
  bool negative = false;
  std::string intDigits;
  std::string fracDigits;
  long long exp = 0;
  bool HasDigits() const { return !intDigits.empty() || !fracDigits.empty(); }
};

void AddExponentDigit(long long& exp, char c) {
  constexpr long long kCap = 1000000000LL;  // far beyond any double; keeps the sum exact
  exp = exp * 10 + (c - '0');
  if (exp > kCap) exp = kCap;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Conversion { Ok, Overflow };

// Converts a scanned number. Underflow gives 0; overflow gives Conversion::Overflow and
// the signed infinity. A zero never comes back negative.
Conversion ToDouble(const ScannedNumber& s, double& out) {
  out = 0.0;
  long long order;  // value lies in [10^(order-1), 10^order)
  const size_t firstInt = s.intDigits.find_first_not_of('0');
  if (firstInt != std::string::npos) {
    order = static_cast<long long>(s.intDigits.size() - firstInt) + s.exp;
  } else {
    const size_t firstFrac = s.fracDigits.find_first_not_of('0');
    if (firstFrac == std::string::npos) return Conversion::Ok;  // zero
    order = -static_cast<long long>(firstFrac) + s.exp;
  }
  const double inf = s.negative ? -HUGE_VAL : HUGE_VAL;
  if (order > 400) {
    out = inf;
    return Conversion::Overflow;
  }
  if (order < -400) return Conversion::Ok;  // underflow to zero
  std::string text = s.intDigits.empty() ? std::string("0") : s.intDigits;
  text += '.';
  text += s.fracDigits.empty() ? std::string("0") : s.fracDigits;
  text += 'e';
  text += std::to_string(s.exp);
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (order > 0) {
      out = inf;
      return Conversion::Overflow;
    }
    return Conversion::Ok;
  }
  if (r.ec != std::errc() || v == 0.0) return Conversion::Ok;
  if (std::isinf(v)) {
    out = inf;
    return Conversion::Overflow;
  }
  out = s.negative ? -v : v;
  return Conversion::Ok;
}

// Strict number: [sign] int [decimalSep frac] [(E|e) [sign] digits], the whole of text,
// at least one mantissa digit; groupSep (when not '\0' and not decimalSep) between two
// integer digits.
std::optional<double> ReadStrict(std::string_view text, char decimalSep, char groupSep) {
  ScannedNumber s;
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) s.negative = text[i++] == '-';
  const bool groups = groupSep != '\0' && groupSep != decimalSep;
  while (i < n) {
    if (IsDigit(text[i])) {
      s.intDigits += text[i++];
    } else if (groups && text[i] == groupSep && !s.intDigits.empty() && i + 1 < n &&
               IsDigit(text[i + 1])) {
      ++i;
    } else {
      break;
    }
  }
  if (i < n && text[i] == decimalSep) {
    ++i;
    while (i < n && IsDigit(text[i])) s.fracDigits += text[i++];
  }
  if (!s.HasDigits()) return std::nullopt;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negExp = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negExp = text[i++] == '-';
    if (i == n || !IsDigit(text[i])) return std::nullopt;
    while (i < n && IsDigit(text[i])) AddExponentDigit(s.exp, text[i++]);
    if (negExp) s.exp = -s.exp;
  }
  if (i != n) return std::nullopt;
  double v = 0.0;
  if (ToDouble(s, v) == Conversion::Overflow) return std::nullopt;
  return v;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, char decimalSep) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  const std::optional<Pattern> pat = ParsePattern(pattern);
  if (!pat) return GeneralText(negative, ShortestDecimal(magnitude), 15, decimalSep);
  const Decimal d = RoundedDecimal(magnitude, kDisplayDigits);
  return pat->scientific ? FormatScientific(negative, d, *pat, decimalSep)
                         : FormatFixed(negative, d, *pat, decimalSep);
}

std::string ShortSingle(float value, char decimalSep) {
  return ShortText(static_cast<double>(value), 7, decimalSep);
}

std::string FileSingle(float value) { return ShortText(static_cast<double>(value), 7, '.'); }

std::string FileDouble(double value) { return ShortText(value, 15, '.'); }

double ReadLeadingNumber(std::string_view text) {
  const size_t n = text.size();
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  };
  skipBlanks();
  if (i < n && text[i] == '&') {
    ++i;
    skipBlanks();
    int base;
    if (i < n && (text[i] == 'H' || text[i] == 'h')) {
      base = 16;
    } else if (i < n && (text[i] == 'O' || text[i] == 'o')) {
      base = 8;
    } else {
      return 0.0;
    }
    ++i;
    double v = 0.0;
    for (;;) {
      skipBlanks();
      if (i == n) break;
      const char c = text[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        break;
      }
      if (digit >= base) break;
      v = v * base + digit;
      ++i;
    }
    return v;
  }

  ScannedNumber s;
  if (i < n && (text[i] == '+' || text[i] == '-')) s.negative = text[i++] == '-';
  for (;;) {
    skipBlanks();
    if (i < n && IsDigit(text[i])) {
      s.intDigits += text[i++];
    } else {
      break;
    }
  }
  if (i < n && text[i] == '.') {
    ++i;
    for (;;) {
      skipBlanks();
      if (i < n && IsDigit(text[i])) {
        s.fracDigits += text[i++];
      } else {
        break;
      }
    }
  }
  if (!s.HasDigits()) return 0.0;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    skipBlanks();
    bool negExp = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negExp = text[i++] == '-';
    for (;;) {
      skipBlanks();
      if (i < n && IsDigit(text[i])) {
        AddExponentDigit(s.exp, text[i++]);
      } else {
        break;
      }
    }
    if (negExp) s.exp = -s.exp;
  }
  double v = 0.0;
  ToDouble(s, v);  // overflow leaves the signed infinity in v
  return v;
}

std::optional<double> ReadRegionalNumber(std::string_view text, char decimalSep, char groupSep) {
  return ReadStrict(Trim(text, " \t"), decimalSep, groupSep);
}

double ReadFileNumber(std::string_view text, bool* ok) {
  const std::optional<double> v = ReadStrict(Trim(text, " \t\r\n"), '.', '\0');
  if (ok) *ok = v.has_value();
  return v.value_or(0.0);
}

}  // namespace platform
