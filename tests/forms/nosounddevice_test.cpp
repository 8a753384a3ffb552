// A machine without any sound output: the real player's open fails, and the game says so once.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/cp932.h"
#include "core/eventnames.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "platform/reporter.h"
#include "tests/forms/eventsfixture.h"
#include "tests/forms/freshconfig.h"
#include "tests/platform/wavfixture.h"

using namespace kova;

namespace {

QStringList Log;

}  // namespace

class NoSoundDeviceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // The test runs with its sound server set to one that does not exist.
    if (qEnvironmentVariable("PULSE_SERVER") != QStringLiteral("unix:/nonexistent/kova")) {
      QSKIP("runs only with PULSE_SERVER set to a server that does not exist");
    }
  }

  // Both sounds of two loads fail to open; one report in all, and every text still shows.
  void reportedOncePerRun() {
    TFreshConfig config;
    QTemporaryDir dir;
    TfrmKOVAM window;
    frmKOVAM = &window;
    TdlgMemo memo;
    dlgMemo = &memo;
    ReportSink = [](const QString&, const QString& text) { Log << text; };
    for (const char* name : {"start.wav", "end.wav"}) {
      test::WriteSineFile(dir.filePath(name).toStdString(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, {});
    }
    QFile text(dir.filePath("start.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray::fromStdString(*Utf8ToCp932("ようこそ")));
    text.close();
    EventNames = {"start.wav", "start.txt", "end.wav", ""};
    EventFolder = dir.path().toStdString();
    // Each showing of the text is logged and closed.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
      if (!memo.isVisible()) return;
      Log << memo.Memo1->toPlainText();
      memo.Button1Click();
    });
    closer.start(1);

    TGameEvents events(window);
    events.Get().RunStartEvents();
    events.Get().RunStartEvents();
    QCOMPARE(Log, QStringList({"サウンド出力デバイスがありません。", "ようこそ", "ようこそ"}));
    QVERIFY(!end_wav_ready);

    ReportSink = &ShowReportBox;
    dlgMemo = nullptr;
    frmKOVAM = nullptr;
  }
};

QTEST_MAIN(NoSoundDeviceTest)
#include "nosounddevice_test.moc"
