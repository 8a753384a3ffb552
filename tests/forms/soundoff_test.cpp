// The sound switch against the real sound server: with sound off the game opens no stream there,
// with it on it does, and the puzzle's texts show either way.
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "forms/soundswitch.h"
#include "tests/forms/playfixture.h"
#include "tests/platform/wavfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.4;
constexpr int kProcessTimeoutMs = 5000;
constexpr int kPollMs = 20;

bool ServerAnswers() {
  QProcess info;
  info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
  return info.waitForFinished(kProcessTimeoutMs) && info.exitStatus() == QProcess::NormalExit &&
         info.exitCode() == 0;
}

// Whether the sound server holds a playback stream of this process now. Other programs may
// play to the same sink meanwhile, so the sink's own output would not tell whose sound it was.
bool OwnStreamOnServer() {
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
  if (!pactl.waitForFinished(kProcessTimeoutMs)) return false;
  return pactl.readAllStandardOutput().contains(
      QStringLiteral("application.process.id = \"%1\"").arg(getpid()).toUtf8());
}

// Whether a stream of this process came up on the server while the action ran, polled all along
// through the sound's own wait and the text's modal window, or is still there after it: then it is
// waited out, so that a sound played without waiting is seen whole and the next run starts clean.
template <typename Action>
bool OwnStreamWhile(Action&& action) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] { seen = seen || OwnStreamOnServer(); });
  poll.start(kPollMs);
  action();
  poll.stop();
  const QDeadlineTimer deadline(kProcessTimeoutMs);
  while (OwnStreamOnServer() && !deadline.hasExpired()) {
    seen = true;
    QTest::qWait(kPollMs);
  }
  return seen;
}

}  // namespace

class SoundOffTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // The sound is silence, so that a test recording the same sink meanwhile hears nothing of it.
  std::filesystem::path SetWithSounds() {
    const std::filesystem::path wav = dir_.filePath("beep.wav").toStdString();
    WriteSineFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                  {.sample_rate = kRate,
                   .frames = static_cast<sf_count_t>(kRate * kSeconds),
                   .amplitude = 0.0});
    const auto text = WriteText(dir_, "hello.txt", "こんにちは");
    return WriteSet(dir_, "sounds", ScrambledPuzzle(3, 32), {.start_wav = wav, .start_txt = text});
  }

 private Q_SLOTS:
  void init() {
    if (!ServerAnswers()) QSKIP("no PulseAudio server answers");
  }

  // Off first, in a process that has played nothing yet; then on, so the check is seen to see.
  void soundOffOpensNoStreamWhileTheTextShows() {
    const std::filesystem::path data_file = SetWithSounds();
    TGame game;
    QVERIFY(game.Shown());
    QVERIFY(SoundOn());
    QTest::keyClick(game.Window().windowHandle(), Qt::Key_M);
    for (const bool on : {false, true}) {
      QCOMPARE(SoundOn(), on);
      TModalCloser closer;
      const bool streamed = OwnStreamWhile([&] { game.Window().LoadPuzzle(data_file); });
      QCOMPARE(closer.captions, std::vector<QString>{QStringLiteral("このパズルについて")});
      QVERIFY(reports.empty());
      QCOMPARE(streamed, on);
      QTest::keyClick(game.Window().windowHandle(), Qt::Key_M);
    }
  }
};

QTEST_MAIN(SoundOffTest)
#include "soundoff_test.moc"
