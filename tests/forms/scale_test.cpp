// Under a scale factor (QT_SCALE_FACTOR, set per run; rounding fails from 2 up) every physical
// pixel acts on the cell drawn under it, up to the last physical column and row of each cell, and
// the cursor frame lies on exactly the physical pixels of its cell.
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

constexpr int kParts = 4;
constexpr int kStep = 32;

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QVERIFY2(Factor() > 1, "run with QT_SCALE_FACTOR above 1"); }

  void init() {
    game_.emplace();
    QVERIFY(game_->Shown());
    puzzle_ = ScrambledPuzzle(kParts, kStep);
    window().LoadPuzzle(WriteSet(dir_, "play", puzzle_));
    QVERIFY(reports.empty());
  }

  void cleanup() { game_.reset(); }

  // Physical pixels at the edges of cell 6 (column 1, row 1), named by their offset from the edge.
  void rightPressTurnsTheCellUnderThePhysicalPixel_data() {
    QTest::addColumn<QPoint>("physical");  // cells from the physical pixel's place
    QTest::addColumn<int>("cell");
    const int edge = Physical(kStep);     // first physical pixel of column and row 1
    const int end = Physical(2 * kStep);  // first physical pixel of column and row 2
    QTest::newRow("first pixel of the cell") << QPoint(edge, edge) << 6;
    QTest::newRow("last pixel of the cell") << QPoint(end - 1, end - 1) << 6;
    QTest::newRow("last column, row inside") << QPoint(end - 1, edge + 1) << 6;
    QTest::newRow("first pixel of the next column") << QPoint(end, edge) << 7;
    QTest::newRow("first pixel of the next row") << QPoint(edge, end) << 10;
    QTest::newRow("last pixel before the cell") << QPoint(edge - 1, edge - 1) << 1;
  }

  void rightPressTurnsTheCellUnderThePhysicalPixel() {
    QFETCH(QPoint, physical);
    QFETCH(int, cell);
    TBoard expected = Board;
    expected.TurnCell(static_cast<std::int16_t>(cell));
    Send(QEvent::MouseButtonPress, Qt::RightButton, physical, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, Qt::RightButton, physical, Qt::NoButton);
    QCOMPARE(Board.part_dir, expected.part_dir);
  }

  // A drop on the last physical pixel of a cell lands on that cell; the floating tile follows
  // the window's own moves the same way.
  void dragDropsOnTheCellUnderThePhysicalPixel() {
    const int end = Physical(2 * kStep);
    TBoard expected = Board;
    expected.SwapCells(1, 6);
    Send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 3), Qt::LeftButton);
    Send(QEvent::MouseMove, Qt::NoButton, QPoint(end - 1, end - 1), Qt::LeftButton);
    QCOMPARE(window().Panel2->geometry(), CellRect(6));
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(end - 1, end - 1), Qt::NoButton);
    QCOMPARE(Board.part_no, expected.part_no);
    QCOMPARE(BoardPixels(window()), RenderScrambled(puzzle_.solved, expected));
  }

  // The cursor frame covers exactly the physical pixels that show its cell: the ones a turn of the
  // cell changes. Its outer ring is dark on every one of the cell's edge pixels.
  void cursorFrameCoversItsCellsPixels_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("32-px parts") << kStep;
    QTest::newRow("33-px parts, edges between device pixels") << kStep + 1;
  }

  void cursorFrameCoversItsCellsPixels() {
    QFETCH(int, step);
    window().LoadPuzzle(WriteSet(dir_, "framed", ScrambledPuzzle(kParts, step)));
    QVERIFY(reports.empty());
    const QImage board = Shown();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) Key(key);
    QCOMPARE(Board.cur_cell, 6);
    const QImage framed = Shown();
    // The pointer on the cell hides the frame; R then turns the part under it.
    const QPoint inside(Physical(step) + 3, Physical(step) + 3);
    Send(QEvent::MouseMove, Qt::NoButton, inside, Qt::NoButton);
    Key(Qt::Key_R);
    const QRect cell = Differing(board, Shown());
    QVERIFY(!cell.isEmpty());
    QCOMPARE(Differing(board, framed), cell);
    for (const QPoint corner :
         {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()}) {
      QCOMPARE(framed.pixel(corner), kCursorDark);
    }
  }

 private:
  static constexpr QRgb kCursorDark = qRgb(0, 0, 0);

  void Key(Qt::Key key) { QTest::keyClick(window().windowHandle(), key); }
  // The window as drawn, in physical pixels.
  QImage Shown() { return window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static QRect Differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }

  static qreal Factor() { return qApp->devicePixelRatio(); }
  // The first physical pixel of a logical position.
  static int Physical(int logical) { return static_cast<int>(std::ceil(logical * Factor())); }

  // As the window system hands over a pointer event at a physical pixel: the logical position is
  // the physical one divided by the factor.
  void Send(QEvent::Type type, Qt::MouseButton button, QPoint physical, Qt::MouseButtons held) {
    const QPointF logical =
        QPointF(window().Client()->mapTo(&window(), QPoint(0, 0))) + QPointF(physical) / Factor();
    QMouseEvent event(type, logical, window().mapToGlobal(logical), button, held, Qt::NoModifier);
    QApplication::sendEvent(window().windowHandle(), &event);
  }

  TfrmKOVAM& window() { return game_->Window(); }

  QTemporaryDir dir_;
  std::optional<TGame> game_;
  TMadePuzzle puzzle_;
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
