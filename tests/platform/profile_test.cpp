// The INI-file functions and the settings folder: lookup rules, kept lines, and the atomic replace.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/profile.h"

using namespace kova;

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

std::filesystem::path Path(const QString& path) { return path.toStdString(); }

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
  void init() {
    folder_.emplace();
    ini_ = folder_->filePath(QStringLiteral("KOVAE.INI"));
  }

  void cleanup() {
    ProfileRename = saved_rename_;
    folder_.reset();
  }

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
      qputenv("XDG_CONFIG_HOME", xdg.startsWith('/') ? (root + xdg).toUtf8() : xdg);
    }
    const std::filesystem::path folder = GetWindowsDirectory();
    qputenv("HOME", saved_home);
    qputenv("XDG_CONFIG_HOME", saved_xdg);
    QCOMPARE(QString::fromStdString(folder.string()), root + expected);
    QVERIFY(QFileInfo(root + expected).isDir());
  }

  void readsByNameWithoutCase() {
    WriteBytes(ini_, kFixture);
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
    QVERIFY(WritePrivateProfileString("Setting", "locx", "-7", Path(ini_)));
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
    QVERIFY(WritePrivateProfileString("Setting", "Locy", "20", Path(ini_)));
    QCOMPARE(ReadBytes(ini_), QByteArray("[Setting]\nLocx=20\nLocy=20\n"));
  }

  void crlfFileStaysCrlf() {
    WriteBytes(ini_, "[Setting]\r\nLocx=1\r\n");
    QVERIFY(WritePrivateProfileString("Setting", "Locy", "2", Path(ini_)));
    QCOMPARE(GetPrivateProfileString("Setting", "Locx", "", Path(ini_)), "1");
    QCOMPARE(ReadBytes(ini_), QByteArray("[Setting]\r\nLocx=1\r\nLocy=2\r\n"));
  }

  void longValueIsWhole() {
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
    ProfileRename = [](const char*, const char*) { return -1; };
    QVERIFY(!WritePrivateProfileString("Setting", "Locx", "1", Path(ini_)));
    QCOMPARE(ReadBytes(ini_), kFixture);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"KOVAE.INI"});
  }

 private:
  std::optional<QTemporaryDir> folder_;
  QString ini_;
  TRenameFn saved_rename_ = ProfileRename;
};

QTEST_GUILESS_MAIN(ProfileTest)
#include "profile_test.moc"
