// Where the state file lives, its whole replacement, and the digest that ties it to a set's bytes.
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "host/hostfile.h"
#include "platform/statefile.h"
#include "tests/platform/smalldisk.h"

using namespace kova;

namespace {

using TDiskFault = std::function<void(test::TSmallDisk&)>;

// The largest state file the reader takes.
constexpr qsizetype kStateBound = 64 * 1024;

// Hidden and System are asked for because a plain Files filter leaves out dot files, and a
// leftover temporary file may be one.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Truncate lets a shorter text replace a longer one. A failed QVERIFY here marks the test as
// failed but returns only from this helper, so the caller goes on.
void Write(const std::filesystem::path& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

// Lets a std::function be a column of a test table. It stands outside the namespace because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(TDiskFault)

class StateFileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void followsTheStateHomeOrTheDefault_data() {
    QTest::addColumn<QByteArray>("state_home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << QByteArray("/srv/st") << "/srv/st/kova100/game.state";
    // The XDG rules take only absolute paths, so a relative value counts as unset, as an empty one
    // does.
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
    // The environment is put back before the comparison, since a failing QCOMPARE returns at once
    // and would leave the made-up HOME to the later tests.
    qputenv("HOME", home);
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(QString::fromStdString(file.string()), expected);
  }

  void writesTheFolderAndReplacesTheFileWhole() {
    const QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("a/b/game.state").toStdString();
    QCOMPARE(ReadStateFile(file).kind, TStateBytes::TKind::Missing);
    QVERIFY(WriteStateFile(file, "first, longer\n"));
    // The second text is shorter on purpose: written over the first in place without truncation,
    // it would leave "second", then "longer" from the old bytes.
    QVERIFY(WriteStateFile(file, "second\n"));
    const TStateBytes read = ReadStateFile(file);
    QCOMPARE(read.kind, TStateBytes::TKind::Read);
    QCOMPARE(read.bytes, std::string("second\n"));
    // No temporary file stays beside it.
    QCOMPARE(QDir(dir.filePath("a/b")).entryList(QDir::Files), QStringList{"game.state"});
  }

  void readsAFileUpToTheBound_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<TStateBytes::TKind>("kind");
    QTest::newRow("exactly the bound") << kStateBound << TStateBytes::TKind::Read;
    // 65536 bytes are read and 65537 are refused.
    QTest::newRow("one byte more") << kStateBound + 1 << TStateBytes::TKind::Unreadable;
  }

  void readsAFileUpToTheBound() {
    QFETCH(qsizetype, size);
    QFETCH(TStateBytes::TKind, kind);
    const QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("game.state").toStdString();
    const QByteArray bytes(size, 's');
    Write(file, bytes);
    const TStateBytes read = ReadStateFile(file);
    QCOMPARE(read.kind, kind);
    // A refused file gives no bytes at all, not its first 64 KiB.
    QCOMPARE(read.bytes, kind == TStateBytes::TKind::Read ? bytes.toStdString() : std::string());
  }

  void aFileInTheFolderPlaceCannotBeWritten() {
    const QTemporaryDir dir;
    Write(dir.filePath("a").toStdString(), "a file");
    // A plain file named a stands where the folder should be, so the folder cannot be made and the
    // write must return false.
    QVERIFY(!WriteStateFile(dir.filePath("a/game.state").toStdString(), "state"));
  }

  // Whatever step of the write fails, the old state stays whole and no temporary file is left. A
  // disk that fills late (NFS, delayed allocation) reports it at the sync or at the close.
  void aFailingDiskKeepsTheOldState_data() {
    QTest::addColumn<TDiskFault>("fault");
    QTest::addColumn<bool>("on_tmpfs");
    QTest::newRow("a full tmpfs") << TDiskFault([](test::TSmallDisk& disk) { disk.Fill(); })
                                  << true;
    QTest::newRow("a write fails") << TDiskFault([](test::TSmallDisk&) {
      // HostFileCalls is shared by the whole program, so a replaced call stays in force until the
      // test assigns SystemFileCalls() again.
      HostFileCalls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
      };
    }) << false;
    QTest::newRow("the sync fails") << TDiskFault([](test::TSmallDisk&) {
      HostFileCalls.fsync = [](int) {
        errno = EIO;
        return -1;
      };
    }) << false;
    QTest::newRow("the close fails") << TDiskFault([](test::TSmallDisk&) {
      HostFileCalls.close = [](int fd) {
        ::close(fd);
        // The descriptor is really closed first so that none leaks, and errno is set afterwards
        // because the real close may change it.
        errno = ENOSPC;
        return -1;
      };
    }) << false;
  }

  void aFailingDiskKeepsTheOldState() {
    QFETCH(TDiskFault, fault);
    QFETCH(bool, on_tmpfs);
    const QTemporaryDir dir;
    test::TSmallDisk disk(dir.path());
    // Only the tmpfs row needs the mount; the others fail through replaced calls and run in any
    // folder.
    if (on_tmpfs && !disk.Mounted()) QSKIP("cannot mount a tmpfs here; the injected rows stand");
    const std::filesystem::path file = dir.filePath("kova100/game.state").toStdString();
    const std::string old_state = "old state\n";
    // The old state must be written before the fault sets in, or there would be nothing to keep.
    QVERIFY(WriteStateFile(file, old_state));
    fault(disk);
    QVERIFY(!WriteStateFile(file, std::string(1000, 'n')));
    // The real calls come back before the reads and the last write, which must succeed.
    HostFileCalls = SystemFileCalls();
    QCOMPARE(ReadStateFile(file).bytes, old_state);
    QCOMPARE(FilesIn(dir.filePath("kova100")), QStringList{"game.state"});
    disk.Free();
    QVERIFY(WriteStateFile(file, "new state\n"));
    QCOMPARE(ReadStateFile(file).bytes, std::string("new state\n"));
  }

  void digestTellsEveryChangeOfTheSet() {
    const QTemporaryDir dir;
    const std::filesystem::path a = dir.filePath("a").toStdString();
    const std::filesystem::path b = dir.filePath("b").toStdString();
    // Reads both files anew at each call, so every digest shows what is on disk at that moment.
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
    // Before, the files held 12 and 4, now 1 and 24. Joined, both give 124, so a digest of the
    // joined bytes alone would not change; the split between files must count too.
    QVERIFY(digest() != changed);
    Write(b, "");
    const std::string empty = digest();
    std::filesystem::remove(b);
    // An empty file and a missing one both offer no bytes, yet their digests must differ.
    QVERIFY(digest() != empty);
  }
};

QTEST_GUILESS_MAIN(StateFileTest)
#include "statefile_test.moc"
