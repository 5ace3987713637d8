// The ratios that tell whether the recalculation path is as lean as its work, in one run:
// the number formatter against printf's "%.3E" and "%.1f" of the same values, and a full
// recalculation (compute, show into the loaded window, figure) of the I-profile (31), the
// HEA (1, on the bundled tables) and the box profile (35) against their compute alone. The
// pairs run one after the other and the ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/fake/fake_platform.h"
#include "platform/numtext.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"
#include "shell/registry.h"

namespace {

// Values of a results panel: properties from 1E+0 to 1E+9, dimensions from 0.1 to 999.
std::vector<double> Values(double first, double factor) {
  std::vector<double> v;
  for (double x = first; v.size() < 64; x *= factor) v.push_back(x);
  return v;
}
const std::vector<double> kProperties = Values(1.8263, 1.37);
const std::vector<double> kDimensions = Values(0.125, 1.12);

void FormatProperty(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FormatNumber(kProperties[i++ & 63], "0.000E+0", '.'));
  }
}
void PrintfProperty(benchmark::State& state) {
  std::size_t i = 0;
  char buf[32];
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%.3E", kProperties[i++ & 63]);
    benchmark::DoNotOptimize(std::string(buf));
  }
}
void FormatDimension(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FormatNumber(kDimensions[i++ & 63], "##0.0", ','));
  }
}
void PrintfDimension(benchmark::State& state) {
  std::size_t i = 0;
  char buf[32];
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%.1f", kDimensions[i++ & 63]);
    benchmark::DoNotOptimize(std::string(buf));
  }
}

// A started program with the type's window loaded and its new-document section computed.
struct Loaded {
  explicit Loaded(int code) : application(fake) {
    velmora::StartOptions o;
    o.dataFolder = BENCH_DATA_FOLDER;
    application.Start(o);
    p().Document.CurrentType = static_cast<int16_t>(code);
    velmora::ShowProfileWindow(p());
  }
  shell::Program& p() { return application.program(); }
  platform::FakePlatform fake;
  app::Application application;
};

void FullRecalculation(benchmark::State& state, int code) {
  Loaded l(code);
  if (l.p().Document.RecalcFailed[static_cast<std::size_t>(code)]) state.SkipWithError("not computed");
  for (auto _ : state) {
    velmorabas::Recalculate(l.p());
    benchmark::DoNotOptimize(l.p().Results.Ax);
  }
}
void ComputeAlone(benchmark::State& state, int code) {
  Loaded l(code);
  const shell::TypeRow* row = l.p().registry.Find(code);
  if (!row || !row->compute) {
    state.SkipWithError("no compute");
    return;
  }
  for (auto _ : state) {
    row->compute(l.p());
    benchmark::DoNotOptimize(l.p().Results.Ax);
  }
}

// The HEA switching between two sizes on every call, so that every shown text changes (the
// runs above recalculate one section, whose texts the controls already hold).
void FullRecalculationChanging(benchmark::State& state) {
  Loaded l(1);
  int16_t& size = l.p().Inputs.p01.SizeIndex;
  for (auto _ : state) {
    size = static_cast<int16_t>(size == 0 ? 1 : 0);
    velmorabas::Recalculate(l.p());
    benchmark::DoNotOptimize(l.p().Results.Ax);
  }
}
void ComputeAloneChanging(benchmark::State& state) {
  Loaded l(1);
  const shell::TypeRow* row = l.p().registry.Find(1);
  int16_t& size = l.p().Inputs.p01.SizeIndex;
  for (auto _ : state) {
    size = static_cast<int16_t>(size == 0 ? 1 : 0);
    row->compute(l.p());
    benchmark::DoNotOptimize(l.p().Results.Ax);
  }
}

BENCHMARK(FormatProperty);
BENCHMARK(PrintfProperty);
BENCHMARK(FormatDimension);
BENCHMARK(PrintfDimension);
BENCHMARK_CAPTURE(FullRecalculation, IProfile31, 31);
BENCHMARK_CAPTURE(ComputeAlone, IProfile31, 31);
BENCHMARK_CAPTURE(FullRecalculation, HEA1, 1);
BENCHMARK_CAPTURE(ComputeAlone, HEA1, 1);
BENCHMARK_CAPTURE(FullRecalculation, Box35, 35);
BENCHMARK_CAPTURE(ComputeAlone, Box35, 35);
BENCHMARK(FullRecalculationChanging);
BENCHMARK(ComputeAloneChanging);

// Keeps the time per iteration of every run besides the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        times[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ratio = [&](const char* what, const std::string& a, const std::string& b) {
    const auto x = reporter.times.find(a), y = reporter.times.find(b);
    if (x != reporter.times.end() && y != reporter.times.end() && y->second > 0)
      std::printf("%-52s %6.2f\n", what, x->second / y->second);
  };
  std::printf("\nratios (CPU time per call)\n");
  ratio("FormatNumber \"0.000E+0\" / snprintf \"%.3E\"", "FormatProperty", "PrintfProperty");
  ratio("FormatNumber \"##0.0\" / snprintf \"%.1f\"", "FormatDimension", "PrintfDimension");
  ratio("full recalculation / compute alone, type 31", "FullRecalculation/IProfile31",
        "ComputeAlone/IProfile31");
  ratio("full recalculation / compute alone, type 1 (HEA)", "FullRecalculation/HEA1",
        "ComputeAlone/HEA1");
  ratio("full recalculation / compute alone, type 35", "FullRecalculation/Box35",
        "ComputeAlone/Box35");
  ratio("the same, type 1 (HEA) changing size every call", "FullRecalculationChanging",
        "ComputeAloneChanging");
  benchmark::Shutdown();
  return 0;
}
