// The figures the benchmarks are held to: results gathered as they are printed, then each figure
// with its target and PASS or MISS.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kova::bench {

// Prints as the console reporter does and keeps every run's figures under the benchmark's name
// with its arguments but not its run settings, aggregates with their own suffix:
// "BM_LoadPuzzle_median", "BM_StartUp/kova100_median".
class TTargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // The real time per iteration of the named run, in its own time unit.
  std::optional<double> Time(const std::string& name) const;
  std::optional<double> Counter(const std::string& name, const std::string& counter) const;

 private:
  std::map<std::string, Run> runs_;
};

// Runs the benchmarks the command line selects, each repeated as it asks, through the reporter.
void RunWithTargets(int& argc, char** argv, TTargetReporter& reporter);

// One line of the table: "<figure>: <value> vs <reference> <unit> = <ratio>x, target <= <at_most>x:
// PASS"; MISS when over, and the figure's name with "not measured" when either value is missing.
void PrintRatio(const std::string& figure, std::optional<double> value,
                std::optional<double> reference, const std::string& unit, double at_most);
// The same for a figure held to a difference: value - reference <= at_most.
void PrintExcess(const std::string& figure, std::optional<double> value,
                 std::optional<double> reference, const std::string& unit, double at_most);

}  // namespace kova::bench
