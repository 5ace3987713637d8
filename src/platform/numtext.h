// Number texts: the display patterns of the program, the short text of a single-precision
// number, the file number forms, and the two number readers (lenient and strict regional).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Formats value with one of the program's display patterns:
//   fixed:       "##0", "##0.0", "##0.00", "##0.000", "##0.0000", "#00", "#0.0", "#00.0", "#"
//   scientific:  "0." "0.0" "0.00" "0.000" "0.0000" followed by "E+0"
// The decimal separator of the result is decimalSep. Fixed patterns give at least as many
// integer digits as the pattern has '0's before its point ("#" gives none: 0.3 -> ""),
// exactly the pattern's decimals, rounded half away from zero, no grouping, and a leading
// "-" for negative values that do not round to zero. Scientific patterns give one mantissa
// digit, the separator (always, even with no decimals: 360 -> "4.E+2"), the decimals,
// "E", the exponent's sign and at least one exponent digit; a mantissa that rounds up to 10
// carries into the exponent (9.9996E+3 with three decimals -> "1.000E+4").
//
// Rounding: the value is first taken as the decimal the program writes for it, its 15
// significant digits (FileDouble's digits, correctly rounded from the binary value); that
// decimal is then rounded half away from zero to the pattern. So 2.675, whose double lies
// a little below 2.675, shows as "2.68" with "##0.00", as does 2.674999999999999; while
// 2.67499999999999 shows as "2.67". Digits beyond the 15th are zeros.
// A value that shows as zero has no minus: -0.04 with "##0.0" -> "0.0", -0.4 with "#" -> "".
// Generally, the patterns the program uses are instances of: fixed '#'* '0'* ['.' '0'*]
// (not empty) and scientific "0." '0'* "E+" '0'+ (the '0's after "E+" are the minimum
// exponent digits). Any other pattern formats as the shortest text that reads back as the
// same double, in the general form of ShortSingle (exponent form below 1E-04 and from
// 1E+15 on). NaN and infinities give "NaN", "Inf" and "-Inf" whatever the pattern.
std::string FormatNumber(double value, std::string_view pattern, char decimalSep = '.');

// FormatNumber's text appended to out (a caller that adds a unit keeps one string).
void AppendNumber(std::string& out, double value, std::string_view pattern, char decimalSep = '.');

// The short text of a single-precision value as shown in size lists and designations:
// at most 7 significant digits, no trailing zeros, no trailing point, "." as separator
// unless decimalSep says otherwise; exponent form ("1E+07", "1.5E-05") for magnitudes of
// 1E+07 and above or below 1E-04 (as printf's "%.7G": "1.234568E+07", "1E-05"), the
// magnitude taken after rounding. Digits are rounded from the exact binary value, half
// away from zero. Zero, negative zero included, is "0".
std::string ShortSingle(float value, char decimalSep = '.');

// The shortest decimal that reads back as the same single: the single as a size table's file
// holds it, where ShortSingle's seven digits may name a neighbour (the single next above 0.1f
// is "0.10000001", which ShortSingle gives as "0.1"). As many significant digits as that takes
// (at most 9), "." as separator, and the form of ShortSingle otherwise: exponent form for
// magnitudes below 1E-04 and from 1E+07 on ("1E-40", "4E-05", "1.6777216E+07"), zero of
// either sign "0", NaN and infinities "NaN", "Inf", "-Inf".
std::string ShortestSingle(float value);

// File number forms: always ".", no blanks, otherwise as ShortSingle. Singles are rounded
// to 7 significant digits, doubles to 15 (exactly, half away from zero);
// trailing zeros after the point and a bare trailing point are dropped. Exponent form
// ("1.5E-05", "1.234568E+07", "1E+100") for magnitudes below 1E-04 and from 1E+07
// (singles) or 1E+15 (doubles) on. A value that is the nearest single (double) to its own
// rounded text reads back exactly: ReadFileNumber, then a cast to float for singles.
// NaN and infinities give "NaN", "Inf", "-Inf", which ReadFileNumber rejects.
std::string FileSingle(float value);
std::string FileDouble(double value);

// Lenient reader: the leading number of text with "." as the decimal point: optional sign,
// digits with at most one point, optional exponent (E or D, either case, optional sign,
// digits). Blanks, tabs and line feeds are skipped wherever they stand ("1 000" -> 1000,
// " - 5" -> -5); reading stops at the first other character ("1.234.5" -> 1.234,
// "5mm" -> 5); an exponent letter without digits is ignored ("1e+" -> 1). "&H"/"&O"
// (either case) read hexadecimal/octal integer digits as a non-negative value ("&H1F" ->
// 31; "&HFFFF" -> 65535, no 16-bit wrap). A text that does not begin with a number gives
// 0. A magnitude beyond the double range gives the signed infinity, one below it 0. Never
// fails, never reads past the text.
double ReadLeadingNumber(std::string_view text);

// Strict regional reader: the whole text (blanks and tabs at either end allowed) must be a
// number: optional sign, digits, optional decimalSep and digits (either part may be empty,
// not both), optional exponent (E or D in either case, optional sign, at least one digit:
// "1.5D+02" is 150). groupSep (when not '\0' and not decimalSep) is accepted between any two
// digits of the integer part, one at a time ("1.234,5" with ',' and '.' -> 1234.5). Anything
// else, the empty text and a magnitude beyond the double range included, gives nullopt.
std::optional<double> ReadRegionalNumber(std::string_view text, char decimalSep, char groupSep);

// Reader of a numeric item of the program's own files: blanks, tabs, carriage returns and
// line feeds around the number are ignored; optional sign, digits before and after "."
// (either part may be empty, not both), optional exponent (E or D in either case, optional
// sign, at least one digit). A text that is not such a number, or lies beyond the double
// range, reads as 0 and sets *ok false; otherwise *ok is set true. *whole is set true when the
// text is such a number and a whole one: no digit but 0 below the units place once its
// exponent is applied ("3", "3.0", "3E0", "30E-1" and "-0" are whole; "2.7", ".5" and "1E-50"
// are not, though 1E-50 is near 0 and 1E-400 reads as 0).
double ReadFileNumber(std::string_view text, bool* ok = nullptr, bool* whole = nullptr);

// True when the text (blanks and tabs at either end allowed) is written as a number, with "."
// or "," as its decimal point and no grouping, whose magnitude lies beyond the double range
// ("1e400", "-2,5E999"): a number too large for every reader, where the readers say only that
// it is none.
bool BeyondDoubleRange(std::string_view text);

}  // namespace platform
