// Resolving the event file's names in the puzzle's folder, ignoring case as Windows does.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "platform/eventpath.h"
#include "platform/fileexists.h"

namespace kova {

class EventPathTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  std::filesystem::path Folder() const { return dir_.path().toStdString(); }

  void MakeFile(const QString& relative) {
    const QString path = dir_.filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    std::ofstream(path.toStdString()) << "x";
  }

 private Q_SLOTS:
  void initTestCase() {
    MakeFile(QStringLiteral("a.txt"));
    MakeFile(QStringLiteral("Sound/Start.WAV"));
    MakeFile(QStringLiteral("表.wav"));
    MakeFile(QStringLiteral("ソ/x.wav"));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("dir.wav")));
  }

  void resolves_data() {
    QTest::addColumn<QByteArray>("name");   // CP932, Windows form
    QTest::addColumn<QString>("expected");  // in the folder unless absolute; empty for none
    QTest::addColumn<bool>("exists");
    QTest::newRow("empty") << QByteArray() << QString() << false;
    QTest::newRow("exact") << QByteArray("a.txt") << QStringLiteral("a.txt") << true;
    QTest::newRow("other case") << QByteArray("A.TXT") << QStringLiteral("a.txt") << true;
    QTest::newRow("each component's case")
        << QByteArray("sOUND\\start.wav") << QStringLiteral("Sound/Start.WAV") << true;
    QTest::newRow("a folder") << QByteArray("DIR.WAV") << QStringLiteral("dir.wav") << false;
    QTest::newRow("missing") << QByteArray("none.wav") << QStringLiteral("none.wav") << false;
    QTest::newRow("missing in a folder")
        << QByteArray("sound\\none.wav") << QStringLiteral("sound/none.wav") << false;
    QTest::newRow("through a file") << QByteArray("a.txt\\b") << QStringLiteral("a.txt/b") << false;
    QTest::newRow("drive") << QByteArray("C:\\KOVA\\SOUND\\A.TXT") << QStringLiteral("a.txt")
                           << true;
    QTest::newRow("drive, no folder") << QByteArray("c:a.txt") << QStringLiteral("a.txt") << true;
    QTest::newRow("root, found nowhere")
        << QByteArray("\\KOVA\\none.wav") << QStringLiteral("/KOVA/none.wav") << false;
    QTest::newRow("root, falls back")
        << QByteArray("\\KOVA\\a.txt") << QStringLiteral("a.txt") << true;
    // 0x5C is the trail byte of these two characters, not a separator.
    QTest::newRow("0x5C trail byte")
        << QByteArray("\x95\x5C.WAV") << QStringLiteral("表.wav") << true;
    QTest::newRow("0x5C trail byte in a folder")
        << QByteArray("\x83\x5C\\X.wav") << QStringLiteral("ソ/x.wav") << true;
  }
  void resolves() {
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    QFETCH(bool, exists);
    const std::filesystem::path resolved = ResolveEventName(name.toStdString(), Folder());
    QCOMPARE(FileExists(resolved), exists);
    if (expected.isEmpty()) {
      QVERIFY(resolved.empty());
    } else {
      QCOMPARE(resolved, Folder() / expected.toStdString());
    }
  }

  void findsAnAbsoluteNameOnThisHost() {
    // "\tmp\...\A.TXT": a name from the root that does lie there on this host.
    QByteArray name = dir_.filePath(QStringLiteral("A.TXT")).toUtf8();
    name.replace('/', '\\');
    QVERIFY(name.startsWith('\\'));
    QCOMPARE(ResolveEventName(name.toStdString(), "/elsewhere"), Folder() / "a.txt");
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::EventPathTest)
#include "eventpath_test.moc"
