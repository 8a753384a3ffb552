// The INI-file functions and the settings folder: lookup rules, kept lines, and the atomic replace.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>

#include "host/hostfile.h"
#include "platform/profile.h"

using namespace kova;

namespace {

// Checks the INI functions by the exact bytes they leave on disk as well as by the values they
// read back. init() gives each test a fresh temporary folder and a path to KOVAE.INI in it.
// HostFileCalls is shared by the whole program: some tests swap its rename to make it fail or to
// count it, and cleanup() puts the system calls back. A test with a `_data` partner runs once for
// each row that partner adds.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when this returns, so the bytes are on disk before the code under test opens
// the path.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

std::filesystem::path Path(const QString& path) { return path.toStdString(); }

// Counted at file scope because the plain function below has no object to keep a count in; the
// test that uses it zeroes it first.
int renames = 0;
int CountingRename(const char* from, const char* to) {
  ++renames;
  // The real rename still happens, so the file's bytes can be compared after the count.
  return std::rename(from, to);
}

// Hidden brings in names that start with a dot, which QDir::Files alone leaves out, so such a
// leftover temporary file shows too.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Runs the write as the unprivileged user `nobody` in a child process: its result, or nullopt
// when the child could not become that user.
std::optional<bool> WriteAsNobody(const QString& ini) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once setuid has given up root, setgid would be refused. _exit ends the
    // child without running the exit handlers and static destructors it shares with the test
    // process.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(WritePrivateProfileString("Setting", "Locx", "1", Path(ini)) ? 1 : 0);
  }
  int status = 0;
  // The status means something only once waitpid has returned this child, so the order of these
  // checks matters.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return {};
  // Exit code 2 says the user change failed; 0 and 1 carry the write's own false and true.
  if (WEXITSTATUS(status) > 1) return {};
  return WEXITSTATUS(status) == 1;
}

// Each oddity serves a rule: a Locx in another section as a decoy, a header and key in capitals,
// blanks around key and value, a line that is no entry, and a blank line parting the sections.
const QByteArray kFixture =
    "; kept comment\n"
    "[Other]\n"
    "Locx=999\n"
    "\n"
    "[SETTING]\n"
    "  LOCX = 12  \n"
    "junk line without equals\n"
    "KoDir=/old\n"
    "\n"
    "[Last]\n"
    "x=1\n";

}  // namespace

class ProfileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Only the path is set here. A test that needs contents writes them itself, so the others start
  // with no file at all.
  void init() {
    folder_.emplace();
    ini_ = folder_->filePath(QStringLiteral("KOVAE.INI"));
  }

  void cleanup() {
    // Done here and not at the end of a test, because a failed check returns at once and would
    // leave the next test with the swapped rename.
    HostFileCalls = SystemFileCalls();
    folder_.reset();
  }

  // The expected paths are relative to the temporary folder, which the test puts in front of them.
  void windowsDirectory_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/cfg") << QStringLiteral("/cfg/kova100");
    QTest::newRow("unset") << QByteArray() << QStringLiteral("/home/.config/kova100");
    QTest::newRow("relative is ignored")
        << QByteArray("rel") << QStringLiteral("/home/.config/kova100");
  }

  void windowsDirectory() {
    QFETCH(QByteArray, xdg);
    QFETCH(QString, expected);
    const QString root = folder_->path();
    const QByteArray saved_home = qgetenv("HOME");
    const QByteArray saved_xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", (root + "/home").toUtf8());
    if (xdg.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      // An absolute row is moved under the temporary folder, so "/cfg" becomes root + "/cfg";
      // "rel" is passed as it stands, since being relative is what it tests.
      qputenv("XDG_CONFIG_HOME", xdg.startsWith('/') ? (root + xdg).toUtf8() : xdg);
    }
    const std::filesystem::path folder = GetWindowsDirectory();
    // The environment is put back before the checks, as a failing one would leave the function
    // with the changed values.
    qputenv("HOME", saved_home);
    qputenv("XDG_CONFIG_HOME", saved_xdg);
    QCOMPARE(QString::fromStdString(folder.string()), root + expected);
    // Nothing in the test makes this folder, so the call itself must have created it.
    QVERIFY(QFileInfo(root + expected).isDir());
  }

  void readsByNameWithoutCase() {
    WriteBytes(ini_, kFixture);
    // Section and key both differ in case from the fixture's, and "  LOCX = 12  " must give "12"
    // without its blanks.
    QCOMPARE(GetPrivateProfileString("setting", "locx", "d", Path(ini_)), "12");
    QCOMPARE(GetPrivateProfileString("Setting", "KODIR", "d", Path(ini_)), "/old");
    // Same key in another section, a missing key, a missing section, a missing file.
    QCOMPARE(GetPrivateProfileString("Last", "Locx", "d", Path(ini_)), "d");
    QCOMPARE(GetPrivateProfileString("Setting", "BmpDir", "d", Path(ini_)), "d");
    QCOMPARE(GetPrivateProfileString("None", "x", "d", Path(ini_)), "d");
    QCOMPARE(GetPrivateProfileString("Last", "x", "d", Path(ini_ + "2")), "d");
  }

  void writeKeepsEveryOtherLine() {
    WriteBytes(ini_, kFixture);
    // An existing key is rewritten on its own line with the file's spelling: "  LOCX = 12  "
    // becomes "LOCX=-7", though the call says "locx".
    QVERIFY(WritePrivateProfileString("Setting", "locx", "-7", Path(ini_)));
    // A key new to the section goes after KoDir, ahead of the blank line that parts it from
    // [Last].
    QVERIFY(WritePrivateProfileString("Setting", "BmpDir", "/bmp", Path(ini_)));
    QVERIFY(WritePrivateProfileString("New", "k", "v", Path(ini_)));
    QCOMPARE(ReadBytes(ini_), QByteArray("; kept comment\n"
                                         "[Other]\n"
                                         "Locx=999\n"
                                         "\n"
                                         "[SETTING]\n"
                                         "LOCX=-7\n"
                                         "junk line without equals\n"
                                         "KoDir=/old\n"
                                         "BmpDir=/bmp\n"
                                         "\n"
                                         "[Last]\n"
                                         "x=1\n"
                                         "[New]\n"
                                         "k=v\n"));
  }

  void writeMakesTheFile() {
    QVERIFY(WritePrivateProfileString("Setting", "Locx", "20", Path(ini_)));
    // The second write must find the section the first one made and not add another.
    QVERIFY(WritePrivateProfileString("Setting", "Locy", "20", Path(ini_)));
    QCOMPARE(ReadBytes(ini_), QByteArray("[Setting]\nLocx=20\nLocy=20\n"));
  }

  void crlfFileStaysCrlf() {
    WriteBytes(ini_, "[Setting]\r\nLocx=1\r\n");
    QVERIFY(WritePrivateProfileString("Setting", "Locy", "2", Path(ini_)));
    // The carriage return belongs to the line ending, so it must not turn up in the value.
    QCOMPARE(GetPrivateProfileString("Setting", "Locx", "", Path(ini_)), "1");
    QCOMPARE(ReadBytes(ini_), QByteArray("[Setting]\r\nLocx=1\r\nLocy=2\r\n"));
  }

  void longValueIsWhole() {
    // Over 300 bytes with multi-byte characters, so a value cut at a small fixed length or altered
    // in its encoding would not compare equal.
    const std::string value = "/home/プレイヤー/" + std::string(300, 'a') + "/パズル";
    QVERIFY(WritePrivateProfileString("Setting", "KoDir", value, Path(ini_)));
    QCOMPARE(GetPrivateProfileString("Setting", "KoDir", "", Path(ini_)), value);
  }

  void replaceLeavesNoTemporaryFile() {
    WriteBytes(ini_, kFixture);
    QVERIFY(WritePrivateProfileString("Setting", "Locx", "1", Path(ini_)));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"KOVAE.INI"});
  }

  void failedRenameKeepsTheOldFile() {
    WriteBytes(ini_, kFixture);
    // Fails without touching either file, so the write must return false, keep the old bytes and
    // clear away its temporary file.
    HostFileCalls.rename = [](const char*, const char*) { return -1; };
    QVERIFY(!WritePrivateProfileString("Setting", "Locx", "1", Path(ini_)));
    QCOMPARE(ReadBytes(ini_), kFixture);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"KOVAE.INI"});
  }

  // Several keys looked up in one pass each read as a lookup of its own would.
  void severalKeysReadInOnePass_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");  // Locx, Locy, KoDir; "d" when missing
    QTest::newRow("fixture") << kFixture << QStringList{"12", "d", "/old"};
    // The first match wins: Locx is 1 and Locy 2, not the later 3 and 4.
    QTest::newRow("first of a repeated key")
        << QByteArray("[Setting]\nlocx=1\nLocy=2\nLOCX=3\nlocy=4\n") << QStringList{"1", "2", "d"};
    // The search ends with the first [Setting]. Locy and KoDir in the later [setting] are not
    // found, nor is the KoDir of [Other].
    QTest::newRow("first of a repeated section")
        << QByteArray("[Setting]\nLocx=1\n[Other]\nKoDir=/o\n[setting]\nLocy=2\nKoDir=/s\n")
        << QStringList{"1", "d", "d"};
    // Locx=0 stands before any header and so counts as missing. The byte order mark and the blanks
    // around and inside the brackets are ignored, and Locy reads as 5 without its carriage return.
    QTest::newRow("header behind a mark and blanks")
        << QByteArray("Locx=0\n\xEF\xBB\xBF  [ Setting ]\r\nLocy=5\r\n")
        << QStringList{"d", "5", "d"};
    // "[Setting" opens no section, so Locx stays missing; "[x=y" ends none, so KoDir after it is
    // still found.
    QTest::newRow("no closing bracket is no header")
        << QByteArray("[Setting\nLocx=1\n[Setting]\n[x=y\nKoDir=/k\n")
        << QStringList{"d", "d", "/k"};
  }
  void severalKeysReadInOnePass() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    const std::array<std::string_view, 3> keys{"Locx", "Locy", "KoDir"};
    const std::vector<std::string> values =
        ProfileStringsIn(bytes.toStdString(), "Setting", keys, "d");
    QStringList got;
    for (const std::string& value : values) got << QString::fromStdString(value);
    QCOMPARE(got, expected);
  }

  // The change in memory: keys new to a section go in order after its last line, and a section
  // made for the first key takes the ones after it.
  void changeInMemory_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Locy changes in place and the other two go in ahead of the blank line. The later [setting]
    // keeps its Locx=9, and the unended last line gains a line feed.
    QTest::newRow("new keys before the parting blank")
        << QByteArray("[Setting]\nLocy=1\n\n[setting]\nLocx=9")
        << QByteArray("[Setting]\nLocy=2\nLocx=3\nKoDir=/k\n\n[setting]\nLocx=9\n");
    QTest::newRow("section made once")
        << QByteArray("; only\n") << QByteArray("; only\n[Setting]\nLocy=2\nLocx=3\nKoDir=/k\n");
  }
  void changeInMemory() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const std::array<TProfileEntry, 3> entries{{{"Locy", "2"}, {"Locx", "3"}, {"KoDir", "/k"}}};
    QCOMPARE(
        QByteArray::fromStdString(ProfileWithEntries(before.toStdString(), "Setting", entries)),
        after);
  }

  // Several keys at once come out as the same keys written one by one, in one replace.
  void severalKeysAtOnceAsOneByOne_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("kept lines and sections") << kFixture;
    // Empty bytes mean that neither file is written beforehand, so both ways start from a missing
    // file.
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("crlf") << QByteArray("[Setting]\r\nKoDir=/k\r\n\r\n[Other]\r\n");
  }
  void severalKeysAtOnceAsOneByOne() {
    QFETCH(QByteArray, before);
    const QString one_by_one = folder_->filePath(QStringLiteral("ONE.INI"));
    if (!before.isEmpty()) {
      WriteBytes(ini_, before);
      WriteBytes(one_by_one, before);
    }
    // KODIR differs in case from the KoDir of two rows, where it must replace that line and not
    // add a second one.
    const std::array<TProfileEntry, 4> entries{
        {{"Locx", "-3"}, {"Locy", "4"}, {"BmpDir", "/b"}, {"KODIR", "/k2"}}};
    for (const TProfileEntry& entry : entries) {
      QVERIFY(WritePrivateProfileString("Setting", entry.key, entry.value, Path(one_by_one)));
    }
    // Counting starts only now, so the renames of the one-by-one writes above stay out of it.
    renames = 0;
    HostFileCalls.rename = &CountingRename;
    QVERIFY(WritePrivateProfileStrings("Setting", entries, Path(ini_)));
    QCOMPARE(renames, 1);
    QCOMPARE(ReadBytes(ini_), ReadBytes(one_by_one));
  }

  // A link stays a link: its target takes the new text, replaced in the target's own folder.
  void writeGoesThroughLinks_data() {
    QTest::addColumn<QString>("link_to");  // %1 is the target folder
    QTest::addColumn<bool>("through_second_link");
    QTest::addColumn<bool>("target_exists");
    // A relative link counts from the folder the link lies in, here game, and not from the working
    // directory.
    QTest::newRow("relative") << QStringLiteral("../dots/kovae.ini") << false << true;
    QTest::newRow("absolute") << QStringLiteral("%1/kovae.ini") << false << true;
    QTest::newRow("link to a link") << QStringLiteral("%1/next.ini") << true << true;
    // The link's target does not exist yet; the write must create it there.
    QTest::newRow("dangling") << QStringLiteral("../dots/kovae.ini") << false << false;
  }
  void writeGoesThroughLinks() {
    QFETCH(QString, link_to);
    QFETCH(bool, through_second_link);
    QFETCH(bool, target_exists);
    const QString game = folder_->filePath(QStringLiteral("game"));
    const QString dots = folder_->filePath(QStringLiteral("dots"));
    QVERIFY(QDir().mkpath(game) && QDir().mkpath(dots));
    const QString target = dots + QStringLiteral("/kovae.ini");
    if (target_exists) WriteBytes(target, "[Setting]\nLocx=5\n");
    // Makes a chain: game/KOVAE.INI leads to dots/next.ini, which leads to dots/kovae.ini.
    if (through_second_link) QVERIFY(QFile::link(target, dots + QStringLiteral("/next.ini")));
    const QString link = game + QStringLiteral("/KOVAE.INI");
    QVERIFY(::symlink(QString(link_to).replace(QStringLiteral("%1"), dots).toUtf8().constData(),
                      link.toUtf8().constData()) == 0);

    QVERIFY(WritePrivateProfileString("Setting", "Locy", "6", Path(link)));
    // A rename onto the link's own path would have put a plain file in its place.
    QVERIFY(QFileInfo(link).isSymLink());
    const QByteArray expected =
        target_exists ? "[Setting]\nLocx=5\nLocy=6\n" : "[Setting]\nLocy=6\n";
    QCOMPARE(ReadBytes(target), expected);
    QCOMPARE(FilesIn(game), QStringList{"KOVAE.INI"});
    QStringList in_dots{"kovae.ini"};
    if (through_second_link) in_dots << "next.ini";
    QCOMPARE(FilesIn(dots), in_dots);
  }

  // A file the user may not write is left as it is, mode and all.
  void unwritableFileIsLeftAlone_data() {
    QTest::addColumn<bool>("as_other_user");
    QTest::addColumn<int>("mode");
    // This row has no skip, so the write must be refused even when the tests run as root.
    QTest::newRow("read-only") << false << 0444;
    QTest::newRow("another user's") << true << 0644;
  }
  void unwritableFileIsLeftAlone() {
    QFETCH(bool, as_other_user);
    QFETCH(int, mode);
    if (as_other_user && ::geteuid() != 0) QSKIP("needs root to own a file nobody may write");
    WriteBytes(ini_, kFixture);
    QVERIFY(::chmod(ini_.toUtf8().constData(), static_cast<mode_t>(mode)) == 0);
    // The folder itself lets anyone make and rename files in it.
    QVERIFY(::chmod(folder_->path().toUtf8().constData(), 0777) == 0);

    const std::optional<bool> written =
        as_other_user ? WriteAsNobody(ini_)
                      : WritePrivateProfileString("Setting", "Locx", "1", Path(ini_));
    // An empty result means the child never became the other user; it must not pass for a refused
    // write.
    QVERIFY(written.has_value());
    QVERIFY(!*written);
    QCOMPARE(ReadBytes(ini_), kFixture);
    struct stat after {};
    QVERIFY(::stat(ini_.toUtf8().constData(), &after) == 0);
    // The mask drops the file type bits of st_mode and keeps the permissions: 0100444 becomes
    // 0444.
    QCOMPARE(after.st_mode & 07777, static_cast<mode_t>(mode));
    QCOMPARE(FilesIn(folder_->path()), QStringList{"KOVAE.INI"});
  }

 private:
  // Optional so that each test can have a new folder; resetting it removes the folder from disk.
  std::optional<QTemporaryDir> folder_;
  QString ini_;
};

QTEST_GUILESS_MAIN(ProfileTest)
#include "profile_test.moc"
