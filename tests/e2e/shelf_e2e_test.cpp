// The real game's shelf of puzzles: a made puzzle found by typing its name and played, and a
// picture of the pictures folder taken to the maker window.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/puzzleset.h"
#include "tests/e2e/desktop.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova::e2e {

namespace {

const QString kMainTitle = QStringLiteral("KOVA100");
const QString kShelfTitle = QStringLiteral("パズル棚");
const QString kMakerTitle = QStringLiteral("パズルを作る");
constexpr int kSettleMs = 10000;
constexpr int kPollMs = 100;

// Takes a new screenshot every 100 ms until the picture is found on one. The picture is converted
// once, before the loop. Only the sleeps count towards the limit, so there are at most 100 tries
// and the real wait runs past 10 s by the time the screenshots take.
bool WaitForOnScreen(const TDesktop& desktop, const QImage& picture) {
  const QImage wanted = picture.convertToFormat(QImage::Format_RGB32);
  for (int waited = 0; waited < kSettleMs; waited += kPollMs) {
    if (FindOnScreen(desktop.Screenshot(), wanted)) return true;
    QTest::qWait(kPollMs);
  }
  // The file name is fixed, so a later failure overwrites the picture left by an earlier one.
  desktop.Screenshot().save(QDir::temp().filePath(QStringLiteral("kova-shelf-e2e-failed.png")));
  return false;
}

}  // namespace

class ShelfEndToEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs before each test slot, so no test sees the windows, puzzles or settings of another.
  void init() {
    desktop_ = std::make_unique<TDesktop>();
    QVERIFY2(desktop_->Ready(), "Xvfb and openbox did not start");
    home_ = std::make_unique<QTemporaryDir>();
  }

  void cleanup() {
    // The game goes before the desktop it draws on. Waiting for its end also lets the next test
    // start the same QProcess again, and keeps init() from replacing home_ under a running game.
    game_.kill();
    game_.waitForFinished();
    desktop_.reset();
  }

  void opensAMadePuzzleByItsName() {
    // Three parts of 40 pixels a side make up the 120-pixel picture. The set is written before
    // OpenShelf() starts the game.
    const TMadePuzzle puzzle = MakePuzzle(TestPicture(120), {3, 40, 5});
    const QString made = home_->filePath(QStringLiteral("data/kova100/puzzles"));
    QVERIFY(QDir().mkpath(made));
    WritePuzzleSet(puzzle, (made + QStringLiteral("/zebra")).toStdString());
    const QString shelf = OpenShelf();
    QVERIFY2(!shelf.isEmpty(), "the shelf did not appear");
    // The keys go to whichever window has the focus, which OpenShelf() has made sure is the shelf.
    // "zeb" is only the start of "zebra", so a part of the name must be enough.
    desktop_->XDoTool({"type", "--delay", "50", "zeb"});
    desktop_->XDoTool({"key", "Return"});
    QVERIFY2(WaitForOnScreen(*desktop_, puzzle.scrambled),
             "the puzzle's board is not on the screen");
  }

  void takesAPictureToTheMaker() {
    const QString pictures = home_->filePath(QStringLiteral("Pictures"));
    QVERIFY(QDir().mkpath(pictures));
    QVERIFY(TestPicture(200).save(pictures + QStringLiteral("/holiday.png")));
    const QString shelf = OpenShelf(pictures);
    QVERIFY2(!shelf.isEmpty(), "the shelf did not appear");
    desktop_->XDoTool({"type", "--delay", "50", "holi"});
    desktop_->XDoTool({"key", "Return"});
    const QString maker = desktop_->WaitForWindow(kMakerTitle);
    QVERIFY2(!maker.isEmpty(), "the maker window did not appear");
    // Nothing is written until the puzzle is made, which the picture chosen lets happen at once.
    const QString made = home_->filePath(QStringLiteral("data/kova100/puzzles"));
    // A folder that does not exist lists as empty too, so this holds whether or not the game has
    // created it.
    QVERIFY(QDir(made).entryList(QDir::Files).isEmpty());
    QVERIFY(desktop_->WaitForActive(maker));
    desktop_->XDoTool({"key", "alt+o"});
    // Each try lists the folder afresh. The whole list is compared, in name order, so a stray
    // third file fails the test as well.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(made).entryList(QDir::Files),
                              (QStringList{"holiday.kod", "holiday.kog"}), kSettleMs);
    // The test did not scramble this puzzle itself, so the board to look for is read from the file
    // the game wrote.
    const QImage board(made + QStringLiteral("/holiday.kog"));
    QVERIFY(!board.isNull());
    QVERIFY2(WaitForOnScreen(*desktop_, board), "the new puzzle's board is not on the screen");
  }

 private:
  // Starts the game and opens the shelf by its key; the shelf's window id, or "".
  QString OpenShelf(const QString& pictures = {}) {
    QProcessEnvironment environment = desktop_->GameEnvironment(home_->path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_->filePath(QStringLiteral("cache")));
    // Without a folder given, the variable names one that the tests never create, which replaces
    // any value inherited from the session running them.
    environment.insert(QStringLiteral("XDG_PICTURES_DIR"),
                       pictures.isEmpty() ? home_->filePath(QStringLiteral("none")) : pictures);
    game_.setProcessEnvironment(environment);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(QStringLiteral(KOVA100_BINARY), {});
    if (!game_.waitForStarted()) return {};
    const QString window = desktop_->WaitForWindow(kMainTitle);
    if (window.isEmpty()) return {};
    // Ctrl+O is sent to no window in particular, so the main window has to be active first. The
    // shelf is waited for in the same way before its id is returned, as the callers type at once.
    desktop_->XDoTool({"windowactivate", "--sync", window});
    if (!desktop_->WaitForActive(window)) return {};
    desktop_->XDoTool({"key", "ctrl+o"});
    const QString shelf = desktop_->WaitForWindow(kShelfTitle);
    if (shelf.isEmpty() || !desktop_->WaitForActive(shelf)) return {};
    return shelf;
  }

  std::unique_ptr<TDesktop> desktop_;
  std::unique_ptr<QTemporaryDir> home_;
  QProcess game_;
};

}  // namespace kova::e2e

QTEST_MAIN(kova::e2e::ShelfEndToEndTest)
#include "shelf_e2e_test.moc"
