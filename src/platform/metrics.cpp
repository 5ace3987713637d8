#include "platform/canvas.h"

namespace platform {
namespace {

// Advance widths of the printable ASCII characters (32 to 126) in 1/1000 em, as Liberation
// Sans has them (metric-compatible with Arial).
constexpr short kRegular[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' ' - '/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 - 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : - @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A - M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N - Z
    278, 278, 278, 469, 556, 333,                                                    // [ - `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a - m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n - z
    334, 260, 334, 584};                                                             // { - ~
constexpr short kBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    333, 333, 584, 584, 584, 611, 975,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    333, 278, 333, 584, 556, 333,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
    389, 280, 389, 584};

// Line height (ascent, descent and line gap) of Arial in em.
constexpr double kLineHeight = 1.149;

}  // namespace

double FixedArialMetrics::Width(const Font& f, const std::string& text) const {
  const short* table = f.bold ? kBold : kRegular;
  double units = 0;
  for (unsigned char ch : text) {
    if (ch >= 32 && ch <= 126) {
      units += table[ch - 32];
    } else if (ch >= 0xC0) {
      units += 556;  // start of a multi-byte character: an average letter
    } else if (ch >= 0x80) {
      // continuation byte: no advance of its own
    } else {
      units += 0;
    }
  }
  return units / 1000.0 * f.size;
}

double FixedArialMetrics::Height(const Font& f) const { return kLineHeight * f.size; }

const TextMetrics& DefaultMetrics() {
  static const FixedArialMetrics m;
  return m;
}

}  // namespace platform
