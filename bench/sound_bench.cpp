// The first sound after start: the time from the media player's open to the first samples that
// reach the sink, with the sound module loaded on that first open against loaded beforehand, each
// in a fresh process, heard on the default sink's monitor.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/targets.h"
#include "tests/platform/wavfixture.h"

namespace kova {

namespace {

constexpr int kRate = 44100;
constexpr int kRepetitions = 9;
// The recorder hands its samples on every few milliseconds.
constexpr char kRecorderLatencyMs[] = "2";
constexpr int kLoud = 1600;
constexpr int kWaitMs = 5000;
constexpr int kReadPollMs = 1;
// Loading the module at the first open may delay the first sound by this much against having it
// loaded: far below the 45 ms by which sound may lag what is seen before anyone notices.
constexpr double kFirstUseTargetMs = 10;

using Clock = std::chrono::steady_clock;

std::filesystem::path sound_file;

bool Loud(const QByteArray& samples) {
  const auto* at = reinterpret_cast<const std::int16_t*>(samples.constData());
  const auto count = samples.size() / qsizetype{sizeof(std::int16_t)};
  return std::any_of(at, at + count, [](std::int16_t s) { return std::abs(s) > kLoud; });
}

// The monitor's samples as they come, read as soon as they do.
class TMonitor {
 public:
  bool Start() {
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=@DEFAULT_MONITOR@"),
                     QStringLiteral("--latency-msec=%1").arg(QString::fromUtf8(kRecorderLatencyMs)),
                     QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1")});
    return recorder_.waitForStarted() && recorder_.waitForReadyRead(kWaitMs);
  }
  // When the first loud samples came, if they did.
  std::optional<Clock::time_point> FirstLoud() {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (Clock::now() < deadline) {
      recorder_.waitForReadyRead(kReadPollMs);
      if (Loud(recorder_.readAllStandardOutput())) return Clock::now();
    }
    return std::nullopt;
  }
  void Skip() { recorder_.readAllStandardOutput(); }
  ~TMonitor() {
    recorder_.kill();
    recorder_.waitForFinished();
  }

 private:
  QProcess recorder_;
};

void BM_FirstSound(benchmark::State& state, bool preloaded) {
  TMonitor monitor;
  if (!monitor.Start()) {
    state.SkipWithError("no sound server to record from");
    return;
  }
  for (auto _ : state) {
    QProcess program;
    QStringList arguments{QString::fromStdString(sound_file.string())};
    if (preloaded) arguments << QStringLiteral("--preloaded");
    monitor.Skip();
    program.start(QStringLiteral(FIRST_SOUND_BINARY), arguments);
    if (!program.waitForReadyRead(kWaitMs)) {
      state.SkipWithError("the player did not start");
      break;
    }
    const QByteArray line = program.readLine();
    const Clock::time_point opened{std::chrono::nanoseconds(line.mid(5).trimmed().toLongLong())};
    const std::optional<Clock::time_point> heard = monitor.FirstLoud();
    program.kill();
    program.waitForFinished();
    if (!line.startsWith("open ") || !heard) {
      state.SkipWithError("the sound never reached the sink");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*heard - opened).count());
  }
}
BENCHMARK_CAPTURE(BM_FirstSound, module_loaded_at_the_open, false)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstSound, module_loaded_before, true)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kova

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QTemporaryDir dir;
  kova::sound_file = dir.filePath(QStringLiteral("first.wav")).toStdString();
  kova::test::WriteSineFile(kova::sound_file, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                            {.sample_rate = kova::kRate, .frames = kova::kRate / 2});
  kova::bench::TTargetReporter reporter;
  kova::bench::RunWithTargets(argc, argv, reporter);
  kova::bench::PrintExcess(
      "first sound: open to the first samples at the sink, module loaded then vs before",
      reporter.Time("BM_FirstSound/module_loaded_at_the_open_median"),
      reporter.Time("BM_FirstSound/module_loaded_before_median"), "ms", kova::kFirstUseTargetMs);
  return 0;
}
