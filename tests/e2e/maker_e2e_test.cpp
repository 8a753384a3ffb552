// The real game started with --make and a picture: options by keyboard, the set made and shown.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/e2e/desktop.h"

namespace kova::e2e {

namespace {

// Runs one whole pass through the puzzle maker: a picture is saved, the game is started on it with
// --make, the options are typed into the maker window, and the result is checked first as files on
// disk and then as a board on the screen. The steps build on each other, since the start text
// appearing is the sign that the files can be read.
const QString kMakerTitle = QStringLiteral("パズルを作る");
const QString kStartTitle = QStringLiteral("このパズルについて");
constexpr int kSettleMs = 10000;
constexpr int kPollMs = 100;

}  // namespace

class MakerEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void makesAndShowsAPuzzleByKeyboard() {
    // Declared before the game's process so that it is destroyed after it: when a check returns
    // early, the process is ended while its display still exists.
    TDesktop desktop;
    QVERIFY2(desktop.Ready(), "Xvfb and openbox did not start");
    QTemporaryDir work;
    const QString photo = work.filePath(QStringLiteral("holiday.png"));
    // Not square, so that the maker crops it.
    QVERIFY(TestPicture(240).copy(0, 0, 240, 180).save(photo));
    QProcessEnvironment environment = desktop.Environment();
    // Points the game's settings, state and data into the temporary folder, each in a folder named
    // after its variable, so the user's own are left alone.
    for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
      environment.insert(QString::fromLatin1(xdg), work.filePath(QString::fromLatin1(xdg)));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(KOVA100_BINARY), {QStringLiteral("--make"), photo});
    QVERIFY(game.waitForStarted());

    const QString maker = desktop.WaitForWindow(kMakerTitle);
    QVERIFY2(!maker.isEmpty(), "the maker window did not appear");
    desktop.XDoTool({"windowactivate", "--sync", maker});
    // Each field by its Alt key.
    desktop.XDoTool({"key", "--window", maker, "alt+n", "ctrl+a"});
    // Ctrl+A before it selected what the field held, so the typed digit replaces the value instead
    // of being added to it.
    desktop.XDoTool({"type", "--window", maker, "3"});
    desktop.XDoTool({"key", "--window", maker, "alt+s", "ctrl+a"});
    desktop.XDoTool({"type", "--window", maker, "40"});
    desktop.XDoTool({"key", "--window", maker, "alt+t"});
    desktop.XDoTool({"type", "--window", maker, "Hello"});
    desktop.XDoTool({"key", "--window", maker, "alt+m", "ctrl+a"});
    desktop.XDoTool({"type", "--window", maker, "trip"});
    desktop.XDoTool({"key", "--window", maker, "alt+f", "ctrl+a"});
    desktop.XDoTool({"type", "--window", maker, work.filePath(QStringLiteral("mine"))});
    desktop.XDoTool({"key", "--window", maker, "alt+o"});

    QVERIFY2(!desktop.WaitForWindow(kStartTitle).isEmpty(), "the start text did not show");
    const QString folder = work.filePath(QStringLiteral("mine"));
    // The exact list also shows that nothing extra was written. QDir sorts by name, and the hyphen
    // comes before the dot, hence trip-start.txt first.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{"trip-start.txt", "trip.kod", "trip.kog", "trip.koi"}));
    QFile data(folder + QStringLiteral("/trip.kod"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    QVERIFY(data.readAll().startsWith("3\r\n40\r\n"));  // the options typed
    const QImage board(folder + QStringLiteral("/trip.kog"));
    // 3 parts of 40 px make 120 px a side, scaled and cropped from 240 x 180.
    QCOMPARE(board.size(), QSize(120, 120));
    bool shown = false;
    for (int waited = 0; waited < kSettleMs && !shown; waited += kPollMs) {
      // Converted to 32-bit colour so that the file's own pixel format plays no part in the
      // comparison with the screen.
      shown = FindOnScreen(desktop.Screenshot(), board.convertToFormat(QImage::Format_RGB32))
                  .has_value();
      if (!shown) QTest::qWait(kPollMs);
    }
    // Saved before the check below, which leaves the function when it fails.
    if (!shown) desktop.Screenshot().save(QDir::temp().filePath("kova-maker-e2e-failed.png"));
    QVERIFY2(shown, "the new puzzle's board is not on the screen");
    game.kill();
    game.waitForFinished();
  }
};

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::MakerEndToEndTest)
#include "maker_e2e_test.moc"
