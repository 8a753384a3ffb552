// The settings are written as one replace of KOVAE.INI, at first start and at exit alike.
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>

#include "forms/settings.h"
#include "host/hostfile.h"
#include "platform/profile.h"
#include "tests/forms/freshconfig.h"

using namespace kova;

namespace {

// Counts the renames made through HostFileCalls, one for each replace of the INI file. init()
// installs the counting function, the row's step runs on a fresh configuration, and the test
// compares the count and the file's full bytes.
int renames = 0;
int CountingRename(const char* from, const char* to) {
  ++renames;
  return std::rename(from, to);
}

}  // namespace

using TSettingsStep = std::function<void()>;
Q_DECLARE_METATYPE(TSettingsStep)

class SettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    config_.emplace();
    HostFileCalls.rename = &CountingRename;
  }
  void cleanup() {
    // HostFileCalls is global, so the real calls go back in before the configuration is dropped.
    HostFileCalls = SystemFileCalls();
    config_.reset();
  }

  void fourKeysInOneWrite_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<TSettingsStep>("step");
    QTest::addColumn<QByteArray>("after");  // %W is the windows directory
    QTest::newRow("first start") << QByteArray() << TSettingsStep([] {
      ReadSettings();
    }) << QByteArray("[Setting]\nLocx=20\nLocy=20\nBmpDir=%W\nKoDir=%W\n");
    // Keys already there keep their places; the missing Locy and BmpDir join the end of their
    // section, before the blank line.
    QTest::newRow("exit") << QByteArray("; mine\n[Setting]\nKoDir=/k\nLocx=1\n\n[Other]\nx=1\n")
                          << TSettingsStep([] {
                               ReadSettings();
                               Settings.KoDir = "/puzzles";
                               WriteSettings(-5, 6);
                             })
                          << QByteArray(
                                 "; mine\n[Setting]\nKoDir=/puzzles\nLocx=-5\nLocy=6\nBmpDir=%W\n"
                                 "\n[Other]\nx=1\n");
  }
  void fourKeysInOneWrite() {
    QFETCH(QByteArray, before);
    QFETCH(TSettingsStep, step);
    QFETCH(QByteArray, after);
    if (!before.isEmpty()) config_->SetIni(before);
    // Zeroed after SetIni, so only the step's own renames count.
    renames = 0;
    step();
    QCOMPARE(renames, 1);
    // The rows are built before init() makes the configuration, so %W can only be filled in here.
    QCOMPARE(config_->Ini(), after.replace("%W", config_->WindowsDir().toUtf8()));
  }

 private:
  std::optional<TFreshConfig> config_;
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
