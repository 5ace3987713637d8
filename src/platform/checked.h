// Checked arithmetic: the run-time failures a computation can hit (division by zero,
// overflow of a 16-bit field, an index outside a table, the root of a negative number)
// raise one exception type, caught where the program goes on. A compute that knows why it
// cannot go on says so in the fault's cause, in the words the user reads ("the size table
// holds no sizes"); the checked helpers below leave it empty.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

class RuntimeFault : public std::runtime_error {
 public:
  enum Kind { DivisionByZero, Overflow, IndexOutOfRange, InvalidArgument, TypeMismatch };
  // What the fault comes from: the values computed on (arithmetic on them that fails, a check
  // that refuses them), or what the computation looked up (an index of the program's own, a
  // record that is not there: a material without a density, a size the table does not hold).
  // A caller that knows where the values came from (a table's record) names it for the first
  // only. A fault of a kind of arithmetic or of an invalid argument comes from the values, one
  // of an index or a type mismatch from a lookup, unless its raiser says otherwise. A
  // tabulated value that the other values of its record do not allow (Tabulated) comes from
  // the values too, and its cause names the value: a caller that knows the record names it
  // before the value, as a damaged record's value is named.
  enum Origin { Values, Lookup, Tabulated };
  RuntimeFault(Kind k, const std::string& what, std::string cause = {})
      : RuntimeFault(k, what, std::move(cause), OriginOf(k)) {}
  RuntimeFault(Kind k, const std::string& what, std::string cause, Origin origin, int line = 0)
      : std::runtime_error(what), kind_(k), origin_(origin), cause_(std::move(cause)),
        line_(line) {}
  Kind kind() const { return kind_; }
  Origin origin() const { return origin_; }
  // Why the computation failed, in plain words; empty when the fault does not say.
  const std::string& cause() const { return cause_; }
  // The line of a text file that the value its cause names stands on, where its raiser knows
  // it (a tabulated value of a text table whose record runs over more than one line): a caller
  // that names the record names this line with it. 0: none known.
  int line() const { return line_; }

  static constexpr Origin OriginOf(Kind k) {
    return k == IndexOutOfRange || k == TypeMismatch ? Lookup : Values;
  }

 private:
  Kind kind_;
  Origin origin_;
  std::string cause_;
  int line_ = 0;
};

// a / b, failing when b is zero.
inline double Div(double a, double b) {
  if (b == 0.0) throw RuntimeFault(RuntimeFault::DivisionByZero, "Division by zero");
  return a / b;
}

// Square root, failing on a negative argument.
inline double Sqrt(double v) {
  if (v < 0.0) throw RuntimeFault(RuntimeFault::InvalidArgument, "Invalid procedure call");
  return std::sqrt(v);
}

// Rounds to the nearest integer (ties to even, as the program's integer conversions do) and
// fails outside the 16-bit range.
inline int16_t ToInt16(double v) {
  if (!(v >= -32768.5 && v < 32767.5)) throw RuntimeFault(RuntimeFault::Overflow, "Overflow");
  double r = std::nearbyint(v);
  if (r < -32768.0 || r > 32767.0) throw RuntimeFault(RuntimeFault::Overflow, "Overflow");
  return static_cast<int16_t>(r);
}

// A length or place in twips rounded to a whole twip (a half to the even neighbour, as
// ToInt16 rounds). A window's layout holds every size the window system can give a window:
// only a value outside the range of int (or not a number) fails.
inline int Twips(double v) {
  if (!(v >= -2147483648.5 && v < 2147483647.5)) throw RuntimeFault(RuntimeFault::Overflow, "Overflow");
  return static_cast<int>(std::nearbyint(v));
}

// An index into a table of n entries, failing outside 0 .. n-1.
inline std::size_t Index(long long i, std::size_t n) {
  if (i < 0 || static_cast<unsigned long long>(i) >= n)
    throw RuntimeFault(RuntimeFault::IndexOutOfRange, "Subscript out of range");
  return static_cast<std::size_t>(i);
}

// Narrows a double-precision value to single precision, failing when it does not fit.
inline float ToSingle(double v) {
  if (std::isfinite(v) && std::fabs(v) > 3.4028234663852886e38)
    throw RuntimeFault(RuntimeFault::Overflow, "Overflow");
  return static_cast<float>(v);
}

}  // namespace platform
