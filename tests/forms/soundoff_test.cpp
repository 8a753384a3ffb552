// The sound switch against the real sound server: what reaches the default sink, recorded from its
// monitor, with sound on and off, while the puzzle's texts show either way.
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "forms/soundswitch.h"
#include "tests/forms/playfixture.h"
#include "tests/platform/wavfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.4;
// Far above the server's dither, far below the sine's peak at half of full scale.
constexpr int kLoudAbove = 1600;
constexpr int kProcessTimeoutMs = 5000;
// A null sink gives its monitor out late: the recording goes on this long after the play.
constexpr int kAfterPlayMs = 2500;

bool ServerAnswers() {
  QProcess info;
  info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
  return info.waitForFinished(kProcessTimeoutMs) && info.exitStatus() == QProcess::NormalExit &&
         info.exitCode() == 0;
}

// The loudest sample the default sink's monitor gave while the action ran and a while after; -1
// when the recording did not get under way.
template <typename Action>
int LoudestHeard(Action&& action) {
  QProcess recorder;
  recorder.start(QStringLiteral("parec"),
                 {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                  QStringLiteral("--channels=1")});
  if (!recorder.waitForStarted()) return -1;
  // Under way before anything plays: its first bytes have come.
  if (!QTest::qWaitFor([&] { return recorder.bytesAvailable() > 0; }, kProcessTimeoutMs)) return -1;
  action();
  QTest::qWait(kAfterPlayMs);
  const QByteArray recording = recorder.readAllStandardOutput();
  recorder.terminate();
  recorder.waitForFinished();
  const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
  const qsizetype count = recording.size() / qsizetype{sizeof(qint16)};
  int loudest = 0;
  for (qsizetype i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
  return loudest;
}

}  // namespace

class SoundOffTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  std::filesystem::path SetWithSounds() {
    const std::filesystem::path wav = dir_.filePath("beep.wav").toStdString();
    WriteSineFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                  {.sample_rate = kRate, .frames = static_cast<sf_count_t>(kRate * kSeconds)});
    const auto text = WriteText(dir_, "hello.txt", "こんにちは");
    return WriteSet(dir_, "sounds", ScrambledPuzzle(3, 32), {.start_wav = wav, .start_txt = text});
  }

 private Q_SLOTS:
  void init() {
    if (!ServerAnswers()) QSKIP("no PulseAudio server answers");
  }

  // The same load heard with sound on, then silent with it off; its text shows both times.
  void soundOffLeavesTheSinkSilentWhileTheTextShows() {
    const std::filesystem::path data_file = SetWithSounds();
    TGame game;
    QVERIFY(game.Shown());
    QVERIFY(SoundOn());
    for (const bool on : {true, false}) {
      if (SoundOn() != on) QTest::keyClick(game.Window().windowHandle(), Qt::Key_M);
      QCOMPARE(SoundOn(), on);
      TModalCloser closer;
      const int loudest = LoudestHeard([&] { game.Window().LoadPuzzle(data_file); });
      QCOMPARE(closer.captions, std::vector<QString>{QStringLiteral("このパズルについて")});
      QVERIFY(reports.empty());
      if (on) {
        QVERIFY2(loudest > kLoudAbove, qPrintable(QString::number(loudest)));
      } else {
        QVERIFY2(loudest >= 0 && loudest < kLoudAbove, qPrintable(QString::number(loudest)));
      }
    }
  }
};

QTEST_MAIN(SoundOffTest)
#include "soundoff_test.moc"
