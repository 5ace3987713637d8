// Values rounded to single precision stay rounded when two of them are stored side by side:
// the build keeps the compiler from storing both differences unrounded (GCC 12's
// straight-line vectoriser at -O2 did, which moved a figure's frame in its last digits).
#include <gtest/gtest.h>

namespace {

struct Box {
  double left, right, bottom, top;
};
struct Frame {
  double width, height;
};

// Not inlined, so that the two stores are compiled as the figure's frame is.
[[gnu::noinline]] void FrameOf(Frame& f, const Box& b) {
  f.width = static_cast<float>(b.right - b.left);
  f.height = static_cast<float>(b.top - b.bottom);
}

TEST(SingleRounding, TwoNeighbouringStoresKeepTheirRounding) {
  volatile double scale = 1;  // keeps the values out of the compiler's reach
  const Box b{0.1 * scale, 9.8716007 * scale, 0.3 * scale, 7.123456789 * scale};
  Frame f{};
  FrameOf(f, b);
  // 9.7716007 and 6.823456789 are no single-precision numbers. With 24-bit significands a
  // single in [8, 16) is a multiple of 2^-20 and one in [4, 8) of 2^-21: 9.7716007 x 2^20 =
  // 10246265.98 rounds to 10246266, and 6.823456789 x 2^21 = 14309826.05 to 14309826.
  EXPECT_EQ(f.width, 10246266.0 / (1 << 20));
  EXPECT_EQ(f.height, 14309826.0 / (1 << 21));
}

}  // namespace
