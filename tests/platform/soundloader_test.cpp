// The sound module as the game finds it: a copy cut short is never loaded, and the installed
// module goes before the build tree's.
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/elfwhole.h"
#include "platform/soundloader.h"

using namespace kova;

namespace {

// Gives an empty array when the module cannot be opened, so initTestCase fails first and no table
// is built on a size of zero.
QByteArray RealModule() {
  QFile file(QStringLiteral(KOVA_SOUND_MODULE_PATH));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder of its own with copies of the module where the game looks for it.
class TProgramFolder {
 public:
  TProgramFolder() { QDir().mkpath(Path()); }
  QString Path() const { return dir_.filePath(QStringLiteral("bin")); }
  // cleanPath folds any parent steps of the relative part by text alone, without looking at the
  // disk.
  QString InstalledModule() const {
    return QDir::cleanPath(Path() + QStringLiteral("/" KOVA_SOUND_MODULE_FROM_BINDIR "/") +
                           QStringLiteral(KOVA_SOUND_MODULE_FILE));
  }
  QString BuildTreeModule() const { return Path() + QStringLiteral("/" KOVA_SOUND_MODULE_FILE); }

  // Makes the missing folders first. False means that the file did not open or took fewer bytes
  // than given; out closes on return, before the search for the module begins.
  static bool Put(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
  }

 private:
  QTemporaryDir dir_;
};

// The file the code at this address was loaded from.
QString LoadedFrom(const void* address) {
  // dladdr finds the loaded object whose mapping holds the address and returns 0 when there is
  // none, which gives an empty string here. The canonical path keeps a symlink in the temporary
  // folder's path from making one file look like two.
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

}  // namespace

// Qt Test runs initTestCase once before the rest, and fills each table from the slot of the same
// name ending in _data.
class SoundLoaderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QVERIFY(!RealModule().isEmpty()); }

  void onlyTheWholeModuleIsWhole_data() {
    const qsizetype size = RealModule().size();
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << qsizetype{0} << false;
    QTest::newRow("the magic only") << qsizetype{4} << false;
    QTest::newRow("the file header only") << qsizetype{64} << false;
    QTest::newRow("1000 bytes") << qsizetype{1000} << false;
    QTest::newRow("4096 bytes") << qsizetype{4096} << false;
    QTest::newRow("half") << size / 2 << false;
    QTest::newRow("all but its last byte") << size - 1 << false;
    QTest::newRow("whole") << size << true;
  }
  void onlyTheWholeModuleIsWhole() {
    QFETCH(qsizetype, length);
    QFETCH(bool, whole);
    // left() returns the whole array when length exceeds its size, so the fixed rows hold only for
    // a module longer than 4096 bytes.
    const QByteArray bytes = RealModule().left(length);
    QCOMPARE(IsWholeElfModule({bytes.constData(), static_cast<std::size_t>(bytes.size())}), whole);
  }

  // Mapped, a module cut short would kill the game at its first touch with SIGBUS.
  void aCutModuleIsNotLoaded_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("1000 bytes") << qsizetype{1000};
    QTest::newRow("4096 bytes") << qsizetype{4096};
  }
  void aCutModuleIsNotLoaded() {
    QFETCH(qsizetype, length);
    const TProgramFolder program;
    // Nothing is put in the installed place, so the cut copy is the only one in this folder.
    QVERIFY(program.Put(program.BuildTreeModule(), RealModule().left(length)));
    QCOMPARE(FindSoundModule(program.Path()), nullptr);
  }

  void theInstalledModuleGoesBeforeTheBuildTrees_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("in_build_tree");
    QTest::newRow("both") << true << true;
    QTest::newRow("installed only") << true << false;
    QTest::newRow("build tree only") << false << true;
  }
  void theInstalledModuleGoesBeforeTheBuildTrees() {
    QFETCH(bool, installed);
    QFETCH(bool, in_build_tree);
    const TProgramFolder program;
    if (installed) QVERIFY(program.Put(program.InstalledModule(), RealModule()));
    if (in_build_tree) QVERIFY(program.Put(program.BuildTreeModule(), RealModule()));
    const TSoundModule* module = FindSoundModule(program.Path());
    QVERIFY(module != nullptr);
    // With both copies present the installed one must win; the rows with one copy show that each
    // place is searched.
    const QString expected = installed ? program.InstalledModule() : program.BuildTreeModule();
    // This works because the module pointer handed out points into the loaded module's own image,
    // not to memory of the test program.
    QCOMPARE(LoadedFrom(module), QFileInfo(expected).canonicalFilePath());
  }
};

QTEST_GUILESS_MAIN(SoundLoaderTest)
#include "soundloader_test.moc"
