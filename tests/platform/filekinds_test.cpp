// The game's own files against every kind of thing that can stand in their place: regular files
// and links to them are read and replaced; a device, a pipe or a folder is read as nothing at once
// and left as it is, and so is the set file the digest reads.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "forms/settings.h"
#include "platform/statefile.h"

using namespace kova;

namespace {

enum class TKind { Regular, LinkToRegular, LinkToDevice, Fifo, Folder, LinkToZero };

// The devices of /dev/null and /dev/zero.
constexpr unsigned kMemMajor = 1;
constexpr unsigned kNullMinor = 3;
constexpr unsigned kZeroMinor = 5;
// A read that waits on a pipe or reads a device for ever ends the test here instead.
constexpr unsigned kHangSeconds = 20;

bool IsReadable(TKind kind) { return kind == TKind::Regular || kind == TKind::LinkToRegular; }

// What stands at a name and, through a link, at its end: its type, its device and its bytes.
struct TStanding {
  bool link = false;
  mode_t type = 0;
  dev_t device = 0;
  QByteArray bytes;
  bool operator==(const TStanding&) const = default;
};

TStanding StandingAt(const QString& path) {
  TStanding standing;
  struct stat info {};
  standing.link = ::lstat(path.toLocal8Bit().constData(), &info) == 0 && S_ISLNK(info.st_mode);
  if (::stat(path.toLocal8Bit().constData(), &info) != 0) return standing;
  standing.type = info.st_mode & S_IFMT;
  standing.device = info.st_rdev;
  if (S_ISREG(info.st_mode)) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) standing.bytes = file.readAll();
  }
  return standing;
}

bool MakeDevice(const QString& path, unsigned minor) {
  return ::mknod(path.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(kMemMajor, minor)) == 0;
}

// Puts the kind at path, a regular file holding these bytes where it is one, or says why it cannot.
std::optional<QString> Make(TKind kind, const QString& path, const QByteArray& bytes) {
  const QString beside = path + QStringLiteral(".target");
  const auto write = [&bytes](const QString& at) {
    QFile file(at);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  };
  const auto link_to = [&path](const QString& target) {
    return ::symlink(target.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0;
  };
  switch (kind) {
    case TKind::Regular:
      if (write(path)) return {};
      break;
    case TKind::LinkToRegular:
      if (write(beside) && link_to(beside)) return {};
      break;
    case TKind::LinkToDevice:
      if (!MakeDevice(beside, kNullMinor)) return QStringLiteral("mknod is not allowed here");
      if (link_to(beside)) return {};
      break;
    case TKind::Fifo:
      if (::mkfifo(path.toLocal8Bit().constData(), 0644) == 0) return {};
      break;
    case TKind::Folder:
      if (QDir().mkpath(path)) return {};
      break;
    case TKind::LinkToZero:
      // The machine's own /dev/zero would be lost to a faulty write run as root: root links to a
      // copy of it; anyone else may link to it, which they cannot replace.
      if (MakeDevice(beside, kZeroMinor)) {
        if (link_to(beside)) return {};
        break;
      }
      if (::geteuid() == 0) return QStringLiteral("root without mknod would risk /dev/zero");
      if (link_to(QStringLiteral("/dev/zero"))) return {};
      break;
  }
  return QStringLiteral("cannot make the file");
}

// Fails the test by its end when a call hangs.
class THangGuard {
 public:
  THangGuard() { ::alarm(kHangSeconds); }
  ~THangGuard() { ::alarm(0); }
  THangGuard(const THangGuard&) = delete;
  THangGuard& operator=(const THangGuard&) = delete;
};

const QByteArray kIni = "[Setting]\nLocx=5\nLocy=6\nBmpDir=/b\nKoDir=/k\n";

}  // namespace

Q_DECLARE_METATYPE(TKind)

class FileKindsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { QVERIFY(root_.emplace().isValid()); }
  void cleanup() {
    qunsetenv("XDG_CONFIG_HOME");
    root_.reset();
  }

  void settingsFile_data() { Kinds(); }
  void settingsFile() {
    QFETCH(TKind, kind);
    qputenv("XDG_CONFIG_HOME", root_->path().toUtf8());
    const QString ini = root_->filePath(QStringLiteral("kova100/KOVAE.INI"));
    QVERIFY(QDir().mkpath(root_->filePath(QStringLiteral("kova100"))));
    if (const auto why = Make(kind, ini, kIni)) QSKIP(qPrintable(*why));
    const TStanding before = StandingAt(ini);
    const THangGuard guard;

    ReadSettings();
    const bool readable = IsReadable(kind);
    QCOMPARE(static_cast<int>(Settings.Locx), readable ? 5 : int{kFirstStartLoc});
    QCOMPARE(Settings.KoDir, readable ? std::string("/k") : Settings.WindowsDir.string());
    // The first start's write, where there was no file to read, left it alone.
    QCOMPARE(StandingAt(ini), before);

    WriteSettings(-7, 8);
    TStanding after = before;
    if (readable) after.bytes = "[Setting]\nLocx=-7\nLocy=8\nBmpDir=/b\nKoDir=/k\n";
    QCOMPARE(StandingAt(ini), after);
  }

  void stateFile_data() { Kinds(); }
  void stateFile() {
    QFETCH(TKind, kind);
    const QString path = root_->filePath(QStringLiteral("game.state"));
    if (const auto why = Make(kind, path, "kept\n")) QSKIP(qPrintable(*why));
    const TStanding before = StandingAt(path);
    const std::filesystem::path file = path.toStdString();
    const THangGuard guard;

    const TStateBytes read = ReadStateFile(file);
    const bool readable = IsReadable(kind);
    QCOMPARE(read.kind, readable ? TStateBytes::TKind::Read : TStateBytes::TKind::Unreadable);
    QCOMPARE(read.bytes, readable ? std::string("kept\n") : std::string());

    QCOMPARE(WriteStateFile(file, "new\n"), readable);
    TStanding after = before;
    if (readable) after.bytes = "new\n";
    QCOMPARE(StandingAt(path), after);
  }

  // A set file that is no regular file counts as absent, and is not waited on.
  void digestedSetFile_data() { Kinds(); }
  void digestedSetFile() {
    QFETCH(TKind, kind);
    const QString path = root_->filePath(QStringLiteral("set.kog"));
    if (const auto why = Make(kind, path, "BM picture")) QSKIP(qPrintable(*why));
    const QString copy = root_->filePath(QStringLiteral("copy.kog"));
    QFile regular(copy);
    QVERIFY(regular.open(QIODevice::WriteOnly) && regular.write("BM picture") == 10);
    regular.close();
    const THangGuard guard;

    const std::string digest = FilesDigest({path.toStdString()});
    const std::filesystem::path as_if = IsReadable(kind) ? copy.toStdString() : "/nonexistent";
    QCOMPARE(digest, FilesDigest({as_if}));
  }

 private:
  static void Kinds() {
    QTest::addColumn<TKind>("kind");
    QTest::newRow("regular") << TKind::Regular;
    QTest::newRow("link to regular") << TKind::LinkToRegular;
    QTest::newRow("link to a device node") << TKind::LinkToDevice;
    QTest::newRow("fifo") << TKind::Fifo;
    QTest::newRow("directory") << TKind::Folder;
    QTest::newRow("link to /dev/zero") << TKind::LinkToZero;
  }

  std::optional<QTemporaryDir> root_;
};

QTEST_GUILESS_MAIN(FileKindsTest)
#include "filekinds_test.moc"
