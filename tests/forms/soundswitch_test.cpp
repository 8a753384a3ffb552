// The sound switch's own settings file by M on the real window: one the game cannot write is told
// of once per run, and the size bound holds at exactly its size.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

#include "core/messages.h"
#include "forms/soundswitch.h"
#include "platform/profile.h"
#include "tests/forms/playfixture.h"
#include "tests/platform/smalldisk.h"

using namespace kova;
using namespace kova::test;

namespace {

enum class TConf { Fifo, Folder, ReadOnly, FullDisk, AtTheBound, PastTheBound };

const QByteArray kSoundOff = "[Sound]\nOn=0\n";

// The switch off, then a comment that fills the file to this size.
QByteArray OffFileOf(std::uint64_t size) {
  QByteArray bytes = kSoundOff + ";";
  bytes += QByteArray(static_cast<qsizetype>(size) - bytes.size() - 1, 'x');
  return bytes + "\n";
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What stands at the path: its kind, and its bytes when it is a regular file (a pipe is not opened,
// which would wait for a writer).
QByteArray Standing(const QString& path) {
  struct stat info {};
  if (::stat(path.toLocal8Bit().constData(), &info) != 0) return "nothing";
  if (!S_ISREG(info.st_mode)) return "kind " + QByteArray::number(info.st_mode & S_IFMT);
  return FileBytes(path);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void PressM(TfrmKOVAM& window) { QTest::keyClick(window.windowHandle(), Qt::Key_M); }

}  // namespace

Q_DECLARE_METATYPE(TConf)

class SoundSwitchTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void aFileThatCannotBeWrittenIsToldOnce_data() {
    QTest::addColumn<TConf>("conf");
    QTest::addColumn<bool>("read_on");
    QTest::addColumn<bool>("told");
    QTest::newRow("fifo") << TConf::Fifo << true << true;
    QTest::newRow("folder") << TConf::Folder << true << true;
    QTest::newRow("read-only file") << TConf::ReadOnly << false << true;
    QTest::newRow("full disk") << TConf::FullDisk << false << true;
    QTest::newRow("exactly the size bound") << TConf::AtTheBound << false << false;
    QTest::newRow("a byte past the bound") << TConf::PastTheBound << true << true;
  }
  void aFileThatCannotBeWrittenIsToldOnce() {
    QFETCH(TConf, conf);
    QFETCH(bool, read_on);
    QFETCH(bool, told);
    TGame game;
    QVERIFY(game.Shown());
    const QString file = QString::fromStdString(OwnSettingsFile().string());
    std::optional<TSmallDisk> disk;
    switch (conf) {
      case TConf::Fifo:
        QVERIFY(::mkfifo(file.toLocal8Bit().constData(), 0644) == 0);
        break;
      case TConf::Folder:
        QVERIFY(QDir().mkpath(file));
        break;
      case TConf::ReadOnly:
        QVERIFY(WriteFile(file, kSoundOff));
        QVERIFY(::chmod(file.toLocal8Bit().constData(), 0444) == 0);
        break;
      case TConf::FullDisk:
        disk.emplace(QFileInfo(file).path());
        QVERIFY(WriteFile(file, kSoundOff));
        disk->Fill();
        break;
      case TConf::AtTheBound:
        QVERIFY(WriteFile(file, OffFileOf(kMaxProfileBytes)));
        break;
      case TConf::PastTheBound:
        QVERIFY(WriteFile(file, OffFileOf(kMaxProfileBytes + 1)));
        break;
    }
    const QByteArray before = Standing(file);
    ReadSoundSwitch();
    QCOMPARE(SoundOn(), read_on);

    PressM(game.Window());
    // The switch holds for this run whether or not it could be kept.
    QCOMPARE(SoundOn(), !read_on);
    const std::vector<QString> expected =
        told ? std::vector{QString::fromUtf8(msg::Text(msg::kSoundSwitchNotKept)) +
                           QStringLiteral("。")}
             : std::vector<QString>{};
    std::vector<QString> shown;
    for (const TReport& report : reports) shown.push_back(report.text);
    QCOMPARE(shown, expected);
    QCOMPARE(Standing(file), told ? before : OffFileOf(kMaxProfileBytes).replace("On=0", "On=1"));

    PressM(game.Window());
    QCOMPARE(SoundOn(), read_on);
    QCOMPARE(reports.size(), expected.size());
    // A new run tells again.
    ReadSoundSwitch();
    PressM(game.Window());
    QCOMPARE(reports.size(), expected.size() * 2);
  }
};

QTEST_MAIN(SoundSwitchTest)
#include "soundswitch_test.moc"
