// The exception reporter: what every kind of failure shows, and the message box that shows it.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>

#include "core/errors.h"
#include "platform/capture.h"
#include "platform/reporter.h"

using namespace kova;

namespace {

struct TReport {
  QString caption;
  QString text;
};
// Record appends here while it is the sink. init empties the list, so a test counts its own
// reports only.
std::vector<TReport> reports;

void Record(const QString& caption, const QString& text) { reports.push_back({caption, text}); }

struct TFakeHolder : TPointerHolder {
  int cancels = 0;
  void CancelHold() override { ++cancels; }
};

const QString kTitle = QStringLiteral("パズル 『KOVA100』 zerorovav");

}  // namespace

// Lets the callable travel as a column type through addColumn and QFETCH.
Q_DECLARE_METATYPE(std::function<void()>)

class ReporterTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    reports.clear();
    ReportSink = &Record;
  }
  // The sink is global, so the real box goes back in whatever a test installed.
  void cleanup() { ReportSink = &ShowReportBox; }

  // Each row pairs a throwing command with the text expected for it. "disk" comes back as "disk。",
  // with the full stop added, and the thrown int has no message to show at all.
  void guardReportsEachFailure_data() {
    QTest::addColumn<std::function<void()>>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("game error") << std::function<void()>([] {
      throw EInOutError(msg::kFileNotFound, 2);
    }) << QStringLiteral("ファイルが見つかりません。");
    QTest::newRow("standard error")
        << std::function<void()>([] { throw std::runtime_error("disk"); })
        << QStringLiteral("disk。");
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << QStringLiteral("メモリが不足しています。");
    QTest::newRow("no message") << std::function<void()>([] { throw 42; })
                                << QStringLiteral("原因不明のエラー。");
  }

  void guardReportsEachFailure() {
    QFETCH(std::function<void()>, command);
    QFETCH(QString, text);
    Guarded(command);
    QCOMPARE(reports.size(), 1u);
    QCOMPARE(reports.front().caption, kTitle);
    QCOMPARE(reports.front().text, text);
  }

  void guardIsSilentWithoutFailure() {
    bool ran = false;
    Guarded([&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(reports.empty());
  }

  void boxIsCriticalWithOkAndCancelsTheHold() {
    // init installed Record; this test needs the real box instead.
    ReportSink = &ShowReportBox;
    TFakeHolder holder;
    HoldPointer(&holder);
    // No count can be -1, so the value survives only if the callback below never read the holder.
    int cancels_when_shown = -1;
    QMessageBox* shown = nullptr;
    QString caption;
    QString text;
    // Queued before the report because the modal box blocks ReportException. The callback runs
    // inside the box's own event loop, copies what it needs into locals and clicks OK to let the
    // call return.
    QTimer::singleShot(0, [&] {
      shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (shown == nullptr) return;
      cancels_when_shown = holder.cancels;
      caption = shown->windowTitle();
      text = shown->text();
      QCOMPARE(shown->icon(), QMessageBox::Critical);
      QCOMPARE(shown->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
      shown->button(QMessageBox::Ok)->click();
    });
    ReportException(EFOpenError(msg::CannotOpen("a.kog")));
    QVERIFY(shown != nullptr);
    // Read while the box was still up, so 1 proves the hold was cancelled before the user could
    // answer, not on closing.
    QCOMPARE(cancels_when_shown, 1);
    QCOMPARE(caption, kTitle);
    QCOMPARE(text, QStringLiteral("ファイル a.kog は開けません。"));
  }
};

QTEST_MAIN(ReporterTest)
#include "reporter_test.moc"
