// The panel control: what its pointer signals carry, the hold a modal window cancels, and
// swallowing.
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/modal.h"
#include "platform/tpanel.h"

using namespace kova;

namespace {

// A parent that counts the pointer events reaching it, as the window's own handler would see them.
class TCountingParent : public QWidget {
 public:
  int events = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++events; }
  void mouseMoveEvent(QMouseEvent*) override { ++events; }
  void mouseReleaseEvent(QMouseEvent*) override { ++events; }
};

}  // namespace

class TPanelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pressAndReleaseCarryButtonAndPlace() {
    TCountingParent parent;
    parent.setMouseTracking(true);
    parent.resize(200, 200);
    TPanel panel(&parent);
    panel.SetBounds(QRect(50, 60, 40, 40));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy downs(&panel, &TPanel::MouseDown);
    QSignalSpy ups(&panel, &TPanel::MouseUp);

    QTest::mousePress(&panel, Qt::RightButton, {}, QPoint(5, 7));
    QTest::mouseMove(&panel, QPoint(9, 9));
    QTest::mouseRelease(&panel, Qt::RightButton, {}, QPoint(6, 8));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0), (QList<QVariant>{QVariant::fromValue(Qt::RightButton), 5, 7}));
    QCOMPARE(ups.at(0), (QList<QVariant>{QVariant::fromValue(Qt::RightButton), 6, 8}));
    QCOMPARE(parent.events, 0);
  }

  void modalWindowCancelsTheLeftHold() {
    TPanel panel(nullptr);
    panel.resize(40, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy ups(&panel, &TPanel::MouseUp);
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(3, 3));

    QDialog dialog;
    int ups_when_shown = -1;
    QTimer::singleShot(0, &dialog, [&] {
      ups_when_shown = int(ups.count());
      dialog.accept();
    });
    QCOMPARE(ShowModal(dialog), int(QDialog::Accepted));
    QCOMPARE(ups_when_shown, 1);
    QCOMPARE(ups.at(0), (QList<QVariant>{QVariant::fromValue(Qt::LeftButton), -1, -1}));
    // The hold ended with the cancel: the next modal window sends nothing more.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    ShowModal(dialog);
    QCOMPARE(ups.count(), 1);
  }
};

QTEST_MAIN(TPanelTest)
#include "tpanel_test.moc"
