// One full recalculation (compute and show, into the loaded window) of each plate with a
// stiffener given by its dimensions, with its new-document section, and of the lying channel
// and the trough whose axis lies in the part farthest from the plate (the halving axis).
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

void Recalculation(benchmark::State& state, int code, bool farthest) {
  platform::FakePlatform fake;
  app::Application application(fake);
  application.Start({});
  shell::Program& p = application.program();
  if (farthest) {
    p.Inputs.p58 = {"", "", 100, 5, 400, 50, 20, 5};
    p.Inputs.p62 = {"", "", 100, 2, 100, 1000, 10, 0};
  }
  p.Document.CurrentType = static_cast<int16_t>(code);
  velmora::ShowProfileWindow(p);
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Wpy);
  }
}

BENCHMARK_CAPTURE(Recalculation, WeldedLOrT, 53, false);
BENCHMARK_CAPTURE(Recalculation, WeldedI, 55, false);
BENCHMARK_CAPTURE(Recalculation, LyingChannel, 58, false);
BENCHMARK_CAPTURE(Recalculation, LyingChannelAxisInWeb, 58, true);
BENCHMARK_CAPTURE(Recalculation, StandingChannel, 59, false);
BENCHMARK_CAPTURE(Recalculation, SquareTube, 60, false);
BENCHMARK_CAPTURE(Recalculation, RectangularTube, 61, false);
BENCHMARK_CAPTURE(Recalculation, Trough, 62, false);
BENCHMARK_CAPTURE(Recalculation, TroughAxisInBottom, 62, true);

}  // namespace
