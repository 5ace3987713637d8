// One full recalculation (compute, show into the loaded window, figure) of the built-up
// sections with all 16 rows in use: type 71 with 16 rectangles (its two plastic-axis scans step
// some 8,000 times over 16 parts each) and type 72 with 16 strips.
#include <benchmark/benchmark.h>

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

void Rectangles16(benchmark::State& state) { Recalculation(state, 71); }
void Strips16(benchmark::State& state) { Recalculation(state, 72); }
BENCHMARK(Rectangles16)->Unit(benchmark::kMicrosecond);
BENCHMARK(Strips16)->Unit(benchmark::kMicrosecond);

}  // namespace
