// Resolving the event file's names in the puzzle's folder, ignoring case as Windows does.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "platform/eventpath.h"
#include "platform/fileexists.h"
#include "tests/platform/rawnames.h"

namespace kova {

// Feeds Windows-style CP932 names to ResolveEventName and compares the path it returns with one in
// a temporary folder. initTestCase fills that folder once, and the tests that follow add nothing
// to it, so their rows do not affect each other. Each check looks at the path and at FileExists
// separately, because a name that is not found still resolves to a path. Expected names that are
// valid UTF-8 can travel as QString; raw CP932 names on disk need byte arrays and a table of their
// own.
class EventPathTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  std::filesystem::path Folder() const { return dir_.path().toStdString(); }

  // Creates the parent folders first, since an ofstream does not. The stream is a temporary, so
  // the file is closed when the statement ends. A failing QVERIFY returns from this helper, not
  // from initTestCase.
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
    // A folder named like a sound file, so that a name can match in another case and still not
    // count as an existing file.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("dir.wav")));
    // Built as std::string because a QString would re-encode the raw bytes.
    const std::string folder = Folder().string() + "/";
    // 完成.WAV, 表.wav (beside its UTF-8 twin) and サウンド/完成.TXT in CP932 bytes.
    QVERIFY(test::MakeRawFile(folder + "\x8A\xAE\x90\xAC.WAV", "x"));
    QVERIFY(test::MakeRawFile(folder + "\x95\x5C.wav", "x"));
    // The folder has to exist before the file put in it below. The second character's trail byte
    // is written \x45 because a plain E after \x83 would be read as another hex digit of the same
    // escape.
    QVERIFY(test::MakeRawFolder(folder + "\x83T\x83\x45\x83\x93\x83h"));
    QVERIFY(test::MakeRawFile(folder + "\x83T\x83\x45\x83\x93\x83h/\x8A\xAE\x90\xAC.TXT", "x"));
  }

  // Qt cannot name what is not UTF-8, so it cannot remove the raw names itself.
  void cleanupTestCase() { std::filesystem::remove_all(Folder()); }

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
    // A name that is not found keeps its own spelling throughout: the folder on disk is Sound, yet
    // the result says sound. Just the separators change.
    QTest::newRow("missing in a folder")
        << QByteArray("sound\\none.wav") << QStringLiteral("sound/none.wav") << false;
    QTest::newRow("through a file") << QByteArray("a.txt\\b") << QStringLiteral("a.txt/b") << false;
    // From a name with a drive or root, the last component is looked up in the folder: KOVA and
    // SOUND are dropped and A.TXT matches a.txt.
    QTest::newRow("drive") << QByteArray("C:\\KOVA\\SOUND\\A.TXT") << QStringLiteral("a.txt")
                           << true;
    QTest::newRow("drive, no folder") << QByteArray("c:a.txt") << QStringLiteral("a.txt") << true;
    // The same cut applies when nothing matches: the result is none.wav, not KOVA/none.wav.
    QTest::newRow("root, found nowhere")
        << QByteArray("\\KOVA\\none.wav") << QStringLiteral("none.wav") << false;
    QTest::newRow("climbing out falls back")
        << QByteArray("..\\..\\A.TXT") << QStringLiteral("a.txt") << true;
    QTest::newRow("root, falls back")
        << QByteArray("\\KOVA\\a.txt") << QStringLiteral("a.txt") << true;
    // 0x5C is the trail byte of these two characters, not a separator.
    QTest::newRow("0x5C trail byte")
        << QByteArray("\x95\x5C.WAV") << QStringLiteral("表.wav") << true;
    // The bytes are 83 5C 5C: the first 5C completes the character and the second is the
    // separator.
    QTest::newRow("0x5C trail byte in a folder")
        << QByteArray("\x83\x5C\\X.wav") << QStringLiteral("ソ/x.wav") << true;
  }
  void resolves() {
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    QFETCH(bool, exists);
    const std::filesystem::path resolved = ResolveEventName(name.toStdString(), Folder());
    QCOMPARE(FileExists(resolved), exists);
    // Joining an empty name to the folder would give the folder with a trailing separator, not an
    // empty path, so this case is checked apart.
    if (expected.isEmpty()) {
      QVERIFY(resolved.empty());
    } else {
      // The comparison minds case, so it shows that the spelling on disk came back and not the one
      // asked for.
      QCOMPARE(resolved, Folder() / expected.toStdString());
    }
  }

  // Found names are expected byte for byte as they stand on disk. A name found nowhere comes back
  // converted to UTF-8, as the trail byte row shows.
  void findsRawCp932Names_data() {
    QTest::addColumn<QByteArray>("name");      // CP932, Windows form
    QTest::addColumn<QByteArray>("expected");  // raw bytes in the folder
    QTest::addColumn<bool>("exists");
    QTest::newRow("file") << QByteArray("\x8A\xAE\x90\xAC.WAV")
                          << QByteArray("\x8A\xAE\x90\xAC.WAV") << true;
    QTest::newRow("other case") << QByteArray("\x8A\xAE\x90\xAC.wav")
                                << QByteArray("\x8A\xAE\x90\xAC.WAV") << true;
    QTest::newRow("folder and file, each in another case")
        << QByteArray("\x83T\x83\x45\x83\x93\x83h\\\x8A\xAE\x90\xAC.txt")
        << QByteArray("\x83T\x83\x45\x83\x93\x83h/\x8A\xAE\x90\xAC.TXT") << true;
    // 83 74 (フ) is another character than 83 54 (サ): a trail byte is no letter to fold.
    QTest::newRow("trail byte in another case")
        << QByteArray("\x83t\x83\x45\x83\x93\x83h\\\x8A\xAE\x90\xAC.TXT")
        << QStringLiteral("フウンド/完成.TXT").toUtf8() << false;
    // Both spellings of this name are in the folder, so the row settles which one wins.
    QTest::newRow("UTF-8 first") << QByteArray("\x95\x5C.WAV") << QByteArray("表.wav") << true;
  }
  void findsRawCp932Names() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    QFETCH(bool, exists);
    const std::filesystem::path resolved = ResolveEventName(name.toStdString(), Folder());
    QCOMPARE(FileExists(resolved), exists);
    QCOMPARE(resolved, Folder() / expected.toStdString());
  }

  // "\ETC\HOSTNAME" must never show this machine's /etc/hostname.
  void neverLooksAtTheHostRoot() {
    // This folder stays empty, so a result that exists could only come from outside it. The first
    // three names lead to a real file, which a lookup from the host's root would find.
    QTemporaryDir elsewhere;
    QByteArray absolute = dir_.filePath(QStringLiteral("a.txt")).toUtf8();
    absolute.replace('/', '\\');
    const std::filesystem::path folder = elsewhere.path().toStdString();
    for (const QByteArray& name : {absolute, QByteArray("C:") + absolute,
                                   QByteArray("..\\..\\..\\..\\..\\..\\..\\..") + absolute,
                                   QByteArray("\\ETC\\HOSTNAME"), QByteArray("\\etc\\hostname")}) {
      const std::filesystem::path resolved = ResolveEventName(name.toStdString(), folder);
      QVERIFY2(!FileExists(resolved), name.constData());
      // Whatever the name began with, its last component alone is placed in the folder.
      QCOMPARE(resolved.parent_path(), folder);
    }
    // The last component is found in the puzzle's folder, in any case.
    QCOMPARE(ResolveEventName("\\ETC\\A.TXT", Folder()), Folder() / "a.txt");
  }
};

}  // namespace kova

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(kova::EventPathTest)
#include "eventpath_test.moc"
