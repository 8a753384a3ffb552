// Where the modal windows without a place of their own open: centred over the game's window, or
// over the screen while it is not shown, moved only as far as keeps them on the screen (a window
// larger than the screen keeps its top left on it).
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "tests/forms/playfixture.h"

using namespace kova;
using namespace kova::test;

namespace {

enum class TShown { ReportBox, OpenDialog };
// The game's window before the box: shown and framed, shown a moment ago (as at start), hidden.
enum class TWindow { Framed, JustShown, Hidden };

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The corner of a frame of this size centred on the point, moved along each axis only as far as
// keeps it on the screen.
QPoint CentredInArea(const QSize& outer, const QPoint& centre) {
  const QRect area = Area();
  const auto axis = [](int wanted, int length, int start, int room) {
    return std::clamp(wanted, start, std::max(start, start + room - length));
  };
  return {axis(centre.x() - outer.width() / 2, outer.width(), area.x(), area.width()),
          axis(centre.y() - outer.height() / 2, outer.height(), area.y(), area.height())};
}

// Halving an odd size rounds either way.
bool WithinAPixel(const QPoint& a, const QPoint& b) {
  return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

}  // namespace

Q_DECLARE_METATYPE(TShown)
Q_DECLARE_METATYPE(TWindow)

class DialogPlaceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    game_.emplace();
    ReportSink = &ShowReportBox;
  }
  void cleanup() { game_.reset(); }

  void centredOverTheGameWindow_data() {
    QTest::addColumn<TShown>("shown");
    QTest::addColumn<TWindow>("before");
    QTest::addColumn<QPoint>("window_place");
    const QPoint middle(300, 150);
    const QPoint corner = Area().topLeft();
    for (const TShown shown : {TShown::ReportBox, TShown::OpenDialog}) {
      const char* name = shown == TShown::ReportBox ? "report box" : "open dialog";
      QTest::addRow("%s", name) << shown << TWindow::Framed << middle;
      // It does not fit beside the window's centre: flush with the screen's edge.
      QTest::addRow("%s, window at the screen's corner", name)
          << shown << TWindow::Framed << corner;
      QTest::addRow("%s, window just shown", name) << shown << TWindow::JustShown << QPoint();
      QTest::addRow("%s, window not shown yet", name) << shown << TWindow::Hidden << QPoint();
    }
  }

  void centredOverTheGameWindow() {
    QFETCH(TShown, shown);
    QFETCH(TWindow, before);
    QFETCH(QPoint, window_place);
    if (before == TWindow::Framed) {
      QVERIFY(game_->Shown());
      window().move(window_place);
    }
    if (before == TWindow::JustShown) window().show();
    const QRect over = before == TWindow::Hidden ? Area() : window().frameGeometry();
    const QRect frame = FrameWhenShown(shown);
    QVERIFY(Area().contains(frame.topLeft()));
    const QPoint expected = CentredInArea(frame.size(), over.center());
    QVERIFY2(WithinAPixel(frame.topLeft(), expected),
             qPrintable(QStringLiteral("at %1,%2, not %3,%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(expected.x())
                            .arg(expected.y())));
    // Each showing anew: the window has moved since.
    if (before == TWindow::Framed) {
      window().move(window_place + QPoint(40, 30));
      QVERIFY(WithinAPixel(FrameWhenShown(shown).topLeft(),
                           CentredInArea(frame.size(), window().frameGeometry().center())));
    }
  }

 private:
  // The outer frame of the window as it shows; closes it.
  QRect FrameWhenShown(TShown shown) {
    TModalCloser closer;
    QRect frame;
    closer.on_shown = [&](QDialog& dialog) { frame = dialog.frameGeometry(); };
    if (shown == TShown::ReportBox) {
      ShowReportBox(QStringLiteral("caption"), QStringLiteral("ファイル a.kog は開けません。"));
    } else {
      window().mnuKOOpenClick();
    }
    return frame;
  }

  TfrmKOVAM& window() { return game_->Window(); }

  std::optional<TGame> game_;
};

QTEST_MAIN(DialogPlaceTest)
#include "dialogplace_test.moc"
