// The puzzle-maker window driven by keys and clicks: the command's files, refusals, failed writes
// that leave nothing, a set of the same name, and the new puzzle opened in the game.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <map>

#include "forms/makepuzzle.h"
#include "forms/openplaces.h"
#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

using TFolder = std::map<QString, QByteArray>;

TFolder FolderContents(const QString& folder) {
  TFolder contents;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile file(entry.filePath());
    if (file.open(QIODevice::ReadOnly)) contents[entry.fileName()] = file.readAll();
  }
  return contents;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// 8-bit mono PCM: the plainest sound the game plays.
QByteArray WaveBytes() {
  const QByteArray samples(64, '\x80');
  QByteArray wave("RIFF");
  const auto add32 = [&](quint32 v) {
    for (int i = 0; i < 4; ++i) wave.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto add16 = [&](quint16 v) {
    wave.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
  };
  add32(36 + static_cast<quint32>(samples.size()));
  wave.append("WAVEfmt ");
  add32(16);
  add16(1);
  add16(1);
  add32(8000);
  add32(8000);
  add16(1);
  add16(8);
  wave.append("data");
  add32(static_cast<quint32>(samples.size()));
  return wave + samples;
}

// A screen far larger than any board, unless a test says otherwise.
TBoardRoom RoomyScreen() { return {QSize(2, 44), QRect(0, 0, 4000, 4000)}; }

// Text as the keyboard gives it: ASCII by keys, anything else committed by an input method,
// as Japanese is; a line end by the Return key.
void Enter(QWidget* field, const QString& text) {
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(field, Qt::Key_Return);
    const QString& line = lines[i];
    const bool ascii =
        std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
      QTest::keyClicks(field, line);
    } else {
      QInputMethodEvent typed;
      typed.setCommitString(line);
      QApplication::sendEvent(field->focusProxy() ? field->focusProxy() : field, &typed);
    }
  }
}

// What a player types: the field's old text selected and replaced, then on to the next field.
void Type(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Delete);
  } else {
    Enter(field, text);
  }
  QTest::keyClick(field, Qt::Key_Tab);
}

// Text as the player pastes it, over the field's old text.
void Paste(QWidget* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Answers the question the next modal message box asks.
void AnswerNextQuestion(QMessageBox::StandardButton answer, bool* asked) {
  QTimer::singleShot(0, [answer, asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return AnswerNextQuestion(answer, asked);
    *asked = true;
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
  });
}

// Mounts a small file system over `at` in this process's own mount namespace; false where the
// test may not.
bool MountTmpfs(const QString& at, unsigned long flags, const char* options) {
  QDir().mkpath(at);
  if (::unshare(CLONE_NEWNS) != 0) return false;
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return ::mount("tmpfs", at.toLocal8Bit().constData(), "tmpfs", flags, options) == 0;
}

}  // namespace

class TMakePuzzleTest : public QObject {
  Q_OBJECT

 private:
  // Fresh for each test.
  std::optional<QTemporaryDir> dir_;
  std::optional<TGame> game_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  // The window with a picture chosen, the name and the folder typed in.
  std::unique_ptr<TfrmMakePuzzle> Maker(const QString& folder, const QString& name = "cat",
                                        TBoardRoomOf room = RoomyScreen) {
    auto maker = std::make_unique<TfrmMakePuzzle>(nullptr, std::move(room));
    maker->show();
    maker->activateWindow();
    if (!QTest::qWaitForWindowActive(maker.get())) qWarning("the maker window is not active");
    Type(maker->PictureEdit, Path("photo.png"));
    Type(maker->NameEdit, name);
    Type(maker->FolderEdit, folder);
    return maker;
  }

  std::vector<QString> Reports() const {
    std::vector<QString> texts;
    for (const TReport& report : reports) texts.push_back(report.text);
    return texts;
  }

 private Q_SLOTS:
  void init() {
    dir_.emplace();
    game_.emplace();
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
    // Not square, so that the maker's crop shows.
    QImage photo = MarkedPicture(300).copy(0, 0, 300, 200);
    QVERIFY(photo.save(Path("photo.png")));
    WriteBytes(Path("sounds/bell.wav"), WaveBytes());
    WriteBytes(Path("sounds/noise.wav"), QByteArray("RIFF this is no sound at all"));
  }
  void cleanup() { game_.reset(); }

  // Every file the command writes for the same picture, options and seed, byte for byte.
  void madeSetIsTheCommands() {
    const auto maker = Maker(Path("window"));
    Type(maker->PartsNumBox, "5");
    Type(maker->PartsStepBox, "24");
    Type(maker->StartTextEdit, QStringLiteral("さあ、始めよう\nがんばって"));
    Type(maker->EndTextEdit, QStringLiteral("できた！"));
    Type(maker->EndSoundEdit, Path("sounds/bell.wav"));
    QCOMPARE(maker->Refusal(), QString());
    QTest::mouseClick(maker->MakeButton, Qt::LeftButton);
    QCOMPARE(Reports(), std::vector<QString>{});
    QCOMPARE(maker->result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(maker->MadeDataFile().string()), Path("window/cat.kod"));

    WriteBytes(Path("texts/start.txt"), QStringLiteral("さあ、始めよう\nがんばって").toUtf8());
    WriteBytes(Path("texts/end.txt"), QStringLiteral("できた！").toUtf8());
    QProcess command;
    command.start(QStringLiteral(KOVA_MAKE_BINARY),
                  {"-n", "5", "-s", "24", "--seed", QString::number(maker->Seed()), "--start-text",
                   Path("texts/start.txt"), "--end-text", Path("texts/end.txt"), "--end-sound",
                   Path("sounds/bell.wav"), Path("photo.png"), "-o", Path("command/cat")});
    QVERIFY(command.waitForFinished());
    QCOMPARE(command.exitCode(), 0);
    const TFolder made = FolderContents(Path("window"));
    QCOMPARE(made.size(), std::size_t{6});  // .kod .kog .koi, two texts, the sound
    QCOMPARE(made, FolderContents(Path("command")));
  }

  // The picture's dialog offers every format Qt reads; the one chosen is the preview's.
  void aPictureIsChosenInADialog() {
    auto maker = std::make_unique<TfrmMakePuzzle>(nullptr, RoomyScreen);
    maker->show();
    QStringList offered;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      offered = dialog->nameFilters();
      dialog->selectFile(Path("photo.png"));
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(maker->PictureEdit->parentWidget()->findChild<QPushButton*>(),
                      Qt::LeftButton);
    QCOMPARE(offered.size(), 1);
    for (const QByteArray& format : QImageReader::supportedImageFormats())
      QVERIFY2(offered[0].contains("*." + QString::fromLatin1(format)), format.constData());
    QCOMPARE(maker->PictureEdit->text(), Path("photo.png"));
    QCOMPARE(maker->NameEdit->text(), QStringLiteral("photo"));
    QVERIFY(maker->HasPreview());
    QCOMPARE(maker->Refusal(), QString());
  }

  // Shuffling, typing and choosing change nothing on disk until the set is made.
  void cancelWritesNothing() {
    for (const bool by_escape : {false, true}) {
      const auto maker = Maker(PlayerPuzzleFolder());
      Type(maker->StartTextEdit, QStringLiteral("始め"));
      Type(maker->StartSoundEdit, Path("sounds/bell.wav"));
      QTest::mouseClick(maker->ShuffleButton, Qt::LeftButton);
      if (by_escape) {
        QTest::keyClick(maker->NameEdit, Qt::Key_Escape);
      } else {
        QTest::mouseClick(maker->CancelButton, Qt::LeftButton);
      }
      QCOMPARE(maker->result(), int(QDialog::Rejected));
      QVERIFY(!QFileInfo::exists(Path("data")));
      QCOMPARE(FolderContents(Path("sounds")).size(), std::size_t{2});
    }
  }

  void refusalsNameTheCause_data() {
    QTest::addColumn<std::function<void(TfrmMakePuzzle&)>>("change");
    // DIR stands for the test's folder, made after the rows.
    QTest::addColumn<QString>("named");
    using TChange = std::function<void(TfrmMakePuzzle&)>;
    QTest::newRow("hangul in the start text")
        << TChange([](TfrmMakePuzzle& m) { Type(m.StartTextEdit, QStringLiteral("はい한")); })
        << QStringLiteral("始めの文の「한」(U+D55C) はシフトJIS で書けない文字です");
    QTest::newRow("accent on the second line of the finish text")
        << TChange([](TfrmMakePuzzle& m) { Type(m.EndTextEdit, QStringLiteral("ok\ncafé")); })
        << QStringLiteral("終わりの文の「é」(U+00E9) はシフトJIS で書けない文字です");
    QTest::newRow("a line the dialog would cut")
        << TChange([](TfrmMakePuzzle& m) { Type(m.EndTextEdit, QString(128, u'あ')); })
        << QStringLiteral("終わりの文の 1 行目が長すぎます");
    QTest::newRow("a Ctrl-Z pasted into the start text")
        << TChange([](TfrmMakePuzzle& m) {
             Paste(m.StartTextEdit, QStringLiteral("はい\nそこ\x1Aまで"));
           })
        << QStringLiteral(
               "始めの文の 2 行目に、ゲームが文の終わりとみなす文字（NUL か Ctrl-Z）が"
               "あります");
    QTest::newRow("a NUL pasted into the finish text") << TChange([](TfrmMakePuzzle& m) {
      Paste(m.EndTextEdit, QStringLiteral("お") + QChar(0) + QStringLiteral("わり"));
    }) << QStringLiteral("終わりの文の 1 行目に、ゲームが文の終わりとみなす文字");
    QTest::newRow("a sound the game cannot decode")
        << TChange([this](TfrmMakePuzzle& m) { Type(m.StartSoundEdit, Path("sounds/noise.wav")); })
        << QStringLiteral("始めの音 DIR/sounds/noise.wav はゲームで再生できません");
    QTest::newRow("a picture Qt cannot read")
        << TChange([this](TfrmMakePuzzle& m) { Type(m.PictureEdit, Path("sounds/bell.wav")); })
        << QStringLiteral("絵のファイル DIR/sounds/bell.wav を読み込めません");
    QTest::newRow("a pipe as the picture") << TChange([this](TfrmMakePuzzle& m) {
      QCOMPARE(::mkfifo(Path("pipe").toLocal8Bit().constData(), 0600), 0);
      Type(m.PictureEdit, Path("pipe"));
    }) << QStringLiteral("絵のファイル DIR/pipe は普通のファイルではありません");
    QTest::newRow("no name") << TChange([](TfrmMakePuzzle& m) { Type(m.NameEdit, {}); })
                             << QStringLiteral("パズルの名前を入れてください");
    QTest::newRow("a name the event file cannot name the copies by")
        << TChange([](TfrmMakePuzzle& m) {
             Type(m.NameEdit, QStringLiteral("café"));
             Type(m.EndTextEdit, QStringLiteral("おわり"));
           })
        << QStringLiteral("「café」はパズルの名前に使えません");
    // A folder in the name, or a name the game would split at or read as no event.
    for (const QString& name : {QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("/")}) {
      QTest::addRow("the name %s", qPrintable(name))
          << TChange([name](TfrmMakePuzzle& m) { Type(m.NameEdit, name); })
          << QStringLiteral("「%1」はパズルの名前に使えません").arg(name);
    }
    for (const QString& name :
         {QStringLiteral("a\\b"), QStringLiteral("a:b"), QStringLiteral("*a")}) {
      QTest::addRow("the name %s with events", qPrintable(name))
          << TChange([name](TfrmMakePuzzle& m) {
               Type(m.NameEdit, name);
               Type(m.StartTextEdit, QStringLiteral("はじめ"));
             })
          << QStringLiteral("「%1」はパズルの名前に使えません").arg(name);
    }
  }
  void refusalsNameTheCause() {
    QFETCH(std::function<void(TfrmMakePuzzle&)>, change);
    QFETCH(QString, named);
    named.replace(QStringLiteral("DIR"), dir_->path());
    const auto maker = Maker(Path("sets"));
    QCOMPARE(maker->Refusal(), QString());
    change(*maker);
    QVERIFY2(maker->RefusalLabel->text().contains(named), qPrintable(maker->RefusalLabel->text()));
    QVERIFY(!maker->MakeButton->isEnabled());
    QTest::keyClick(maker->NameEdit, Qt::Key_Return);
    QVERIFY(maker->isVisible());
    QVERIFY(!QFileInfo::exists(Path("sets")));
  }

  // The main window is 2 × 44 larger than its board; the screen's available area is 1280 × 800.
  void sizesBeyondTheScreenAreRefused() {
    const auto maker = Maker(Path("sets"), "cat", [] {
      return TBoardRoom{QSize(2, 44), QRect(0, 0, 1280, 800)};
    });
    Type(maker->PartsNumBox, "8");
    Type(maker->PartsStepBox, "94");  // 752 + 44 = 796 fits
    QCOMPARE(maker->BoardSizeLabel->text(), QStringLiteral("盤の大きさ: 752 × 752 ピクセル"));
    QVERIFY(maker->MakeButton->isEnabled());
    Type(maker->PartsStepBox, "95");  // 760 + 44 = 804 does not
    QCOMPARE(maker->RefusalLabel->text(),
             QStringLiteral("この大きさでは画面に収まりません: ウィンドウに 762 × 804 ピクセル要り"
                            "ますが、画面で使える広さは 1280 × 800 ピクセルです"));
    QVERIFY(!maker->MakeButton->isEnabled());
  }

  // The main window is 2 × 44 larger than its board, and a board of 9 × 84 pixels is 756 square.
  void aBoardThatFitsExactlyIsTaken_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("fits");
    QTest::newRow("as high as the area") << QRect(0, 0, 1280, 800) << true;
    QTest::newRow("a pixel higher") << QRect(0, 0, 1280, 799) << false;
    QTest::newRow("as wide as the area") << QRect(0, 0, 758, 4000) << true;
    QTest::newRow("a pixel wider") << QRect(0, 0, 757, 4000) << false;
  }
  void aBoardThatFitsExactlyIsTaken() {
    QFETCH(QRect, area);
    QFETCH(bool, fits);
    const auto maker = Maker(Path("sets"), "cat", [area] {
      return TBoardRoom{QSize(2, 44), area};
    });
    Type(maker->PartsNumBox, "9");
    Type(maker->PartsStepBox, "84");
    QCOMPARE(maker->MakeButton->isEnabled(), fits);
    QCOMPARE(maker->RefusalLabel->text().isEmpty(), fits);
  }

  void fitsASmallScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("640 x 480") << QSize(640, 480);
  }
  // The window stands within the screen's area, and each control, reached by its key, is in sight.
  void fitsASmallScreen() {
    QFETCH(QSize, screen);
    const auto maker = Maker(Path("sets"), "cat", [screen] {
      return TBoardRoom{QSize(2, 44), QRect(QPoint(), screen)};
    });
    QVERIFY2(QRect(QPoint(), screen).contains(QRect(QPoint(), maker->frameGeometry().size())),
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(maker->frameGeometry().width())
                            .arg(maker->frameGeometry().height())));
    QWidget* const controls[] = {
        maker->PictureEdit,  maker->PartsNumBox,    maker->PartsStepBox, maker->StartTextEdit,
        maker->EndTextEdit,  maker->StartSoundEdit, maker->EndSoundEdit, maker->ShuffleButton,
        maker->NameEdit,     maker->FolderEdit,     maker->RefusalLabel, maker->MakeButton,
        maker->CancelButton, maker->PreviewLabel,
    };
    for (QWidget* control : controls) {
      control->setFocus();
      // A label takes no focus: the shuffle button beside the preview brings that into sight.
      if (control == maker->PreviewLabel) maker->ShuffleButton->setFocus();
      QCOMPARE(control->visibleRegion().boundingRect(), control->rect());
    }
  }

  // A button's Alt key while it is disabled neither acts nor types its letter into the field.
  void aDisabledButtonsAltKeyDoesNothing() {
    const auto maker = Maker(Path("sets"));
    Type(maker->NameEdit, {});
    QVERIFY(!maker->MakeButton->isEnabled());
    QTest::keyClick(maker->FolderEdit, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(maker->FolderEdit->text(), Path("sets"));
    Type(maker->PictureEdit, {});
    QVERIFY(!maker->ShuffleButton->isEnabled());
    QTest::keyClick(maker->NameEdit, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(maker->NameEdit->text(), QString());
    // Enabled again, its Alt key makes the set (the button shows itself pressed first).
    Type(maker->PictureEdit, Path("photo.png"));
    Type(maker->NameEdit, QStringLiteral("cat"));
    QTest::keyClick(maker->NameEdit, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(maker->result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo::exists(Path("sets/cat.kod")));
  }

  void aFullDiskLeavesNoFile_data() {
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("a small tmpfs") << true;
    QTest::newRow("a file-size limit") << false;
  }
  void aFullDiskLeavesNoFile() {
    QFETCH(bool, tmpfs);
    const QString folder = Path(tmpfs ? "small" : "limited");
    if (tmpfs && !MountTmpfs(folder, 0, "size=64k")) QSKIP("no tmpfs can be mounted here");
    // The soft limit only, so that it can be put back without privilege.
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    if (!tmpfs) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{64 * 1024, before.rlim_max};
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const auto maker = Maker(folder);
    Type(maker->PartsNumBox, "10");
    Type(maker->PartsStepBox, "100");
    Type(maker->EndTextEdit, QStringLiteral("おわり"));
    QTest::mouseClick(maker->MakeButton, Qt::LeftButton);
    const TFolder left = FolderContents(folder);
    if (!tmpfs) ::setrlimit(RLIMIT_FSIZE, &before);
    if (tmpfs) ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
    const QString reason = tmpfs ? "ディスクの空きが足りません" : "ファイルが大きすぎます";
    QCOMPARE(Reports(),
             std::vector<QString>{QStringLiteral("%1 を書き込めません（%2）。何も変更して"
                                                 "いません。")
                                      .arg(folder + "/cat.kog", reason)});
    QVERIFY(maker->isVisible());
    QVERIFY(maker->MadeDataFile().empty());
    QCOMPARE(left, TFolder{});
  }

  void anUnwritableFolderLeavesNoFile() {
    const QString folder = Path("locked");
    if (::geteuid() == 0) {
      if (!MountTmpfs(folder, MS_RDONLY, "size=64k")) QSKIP("no read-only tmpfs can be mounted");
    } else {
      QDir().mkpath(folder);
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    const auto maker = Maker(folder + "/mine");
    QTest::mouseClick(maker->MakeButton, Qt::LeftButton);
    const TFolder left = FolderContents(folder);
    if (::geteuid() == 0) ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
    QCOMPARE(reports.size(), std::size_t{1});
    QVERIFY2(
        reports[0].text.startsWith(QStringLiteral("フォルダー %1/mine を作れません（").arg(folder)),
        qPrintable(reports[0].text));
    QCOMPARE(left, TFolder{});
    QVERIFY(maker->isVisible());
  }

  // In any case of letters, and replaced only when the player says so.
  void aSetOfTheSameNameNeedsConfirming() {
    WriteSet(*dir_, "sets/Cat", ScrambledPuzzle(3, 16));
    const TFolder before = FolderContents(Path("sets"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
      const auto maker = Maker(Path("sets"), "cat");
      bool asked = false;
      AnswerNextQuestion(answer, &asked);
      QTest::mouseClick(maker->MakeButton, Qt::LeftButton);
      QVERIFY(asked);
      if (answer == QMessageBox::No) {
        QVERIFY(maker->isVisible());
        QCOMPARE(FolderContents(Path("sets")), before);
      } else {
        QCOMPARE(Reports(), std::vector<QString>{});
        QCOMPARE(maker->result(), int(QDialog::Accepted));
        QCOMPARE(QDir(Path("sets")).entryList(QDir::Files), (QStringList{"cat.kod", "cat.kog"}));
      }
    }
  }

  // A file of the player's where a copy of an event would go counts as part of such a set.
  void aFileWhereACopyGoesNeedsConfirming() {
    WriteBytes(Path("sets/cat-end.txt"), "mine");
    const auto maker = Maker(Path("sets"), "cat");
    Type(maker->EndTextEdit, QStringLiteral("おわり"));
    bool asked = false;
    AnswerNextQuestion(QMessageBox::No, &asked);
    QTest::mouseClick(maker->MakeButton, Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(FolderContents(Path("sets")), (TFolder{{"cat-end.txt", "mine"}}));
    QCOMPARE(Reports(), std::vector<QString>{});
  }

  // Ctrl+N in the game; the set made opens at once, start text shown, the board as previewed.
  void theNewPuzzleOpensAsPreviewed() {
    QVERIFY(game_->Shown());
    QImage preview;
    QImage shown_preview;  // a board this small is shown as it is
    TModalCloser closer;
    closer.on_shown = [&](QDialog& dialog) {
      auto* maker = qobject_cast<TfrmMakePuzzle*>(&dialog);
      if (maker == nullptr) return;
      // Keys move the focus only in the active window; the offscreen platform does not always
      // make a modal window opened over a window just shown the active one.
      QApplication::setActiveWindow(maker);
      QVERIFY(QTest::qWaitForWindowActive(maker));
      Type(maker->PictureEdit, Path("photo.png"));
      Type(maker->PartsNumBox, "6");
      Type(maker->PartsStepBox, "20");
      Type(maker->StartTextEdit, QStringLiteral("ようこそ"));
      QTest::mouseClick(maker->ShuffleButton, Qt::LeftButton);
      QVERIFY(maker->HasPreview());
      preview = maker->PreviewImage().convertToFormat(QImage::Format_RGB32);
      shown_preview = maker->PreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
      QTest::keyClick(maker->NameEdit, Qt::Key_Return);
    };
    QTest::keyClick(&game_->Window(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Reports(), std::vector<QString>{});
    QCOMPARE(closer.captions.size(), std::size_t{2});  // the maker, then the start text
    QCOMPARE(dlgMemo->Memo1->toPlainText(), QStringLiteral("ようこそ"));
    QCOMPARE(Board.parts_num, 6);
    QCOMPARE(Board.parts_step, 20);
    QVERIFY(!preview.isNull());
    QCOMPARE(BoardPixels(game_->Window()), preview);
    QCOMPARE(shown_preview, preview);
    QVERIFY(QFileInfo::exists(PlayerPuzzleFolder() + "/photo.kod"));
    // Now that it exists, the open dialog offers the player's folder.
    QFileDialog open_dialog;
    OfferPlayerPlaces(open_dialog);
    QVERIFY(open_dialog.sidebarUrls().contains(QUrl::fromLocalFile(PlayerPuzzleFolder())));
  }
};

QTEST_MAIN(TMakePuzzleTest)
#include "makepuzzle_test.moc"
