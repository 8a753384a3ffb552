// The target table: results kept as they are reported, and one PASS or MISS line per figure.
#include "bench/targets.h"

#include <cstdio>

namespace kova::bench {

// Gathers benchmark results while they are being printed, then judges chosen figures against
// limits. RunWithTargets drives the library, which hands finished runs to ReportRuns, and those
// that did not fail go into a map keyed by name. Time and Counter look figures up there, so they
// find nothing until RunWithTargets has returned. An absent run or counter travels as nullopt to
// the print functions, which turn it into a MISS line.
void TTargetReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    if (run.run_type == Run::RT_Aggregate) name += "_" + run.aggregate_name;
    // Repetitions share one key, so the last one stays, while the suffix keeps a median apart from
    // them.
    runs_[name] = run;
  }
  ConsoleReporter::ReportRuns(runs);
}

std::optional<double> TTargetReporter::Time(const std::string& name) const {
  const auto found = runs_.find(name);
  if (found == runs_.end()) return std::nullopt;
  return found->second.GetAdjustedRealTime();
}

std::optional<double> TTargetReporter::Counter(const std::string& name,
                                               const std::string& counter) const {
  const auto found = runs_.find(name);
  if (found == runs_.end()) return std::nullopt;
  const auto value = found->second.counters.find(counter);
  if (value == found->second.counters.end()) return std::nullopt;
  return value->second.value;
}

void RunWithTargets(int& argc, char** argv, TTargetReporter& reporter) {
  // Initialize takes the flags it knows out of argc and argv, so the caller sees only what
  // remains.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
}

namespace {

const char* Verdict(bool met) { return met ? "PASS" : "MISS"; }

bool Missing(const std::string& figure, std::optional<double> value,
             std::optional<double> reference) {
  // A zero reference counts as missing too, which keeps PrintRatio from dividing by it.
  if (value && reference && *reference > 0) return false;
  std::printf("%s: not measured: MISS\n", figure.c_str());
  return true;
}

}  // namespace

void PrintRatio(const std::string& figure, std::optional<double> value,
                std::optional<double> reference, const std::string& unit, double at_most) {
  if (Missing(figure, value, reference)) return;
  const double ratio = *value / *reference;
  // The verdict uses the unrounded ratio: 1.504 against a limit of 1.5 prints as 1.50x and is
  // still a MISS.
  std::printf("%s: %.3g vs %.3g %s = %.2fx, target <= %.2fx: %s\n", figure.c_str(), *value,
              *reference, unit.c_str(), ratio, at_most, Verdict(ratio <= at_most));
}

void PrintExcess(const std::string& figure, std::optional<double> value,
                 std::optional<double> reference, const std::string& unit, double at_most) {
  if (Missing(figure, value, reference)) return;
  const double excess = *value - *reference;
  std::printf("%s: %.1f vs %.1f %s = %+.1f %s, target <= %+.1f %s: %s\n", figure.c_str(), *value,
              *reference, unit.c_str(), excess, unit.c_str(), at_most, unit.c_str(),
              Verdict(excess <= at_most));
}

}  // namespace kova::bench
