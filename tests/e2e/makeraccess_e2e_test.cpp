// The maker window as a screen reader finds it on the accessibility bus: each field named, and
// each "選ぶ…" button named for what it chooses, right after its field in the Tab order.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/e2e/desktop.h"

namespace kova::e2e {

namespace {

const QString kMakerTitle = QStringLiteral("パズルを作る");
constexpr int kProbeMs = 10000;
constexpr int kPollMs = 200;
// More than the window's controls, so the Tab order comes round.
constexpr int kTabs = 24;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

class MakerAccessTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fieldsAndButtonsAreNamedInTabOrder() {
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
             "run under a private session bus (dbus-run-session)");
    TDesktop desktop;
    QVERIFY2(desktop.Ready(), "Xvfb and openbox did not start");
    QTemporaryDir work;
    const QString photo = work.filePath(QStringLiteral("holiday.png"));
    QVERIFY(TestPicture(120).save(photo));
    QProcessEnvironment environment =
        desktop.GameEnvironment(work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(KOVA100_BINARY), {QStringLiteral("--make"), photo});
    QVERIFY(game.waitForStarted());
    const QString maker = desktop.WaitForWindow(kMakerTitle);
    QVERIFY2(!maker.isEmpty(), "the maker window did not appear");
    QVERIFY(desktop.WaitForActive(maker));

    // What has the focus after each Tab, as the screen reader reads it.
    QList<QJsonArray> focused;
    for (int tab = 0; tab < kTabs; ++tab) {
      const QJsonArray before = focused.isEmpty() ? QJsonArray() : focused.last();
      desktop.XDoTool(
          {QStringLiteral("key"), QStringLiteral("--window"), maker, QStringLiteral("Tab")});
      focused << FocusAfter(desktop, before);
      QVERIFY2(!focused.last().isEmpty(), "nothing has the focus");
    }
    QString order;
    for (const QJsonArray& control : focused) {
      order += QJsonDocument(control).toJson(QJsonDocument::Compact) + QStringLiteral(" ");
    }
    const auto at = [&](const QJsonArray& control) { return focused.indexOf(control); };
    for (const char* field : {"絵", "始めの音", "終わりの音", "フォルダー"}) {
      const QJsonArray line{QStringLiteral("text"), Utf8(field)};
      const QJsonArray button{QStringLiteral("push button"), Utf8(field) + Utf8("を選ぶ…")};
      QVERIFY2(at(line) >= 0 && at(button) == at(line) + 1, qPrintable(Utf8(field) + order));
    }
    for (const QJsonArray& control : focused) {
      QVERIFY2(!control.at(1).toString().isEmpty(),
               qPrintable(QStringLiteral("unnamed: ") + order));
    }
    game.kill();
    game.waitForFinished();
  }

 private:
  // The focused control once it is not the one before, as the probe finds it.
  static QJsonArray FocusAfter(const TDesktop& desktop, const QJsonArray& before) {
    QJsonArray now;
    for (int waited = 0; waited < kProbeMs; waited += kPollMs) {
      QProcess probe;
      probe.setProcessEnvironment(desktop.Environment());
      probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      probe.start(QStringLiteral(KOVA_ATSPI_PROBE), {});
      if (probe.waitForFinished(kProbeMs) && probe.exitCode() == 0) {
        now = QJsonDocument::fromJson(probe.readAllStandardOutput())
                  .object()
                  .value(QStringLiteral("focused"))
                  .toArray();
        if (!now.isEmpty() && now != before) return now;
      }
      QTest::qWait(kPollMs);
    }
    return now;
  }
};

}  // namespace kova::e2e

QTEST_GUILESS_MAIN(kova::e2e::MakerAccessTest)
#include "makeraccess_e2e_test.moc"
