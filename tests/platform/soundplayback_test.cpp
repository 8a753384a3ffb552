// A sound played through the real sound server arrives whole, recorded from the sink's monitor.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/mediaplayer.h"
#include "tests/platform/wavfixture.h"

namespace kova {
namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.5;
constexpr double kAmplitude = 0.5;
// Far above the server's dither and far below the sine's peak.
constexpr int kSilenceBelow = 1600;
// The share of a sine's samples that rise above that.
constexpr double kLoudShare = 0.9;
constexpr double kToleranceSeconds = 0.1;
// The tail is louder than the rest of the sound, and only it rises above kTailAbove.
constexpr double kTailSeconds = 0.04;
constexpr double kTailAmplitude = 0.9;
constexpr int kTailAbove = 24000;
// Below the 15 ms an early stop cut off, above the two part periods at the tail's ends.
constexpr double kTailToleranceSeconds = 0.006;
// About one period of the 440 Hz sine, so each window's peak is the amplitude there.
constexpr qsizetype kWindowSamples = 100;
constexpr int kServerTimeoutMs = 5000;
// A null sink can hold a sound up to two seconds before its monitor gives it out, so
// the recording goes on until the sound has come and gone.
constexpr int kRecordTimeoutMs = 6000;
constexpr double kQuietAfterSeconds = 0.3;
constexpr int kPollMs = 50;

bool Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(kServerTimeoutMs)) return false;
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct TLoudness {
  double seconds_from_first_to_last = 0;
  double loud_seconds = 0;
  double quiet_seconds_since = 0;  // after the last loud sample
  double tail_seconds = 0;         // that rose above kTailAbove
};

double SecondsAbove(const qint16* samples, qsizetype count, int above) {
  qsizetype windows = 0;
  for (qsizetype start = 0; start + kWindowSamples <= count; start += kWindowSamples) {
    const auto peak =
        std::max_element(samples + start, samples + start + kWindowSamples,
                         [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
    if (std::abs(*peak) > above) ++windows;
  }
  return static_cast<double>(windows * kWindowSamples) / kRate;
}

TLoudness Measure(const QByteArray& recording) {
  const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
  const qsizetype count = recording.size() / qsizetype{sizeof(qint16)};
  qsizetype first = -1;
  qsizetype last = -1;
  qsizetype loud = 0;
  for (qsizetype i = 0; i < count; ++i) {
    if (std::abs(samples[i]) < kSilenceBelow) continue;
    if (first < 0) first = i;
    last = i;
    ++loud;
  }
  if (first < 0) return {};
  return {static_cast<double>(last - first + 1) / kRate, static_cast<double>(loud) / kRate,
          static_cast<double>(count - 1 - last) / kRate, SecondsAbove(samples, count, kTailAbove)};
}

// A null sink of this test's own, which the game's sounds go to: the parallel suite plays other
// sounds into the shared sink at the same time, and its monitor would hear them too.
class TOwnSink {
 public:
  bool Load() {
    QByteArray module;
    if (!Run(QStringLiteral("pactl"),
             {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
              QStringLiteral("sink_name=%1").arg(Name())},
             &module)) {
      return false;
    }
    module_ = QString::fromLatin1(module.trimmed());
    // Read when the game first connects, so every stream of this run goes there.
    qputenv("PULSE_SINK", Name().toLatin1());
    return true;
  }
  ~TOwnSink() {
    if (!module_.isEmpty())
      Run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module_});
  }
  // Whether a recording of the sink's monitor is under way: the suite's other recorders do not
  // count.
  static bool Recorded() {
    QByteArray sources;
    QByteArray outputs;
    if (!Run(QStringLiteral("pactl"),
             {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")},
             &sources) ||
        !Run(QStringLiteral("pactl"),
             {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")},
             &outputs)) {
      return false;
    }
    QByteArray monitor;
    const QByteArray name = (Name() + QStringLiteral(".monitor")).toLatin1();
    for (const QByteArray& line : sources.split('\n')) {
      const QList<QByteArray> fields = line.split('\t');
      if (fields.size() > 1 && fields[1] == name) monitor = fields[0];
    }
    for (const QByteArray& line : outputs.split('\n')) {
      const QList<QByteArray> fields = line.split('\t');
      if (!monitor.isEmpty() && fields.size() > 1 && fields[1] == monitor) return true;
    }
    return false;
  }
  static QString Name() {
    return QStringLiteral("kova_playback_%1").arg(QCoreApplication::applicationPid());
  }

 private:
  QString module_;
};

// Records the test's own sink's monitor from before a sound starts until it has come and gone.
class TSinkRecorder {
 public:
  // False when recording did not get under way.
  bool Start() {
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=%1.monitor").arg(TOwnSink::Name()),
                     QStringLiteral("--latency-msec=20"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                     QStringLiteral("--channels=1")});
    if (!recorder_.waitForStarted()) return false;
    // Recording must be under way before the sound starts.
    QElapsedTimer waiting;
    waiting.start();
    while (waiting.elapsed() < kServerTimeoutMs) {
      if (TOwnSink::Recorded()) return true;
      QTest::qWait(kPollMs);
    }
    return false;
  }

  TLoudness RecordUntilQuiet() {
    QByteArray recording;
    TLoudness heard;
    QElapsedTimer recording_time;
    recording_time.start();
    while (heard.quiet_seconds_since < kQuietAfterSeconds &&
           recording_time.elapsed() < kRecordTimeoutMs) {
      QTest::qWait(kPollMs);
      recording += recorder_.readAllStandardOutput();
      heard = Measure(recording);
    }
    recorder_.terminate();
    recorder_.waitForFinished();
    return heard;
  }

 private:
  QProcess recorder_;
};

}  // namespace

class SoundPlaybackTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::optional<TOwnSink> sink_;

  std::filesystem::path Sine(const QString& name, double seconds) {
    const std::filesystem::path wav = dir_.filePath(name).toStdString();
    test::WriteSineFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                        {.sample_rate = kRate,
                         .frames = static_cast<sf_count_t>(kRate * seconds),
                         .amplitude = kAmplitude});
    return wav;
  }

 private Q_SLOTS:
  void init() {
    if (!Run(QStringLiteral("pactl"), {QStringLiteral("info")})) {
      if (qEnvironmentVariableIsSet("KOVA_NEED_SOUND")) {
        QFAIL("no PulseAudio server answers, and KOVA_NEED_SOUND asks for one");
      }
      QSKIP("no PulseAudio server answers");
    }
    if (!sink_) {
      sink_.emplace();
      QVERIFY2(sink_->Load(), "the sound server gave no sink of the test's own");
    }
  }

  void waitedPlayReachesTheSinkWhole() {
    const std::filesystem::path wav = Sine(QStringLiteral("sine.wav"), kSeconds);
    TSinkRecorder recorder;
    QVERIFY(recorder.Start());

    TMediaPlayer player;
    player.SetFileName(wav);
    player.Open();
    player.SetWait(true);
    QElapsedTimer clock;
    clock.start();
    player.Play();
    const double waited = static_cast<double>(clock.elapsed()) / 1000.0;
    const TLoudness heard = recorder.RecordUntilQuiet();
    const QString report = QStringLiteral("waited %1 s, heard %2 s of which %3 s loud")
                               .arg(waited)
                               .arg(heard.seconds_from_first_to_last)
                               .arg(heard.loud_seconds);
    qInfo().noquote() << report;
    QVERIFY2(waited > kSeconds - kToleranceSeconds, qPrintable(report));
    QVERIFY2(std::abs(heard.seconds_from_first_to_last - kSeconds) < kToleranceSeconds,
             qPrintable(report));
    QVERIFY2(heard.loud_seconds > kLoudShare * heard.seconds_from_first_to_last,
             qPrintable(report));
  }

  // A waited Play returns once the device has played the sound out, so the open that follows at
  // once, as the finish sound's does after the start sound, cuts nothing off its end.
  void nextOpenAfterAWaitedPlayKeepsTheTail() {
    const std::filesystem::path start = dir_.filePath(QStringLiteral("start.wav")).toStdString();
    test::WriteSineFile(start, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                        {.sample_rate = kRate,
                         .frames = static_cast<sf_count_t>(kRate * kSeconds),
                         .amplitude = kAmplitude,
                         .tail_frames = static_cast<sf_count_t>(kRate * kTailSeconds),
                         .tail_amplitude = kTailAmplitude});
    const std::filesystem::path finish = Sine(QStringLiteral("finish.wav"), kSeconds);
    TSinkRecorder recorder;
    QVERIFY(recorder.Start());

    TMediaPlayer player;
    player.SetFileName(start);
    player.Open();
    player.SetWait(true);
    player.Play();
    player.SetFileName(finish);
    player.Open();
    const TLoudness heard = recorder.RecordUntilQuiet();
    const QString report = QStringLiteral("heard %1 s of the sound, %2 s of its %3 s tail")
                               .arg(heard.seconds_from_first_to_last)
                               .arg(heard.tail_seconds)
                               .arg(kTailSeconds);
    qInfo().noquote() << report;
    QVERIFY2(heard.tail_seconds > kTailSeconds - kTailToleranceSeconds, qPrintable(report));
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::SoundPlaybackTest)
#include "soundplayback_test.moc"
