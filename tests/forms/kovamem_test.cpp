// The message dialog's form: its first place, its one way out, and keys that do not close it.
#include <QTest>
#include <QTimer>

#include "forms/kovamem.h"
#include "platform/modal.h"

using namespace kova;

class KovamemTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void buttonEndsTheWaitWithCancel() {
    TdlgMemo memo;
    QPoint corner;
    bool stayed_open = false;
    QTimer::singleShot(0, &memo, [&] {
      corner = memo.frameGeometry().topLeft();
      // No default and no cancel button: Escape and Enter leave it open, Enter types a line.
      QTest::keyClick(&memo, Qt::Key_Escape);
      QTest::keyClicks(memo.Memo1, QStringLiteral("ab"));
      QTest::keyClick(memo.Memo1, Qt::Key_Return);
      stayed_open = memo.isVisible();
      QTest::mouseClick(memo.Button1, Qt::LeftButton);
    });
    QCOMPARE(ShowModal(memo), int(QDialog::Rejected));
    QCOMPARE(corner, QPoint(256, 80));
    QVERIFY(stayed_open);
    QCOMPARE(memo.Memo1->toPlainText(), QStringLiteral("ab\n"));
  }

  void reopensAtTheTopWhereLeft() {
    TdlgMemo memo;
    QTimer::singleShot(0, &memo, [&] {
      memo.move(500, 300);
      memo.Button1Click();
    });
    ShowModal(memo);
    memo.SetLeft(402);
    QPoint corner;
    QTimer::singleShot(0, &memo, [&] {
      corner = memo.frameGeometry().topLeft();
      memo.Button1Click();
    });
    ShowModal(memo);
    QCOMPARE(corner, QPoint(402, 300));
  }
};

QTEST_MAIN(KovamemTest)
#include "kovamem_test.moc"
