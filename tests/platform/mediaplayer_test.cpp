// The player's Open, Wait and Play, with a stand-in output whose sound ends when the test says.
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/errors.h"
#include "platform/mediaplayer.h"
#include "tests/platform/wavfixture.h"

namespace kova {
namespace {

// Drives TMediaPlayer with an output that makes no sound: it records what it is told to start and
// counts as playing until it is stopped or a test calls End. Before each test init builds a new
// player and output, so the counters begin at zero. The tests then open small sine files, play
// them, and read the output's fields to see what the player did. Waited plays need their end
// scheduled on a timer beforehand, as Play does not return until then.
class TFakeAudioOutput final : public TAudioOutput {
 public:
  // Throwing here plays the part of a machine without a sound device; the player's Open is
  // expected to pass the error on.
  void CheckFormat(const TPcmFormat&) override {
    if (!has_device) throw EMCIDeviceError(msg::kNoSoundOutput);
  }
  void Start(const TPcmSound& sound) override {
    ++starts;
    started = sound;
    playing = true;
  }
  // Does not emit Finished, which is kept for a sound that reaches its own end.
  void Stop() override { playing = false; }
  bool IsPlaying() const override { return playing; }

  // The started sound reaches its end.
  void End() {
    // Cleared before the signal, so that whoever handles Finished already sees IsPlaying return
    // false.
    playing = false;
    Q_EMIT Finished();
  }

  bool has_device = true;
  bool playing = false;
  int starts = 0;
  TPcmSound started;
};

// Two lengths, so a test can tell which sound was started.
constexpr sf_count_t kShortFrames = 100;
constexpr sf_count_t kLongFrames = 300;
constexpr std::chrono::milliseconds kEndAfter{20};

}  // namespace

class MediaPlayerTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  // Valid until the next init replaces player_.
  TFakeAudioOutput* output_ = nullptr;  // owned by player_
  std::unique_ptr<TMediaPlayer> player_;

  // Overwrites a file of the same name; the folder is shared by the whole run.
  std::filesystem::path Wav(const QString& name, sf_count_t frames) {
    const std::filesystem::path path = dir_.filePath(name).toStdString();
    test::WriteSineFile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.frames = frames});
    return path;
  }

  void OpenSound(const std::filesystem::path& path) {
    player_->SetFileName(path);
    player_->Open();
  }

  // Runs the command and returns the text of its device error, or a null string if it raised none.
  // Other exceptions pass through.
  static QString Message(const std::function<void()>& command) {
    try {
      command();
    } catch (const EMCIDeviceError& error) {
      return QString::fromUtf8(error.what());
    }
    return {};
  }

 private Q_SLOTS:
  void init() {
    auto output = std::make_unique<TFakeAudioOutput>();
    // Taken before the move, which leaves output null.
    output_ = output.get();
    player_ = std::make_unique<TMediaPlayer>(std::move(output));
  }

  void playWithNothingOpenRaisesNoDevice() {
    QCOMPARE(Message([&] { player_->Play(); }), QStringLiteral("MCI デバイスがありません"));
    QCOMPARE(output_->starts, 0);
  }

  void failedOpenHoldsNothing_data() {
    QTest::addColumn<bool>("file_exists");
    QTest::addColumn<bool>("has_device");
    QTest::addColumn<QString>("message");
    // This row has to come before the next, which leaves new.wav in the shared folder.
    QTest::newRow("missing file") << false << true << QStringLiteral("ファイル %1 は開けません");
    QTest::newRow("no sound device")
        << true << false << QStringLiteral("サウンド出力デバイスがありません");
  }
  void failedOpenHoldsNothing() {
    QFETCH(bool, file_exists);
    QFETCH(bool, has_device);
    QFETCH(QString, message);
    // A sound is opened and playing first, so the failed Open has something to let go of.
    OpenSound(Wav("old.wav", kShortFrames));
    player_->Play();
    const std::filesystem::path path = dir_.filePath("new.wav").toStdString();
    if (file_exists) Wav("new.wav", kShortFrames);
    output_->has_device = has_device;
    player_->SetFileName(path);

    const QString name = QString::fromStdString(path.string());
    QCOMPARE(Message([&] { player_->Open(); }), message.replace(QStringLiteral("%1"), name));
    QVERIFY(!output_->playing);
    // The old sound is gone too: Play fails just as it does when nothing was ever opened.
    QCOMPARE(Message([&] { player_->Play(); }), QStringLiteral("MCI デバイスがありません"));
  }

  void openStopsAndReplacesTheSound() {
    OpenSound(Wav("a.wav", kShortFrames));
    player_->Play();
    OpenSound(Wav("b.wav", kLongFrames));
    QVERIFY(!output_->playing);
    player_->Play();
    QCOMPARE(output_->starts, 2);
    // 300 frames rather than 100 show that the second file was started.
    QCOMPARE(output_->started.Frames(), kLongFrames);
  }

  void playWithoutWaitReturnsWhilePlaying() {
    OpenSound(Wav("a.wav", kShortFrames));
    player_->Play();
    QVERIFY(output_->playing);
    // A second Play lets the sound go on rather than restarting it.
    player_->Play();
    QCOMPARE(output_->starts, 1);
  }

  // The sound stays open after its end, so Play needs no new Open and starts the whole of it once
  // more.
  void playAtTheEndStartsAgain() {
    OpenSound(Wav("a.wav", kShortFrames));
    player_->Play();
    output_->End();
    player_->Play();
    QCOMPARE(output_->starts, 2);
    QVERIFY(output_->playing);
    QCOMPARE(output_->started.Frames(), kShortFrames);
  }

  void waitedPlayReturnsAfterTheEnd() {
    OpenSound(Wav("a.wav", kShortFrames));
    bool ended = false;
    // Set before Play, which blocks until Finished arrives; a timer set after it would come too
    // late.
    QTimer::singleShot(kEndAfter, [&] {
      ended = true;
      output_->End();
    });
    player_->SetWait(true);
    player_->Play();
    // The timer ran inside Play: events other than input go on while the sound plays.
    QVERIFY(ended);
    // The command that waited has cleared the flag.
    QVERIFY(!player_->Wait());
  }

  void waitBelongsToTheNextCommandOnly() {
    player_->SetFileName(Wav("a.wav", kShortFrames));
    player_->SetWait(true);
    player_->Open();
    QVERIFY(!player_->Wait());
    // The open used the Wait up, so this Play returns with the sound still playing.
    player_->Play();
    QVERIFY(output_->playing);

    output_->End();
    // The same holds for Play: the first one below waits for the timer's End, and the second
    // returns while the sound is still playing.
    player_->SetWait(true);
    QTimer::singleShot(kEndAfter, output_, &TFakeAudioOutput::End);
    player_->Play();
    QVERIFY(!output_->playing);
    player_->Play();
    QVERIFY(output_->playing);
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::MediaPlayerTest)
#include "mediaplayer_test.moc"
