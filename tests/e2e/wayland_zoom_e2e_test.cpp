// The real game under a headless Wayland compositor, opening at the zoom its settings keep: the
// board at 2× pixel for pixel on the compositor's own screenshot.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/e2e/desktop.h"
#include "tests/imaging/repeated.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

// The board is 3 × 32 = 96 pixels a side, 192 at 2×, which fits the 1024 × 768 output.
constexpr int kPartsNum = 3;
constexpr int kPartsStep = 32;
constexpr uint32_t kSeed = 7;
// Must agree with the Zoom value written to the settings file in the test.
constexpr int kZoom = 2;
constexpr int kStartMs = 10000;
constexpr int kShotMs = 5000;
const QString kSocket = QStringLiteral("kova-zoom");

}  // namespace

class WaylandZoomTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
      QFAIL("weston is missing (Debian package weston)");
    }
    QVERIFY(work_.isValid());
    // The directory serves as XDG_RUNTIME_DIR, which has to be accessible to its owner alone.
    QFile::setPermissions(work_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment_ = QProcessEnvironment::systemEnvironment();
    // With DISPLAY gone, nothing started from this environment can end up on the X server of the
    // session running the test.
    environment_.remove(QStringLiteral("DISPLAY"));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.path());
    // The compositor, the game and the screenshot tool all get this name and runtime directory,
    // which is how the clients find the socket.
    environment_.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    // The screenshot protocol is offered only with --debug.
    weston_.setProcessEnvironment(environment_);
    weston_.setStandardOutputFile(work_.filePath(QStringLiteral("weston.log")));
    weston_.setStandardErrorFile(work_.filePath(QStringLiteral("weston.log")));
    weston_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                   QStringLiteral("--socket=") + kSocket, QStringLiteral("--idle-time=0"),
                   QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                   QStringLiteral("--debug")});
    QVERIFY(weston_.waitForStarted());
    // A started process is not yet a listening one. The socket file shows that the compositor has
    // got far enough for clients to connect.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(work_.filePath(kSocket)), kStartMs);
  }

  void cleanupTestCase() {
    // The game is ended before the compositor it is connected to. A process that never started, or
    // has already ended, is passed over.
    for (QProcess* process : {&game_, &weston_}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->kill();
      process->waitForFinished();
    }
  }

  void opensAtTheKeptZoomPixelForPixel() {
    const QString base = work_.filePath(QStringLiteral("zoomed"));
    const TMadePuzzle puzzle =
        MakePuzzle(TestPicture(kPartsNum * kPartsStep), {kPartsNum, kPartsStep, kSeed});
    WritePuzzleSet(puzzle, base.toStdString());
    const QString config = work_.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/kova100")));
    QFile settings(config + QStringLiteral("/kova100/kova100.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[View]\nZoom=2\n");
    // Closing flushes the settings to disk, so they are complete before the game starts and reads
    // them.
    settings.close();

    // Works on a copy: the additions are for the game only, and Shows() goes on using the plain
    // environment.
    QProcessEnvironment environment = environment_;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_STATE_HOME"), work_.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), work_.filePath(QStringLiteral("data")));
    game_.setProcessEnvironment(environment);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(QStringLiteral(KOVA100_BINARY), {base + QStringLiteral(".kod")});
    QVERIFY(game_.waitForStarted());

    // The scrambled board of 96 × 96 pixels becomes 192 × 192. No key is sent to the game, so only
    // the kept setting can bring it to this size.
    const QImage zoomed = test::Repeated(puzzle.scrambled, kZoom);
    QTRY_VERIFY2_WITH_TIMEOUT(Shows(zoomed), "the board did not show at 2x under Wayland",
                              kStartMs);
  }

 private:
  // Whether the compositor's screenshot shows this picture, pixel for pixel.
  bool Shows(const QImage& picture) {
    // Every call takes a shot of its own, so the retrying check above sees the board once it is
    // drawn. A tool that fails or takes over five seconds counts as not shown yet, and the next
    // try starts anew.
    QProcess shooter;
    shooter.setProcessEnvironment(environment_);
    // The tool is given no file name and saves into its working directory. A directory kept for
    // shots alone lets the loop below take every PNG in it.
    shooter.setWorkingDirectory(shots_.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList{});
    if (!shooter.waitForFinished(kShotMs) || shooter.exitCode() != 0) return false;
    bool shown = false;
    for (const QString& name : QDir(shots_.path()).entryList({QStringLiteral("*.png")})) {
      const QString path = shots_.filePath(name);
      shown = shown || FindOnScreen(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
      // Removed even after a match, so that the next call cannot find the board on an old shot.
      QFile::remove(path);
    }
    return shown;
  }

  // Declared before the processes, so both directories are destroyed after them.
  QTemporaryDir work_;
  QTemporaryDir shots_;
  QProcessEnvironment environment_;
  QProcess weston_;
  QProcess game_;
};

}  // namespace kova::e2e

// The test needs no GUI application of its own: it only runs processes and compares images.
QTEST_GUILESS_MAIN(kova::e2e::WaylandZoomTest)
#include "wayland_zoom_e2e_test.moc"
