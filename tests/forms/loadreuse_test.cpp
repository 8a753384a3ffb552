// Loads that build in the memory of earlier ones: nothing of an earlier puzzle or failed load
// shows.
#include <QTest>

#include "tests/forms/playfixture.h"
#include "tests/imaging/bmpfiles.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr std::int16_t kParts = 4;
constexpr std::int16_t kStep = 24;
constexpr int kSide = kParts * kStep;
// The part named twice, so that its neighbour's home is named by no cell.
constexpr std::int16_t kTwice = 1;
constexpr std::int16_t kUnnamed = 2;

// The solved picture as the game should hold it: every named home as solved, the unnamed blank.
QImage ExpectedWhole(const TMadePuzzle& puzzle, std::int16_t unnamed) {
  QImage whole = puzzle.solved.convertToFormat(QImage::Format_RGB32);
  if (unnamed == 0) return whole;
  const QRect home((unnamed - 1) % kParts * kStep, (unnamed - 1) / kParts * kStep, kStep, kStep);
  for (int y = home.top(); y <= home.bottom(); ++y) {
    for (int x = home.left(); x <= home.right(); ++x) whole.setPixel(x, y, kBlankPixel);
  }
  return whole;
}

// Each other cell holds another part, turned, so every home is written from another square.
TMadePuzzle WithUnnamedHome() {
  TBoard board = SolvedBoard(kParts, kStep);
  for (std::int16_t k = 1; k <= board.parts_total; ++k) {
    board.part_no[k] = static_cast<std::int16_t>(board.parts_total + 1 - k);
    board.part_dir[k] = static_cast<std::int16_t>(k % 4 + 1);
  }
  const std::int16_t cell_of_unnamed = board.parts_total + 1 - kUnnamed;
  board.part_no[cell_of_unnamed] = kTwice;
  return PuzzleOf(board);
}

void Overwrite(const std::filesystem::path& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class LoadReuseTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every load below has the same size, so each builds in the buffers the one before it left.
  void eachLoadShowsOnlyItsOwnPuzzle() {
    TGame game;
    TfrmKOVAM& window = game.Window();
    QTemporaryDir dir;
    const TMadePuzzle first = ScrambledPuzzle(kParts, kStep, 1);
    const TMadePuzzle second = ScrambledPuzzle(kParts, kStep, 2);
    const TMadePuzzle last = WithUnnamedHome();
    const std::filesystem::path failing = WriteSet(dir, "failing", ScrambledPuzzle(kParts, kStep));
    Overwrite(std::filesystem::path(failing).replace_extension(".kog"),
              BmpFile(MarkedPicture(kSide), {.info_size = 108, .pixels = TPixelLayout::k24Bit}));

    window.LoadPuzzle(WriteSet(dir, "first", first));
    window.LoadPuzzle(WriteSet(dir, "second", second));
    QCOMPARE(PictureBuffers.whole_bmp()->Image(), ExpectedWhole(second, 0));
    window.LoadPuzzle(failing);
    QCOMPARE(reports.size(), 1u);
    QCOMPARE(PictureBuffers.whole_bmp()->Image(), ExpectedWhole(second, 0));
    QCOMPARE(BoardPixels(window), Expected(second));
    window.LoadPuzzle(WriteSet(dir, "last", last));
    QCOMPARE(reports.size(), 1u);

    QCOMPARE(PictureBuffers.whole_bmp()->Image(), ExpectedWhole(last, kUnnamed));
    QCOMPARE(BoardPixels(window), last.scrambled.convertToFormat(QImage::Format_RGB32));
    // A turn renders from the new solved picture alone.
    TPointer(window).Click(Qt::RightButton, CellCentre(5));
    QCOMPARE(BoardPixels(window), RenderScrambled(ExpectedWhole(last, kUnnamed), Board)
                                      .convertToFormat(QImage::Format_RGB32));
  }
};

QTEST_MAIN(LoadReuseTest)
#include "loadreuse_test.moc"
