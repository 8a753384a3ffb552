// The about box: centred at its first showing, then where it was left; Enter closes it; Tab
// reaches every line.
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "forms/kovaabt.h"
#include "platform/modal.h"

using namespace kova;

namespace {

struct TShowing {
  QPoint corner;
  QWidget* focus = nullptr;
  int result = -1;
};

// Shows the box modally, notes where it opened and what has the focus, then lets act close it.
TShowing ShowAndClose(TdlgKoAbout& box, const std::function<void()>& act) {
  TShowing showing;
  QTimer::singleShot(0, &box, [&] {
    showing.corner = box.frameGeometry().topLeft();
    showing.focus = box.focusWidget();
    act();
  });
  showing.result = ShowModal(box);
  return showing;
}

}  // namespace

class KovaabtTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void centredFirstThenWhereLeft() {
    TdlgKoAbout box;
    const auto press_enter = [&] { QTest::keyClick(&box, Qt::Key_Return); };
    const TShowing first = ShowAndClose(box, press_enter);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize outer = box.frameGeometry().size();
    QCOMPARE(first.corner,
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    QCOMPARE(first.focus, box.OKButton);
    QCOMPARE(first.result, int(QDialog::Accepted));

    QCOMPARE(ShowAndClose(box, press_enter).corner, first.corner);

    const QPoint moved(7, 9);
    ShowAndClose(box, [&] {
      box.move(moved);
      box.OKButton->click();
    });
    QCOMPARE(ShowAndClose(box, press_enter).corner, moved);
  }

  // The icon is fetched at the first showing; it is there while the box shows, then and later.
  void okButtonShowsTheStylesIcon() {
    TdlgKoAbout box;
    const QIcon expected = box.style()->standardIcon(QStyle::SP_DialogOkButton);
    QVERIFY(!expected.isNull());
    for (int showing = 0; showing < 2; ++showing) {
      bool had_icon = false;
      ShowAndClose(box, [&] {
        had_icon = box.OKButton->icon().pixmap(16).toImage() == expected.pixmap(16).toImage();
        box.OKButton->click();
      });
      QVERIFY(had_icon);
    }
  }

  // The contact line has no room left for the licence, so the line carries it as its tip; every
  // line's own text stays whole in its label.
  void contactLineCarriesTheLicence() {
    TdlgKoAbout box;
    QVERIFY(box.Comments->toolTip().contains(QStringLiteral("MIT")));
    for (const QLabel* line : {box.ProductName, box.Version, box.Copyright, box.Comments}) {
      QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(),
               qPrintable(line->text()));
    }
  }

  // From OK, Tab goes through the lines from the top and back to OK; Enter still closes the box.
  void tabReadsEveryLineInOrder() {
    TdlgKoAbout box;
    QList<QWidget*> reached;
    const TShowing showing = ShowAndClose(box, [&] {
      for (int line = 0; line < 5; ++line) {
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        reached << box.focusWidget();
      }
      QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
      QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(reached, (QList<QWidget*>{box.ProductName, box.Version, box.Copyright, box.Comments,
                                       box.OKButton}));
    QCOMPARE(showing.result, int(QDialog::Accepted));
  }

  void closedOtherwiseGivesCancel() {
    TdlgKoAbout box;
    QCOMPARE(ShowAndClose(box, [&] { box.close(); }).result, int(QDialog::Rejected));
  }
};

QTEST_MAIN(KovaabtTest)
#include "kovaabt_test.moc"
