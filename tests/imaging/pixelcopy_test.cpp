// The square copies against a pixel-by-pixel reading of where each pixel lands, across the edges.
#include <QTest>
#include <functional>
#include <iterator>

#include "imaging/pixelcopy.h"
#include "platform/tbitmap.h"

namespace kova::test {

namespace {

using TCopy = std::function<void(const QImage&, int, int, QImage&, int, int, int)>;
// Where source pixel (u, v) of the square lands in the target square.
using TLanding = std::function<QPoint(int u, int v, int step)>;

// The sizes differ from each other and none is square, so an edge check that mixed up width and
// height, or source and target, would give a different picture.
constexpr QSize kSourceSize(19, 17);
constexpr QSize kTargetSize(15, 13);
// Its blue of 3 never occurs in Distinct, where blue is 0x80, so a pixel left alone cannot pass
// for a copied one.
const QRgb kUntouched = qRgb(1, 2, 3);

// Red holds x and green holds y, so a colour names its own position. This is unique while both
// stay below 256; the largest picture here is 112 by 110.
QImage Distinct(QSize size) {
  QImage picture(size, kBitmapFormat);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x, y, 0x80));
  }
  return picture;
}

// The reference result, built one pixel at a time. Three cases are kept apart: a landing outside
// the target is dropped, a landing inside it without a source pixel is blank, and pixels outside
// the landing square stay kUntouched.
QImage Expected(const QImage& source, QPoint from, QPoint to, int step, const TLanding& landing) {
  QImage target(kTargetSize, kBitmapFormat);
  target.fill(kUntouched);
  for (int v = 0; v < step; ++v) {
    for (int u = 0; u < step; ++u) {
      const QPoint out = to + landing(u, v, step);
      // The target is tested first, so a source pixel is looked up just for places that exist.
      if (!target.rect().contains(out)) continue;
      const QPoint in = from + QPoint(u, v);
      // A plain copy of side 6 from (-3, 1) to (2, 3) has no source for u = 0 to 2, so target
      // columns 2 to 4 become blank in its rows.
      target.setPixel(out, source.rect().contains(in) ? source.pixel(in) : kBlankPixel);
    }
  }
  return target;
}

struct TKind {
  const char* name;
  TCopy copy;
  TLanding landing;
};

// With s = 8, source pixel (0, 0) lands at (0, 7) for the quarter, (7, 7) for the half and (7, 0)
// for the three quarters.
const TKind kCopies[] = {
    {"plain", CopySquare, [](int u, int v, int) { return QPoint(u, v); }},
    {"quarter", CopyQuarterTurn, [](int u, int v, int s) { return QPoint(v, s - 1 - u); }},
    {"half", CopyHalfTurn, [](int u, int v, int s) { return QPoint(s - 1 - u, s - 1 - v); }},
    {"three quarters", CopyThreeQuarterTurn,
     [](int u, int v, int s) { return QPoint(s - 1 - v, u); }},
};

}  // namespace

class TPixelCopyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The column carries an index into kCopies, which picks a copy and its landing rule together.
  void EveryPixelLandsWhereItsTurnSays_data() {
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < static_cast<int>(std::size(kCopies)); ++kind) {
      QTest::newRow(kCopies[kind].name) << kind;
    }
  }
  void EveryPixelLandsWhereItsTurnSays() {
    QFETCH(int, kind);
    const TCopy copy = kCopies[kind].copy;
    const TLanding landing = kCopies[kind].landing;
    const QImage source = Distinct(kSourceSize);
    // Squares inside both bitmaps, and across every edge of either; sides with and without a
    // remainder after blocks of four.
    const QPoint places[] = {{2, 3}, {-3, 1}, {1, -4}, {12, 11}, {16, 2}, {-9, -9}, {40, 0}};
    // 6 is one block of four and two over, 8 is two whole blocks. Seven places on each side make
    // 98 copies per kind.
    for (const int step : {6, 8}) {
      for (const QPoint from : places) {
        for (const QPoint to : places) {
          QImage target(kTargetSize, kBitmapFormat);
          // Filled afresh for each copy, so a stray write is not hidden by an earlier one.
          target.fill(kUntouched);
          copy(source, from.x(), from.y(), target, to.x(), to.y(), step);
          // Compared by hand so that the failure can name the side and both places; the first
          // mismatch ends the row.
          if (target != Expected(source, from, to, step, landing)) {
            QFAIL(qPrintable(QString("S %1 from %2,%3 to %4,%5")
                                 .arg(step)
                                 .arg(from.x())
                                 .arg(from.y())
                                 .arg(to.x())
                                 .arg(to.y())));
          }
        }
      }
    }
  }

  // Squares of many blocks each way, with and without a remainder, placed at odd offsets inside
  // pictures whose rows are longer than the square's.
  void LargeSquaresLandWhereTheirTurnSays_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    for (int kind = 0; kind < static_cast<int>(std::size(kCopies)); ++kind) {
      // 1 holds no block of four, 37 and 101 leave one pixel over, and 64 divides evenly.
      for (const int step : {1, 37, 64, 101}) {
        QTest::addRow("%s S %d", kCopies[kind].name, step) << kind << step;
      }
    }
  }
  void LargeSquaresLandWhereTheirTurnSays() {
    QFETCH(int, kind);
    QFETCH(int, step);
    const QPoint from(3, 5);
    const QPoint to(7, 2);
    // The square fits both pictures from its offsets: 3 + step is within step + 11, and 7 + step
    // is within step + 13. The loop below therefore needs no edge checks.
    const QImage source = Distinct(QSize(step + 11, step + 9));
    QImage target(step + 13, step + 4, kBitmapFormat);
    target.fill(kUntouched);
    // Starts from the filled target, so the comparison also covers the margin around the square.
    QImage expected = target.copy();
    for (int v = 0; v < step; ++v) {
      for (int u = 0; u < step; ++u) {
        expected.setPixel(to + kCopies[kind].landing(u, v, step),
                          source.pixel(from + QPoint(u, v)));
      }
    }
    kCopies[kind].copy(source, from.x(), from.y(), target, to.x(), to.y(), step);
    QCOMPARE(target, expected);
  }

  void ReadsOtherFormatsAndItsOwnTarget() {
    const QImage source = Distinct(kSourceSize);
    // Three bytes per pixel instead of the bitmap format, with the same colours, so the expected
    // result can still be read from the source.
    QImage other = source.convertToFormat(QImage::Format_RGB888);
    QImage target(kTargetSize, kBitmapFormat);
    target.fill(kUntouched);
    CopyHalfTurn(other, 0, 0, target, 0, 0, 8);
    QCOMPARE(target, Expected(source, {}, {}, 8,
                              [](int u, int v, int s) { return QPoint(s - 1 - u, s - 1 - v); }));
    // Onto itself: the source is read as it was before the copy.
    QImage self = source.copy();
    // The corners form a ring: (0, 0) goes to (0, 7), that to (7, 7), that to (7, 0) and that back
    // to (0, 0). A copy that read pixels it had already overwritten would repeat a corner.
    CopyQuarterTurn(self, 0, 0, self, 0, 0, 8);
    for (int v = 0; v < 8; ++v) {
      for (int u = 0; u < 8; ++u) QCOMPARE(self.pixel(v, 7 - u), source.pixel(u, v));
    }
  }
};

}  // namespace kova::test

QTEST_GUILESS_MAIN(kova::test::TPixelCopyTest)
#include "pixelcopy_test.moc"
