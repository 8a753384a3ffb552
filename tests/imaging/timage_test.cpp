// The image control: its surface, what it paints, and the pointer events it reports.
#include <QSignalSpy>
#include <QTest>

#include "platform/capture.h"
#include "platform/tbitmap.h"
#include "platform/timage.h"

namespace kova::test {

namespace {

// Tests the image control from two sides: the surface its canvas draws on, and the signals it
// sends for the pointer. The surface is made on first use, either by Surface or by Draw; Made
// looks at it without making it, which lets the tests see whether it exists yet. Drawing tests
// work on a control that is never shown, while pointer tests put one in an exposed window through
// TShownImage and read the signals with spies set up before the events.
constexpr QSize kControlSize(40, 30);
const QRgb kInk = qRgb(10, 120, 230);

QImage Solid(int width, int height, QRgb colour) {
  QImage picture(width, height, kBitmapFormat);
  picture.fill(colour);
  return picture;
}

// The control's pixels as the screen would show them.
QImage Painted(TImage& image) { return image.grab().toImage().convertToFormat(kBitmapFormat); }

// An image control on a shown window, so real pointer events reach it.
struct TShownImage {
  // The image gets its place before the window is shown, so it becomes visible with its parent.
  explicit TShownImage(const QRect& place) {
    window.resize(200, 200);
    image.setGeometry(place);
    window.show();
  }
  // To be checked before pointer events are sent, since showing a window does not mean it is on
  // screen yet.
  bool Exposed() { return QTest::qWaitForWindowExposed(&window); }

  // Declared before the image, so it is destroyed after it. The other way round, the window would
  // delete its child, which is a member and not a heap object.
  QWidget window;
  TImage image{&window};
};

}  // namespace

class TImageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void FixedSurfaceKeepsItsFirstSize() {
    TImage image(nullptr);
    image.resize(kControlSize);
    // Has to come before the call to Surface below, which makes the surface.
    QVERIFY(image.Canvas().Made().isNull());
    QImage& surface = image.Canvas().Surface();
    QCOMPARE(surface.size(), kControlSize);
    QCOMPARE(surface.format(), kBitmapFormat);
    QCOMPARE(surface.pixel(0, 0), kBlankPixel);
    surface.setPixel(1, 1, kInk);
    // The control grows to 80 by 60, yet the surface stays at 40 by 30 with its ink: a fixed
    // surface takes its size once, when it is made.
    image.resize(kControlSize * 2);
    QCOMPARE(image.Canvas().Surface().size(), kControlSize);
    QCOMPARE(image.Canvas().Surface().pixel(1, 1), kInk);
  }

  void FollowingSurfaceIsMadeAnewAtTheNewSize() {
    TImage image(nullptr, TImage::SurfaceSize::FollowsControl);
    image.resize(kControlSize);
    image.Canvas().Surface().setPixel(1, 1, kInk);
    QCOMPARE(image.Canvas().Surface().pixel(1, 1), kInk);  // same size: kept
    image.resize(kControlSize / 2);
    QCOMPARE(image.Canvas().Surface().size(), kControlSize / 2);
    // (1, 1) lies inside the new 20 by 15 surface too, so a blank there means the old pixels were
    // not carried over.
    QCOMPARE(image.Canvas().Surface().pixel(1, 1), kBlankPixel);
  }

  void DrawIsCutOffAtTheEdges_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("inked");
    QTest::newRow("inside") << QPoint(5, 6) << QRect(5, 6, 10, 10);
    // A 10 by 10 picture at (-4, -3) loses four columns and three rows, leaving 6 by 7 at the
    // origin.
    QTest::newRow("over the top-left") << QPoint(-4, -3) << QRect(0, 0, 6, 7);
    // The control ends at 40 by 30, so 5 by 5 pixels remain from (35, 25).
    QTest::newRow("over the bottom-right") << QPoint(35, 25) << QRect(35, 25, 5, 5);
    // The empty rectangle contains no point, so the whole surface is expected blank.
    QTest::newRow("wholly outside") << QPoint(-20, 50) << QRect();
  }
  void DrawIsCutOffAtTheEdges() {
    QFETCH(QPoint, at);
    QFETCH(QRect, inked);
    TImage image(nullptr);
    image.resize(kControlSize);
    // Nothing has asked for the surface yet, so Draw has to make it, even when the picture falls
    // wholly outside.
    image.Canvas().Draw(at.x(), at.y(), Solid(10, 10, kInk));
    const QImage& surface = image.Canvas().Surface();
    QCOMPARE(surface.size(), kControlSize);
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const QRgb expected = inked.contains(x, y) ? kInk : kBlankPixel;
        if (surface.pixel(x, y) != expected) QFAIL(qPrintable(QString("at %1,%2").arg(x).arg(y)));
      }
    }
  }

  void PaintsTheSurfaceAndNothingBeforeItIsMade() {
    TImage image(nullptr);
    image.resize(kControlSize);
    // The picture is dropped; the call is there to run a paint while no surface exists.
    Painted(image);
    QVERIFY(image.Canvas().Made().isNull());  // painting never makes the surface
    image.Canvas().Draw(0, 0, Solid(kControlSize.width(), kControlSize.height(), kInk));
    QCOMPARE(Painted(image), image.Canvas().Surface());
  }

  void ReportsThePointerInItsOwnCoordinates() {
    // Placed away from the window's corner, so positions given in window coordinates would be off
    // by (30, 40).
    TShownImage shown(QRect(30, 40, 100, 100));
    QVERIFY(shown.Exposed());
    TImage& image = shown.image;
    QSignalSpy downs(&image, &TImage::MouseDown);
    QSignalSpy moves(&image, &TImage::MouseMove);
    QSignalSpy ups(&image, &TImage::MouseUp);

    QTest::mouseMove(&image, QPoint(7, 8));  // no button held: tracked all the same
    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(10, 20));
    QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(11, 21));
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(12, 22));
    QTest::mouseMove(&image, QPoint(50, 60));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(51, 61));

    QCOMPARE(downs.count(), 2);
    QCOMPARE(downs[0], QVariantList({QVariant::fromValue(Qt::RightButton), 10, 20}));
    QCOMPARE(downs[1], QVariantList({QVariant::fromValue(Qt::LeftButton), 12, 22}));
    // Looked for among the moves and not counted, so extra moves do not fail the test.
    QVERIFY(moves.contains(QVariantList({7, 8})));
    QVERIFY(moves.contains(QVariantList({50, 60})));
    QCOMPARE(ups.count(), 2);
    QCOMPARE(ups[0], QVariantList({QVariant::fromValue(Qt::RightButton), 11, 21}));
    QCOMPARE(ups[1], QVariantList({QVariant::fromValue(Qt::LeftButton), 51, 61}));
  }

  void LeftPressHoldsThePointerUntilReleaseOrCancel() {
    TShownImage shown(QRect(0, 0, 100, 100));
    QVERIFY(shown.Exposed());
    TImage& image = shown.image;
    QSignalSpy ups(&image, &TImage::MouseUp);

    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
    // Ends the hold while the button is still down; the control then reports one left release at
    // (-1, -1), a place no real release inside it can have.
    CancelPointerHold();
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups[0], QVariantList({QVariant::fromValue(Qt::LeftButton), -1, -1}));
    // Ends the press for the test's own events; whatever it reports is cleared below before the
    // next count.
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(5, 5));

    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(6, 6));
    // Leaves just what the next cancel would add.
    ups.clear();
    CancelPointerHold();  // released: nothing left to cancel
    QCOMPARE(ups.count(), 0);

    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(6, 6));
    CancelPointerHold();  // a right press holds nothing
    QCOMPARE(ups.count(), 0);
    QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(6, 6));
  }

  void DoubleClickCountsAsTwoPresses() {
    TShownImage shown(QRect(0, 0, 100, 100));
    QVERIFY(shown.Exposed());
    TImage& image = shown.image;
    QSignalSpy downs(&image, &TImage::MouseDown);
    QSignalSpy ups(&image, &TImage::MouseUp);
    // Through the window, which delivers the second press as a double click.
    QTest::mouseDClick(shown.window.windowHandle(), Qt::RightButton, {}, QPoint(9, 9));
    // A double click comes as press, release, double click, release; a control that ignored the
    // third event would report one press.
    QCOMPARE(downs.count(), 2);
    QCOMPARE(ups.count(), 2);
    // The image fills the window's top-left corner, so window and image coordinates agree at (9,
    // 9).
    QCOMPARE(downs[1], QVariantList({QVariant::fromValue(Qt::RightButton), 9, 9}));
  }
};

}  // namespace kova::test

// Widgets and window exposure need a full application object.
QTEST_MAIN(kova::test::TImageTest)
#include "timage_test.moc"
