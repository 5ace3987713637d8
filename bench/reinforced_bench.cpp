// One full recalculation (compute, show into the loaded window, figure) of the reinforced
// types in each kind on the bundled tables: the rolled base (HEA300), the welded I and the I
// with unequal flanges with their new-document reinforcements. The plastic axis of kinds 0 to 2
// is a search of some thousand steps: this is where the time goes.
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

void Recalculation(benchmark::State& state, int code, int16_t kind) {
  platform::FakePlatform fake;
  app::Application application(fake);
  velmora::StartOptions o;
  o.dataFolder = BENCH_DATA_FOLDER;
  application.Start(o);
  shell::Program& p = application.program();
  p.Inputs.p91.SizeIndexHEA = 10;  // HEA300
  p.Inputs.p91.Reinf = p.Inputs.p92.Reinf = p.Inputs.p93.Reinf = kind;
  p.Document.CurrentType = static_cast<int16_t>(code);
  velmora::ShowProfileWindow(p);
  if (p.Document.RecalcFailed[static_cast<std::size_t>(code)]) state.SkipWithError("not computed");
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Wpy);
  }
}

}  // namespace

BENCHMARK_CAPTURE(Recalculation, RolledKind0, 91, 0);
BENCHMARK_CAPTURE(Recalculation, RolledKind1, 91, 1);
BENCHMARK_CAPTURE(Recalculation, RolledKind2, 91, 2);
BENCHMARK_CAPTURE(Recalculation, RolledKind3, 91, 3);
BENCHMARK_CAPTURE(Recalculation, WeldedKind0, 92, 0);
BENCHMARK_CAPTURE(Recalculation, WeldedKind1, 92, 1);
BENCHMARK_CAPTURE(Recalculation, WeldedKind2, 92, 2);
BENCHMARK_CAPTURE(Recalculation, WeldedKind3, 92, 3);
BENCHMARK_CAPTURE(Recalculation, UnequalKind0, 93, 0);
BENCHMARK_CAPTURE(Recalculation, UnequalKind1, 93, 1);
BENCHMARK_CAPTURE(Recalculation, UnequalKind2, 93, 2);
