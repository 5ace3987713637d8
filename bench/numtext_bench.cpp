// Every shown value goes through the number formatter: a results panel formats some thirty
// values after each keystroke.
#include <benchmark/benchmark.h>

#include "platform/numtext.h"

static void FormatProperty(benchmark::State& state) {
  double v = 1.8263e8;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FormatNumber(v, "0.000E+0", '.'));
    v += 1.0;
  }
}
BENCHMARK(FormatProperty);

static void FormatDimension(benchmark::State& state) {
  double v = 12.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FormatNumber(v, "##0.0", ','));
    v += 0.01;
  }
}
BENCHMARK(FormatDimension);
