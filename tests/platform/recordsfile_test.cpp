// The records files: one per set under the state folder, replaced whole, set aside never over
// another.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/recordsfile.h"

using namespace kova;

namespace {

// Drives the records file functions against real files in a temporary state folder. init() points
// XDG_STATE_HOME at that folder before each test, so the paths from RecordsFileOf() lie inside it.
// The tests share the one folder, so each uses a name of its own and finds nothing there at first.
QByteArray Bytes(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

class RecordsFileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { qputenv("XDG_STATE_HOME", dir_.path().toUtf8()); }
  void cleanup() { qunsetenv("XDG_STATE_HOME"); }

  void liesInTheStateFolderByDigest() {
    QCOMPARE(QString::fromStdString(RecordsFileOf("ab12").string()),
             dir_.path() + "/kova100/records/ab12.records");
  }

  void writtenAndReadBack() {
    const std::filesystem::path file = RecordsFileOf("written");
    QCOMPARE(ReadRecordsFile(file).kind, TRecordsBytes::TKind::Missing);
    // The first text is the longer one, so a tail of it left behind by the second write would
    // show.
    QVERIFY(WriteRecordsFile(file, "first, longer\n"));
    QVERIFY(WriteRecordsFile(file, "second\n"));
    const TRecordsBytes read = ReadRecordsFile(file);
    QCOMPARE(read.kind, TRecordsBytes::TKind::Read);
    QCOMPARE(read.bytes, std::string("second\n"));
  }

  void readUpToItsBoundExactly() {
    const std::filesystem::path file = RecordsFileOf("bound");
    const std::string at_bound(kMaxRecordsBytes, 'x');
    QVERIFY(WriteRecordsFile(file, at_bound));
    QCOMPARE(ReadRecordsFile(file).bytes, at_bound);
    // The bound is inclusive: kMaxRecordsBytes bytes read back whole, while one more makes the
    // file Unreadable and is not cut short. The write itself still succeeds.
    QVERIFY(WriteRecordsFile(file, at_bound + "x"));
    QCOMPARE(ReadRecordsFile(file).kind, TRecordsBytes::TKind::Unreadable);
  }

  void aFolderInItsPlaceIsUnreadable() {
    const std::filesystem::path file = RecordsFileOf("folder");
    QVERIFY(QDir().mkpath(QString::fromStdString(file.string())));
    // Something in the file's place is told apart from nothing there, which reads as Missing.
    QCOMPARE(ReadRecordsFile(file).kind, TRecordsBytes::TKind::Unreadable);
    QVERIFY(!WriteRecordsFile(file, "new\n"));
  }

  // Each damaged copy keeps its own name, so nothing set aside is ever lost.
  void setAsideNeverOverAnotherCopy() {
    const std::filesystem::path file = RecordsFileOf("damaged");
    QVERIFY(WriteRecordsFile(file, "damaged once"));
    const std::optional<std::filesystem::path> first = SetRecordsAside(file);
    QVERIFY(first);
    QVERIFY(WriteRecordsFile(file, "damaged twice"));
    const std::optional<std::filesystem::path> second = SetRecordsAside(file);
    QVERIFY(second);
    QVERIFY(*first != *second);
    QCOMPARE(Bytes(*first), QByteArray("damaged once"));
    QCOMPARE(Bytes(*second), QByteArray("damaged twice"));
    QCOMPARE(ReadRecordsFile(file).kind, TRecordsBytes::TKind::Missing);
    // Both copies have been moved away, so there is nothing left to set aside and the result is
    // empty.
    QVERIFY(!SetRecordsAside(file));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(RecordsFileTest)
#include "recordsfile_test.moc"
