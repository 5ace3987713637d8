// One report page (type 31, figure to scale) into a recording canvas of an A4 sheet: the
// measure, frame, header, body, output and figure with the fixed metrics.
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "report/print.h"
#include "shell/recalc.h"

static void BM_ReportPage(benchmark::State& state) {
  platform::FakePlatform fake;
  app::Application application(fake);
  velmora::StartOptions options;
  options.programFolder = "/opt/velmora";
  options.dataFolder = "/opt/velmora/data";
  application.Start(options);
  shell::Program& p = application.program();
  p.Materials.Name[0] = "Steel";
  p.Materials.Density[0] = 7850;
  p.Document.CurrentType = 31;
  p.Document.FigureNotToScale = 0;
  velmorabas::Recalculate(p);
  for (auto _ : state) {
    platform::Canvas page(11906, 16838, 1440.0 / 600.0);
    velmorabas::PrintPage(p, page);
    benchmark::DoNotOptimize(page.list().ops.size());
  }
}
BENCHMARK(BM_ReportPage);
