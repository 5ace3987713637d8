// Number texts. Digits come from std::to_chars (locale independent, exact); the texts are
// built here, so the C locale's decimal point never shows up in them and printf's
// exponent padding never reaches the display patterns. The display path keeps its digits
// in place (no allocation besides the text it appends to).
#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <system_error>

namespace platform {
namespace {

// A non-negative decimal number d1.d2d3... x 10^exp of at most kMaxDigits significant digits.
// The digits have neither a leading nor a trailing zero; n == 0 is zero.
struct Decimal {
  static constexpr int kMaxDigits = 17;
  char digits[kMaxDigits + 1];
  int n = 0;
  int exp = 0;
  bool IsZero() const { return n == 0; }
};

// Splits to_chars' scientific text ("d.ddde+xx") into its digits (without the point) and its
// exponent; the number of digits, or 0 for a text of another shape or of more than `room`
// digits.
int SplitScientific(const char* first, const char* last, char* digits, int room, int& exp) {
  int n = 0;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (*p != '.') {
      if (n == room) return 0;
      digits[n++] = *p;
    }
  if (p == last) return 0;
  ++p;  // 'e'
  const bool negExp = p != last && *p == '-';
  exp = 0;
  for (++p; p < last; ++p) exp = exp * 10 + (*p - '0');
  if (negExp) exp = -exp;
  return n;
}

// The first `keep` (at most kMaxDigits) of the digits, rounded up when `up`, without trailing
// zeros, as out. keep may be zero: rounding up then gives one unit of the order above the
// leading digit, not rounding gives zero. digits may be out's own.
void KeepDigits(char* digits, int keep, int exp, bool up, Decimal& out) {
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
  if (keep > 0) std::memmove(out.digits, digits, static_cast<size_t>(keep));
  out.n = keep;
  out.exp = keep == 0 ? 0 : exp;
}

// Rounds d half away from zero (the value is a magnitude, so "up") to its first `keep`
// significant digits; keep may be zero or negative (the kept part lies above the leading
// digit). A carry past the leading digit raises the exponent.
void RoundToSignificant(Decimal& d, long keep) {
  if (d.n <= keep) return;
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  const int k = static_cast<int>(keep);
  KeepDigits(d.digits, k, d.exp, d.digits[k] >= '5', d);
}

// The exact decimal expansion of a finite, positive double (a double has at most 767
// significant decimal digits, so 780 decimals in scientific form are always enough), rounded
// half away from zero to `significant` digits.
void ExactRounded(double magnitude, int significant, Decimal& out) {
  char buf[820];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 780);
  char digits[800];
  int exp = 0;
  int n = r.ec == std::errc() ? SplitScientific(buf, r.ptr, digits, 800, exp) : 0;
  while (n > 0 && digits[n - 1] == '0') --n;
  if (n == 0 || digits[0] == '0') {
    out = Decimal{};
    return;
  }
  if (n <= significant)
    KeepDigits(digits, n, exp, false, out);
  else
    KeepDigits(digits, significant, exp, digits[significant] >= '5', out);
}

// The shortest decimal that reads back as the same double (at most 17 digits) or, given a
// float, as the same single (at most 9).
template <class Floating>
void ShortestDecimal(Floating magnitude, Decimal& out) {
  out = Decimal{};
  if (magnitude == 0) return;
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  char digits[40];
  int exp = 0;
  const int n = r.ec == std::errc() ? SplitScientific(buf, r.ptr, digits, Decimal::kMaxDigits, exp) : 0;
  if (n > 0 && digits[0] != '0') KeepDigits(digits, n, exp, false, out);
}

// The powers of ten a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The `count` (at most 8) last decimal digits of n, leading zeros included, two at a time.
void WriteDigits8(unsigned n, int count, char* out) {
  char* p = out + count;
  for (; count >= 2; count -= 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
    n /= 100;
  }
  if (count == 1) *--p = static_cast<char>('0' + n % 10);
}

// The `count` last decimal digits of n, leading zeros included.
void WriteDigits(unsigned long long n, int count, char* out) {
  while (count > 8) {
    WriteDigits8(static_cast<unsigned>(n % 100000000), 8, out + count - 8);
    n /= 100000000;
    count -= 8;
  }
  WriteDigits8(static_cast<unsigned>(n % 100000000), count, out);
}

constexpr unsigned long long kIntegerPowersOfTen[] = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL,
                                                     100000000000000000ULL,
                                                     1000000000000000000ULL,
                                                     10000000000000000000ULL};

// n / 10^k rounded half up, by a constant divisor; n below 10^18.
template <int k>
unsigned long long RoundOff(unsigned long long n) {
  constexpr unsigned long long unit = kIntegerPowersOfTen[k];
  return (n + unit / 2) / unit;
}
constexpr unsigned long long (*kRoundOff[])(unsigned long long) = {
    RoundOff<0>,  RoundOff<1>,  RoundOff<2>,  RoundOff<3>,  RoundOff<4>,  RoundOff<5>,
    RoundOff<6>,  RoundOff<7>,  RoundOff<8>,  RoundOff<9>,  RoundOff<10>, RoundOff<11>,
    RoundOff<12>, RoundOff<13>, RoundOff<14>, RoundOff<15>};

// The number of decimal digits of n (0 for zero).
int DigitCount(unsigned long long n) {
  int count = 0;
  while (count < 20 && n >= kIntegerPowersOfTen[count]) ++count;
  return count;
}

// The quickest way to the rounded digits, for up to 15 significant digits of a value between
// about 1E-8 and 1E+36: one multiplication or division by an exact power of ten brings the
// wanted digits before the point. The product is correctly rounded, so it lies within half a
// unit of its last place (at most 1/16 below 10^15) of the exact one, and rounding it half up
// to a whole number is exact unless its fraction lies that near a half; a quotient that near
// a half gives false. Otherwise
// the value rounds to n x 10^(exp - significant + 1), n of exactly `significant` digits.
bool ScaledDigits(double magnitude, int significant, unsigned long long& n, int& exp) {
  if (significant > 15 || !(magnitude >= 1e-8 && magnitude < 1e36)) return false;
  // The binary exponent e of a normal value (magnitude in [2^e, 2^(e+1))), and from it
  // floor(e log10 2): the decimal exponent, or one below it (78913 / 2^18 lies within 3E-7 of
  // log10 2, exact enough for every e of a double; >> rounds towards minus infinity).
  unsigned long long bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  exp = (e * 78913) >> 18;
  const double top = kPowersOfTen[significant];
  for (int pass = 0; pass < 2; ++pass, ++exp) {
    const int scale = significant - 1 - exp;
    double x;
    if (scale >= 0 && scale <= 22)
      x = magnitude * kPowersOfTen[scale];
    else if (scale < 0 && scale >= -22)
      x = magnitude / kPowersOfTen[-scale];
    else
      return false;
    if (x >= top) continue;  // the decimal exponent is one higher
    const unsigned long long whole = static_cast<unsigned long long>(x);  // x is positive
    const double fraction = x - static_cast<double>(whole);  // exact
    bool up = fraction > 0.5;
    if (std::fabs(fraction - 0.5) <= 0.07) {
      // Near the half: the product's rounding error, exact by a fused multiply-add, tells on
      // which side of it (or on it: up) the exact product lies.
      if (scale < 0) return false;
      up = (fraction - 0.5) + std::fma(magnitude, kPowersOfTen[scale], -x) >= 0;
    }
    n = whole + (up ? 1 : 0);
    if (n == kIntegerPowersOfTen[significant]) {  // 99..9 rounded up: one order up
      n = kIntegerPowersOfTen[significant - 1];
      ++exp;
    }
    return n >= kIntegerPowersOfTen[significant - 1];
  }
  return false;
}

// ScaledDigits as a Decimal.
bool ScaledDecimal(double magnitude, int significant, Decimal& out) {
  unsigned long long n = 0;
  int exp = 0;
  if (!ScaledDigits(magnitude, significant, n, exp)) return false;
  char digits[16];
  WriteDigits(n, significant, digits);
  KeepDigits(digits, significant, exp, false, out);
  return true;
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
  const int n = SplitScientific(buf, r.ptr, digits, 40, exp);
  if (n == 0) return false;
  if (n <= significant) {
    KeepDigits(digits, n, exp, false, out);
    return true;
  }
  // The digits beyond the wanted ones as a fraction of a unit of the last wanted digit.
  double tail = 0;
  for (int k = significant; k < n; ++k) tail = tail * 10 + (digits[k] - '0');
  tail /= kPowersOfTen[n - significant];
  // The value lies within 2^-53 of its magnitude of the text, which is below (first digit + 1)
  // x 10^(significant - 1) units of the last wanted digit; a margin covers the rounding here.
  const double reach = (digits[0] - '0' + 1) * 1.2e-16 * kPowersOfTen[significant - 1];
  if (std::fabs(tail - 0.5) <= reach) return false;
  KeepDigits(digits, significant, exp, tail > 0.5, out);
  return true;
}

// The quick way to RoundedDecimal: to_chars rounds the value correctly to `significant` + 6
// digits, and the six guard digits decide the rounding half away from zero exactly unless
// they are 500000 (the exact value may then lie on either side of the half, or on it):
// false then.
bool GuardedDecimal(double magnitude, int significant, Decimal& out) {
  constexpr int kGuard = 6;
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                               significant + kGuard - 1);
  if (r.ec != std::errc()) return false;
  char digits[40];
  int exp = 0;
  const int n = SplitScientific(buf, r.ptr, digits, 40, exp);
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
// digits (1 to 17).
void RoundedDecimal(double magnitude, int significant, Decimal& out) {
  out = Decimal{};
  if (magnitude == 0) return;
  if (ScaledDecimal(magnitude, significant, out) || ShortestGuidedDecimal(magnitude, significant, out) ||
      GuardedDecimal(magnitude, significant, out))
    return;
  ExactRounded(magnitude, significant, out);
}

void AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value))
    out += "NaN";
  else
    out += value < 0 ? "-Inf" : "Inf";
}

// The length of "E", the exponent's sign and its digits, at least minDigits of them.
size_t ExponentLength(int exp, size_t minDigits) {
  const unsigned long long u = static_cast<unsigned long long>(exp < 0 ? -exp : exp);
  const size_t count = u == 0 ? 1 : static_cast<size_t>(DigitCount(u));
  return 2 + (count < minDigits ? minDigits : count);
}

// Writes that text at w (ExponentLength of room); the end of it.
char* WriteExponent(char* w, int exp, size_t minDigits) {
  const unsigned long long u = static_cast<unsigned long long>(exp < 0 ? -exp : exp);
  const int count = u == 0 ? 1 : DigitCount(u);
  *w++ = 'E';
  *w++ = exp < 0 ? '-' : '+';
  if (static_cast<size_t>(count) < minDigits) w = std::fill_n(w, minDigits - static_cast<size_t>(count), '0');
  WriteDigits(u, count, w);
  return w + count;
}

// General text of a decimal: plain digits when the exponent lies in [-4, expLimit),
// otherwise "d.dddE+xx" with at least two exponent digits (as printf's %G writes it).
// No trailing zeros after the separator, no bare separator.
void AppendGeneral(std::string& out, bool negative, const Decimal& d, int expLimit, char sep) {
  if (d.IsZero()) {
    out += '0';
    return;
  }
  if (negative) out += '-';
  const int n = d.n;
  if (d.exp < -4 || d.exp >= expLimit) {
    out += d.digits[0];
    if (n > 1) {
      out += sep;
      out.append(d.digits + 1, static_cast<size_t>(n - 1));
    }
    char buf[8];
    out.append(buf, static_cast<size_t>(WriteExponent(buf, d.exp, 2) - buf));
  } else if (d.exp >= 0) {
    const int whole = d.exp + 1;
    out.append(d.digits, static_cast<size_t>(n < whole ? n : whole));
    if (n < whole) out.append(static_cast<size_t>(whole - n), '0');
    if (n > whole) {
      out += sep;
      out.append(d.digits + whole, static_cast<size_t>(n - whole));
    }
  } else {
    out += '0';
    out += sep;
    out.append(static_cast<size_t>(-d.exp - 1), '0');
    out.append(d.digits, static_cast<size_t>(n));
  }
}

std::string ShortText(double value, int significant, char sep) {
  std::string out;
  if (!std::isfinite(value)) {
    AppendNonFinite(out, value);
    return out;
  }
  Decimal d;
  RoundedDecimal(std::fabs(value), significant, d);
  AppendGeneral(out, value < 0, d, significant, sep);
  return out;
}

// ---- display patterns ----

struct Pattern {
  bool scientific = false;
  size_t minIntDigits = 0;  // fixed: '0's before the point
  size_t decimals = 0;
  bool point = false;          // fixed: the pattern has a point
  size_t minExpDigits = 1;     // scientific: '0's after "E+"
};

// Fixed: '#'* '0'* ['.' '0'*], not empty. Scientific: "0." '0'* "E+" '0'+. False for any
// other pattern.
bool ParsePattern(std::string_view p, Pattern& pat) {
  size_t i = 0;
  size_t hashes = 0;
  while (i < p.size() && p[i] == '#') ++hashes, ++i;
  while (i < p.size() && p[i] == '0') ++pat.minIntDigits, ++i;
  if (i < p.size() && p[i] == '.') {
    pat.point = true;
    ++i;
    while (i < p.size() && p[i] == '0') ++pat.decimals, ++i;
  }
  if (i == p.size()) return hashes + pat.minIntDigits != 0 || pat.point;
  if (hashes != 0 || pat.minIntDigits != 1 || !pat.point) return false;
  if (p.substr(i, 2) != "E+") return false;
  i += 2;
  size_t expZeros = 0;
  while (i < p.size() && p[i] == '0') ++expZeros, ++i;
  if (i != p.size() || expZeros == 0) return false;
  pat.scientific = true;
  pat.minExpDigits = expZeros;
  return true;
}

// The significant digits a display pattern starts from: the value as the program writes
// it in its files, 15 significant digits (see the header).
constexpr int kDisplayDigits = 15;

// The text is written in place: out grows once, by the text's length.
void AppendFixed(std::string& out, bool negative, Decimal d, const Pattern& pat, char sep) {
  RoundToSignificant(d, static_cast<long>(d.exp) + 1 + static_cast<long>(pat.decimals));
  const bool minus = negative && !d.IsZero();
  const size_t whole = d.IsZero() || d.exp < 0 ? 0 : static_cast<size_t>(d.exp) + 1;
  const size_t n = static_cast<size_t>(d.n);
  const size_t lead = whole < pat.minIntDigits ? pat.minIntDigits - whole : 0;
  const size_t start = out.size();
  out.resize(start + (minus ? 1 : 0) + lead + whole + (pat.point ? 1 + pat.decimals : 0));
  char* w = out.data() + start;
  if (minus) *w++ = '-';
  w = std::fill_n(w, lead, '0');
  const size_t shown = n < whole ? n : whole;
  w = std::copy_n(d.digits, shown, w);
  w = std::fill_n(w, whole - shown, '0');
  if (!pat.point) return;
  *w++ = sep;
  for (size_t j = 1; j <= pat.decimals; ++j) {
    const long k = static_cast<long>(d.exp) + static_cast<long>(j);
    *w++ = (k >= 0 && k < d.n) ? d.digits[k] : '0';
  }
}

void AppendScientific(std::string& out, bool negative, Decimal d, const Pattern& pat, char sep) {
  RoundToSignificant(d, 1 + static_cast<long>(pat.decimals));
  const bool minus = negative && !d.IsZero();
  const int exp = d.IsZero() ? 0 : d.exp;
  const size_t start = out.size();
  out.resize(start + (minus ? 1 : 0) + 2 + pat.decimals + ExponentLength(exp, pat.minExpDigits));
  char* w = out.data() + start;
  if (minus) *w++ = '-';
  *w++ = d.IsZero() ? '0' : d.digits[0];
  *w++ = sep;
  for (size_t j = 1; j <= pat.decimals; ++j) *w++ = static_cast<long>(j) < d.n ? d.digits[j] : '0';
  WriteExponent(w, exp, pat.minExpDigits);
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
// The letter of an exponent: E or D, either case (1.5D+02 is 150).
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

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

// Strict number: [sign] int [decimalSep frac] [(E|e|D|d) [sign] digits], the whole of text,
// at least one mantissa digit; groupSep (when not '\0' and not decimalSep) between two
// integer digits.
// The parts of a number written as the strict readers take it (see ReadRegionalNumber);
// nullopt for any other text.
std::optional<ScannedNumber> ScanStrict(std::string_view text, char decimalSep, char groupSep) {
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
  if (i < n && IsExponentLetter(text[i])) {
    ++i;
    bool negExp = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negExp = text[i++] == '-';
    if (i == n || !IsDigit(text[i])) return std::nullopt;
    while (i < n && IsDigit(text[i])) AddExponentDigit(s.exp, text[i++]);
    if (negExp) s.exp = -s.exp;
  }
  if (i != n) return std::nullopt;
  return s;
}

// The value of a scanned number; nullopt beyond the double range.
std::optional<double> ValueOf(const ScannedNumber& s) {
  double v = 0.0;
  if (ToDouble(s, v) == Conversion::Overflow) return std::nullopt;
  return v;
}

std::optional<double> ReadStrict(std::string_view text, char decimalSep, char groupSep) {
  const std::optional<ScannedNumber> s = ScanStrict(text, decimalSep, groupSep);
  return s ? ValueOf(*s) : std::nullopt;
}

// True when the digits name a whole number: every digit but 0 stands at the units place or
// above it once the exponent has moved the point ("30E-1" is 3; "1E-50", written or not as 0
// by the conversion, is a fraction).
bool IsWhole(const ScannedNumber& s) {
  const std::string digits = s.intDigits + s.fracDigits;
  // The index in digits of the units place.
  const long long units = static_cast<long long>(s.intDigits.size()) - 1 + s.exp;
  for (std::size_t k = 0; k < digits.size(); ++k)
    if (digits[k] != '0' && static_cast<long long>(k) > units) return false;
  return true;
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

// The quick way to a display pattern, in integers, for the patterns of up to 8 decimals and
// a value ScaledDigits takes (or zero): the value's 15 digits n x 10^(exp - 14) are rounded
// half up to the pattern's last digit, and the text is written in one piece. False, with out
// untouched, for anything else.
bool AppendQuick(std::string& out, bool negative, double magnitude, const Pattern& pat, char sep) {
  if (pat.decimals > 8 || pat.minIntDigits > 20 || pat.minExpDigits > 8) return false;
  unsigned long long n = 0;
  int exp = 0;
  if (magnitude != 0 && !ScaledDigits(magnitude, kDisplayDigits, n, exp)) return false;
  const int decimals = static_cast<int>(pat.decimals);
  // Rounds n x 10^shift, shift < 0, half up to a whole number.
  // n x 10^shift, shift < 0, rounded half up to a whole number.
  const auto rounded = [n](int shift) { return shift < -15 ? 0ULL : kRoundOff[-shift](n); };
  char buf[64];
  char* w = buf;
  if (!pat.scientific) {
    // q: the shown value times 10^decimals.
    const int shift = exp - (kDisplayDigits - 1) + decimals;
    unsigned long long q = 0;
    if (n != 0 && shift >= 0) {
      if (shift > 4) return false;
      q = n * kIntegerPowersOfTen[shift];
    } else if (n != 0) {
      q = rounded(shift);
    }
    if (negative && q != 0) *w++ = '-';
    const int digits = DigitCount(q);
    const int whole = digits > decimals ? digits - decimals : 0;
    const int intDigits = whole > static_cast<int>(pat.minIntDigits) ? whole : static_cast<int>(pat.minIntDigits);
    const int length = intDigits + decimals;
    WriteDigits(q, length, w);  // leading zeros included
    if (pat.point) {
      std::memmove(w + intDigits + 1, w + intDigits, static_cast<size_t>(decimals));
      w[intDigits] = sep;
      w += 1;
    }
    w += length;
  } else {
    unsigned long long q = 0;  // the shown mantissa times 10^decimals
    if (n != 0) {
      q = rounded(decimals - (kDisplayDigits - 1));
      if (q == kIntegerPowersOfTen[decimals + 1]) {  // 9.99.. rounded up: one order up
        q = kIntegerPowersOfTen[decimals];
        ++exp;
      }
      if (negative) *w++ = '-';
    }
    WriteDigits(q, decimals + 1, w + 1);
    w[0] = w[1];
    w[1] = sep;
    w += decimals + 2;
    w = WriteExponent(w, exp, pat.minExpDigits);
  }
  out.append(buf, static_cast<size_t>(w - buf));
  return true;
}

void AppendNumber(std::string& out, double value, std::string_view pattern, char decimalSep) {
  if (!std::isfinite(value)) {
    AppendNonFinite(out, value);
    return;
  }
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  Pattern pat;
  Decimal d;
  if (!ParsePattern(pattern, pat)) {
    ShortestDecimal(magnitude, d);
    AppendGeneral(out, negative, d, 15, decimalSep);
    return;
  }
  if (AppendQuick(out, negative, magnitude, pat, decimalSep)) return;
  RoundedDecimal(magnitude, kDisplayDigits, d);
  if (pat.scientific)
    AppendScientific(out, negative, d, pat, decimalSep);
  else
    AppendFixed(out, negative, d, pat, decimalSep);
}

std::string FormatNumber(double value, std::string_view pattern, char decimalSep) {
  std::string out;
  AppendNumber(out, value, pattern, decimalSep);
  return out;
}

std::string ShortSingle(float value, char decimalSep) {
  return ShortText(static_cast<double>(value), 7, decimalSep);
}

std::string ShortestSingle(float value) {
  std::string out;
  if (!std::isfinite(value)) {
    AppendNonFinite(out, value);
    return out;
  }
  Decimal d;
  ShortestDecimal(std::fabs(value), d);
  AppendGeneral(out, value < 0, d, 7, '.');
  return out;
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
  if (i < n && IsExponentLetter(text[i])) {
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

double ReadFileNumber(std::string_view text, bool* ok, bool* whole) {
  const std::optional<ScannedNumber> s = ScanStrict(Trim(text, " \t\r\n"), '.', '\0');
  const std::optional<double> v = s ? ValueOf(*s) : std::nullopt;
  if (ok) *ok = v.has_value();
  if (whole) *whole = v.has_value() && IsWhole(*s);
  return v.value_or(0.0);
}

bool BeyondDoubleRange(std::string_view text) {
  const std::string_view t = Trim(text, " \t");
  for (char sep : {'.', ','}) {
    const std::optional<ScannedNumber> s = ScanStrict(t, sep, '\0');
    if (s) return !ValueOf(*s).has_value();
  }
  return false;
}

}  // namespace platform
