// One full recalculation (compute, show into the loaded window, figure) of the stiffener
// profiles and the rail on the bundled tables: the ship angle, the bulb flat, the T section,
// the T-bulb (on a bulb row of our own: the bundled bulb table is empty) and the rail.
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

void Recalculation(benchmark::State& state, int code) {
  platform::FakePlatform fake;
  app::Application application(fake);
  velmora::StartOptions o;
  o.dataFolder = BENCH_DATA_FOLDER;
  application.Start(o);
  shell::Program& p = application.program();
  // b 50, hb 20, e 10, A 9 cm2, I 3 cm4, S 0.15 m.
  p.Tables.TB[0] = {0, 50, 20, 10, 9, 3, 0.15f};
  p.Tables.TBLastRow = 0;
  p.Document.CurrentType = static_cast<int16_t>(code);
  velmora::ShowProfileWindow(p);
  if (p.Document.RecalcFailed[static_cast<std::size_t>(code)]) state.SkipWithError("not computed");
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Ax);
  }
}

BENCHMARK_CAPTURE(Recalculation, ShipAngle, 11);
BENCHMARK_CAPTURE(Recalculation, BulbFlat, 12);
BENCHMARK_CAPTURE(Recalculation, TSection, 19);
BENCHMARK_CAPTURE(Recalculation, TBulb, 20);
BENCHMARK_CAPTURE(Recalculation, Rail, 24);

}  // namespace
