// A sound played through the real sound server arrives whole, recorded from the sink's monitor.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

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
};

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
          static_cast<double>(count - 1 - last) / kRate};
}

}  // namespace

class SoundPlaybackTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void waitedPlayReachesTheSinkWhole() {
    if (!Run(QStringLiteral("pactl"), {QStringLiteral("info")})) {
      QSKIP("no PulseAudio server answers");
    }
    QTemporaryDir dir;
    const std::filesystem::path wav = dir.filePath(QStringLiteral("sine.wav")).toStdString();
    test::WriteSineFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                        {.sample_rate = kRate,
                         .frames = static_cast<sf_count_t>(kRate * kSeconds),
                         .amplitude = kAmplitude});

    QProcess recorder;
    recorder.start(
        QStringLiteral("parec"),
        {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--latency-msec=20"),
         QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
         QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1")});
    QVERIFY(recorder.waitForStarted());
    // Recording must be under way before the sound starts.
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
          QByteArray streams;
          return Run(QStringLiteral("pactl"),
                     {QStringLiteral("list"), QStringLiteral("short"),
                      QStringLiteral("source-outputs")},
                     &streams) &&
                 !streams.trimmed().isEmpty();
        }(),
        kServerTimeoutMs);

    TMediaPlayer player;
    player.SetFileName(wav);
    player.Open();
    player.SetWait(true);
    QElapsedTimer clock;
    clock.start();
    player.Play();
    const double waited = static_cast<double>(clock.elapsed()) / 1000.0;
    QByteArray recording;
    TLoudness heard;
    QElapsedTimer recording_time;
    recording_time.start();
    while (heard.quiet_seconds_since < kQuietAfterSeconds &&
           recording_time.elapsed() < kRecordTimeoutMs) {
      QTest::qWait(kPollMs);
      recording += recorder.readAllStandardOutput();
      heard = Measure(recording);
    }
    recorder.terminate();
    QVERIFY(recorder.waitForFinished());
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
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::SoundPlaybackTest)
#include "soundplayback_test.moc"
