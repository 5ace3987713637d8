// One full recalculation (compute, show into the loaded window, figure) of the built-up
// sections with all 16 rows in use: type 71 with 16 rectangles (its two plastic-axis scans step
// some 8,000 times over 16 parts each) and type 72 with 16 strips; type 73 with a 16-point
// outer line and both cut-outs of 6 points, integrated with 2000 strips each way (every strip
// of the six passes crosses every edge of its polygon).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

void Recalculation(benchmark::State& state, int code) {
  platform::FakePlatform fake;
  app::Application application(fake);
  application.Start({});
  shell::Program& p = application.program();
  // The defaults' rows 4 to 16 stand diagonally apart: a section about 800 x 1160.
  p.Inputs.p71.PartCount = 16;
  p.Inputs.p72.StripCount = 16;
  p.Document.CurrentType = static_cast<int16_t>(code);
  velmora::ShowProfileWindow(p);
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Ax);
  }
  if (p.Document.RecalcFailed[static_cast<std::size_t>(code)]) state.SkipWithError("failed");
}

// A 16-point outline around (500, 500), its radius alternating 450 and 380, with two hexagonal
// cut-outs of radius 120 left and right of the middle.
void Polygon(shell::p73Input& in) {
  const double pi = 3.14159265358979;
  in.PointCount = 16;
  for (int i = 1; i <= 16; ++i) {
    const double a = 2 * pi * (i - 1) / 16, r = i % 2 ? 450 : 380;
    in.Y1[static_cast<std::size_t>(i)] = 500 + r * std::cos(a);
    in.Z1[static_cast<std::size_t>(i)] = 500 + r * std::sin(a);
  }
  in.CutOut1On = in.CutOut2On = 1;
  in.CutOut1Count = in.CutOut2Count = 6;
  for (int i = 1; i <= 6; ++i) {
    const double a = 2 * pi * (i - 1) / 6;
    in.CutOut1Y[static_cast<std::size_t>(i)] = 300 + 120 * std::cos(a);
    in.CutOut1Z[static_cast<std::size_t>(i)] = 500 + 120 * std::sin(a);
    in.CutOut2Y[static_cast<std::size_t>(i)] = 700 + 120 * std::cos(a);
    in.CutOut2Z[static_cast<std::size_t>(i)] = 500 + 120 * std::sin(a);
  }
  in.IntegrationPoints = 2000;
}

void Polygon16WithTwoCutOuts(benchmark::State& state) {
  platform::FakePlatform fake;
  app::Application application(fake);
  application.Start({});
  shell::Program& p = application.program();
  Polygon(p.Inputs.p73);
  p.Document.CurrentType = 73;
  velmora::ShowProfileWindow(p);
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Ax);
  }
  if (p.Document.RecalcFailed[73] || !fake.warnings.empty()) state.SkipWithError("failed");
}

void Rectangles16(benchmark::State& state) { Recalculation(state, 71); }
void Strips16(benchmark::State& state) { Recalculation(state, 72); }
BENCHMARK(Rectangles16)->Unit(benchmark::kMicrosecond);
BENCHMARK(Strips16)->Unit(benchmark::kMicrosecond);
BENCHMARK(Polygon16WithTwoCutOuts)->Unit(benchmark::kMicrosecond);

}  // namespace
