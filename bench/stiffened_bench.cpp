// One full recalculation (compute, show into the loaded window, figure) of the plates with a
// table stiffener on the bundled tables, opened as their buttons open them: the flat bar, the
// angle, the bulb flat and the T; type 57 with its welded T, with a T-bulb (on a bulb row of
// our own: the bundled bulb table is empty), and with a heavy T-bulb under a narrow plate whose
// plastic axis lies in the bulb (the halving of the layers).
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "database/sizetable.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

enum class Kind { Table, WeldedT, TBulb, HeavyBulb };

void Recalculation(benchmark::State& state, int code, Kind kind) {
  platform::FakePlatform fake;
  app::Application application(fake);
  velmora::StartOptions o;
  o.dataFolder = BENCH_DATA_FOLDER;
  application.Start(o);
  shell::Program& p = application.program();
  p.Document.CurrentType = static_cast<int16_t>(code);
  velmora::ShowProfileWindow(p);  // its load reads the plate's table
  if (kind == Kind::TBulb || kind == Kind::HeavyBulb) {
    // b 50, hb 20, e 10, A 9 cm2, I 3 cm4, S 0.15 m; the heavy one A 80 cm2 under 50 x 8.
    p.Tables.PlateTB[0] = {0, 50, 20, 10, kind == Kind::HeavyBulb ? 80.0f : 9.0f, 3, 0.15f};
    p.Tables.PlateTBLastRow = 0;
    sizetable::FillList(p.forms["p57"]["cbo"], {{"TB 50x20", 0}});  // as the window lists the row
    p.Inputs.p57.StiffenerKind = 1;
    p.Inputs.p57.TBIndex = 0;
    if (kind == Kind::HeavyBulb) {
      p.Inputs.p57.b1 = 50;
      p.Inputs.p57.t1 = 8;
      p.Inputs.p57.htb = 100;
    }
    velmorabas::Recalculate(p);
  }
  if (p.Document.RecalcFailed[static_cast<std::size_t>(code)]) state.SkipWithError("not computed");
  for (auto _ : state) {
    velmorabas::Recalculate(p);
    benchmark::DoNotOptimize(p.Results.Wpy);
  }
}

BENCHMARK_CAPTURE(Recalculation, PlateWithFlatBar, 51, Kind::Table);
BENCHMARK_CAPTURE(Recalculation, PlateWithAngle, 52, Kind::Table);
BENCHMARK_CAPTURE(Recalculation, PlateWithBulbFlat, 54, Kind::Table);
BENCHMARK_CAPTURE(Recalculation, PlateWithT, 56, Kind::Table);
BENCHMARK_CAPTURE(Recalculation, PlateWithWeldedT, 57, Kind::WeldedT);
BENCHMARK_CAPTURE(Recalculation, PlateWithTBulb, 57, Kind::TBulb);
BENCHMARK_CAPTURE(Recalculation, PlateWithHeavyTBulb, 57, Kind::HeavyBulb);

}  // namespace
