// The start and finish events: sounds and texts in order, the dialog's texts and place, failures.
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "core/cp932.h"
#include "core/errors.h"
#include "core/eventnames.h"
#include "core/messages.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "platform/reporter.h"
#include "tests/forms/eventsfixture.h"
#include "tests/forms/freshconfig.h"
#include "tests/platform/wavfixture.h"

using namespace kova;

namespace {

// Two lengths, so the log can tell the sounds apart.
constexpr sf_count_t kStartFrames = 100;
constexpr sf_count_t kFinishFrames = 300;

// What the player heard and read, in order.
QStringList Log;

QString SoundName(const TPcmSound& sound) {
  return sound.Frames() == kStartFrames ? QStringLiteral("start.wav") : QStringLiteral("end.wav");
}

// A sound output whose sounds end on the next turn of the event loop, or only when told.
class TFakeAudioOutput final : public TAudioOutput {
 public:
  void CheckFormat(const TPcmFormat&) override {
    if (no_device_at_all) throw ENoSoundDevice(msg::kNoSoundOutput);
    if (!has_device) throw EMCIDeviceError(msg::kUnknownError);
  }
  void Start(const TPcmSound& sound) override {
    playing_ = SoundName(sound);
    Log << QStringLiteral("play ") + playing_;
    if (ends_by_itself) QTimer::singleShot(0, this, &TFakeAudioOutput::End);
  }
  void Stop() override { playing_.clear(); }
  bool IsPlaying() const override { return !playing_.isEmpty(); }

  void End() {
    if (!IsPlaying()) return;
    Log << QStringLiteral("end ") + std::exchange(playing_, QString());
    Q_EMIT Finished();
  }

  bool has_device = true;
  bool no_device_at_all = false;
  bool ends_by_itself = true;

 private:
  QString playing_;
};

// Logs each showing of the dialog as it opens, notes its place once it stands, and closes it with
// its button.
class TDialogWatcher : public QObject {
 public:
  TDialogWatcher(TdlgMemo& memo, const TFakeAudioOutput& output) : memo_(memo), output_(output) {
    memo_.installEventFilter(this);
  }

  QList<QPoint> places;
  // What the player does while the dialog is open, before closing it.
  std::function<void()> while_shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &memo_ && event->type() == QEvent::Show) {
      Log << QStringLiteral("text %1 | %2 | %3%4")
                 .arg(memo_.windowTitle(), memo_.Button1->text(), memo_.Memo1->toPlainText(),
                      output_.IsPlaying() ? QStringLiteral(" | while playing") : QString());
      QTimer::singleShot(0, &memo_, [this] {
        places << memo_.frameGeometry().topLeft();
        if (while_shown) while_shown();
        QTest::mouseClick(memo_.Button1, Qt::LeftButton);
      });
    }
    return false;
  }

 private:
  TdlgMemo& memo_;
  const TFakeAudioOutput& output_;
};

const QString kStartText = QStringLiteral("text このパズルについて | ﾊﾟｽﾞﾙ開始 | ようこそ\n二行目");
const QString kFinishText = QStringLiteral("text 完成おめでとう！ | OK | おめでとう");

}  // namespace

class PuzzleEventsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFreshConfig> config_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TfrmKOVAM> window_;
  std::unique_ptr<TdlgMemo> memo_;
  std::unique_ptr<TDialogWatcher> watcher_;
  TFakeAudioOutput* output_ = nullptr;  // owned by the main window's player
  std::unique_ptr<TGameEvents> events_;

  void RunStartEvents() { events_->Get().RunStartEvents(); }
  void RunFinishEvents() { events_->Get().RunFinishEvents(); }

  std::filesystem::path PathOf(const QString& name) const {
    return dir_->filePath(name).toStdString();
  }

  void Wav(const QString& name, sf_count_t frames) const {
    test::WriteSineFile(PathOf(name), SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.frames = frames});
  }

  void File(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  void Text(const QString& name, const char* utf8) const {
    File(name, QByteArray::fromStdString(*Utf8ToCp932(utf8)));
  }

  // The four event files of a whole puzzle, with names as the event file gives them.
  void WholePuzzle() const {
    Wav("start.wav", kStartFrames);
    Text("start.txt", "ようこそ\r\n二行目");
    Wav("end.wav", kFinishFrames);
    Text("end.txt", "おめでとう");
    EventNames = {"start.wav", "start.txt", "end.wav", "end.txt"};
  }

  static QStringList TakeLog() { return std::exchange(Log, QStringList()); }

 private Q_SLOTS:
  void init() {
    config_ = std::make_unique<TFreshConfig>();
    dir_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TfrmKOVAM>();
    frmKOVAM = window_.get();
    memo_ = std::make_unique<TdlgMemo>();
    dlgMemo = memo_.get();
    auto output = std::make_unique<TFakeAudioOutput>();
    output_ = output.get();
    window_->MediaPlayer1.SetOutput(std::move(output));
    watcher_ = std::make_unique<TDialogWatcher>(*memo_, *output_);
    events_ = std::make_unique<TGameEvents>(*window_);
    ReportSink = [](const QString&, const QString& text) {
      Log << QStringLiteral("report ") + text;
    };
    EventNames = {};
    EventFolder = dir_->path().toStdString();
    end_wav_ready = false;
    no_sound_device_reported = false;
    Log.clear();
  }

  void cleanup() {
    ReportSink = &ShowReportBox;
    events_.reset();
    watcher_.reset();
    dlgMemo = nullptr;
    memo_.reset();
    frmKOVAM = nullptr;
    window_.reset();
    dir_.reset();
    config_.reset();
  }

  void startSoundEndsBeforeTheStartText() {
    WholePuzzle();
    RunStartEvents();
    // The finish sound is made ready, not played.
    QCOMPARE(TakeLog(), QStringList({"play start.wav", "end start.wav", kStartText}));
    QVERIFY(end_wav_ready);
    QVERIFY(!output_->IsPlaying());
  }

  void finishSoundHoldsOnlyTheFirstCompletion() {
    WholePuzzle();
    RunStartEvents();
    TakeLog();

    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({"play end.wav", "end end.wav", kFinishText}));

    // Broken and solved again: the sound starts over and the text shows while it plays.
    output_->ends_by_itself = false;
    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({"play end.wav", kFinishText + " | while playing"}));
    // Solved once more while it still plays: it simply goes on.
    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({kFinishText + " | while playing"}));
  }

  void finishTextWithoutFinishSound_data() {
    QTest::addColumn<bool>("start_sound");
    QTest::newRow("no sounds") << false;
    // The player still holds the start sound, played to its end, at completion.
    QTest::newRow("start sound") << true;
  }
  void finishTextWithoutFinishSound() {
    QFETCH(bool, start_sound);
    WholePuzzle();
    if (!start_sound) EventNames.start_wav.clear();
    EventNames.start_txt.clear();
    EventNames.end_wav.clear();
    RunStartEvents();
    TakeLog();
    QVERIFY(!end_wav_ready);
    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({kFinishText}));
  }

  void onlyFinishSound() {
    WholePuzzle();
    EventNames = {"", "", "end.wav", ""};
    RunStartEvents();
    QVERIFY(TakeLog().isEmpty());
    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({"play end.wav", "end end.wav"}));
    QVERIFY(watcher_->places.isEmpty());
  }

  void missingEventsDoNothing_data() {
    QTest::addColumn<QString>("files");
    // No event file gives four empty names.
    QTest::newRow("empty names") << QString();
    QTest::newRow("no such files") << QStringLiteral("none");
    QTest::newRow("directories") << QStringLiteral("folders");
  }
  void missingEventsDoNothing() {
    QFETCH(QString, files);
    if (!files.isEmpty()) EventNames = {"s.wav", "s.txt", "e.wav", "e.txt"};
    if (files == QStringLiteral("folders")) {
      for (const char* name : {"s.wav", "s.txt", "e.wav", "e.txt"})
        QVERIFY(QDir(dir_->path()).mkdir(name));
    }
    RunStartEvents();
    RunFinishEvents();
    QVERIFY(Log.isEmpty());
    QVERIFY(!end_wav_ready);
  }

  void dialogOpensRightOfTheMainWindow() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->move(100, 50);
    // An outer width of 300, whatever the frame takes.
    window_->SetClientWidth(300 - (window_->Width() - window_->ClientWidth()));
    QCOMPARE(window_->Left(), 100);
    QCOMPARE(window_->Width(), 300);
    WholePuzzle();
    EventNames.start_wav.clear();
    EventNames.end_wav.clear();
    // The player drags the dialog away before closing it.
    watcher_->while_shown = [this] {
      memo_->move(700, 333);
      watcher_->while_shown = nullptr;
    };

    RunStartEvents();
    RunFinishEvents();
    QCOMPARE(watcher_->places, QList<QPoint>({QPoint(402, 80), QPoint(402, 333)}));
  }

  void soundFailuresLeaveTheEventsRunning_data() {
    QTest::addColumn<bool>("has_device");
    QTest::addColumn<QString>("report");
    QTest::newRow("no sound device") << false << QStringLiteral("report 原因不明のエラー。");
    QTest::newRow("not a sound") << true << QStringLiteral("report このファイルは再生できません。");
  }
  void soundFailuresLeaveTheEventsRunning() {
    QFETCH(bool, has_device);
    QFETCH(QString, report);
    WholePuzzle();
    output_->has_device = has_device;
    if (has_device) {
      File("start.wav", "not a sound");
      File("end.wav", "not a sound");
    }

    RunStartEvents();
    QCOMPARE(TakeLog(), QStringList({report, kStartText, report}));
    QVERIFY(!end_wav_ready);
    // Nothing is open to play, and nothing says so.
    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({kFinishText}));
  }

  // Without any sound device that is said once a run, and the texts still show. A device that
  // comes back plays again, and its own errors are said each time.
  void noDeviceIsReportedOncePerRun() {
    const QString no_device = QStringLiteral("report サウンド出力デバイスがありません。");
    WholePuzzle();
    output_->no_device_at_all = true;
    RunStartEvents();
    QCOMPARE(TakeLog(), QStringList({no_device, kStartText}));
    QVERIFY(!end_wav_ready);
    RunFinishEvents();
    RunStartEvents();
    QCOMPARE(TakeLog(), QStringList({kFinishText, kStartText}));

    output_->no_device_at_all = false;
    RunStartEvents();
    QCOMPARE(TakeLog(), QStringList({"play start.wav", "end start.wav", kStartText}));
    output_->has_device = false;
    RunStartEvents();
    QCOMPARE(TakeLog(),
             QStringList({"report 原因不明のエラー。", kStartText, "report 原因不明のエラー。"}));
  }

  void failedFinishPlayStillShowsTheText() {
    WholePuzzle();
    // Ready, yet the player holds no sound.
    end_wav_ready = true;
    RunFinishEvents();
    QCOMPARE(TakeLog(), QStringList({"report MCI デバイスがありません。", kFinishText}));
  }

  void unreadableTextIsReportedWithoutTheDialog() {
    WholePuzzle();
    EventNames.start_wav.clear();
    constexpr int kBytesWithoutLineFeed = 4096;
    File("start.txt", QByteArray(kBytesWithoutLineFeed, 'a'));
    Guarded([this] { RunStartEvents(); });
    QCOMPARE(TakeLog(), QStringList({"report 行が長すぎます。"}));
    QVERIFY(watcher_->places.isEmpty());
    // The failure ended the routine before the finish sound.
    QVERIFY(!end_wav_ready);
  }

  void nextLoadDecidesItsEventsAfresh() {
    WholePuzzle();
    RunStartEvents();
    RunFinishEvents();
    TakeLog();

    Text("next.txt", "ようこそ\n二行目");
    EventNames = {"", "next.txt", "", ""};
    RunStartEvents();
    QCOMPARE(TakeLog(), QStringList({kStartText}));
    QVERIFY(!end_wav_ready);
    RunFinishEvents();
    QVERIFY(Log.isEmpty());
  }
};

QTEST_MAIN(PuzzleEventsTest)
#include "puzzleevents_test.moc"
