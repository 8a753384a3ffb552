// The main window: first start, stored settings, exit and close, board layout, menu and dialogs.
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <optional>

#include "core/board.h"
#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/settings.h"
#include "imaging/picturebuffers.h"
#include "platform/helpwindow.h"
#include "tests/forms/freshconfig.h"

using namespace kova;

namespace {

// Gives the texts with their "&" marks, so access letters are compared too. A separator has no
// text and is written as "-".
QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions) {
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return captions;
}

// Replaces "<win>" by the windows directory.
QByteArray WithWindowsDir(QByteArray text, const TFreshConfig& config) {
  // text is a copy of the argument, so replacing in place is fine. A value without the mark comes
  // back unchanged.
  return text.replace("<win>", config.WindowsDir().toUtf8());
}

}  // namespace

// The window reads its settings file while it is being constructed, so each test gets its own
// folder in init and puts any stored text there before it creates a TfrmKOVAM.
class KovamTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { config_.emplace(); }
  void cleanup() { config_.reset(); }

  void firstStartWritesDefaultsAndOpensThere() {
    TfrmKOVAM window;
    // Checked before show(): constructing the window is enough to write the defaults.
    QCOMPARE(config_->Ini(), WithWindowsDir("[Setting]\nLocx=20\nLocy=20\n"
                                            "BmpDir=<win>\nKoDir=<win>\n",
                                            *config_));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(20, 20));
    QCOMPARE(QPoint(window.Left(), window.Top()), QPoint(20, 20));
    // The client area is still 240 by 240 although 6 parts of 48 would need 288. The board's
    // measures are not applied to the window until LayoutBoard runs.
    QCOMPARE(window.Client()->size(), QSize(240, 240));
    QCOMPARE(QSize(window.ClientWidth(), window.ClientHeight()), QSize(240, 240));
    for (QWidget* control :
         {static_cast<QWidget*>(window.Image1), static_cast<QWidget*>(window.Image3),
          static_cast<QWidget*>(window.Panel1), static_cast<QWidget*>(window.Panel2)}) {
      QVERIFY(!control->isVisible());
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("パズル 『KOVA100』 zerorovav"));
    QCOMPARE(Board.parts_num, 6);
    QCOMPARE(Board.parts_step, 48);
    QCOMPARE(Board.parts_total, 36);
    QCOMPARE(Board.load_count, 0);
  }

  // ini is the stored text, the rest what must come out of it. "<win>" marks a value that falls
  // back to the windows directory, whose path is not known until the test runs.
  void readsStoredSettings_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QByteArray>("bmp_dir");
    QTest::addColumn<QByteArray>("ko_dir");
    // A place outside the screen is kept as stored, and backslashes and spaces in the folders come
    // through untouched.
    QTest::newRow("off the screen")
        << QByteArray("[Setting]\nLocx=-30\nLocy=-5\nBmpDir=C:\\WIN\nKoDir=/p q\n")
        << QPoint(-30, -5) << QByteArray("C:\\WIN") << QByteArray("/p q");
    // Both ends of the 16-bit range are accepted, and the section and key names match in any case.
    QTest::newRow("16-bit bounds")
        << QByteArray("[setting]\nlocx=-32768\nLOCY=32767\n") << QPoint(-32768, 32767)
        << QByteArray("<win>") << QByteArray("<win>");
    // "12x" is refused as a whole and not read as 12; an empty value gets the default as well.
    QTest::newRow("not numbers") << QByteArray("[Setting]\nLocx=12x\nLocy=\n") << QPoint(20, 20)
                                 << QByteArray("<win>") << QByteArray("<win>");
    // One past either bound gives the default 20. Cut down to 16 bits, 32768 would have turned
    // into -32768.
    QTest::newRow("beyond 16 bits") << QByteArray("[Setting]\nLocx=32768\nLocy=-32769\n")
                                    << QPoint(20, 20) << QByteArray("<win>") << QByteArray("<win>");
    // Neither form counts as a number here: the results are 20 and 20, not 16 and 5.
    QTest::newRow("hex and plus") << QByteArray("[Setting]\nLocx=$10\nLocy=+5\n") << QPoint(20, 20)
                                  << QByteArray("<win>") << QByteArray("<win>");
    // Defaults are filled in key by key, so the missing Locx becomes 20 while the stored Locy of 7
    // holds.
    QTest::newRow("some keys missing") << QByteArray("[Setting]\nLocy=7\nKoDir=/k\n")
                                       << QPoint(20, 7) << QByteArray("<win>") << QByteArray("/k");
    QTest::newRow("no section") << QByteArray("[Other]\nLocx=5\n") << QPoint(20, 20)
                                << QByteArray("<win>") << QByteArray("<win>");
  }

  void readsStoredSettings() {
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, place);
    QFETCH(QByteArray, bmp_dir);
    QFETCH(QByteArray, ko_dir);
    config_->SetIni(ini);
    TfrmKOVAM window;
    QCOMPARE(QPoint(Settings.Locx, Settings.Locy), place);
    QCOMPARE(QByteArray::fromStdString(Settings.BmpDir), WithWindowsDir(bmp_dir, *config_));
    QCOMPARE(QByteArray::fromStdString(Settings.KoDir), WithWindowsDir(ko_dir, *config_));
    // Reading must not write: the file keeps its bytes even where keys were missing or bad.
    QCOMPARE(config_->Ini(), ini);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), place);
  }

  void exitThroughMenuStoresThePlace() {
    // The blanks around the folder are dropped on reading, while the ";" and the second "=" belong
    // to the value. The text stored at exit shows both.
    config_->SetIni("[Setting]\nLocx=5\nLocy=6\nBmpDir=  any;thing=kept \nKoDir=/k\n");
    {
      TfrmKOVAM window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.move(123, -45);
      window.mnuExit->trigger();
      QVERIFY(!window.isVisible());
    }
    // Locx and Locy are the place the window was moved to; the folders are written back as they
    // were read.
    QCOMPARE(config_->Ini(), QByteArray("[Setting]\nLocx=123\nLocy=-45\n"
                                        "BmpDir=any;thing=kept\nKoDir=/k\n"));
    // Made after the first window is gone, so the place can have come from the file alone.
    TfrmKOVAM next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.frameGeometry().topLeft(), QPoint(123, -45));
  }

  void longValueSurvivesExitWhole() {
    // Well over 200 bytes, with multi-byte characters on both sides of the long run, so a cut at a
    // fixed length or inside a character would show.
    const QByteArray long_dir = "/home/プレイヤー/" + QByteArray(200, 'd') + "/パズル集";
    config_->SetIni("[Setting]\nLocx=1\nLocy=2\nBmpDir=" + long_dir + "\nKoDir=" + long_dir + "\n");
    TfrmKOVAM window;
    QCOMPARE(QByteArray::fromStdString(Settings.KoDir), long_dir);
    window.show();
    window.mnuExit->trigger();
    QCOMPARE(config_->Ini(),
             "[Setting]\nLocx=1\nLocy=2\nBmpDir=" + long_dir + "\nKoDir=" + long_dir + "\n");
  }

  // The counterpart of the exit command: closing the window by itself leaves the file alone, even
  // after a move.
  void closeBoxStoresNothing() {
    const QByteArray ini = "[Setting]\nLocx=5\nLocy=6\nBmpDir=/b\nKoDir=/k\n";
    config_->SetIni(ini);
    TfrmKOVAM window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(300, 200);
    QVERIFY(window.close());
    QCOMPARE(config_->Ini(), ini);
  }

  void exitFreesBuffersOnlyAfterALoad_data() {
    QTest::addColumn<int>("load_count");
    QTest::addColumn<bool>("freed");
    QTest::newRow("never loaded") << 0 << false;
    QTest::newRow("loaded") << 1 << true;
  }

  void exitFreesBuffersOnlyAfterALoad() {
    QFETCH(int, load_count);
    QFETCH(bool, freed);
    TfrmKOVAM window;
    // Buffers and load count are set by hand, after the window exists, so the exit can be tried in
    // both states without loading a puzzle.
    PictureBuffers.CreateBuffers(3, 16);
    Board.load_count = static_cast<int16_t>(load_count);
    window.mnuExit->trigger();
    QCOMPARE(PictureBuffers.whole_bmp() == nullptr, freed);
    // PictureBuffers is global. In the "never loaded" row the exit left the buffers in place, and
    // they would reach into the next test.
    PictureBuffers.FreeBuffers();
  }

  // The parked place is half a part beyond the board's right edge and one and a half parts down,
  // halves rounded down: for 5 parts of 33, 165 + 16 = 181 and 33 + 16 = 49. The tile picture
  // leaves 3 pixels on all sides, so 33 becomes 27.
  void layoutBoard_data() {
    QTest::addColumn<int>("parts_num");
    QTest::addColumn<int>("parts_step");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("parked");
    QTest::addColumn<QRect>("tile_picture");
    QTest::newRow("10 x 100") << 10 << 100 << QSize(1000, 1000) << QRect(1050, 150, 100, 100)
                              << QRect(3, 3, 94, 94);
    QTest::newRow("3 x 16") << 3 << 16 << QSize(48, 48) << QRect(56, 24, 16, 16)
                            << QRect(3, 3, 10, 10);
    QTest::newRow("odd part size")
        << 5 << 33 << QSize(165, 165) << QRect(181, 49, 33, 33) << QRect(3, 3, 27, 27);
  }

  void layoutBoard() {
    QFETCH(int, parts_num);
    QFETCH(int, parts_step);
    QFETCH(QSize, client);
    QFETCH(QRect, parked);
    QFETCH(QRect, tile_picture);
    TfrmKOVAM window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Set after the window is shown, so LayoutBoard has to resize a window that is already on the
    // screen.
    Board.parts_num = static_cast<int16_t>(parts_num);
    Board.parts_step = static_cast<int16_t>(parts_step);
    window.LayoutBoard();
    QCOMPARE(QSize(window.ClientWidth(), window.ClientHeight()), client);
    // The frame follows at once: the message dialog is placed by the outer width right after a
    // load.
    QCOMPARE(window.geometry().width(), client.width());
    // Image1 has the same size for all the rows; the client area decides how much of it is seen.
    QCOMPARE(window.Image1->geometry(), QRect(0, 0, 1010, 1010));
    // Marker and tile share one parked place, which lies outside the client area and so out of
    // sight.
    QCOMPARE(window.Panel2->geometry(), parked);
    QCOMPARE(window.Panel1->geometry(), parked);
    QCOMPARE(window.Image3->geometry(), tile_picture);
  }

  void menuHoldsTheCommandsInOrder() {
    TfrmKOVAM window;
    QCOMPARE(Captions(window.menuBar()->actions()),
             (QStringList{"メニュー(&M)", "About(&T)", "ヘルプ(&H)"}));
    // The first entry alone is checked for a menu of its own; About and help are commands sitting
    // directly on the bar.
    QCOMPARE(window.menuBar()->actions().first()->menu(), window.mnuMenu);
    QCOMPARE(Captions(window.mnuMenu->actions()),
             (QStringList{"ﾊﾟｽﾞﾙLoad(&F)", "-", "終　　了(&X)"}));
  }

  void accessLettersReachTheCommands() {
    TfrmKOVAM window;
    TdlgKoAbout about;
    // The About command shows the box this global points to, so it must be set before Alt+T and
    // cleared before the local box goes away.
    dlgKoAbout = &about;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    bool about_shown = false;
    // Queued before the key is sent: the box is modal, so keyClick does not return until something
    // inside the box's own event loop closes it.
    QTimer::singleShot(0, &about, [&] {
      about_shown = about.isVisible();
      about.accept();
    });
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    QVERIFY(about_shown);

    // The box, and later the help window, take the activation, and Alt shortcuts answer in the
    // active window. It is brought back before the next key.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(HelpWindow() != nullptr && HelpWindow()->isVisible());

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(window.mnuMenu->isVisible());
    // Once the menu is open its letters work without Alt; X is the access letter of the exit
    // command, which hides the window.
    QTest::keyClick(window.mnuMenu, Qt::Key_X);
    QTRY_VERIFY(!window.isVisible());
    dlgKoAbout = nullptr;
  }

  void helpShowsTheGamesOwnHelp() {
    TfrmKOVAM window;
    window.mnuHelp->trigger();
    auto* help = qobject_cast<QTextBrowser*>(HelpWindow());
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(help->toPlainText().contains(QStringLiteral("遊び方")));
    QVERIFY(help->toPlainText().contains(QStringLiteral(".kod")));
    QCOMPARE(QString::fromStdString(Application.HelpFile), QStringLiteral("KOVAEH.HLP"));
    // Another file or another command shows nothing and says so only through the result.
    help->close();
    // A command is refused unless both the file and the command fit. The help window was closed
    // just before, so a refused call that still showed it would be noticed at the end.
    Application.HelpFile = "OTHER.HLP";
    QVERIFY(!Application.HelpCommand(HELP_CONTENTS, 0));
    Application.HelpFile = "kovaeh.hlp";
    QVERIFY(!Application.HelpCommand(HELP_CONTENTS + 1, 0));
    QVERIFY(!help->isVisible());
  }

  void openDialogAcceptsATypedMissingFile() {
    TfrmKOVAM window;
    QTemporaryDir folder;
    window.dlgKoLoad->setDirectory(folder.path());
    QCOMPARE(window.dlgKoLoad->windowTitle(), QStringLiteral("パズルファイルの読み込み"));
    QCOMPARE(window.dlgKoLoad->nameFilters(), QStringList{"ﾊﾟｽﾞﾙﾌｧｲﾙ(*.kod)"});
    // exec() below blocks, so the typing is queued to run inside the dialog's event loop.
    QTimer::singleShot(0, window.dlgKoLoad, [&] {
      // The name Qt gives the line edit in its own file dialog. A native dialog has no such child,
      // and the check would stop here.
      auto* name = window.dlgKoLoad->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name != nullptr);
      name->setText(QStringLiteral("missing.kod"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    // The dialog accepts a name that does not exist, so a missing file is left for the load to
    // deal with.
    QCOMPARE(window.dlgKoLoad->exec(), int(QDialog::Accepted));
    QCOMPARE(window.dlgKoLoad->selectedFiles(), QStringList{folder.filePath("missing.kod")});
  }

 private:
  // Optional so that init can make a new folder for each test and cleanup can remove it.
  std::optional<TFreshConfig> config_;
};

QTEST_MAIN(KovamTest)
#include "kovam_test.moc"
