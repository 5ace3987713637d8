// The figure of the I-profile (type 31) drawn by the dispatcher into its window's figure box,
// which records the display list: to scale with its rectangles, axes and dimension lines, and
// the same figure drawn by the rectangles drawer alone into a recording canvas.
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "figure/figure.h"
#include "platform/fake/fake_platform.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"

namespace {

void DrawFigureType31(benchmark::State& state) {
  platform::FakePlatform fake;
  app::Application application(fake);
  application.Start({});
  shell::Program& p = application.program();
  p.Document.CurrentType = 31;
  velmora::ShowProfileWindow(p);
  p.Document.FigureNotToScale = 0;
  velmorabas::Recalculate(p);  // the section's Figure record
  platform::Canvas& canvas = p.forms["p31"]["pic2"].canvas();
  for (auto _ : state) {
    velmorabas::DrawFigure(p);
    benchmark::DoNotOptimize(canvas.list().ops.data());
  }
  state.counters["ops"] = static_cast<double>(canvas.list().ops.size());
}
BENCHMARK(DrawFigureType31);

void RectanglesDrawerType31(benchmark::State& state) {
  platform::FakePlatform fake;
  app::Application application(fake);
  application.Start({});
  shell::Program& p = application.program();
  p.Document.CurrentType = 31;
  velmora::ShowProfileWindow(p);
  velmorabas::Recalculate(p);
  platform::Canvas canvas(3240, 3165);
  for (auto _ : state) {
    canvas.Cls();
    figure::DrawToScale(p, canvas, 0, 0, canvas.scaleWidth(), canvas.scaleHeight());
    canvas.SetScaleMode(platform::ScaleMode::Twips);
    benchmark::DoNotOptimize(canvas.list().ops.data());
  }
}
BENCHMARK(RectanglesDrawerType31);

}  // namespace
