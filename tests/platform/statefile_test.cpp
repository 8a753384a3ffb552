// Where the state file lives, its whole replacement, and the digest that ties it to a set's bytes.
#include <QTemporaryDir>
#include <QTest>

#include "platform/statefile.h"

using namespace kova;

namespace {

void Write(const std::filesystem::path& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class StateFileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void followsTheStateHomeOrTheDefault_data() {
    QTest::addColumn<QByteArray>("state_home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << QByteArray("/srv/st") << "/srv/st/kova100/game.state";
    QTest::newRow("relative, ignored")
        << QByteArray("st") << "/home/p/.local/state/kova100/game.state";
    QTest::newRow("empty") << QByteArray("") << "/home/p/.local/state/kova100/game.state";
  }

  void followsTheStateHomeOrTheDefault() {
    QFETCH(QByteArray, state_home);
    QFETCH(QString, expected);
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/p");
    qputenv("XDG_STATE_HOME", state_home);
    const std::filesystem::path file = GameStateFile();
    qputenv("HOME", home);
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(QString::fromStdString(file.string()), expected);
  }

  void writesTheFolderAndReplacesTheFileWhole() {
    const QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("a/b/game.state").toStdString();
    QCOMPARE(ReadStateFile(file).kind, TStateBytes::TKind::Missing);
    QVERIFY(WriteStateFile(file, "first, longer\n"));
    QVERIFY(WriteStateFile(file, "second\n"));
    const TStateBytes read = ReadStateFile(file);
    QCOMPARE(read.kind, TStateBytes::TKind::Read);
    QCOMPARE(read.bytes, std::string("second\n"));
    // No temporary file stays beside it.
    QCOMPARE(QDir(dir.filePath("a/b")).entryList(QDir::Files), QStringList{"game.state"});
  }

  void aFileInTheFolderPlaceCannotBeWritten() {
    const QTemporaryDir dir;
    Write(dir.filePath("a").toStdString(), "a file");
    QVERIFY(!WriteStateFile(dir.filePath("a/game.state").toStdString(), "state"));
  }

  void digestTellsEveryChangeOfTheSet() {
    const QTemporaryDir dir;
    const std::filesystem::path a = dir.filePath("a").toStdString();
    const std::filesystem::path b = dir.filePath("b").toStdString();
    const auto digest = [&] { return FilesDigest({a, b}); };
    Write(a, "12");
    Write(b, "3");
    const std::string first = digest();
    QCOMPARE(digest(), first);
    Write(b, "4");
    const std::string changed = digest();
    QVERIFY(changed != first);
    // Bytes moved from one file to the next, the same bytes in all.
    Write(a, "1");
    Write(b, "24");
    QVERIFY(digest() != changed);
    Write(b, "");
    const std::string empty = digest();
    std::filesystem::remove(b);
    QVERIFY(digest() != empty);
  }
};

QTEST_GUILESS_MAIN(StateFileTest)
#include "statefile_test.moc"
