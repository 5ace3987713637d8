// One full recalculation (compute and show, into the loaded window) of each general and solid
// profile,
// with its new-document section; the types with a plastic-axis scan step it some 1,000 to
// 5,000 times.
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

void Recalculation(benchmark::State& state, int code, int16_t unsymmetric) {
  platform::FakePlatform fake;
  app::Application application(fake);
  application.Start({});
  shell::Program& p = application.program();
  p.Inputs.p35.Unsymmetric = unsymmetric;
  p.Document.CurrentType = static_cast<int16_t>(code);
  velmora::ShowProfileWindow(p);
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Ax);
  }
}

BENCHMARK_CAPTURE(Recalculation, IProfile, 31, 0);
BENCHMARK_CAPTURE(Recalculation, IProfileUnequalFlanges, 32, 0);
BENCHMARK_CAPTURE(Recalculation, TProfile, 33, 0);
BENCHMARK_CAPTURE(Recalculation, LProfile, 34, 0);
BENCHMARK_CAPTURE(Recalculation, BoxProfile, 35, 0);
BENCHMARK_CAPTURE(Recalculation, UnsymmetricBoxProfile, 35, 1);
BENCHMARK_CAPTURE(Recalculation, HsqProfile, 36, 0);
BENCHMARK_CAPTURE(Recalculation, SolidSquare, 21, 0);
BENCHMARK_CAPTURE(Recalculation, SolidRectangle, 22, 0);
BENCHMARK_CAPTURE(Recalculation, SolidRoundBar, 23, 0);
BENCHMARK_CAPTURE(Recalculation, BoxProfileII, 37, 0);
BENCHMARK_CAPTURE(Recalculation, Tube, 38, 0);
BENCHMARK_CAPTURE(Recalculation, UProfile, 39, 0);
BENCHMARK_CAPTURE(Recalculation, XProfile, 40, 0);
BENCHMARK_CAPTURE(Recalculation, HsqSeparateBottomFlange, 41, 0);
BENCHMARK_CAPTURE(Recalculation, CProfile, 42, 0);

}  // namespace
