// KOVAE.INI when the game dies or the disk fills in the middle of writing the settings.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "forms/settings.h"
#include "host/hostfile.h"
#include "platform/profile.h"
#include "platform/reporter.h"

using namespace kova;

namespace {

namespace fs = std::filesystem;

// Long folder names, so that a file cut short anywhere shows.
constexpr std::size_t kDirPadding = 2000;
constexpr char kIniName[] = "KOVAE.INI";
constexpr int kWrittenAll = 0;
constexpr int kReported = 3;

// The round each key of the file was last written in.
struct TRounds {
  int locx;
  int locy;
  int bmp_dir;
  int ko_dir;
  bool operator==(const TRounds&) const = default;
};

std::string DirOf(const char* kind, int round) {
  return "/home/player/" + std::string(kDirPadding, kind[0]) + "/" + kind + std::to_string(round);
}

// Every key of one round, in the order the game writes them.
void WriteRound(int round) {
  Settings.BmpDir = DirOf("bmp", round);
  Settings.KoDir = DirOf("ko", round);
  WriteSettings(round, round + 1);
}

// The whole file a fresh folder holds after these writes.
QByteArray IniText(const TRounds& r) {
  return QByteArray::fromStdString(
      "[Setting]\nLocx=" + std::to_string(r.locx) + "\nLocy=" + std::to_string(r.locy + 1) +
      "\nBmpDir=" + DirOf("bmp", r.bmp_dir) + "\nKoDir=" + DirOf("ko", r.ko_dir) + "\n");
}

QByteArray ReadBytes(const fs::path& path) {
  QFile file(QString::fromStdString(path.string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rounds the file holds, when it is exactly the file of those rounds and nothing else.
std::optional<TRounds> RoundsIn(const fs::path& ini) {
  const auto round_of = [&](const char* key) {
    const std::string value = GetPrivateProfileString("Setting", key, "", ini);
    const std::size_t digits = value.find_last_not_of("0123456789") + 1;
    return digits < value.size() ? std::stoi(value.substr(digits)) : -1;
  };
  const TRounds rounds{round_of("Locx"), round_of("Locy") - 1, round_of("BmpDir"),
                       round_of("KoDir")};
  if (ReadBytes(ini) != IniText(rounds)) return std::nullopt;
  return rounds;
}

// Whole writes after `old` came key by key in the game's order, each round after the last.
bool Reachable(const TRounds& r, int old) {
  return r.locx >= r.locy && r.locy >= r.bmp_dir && r.bmp_dir >= r.ko_dir &&
         r.ko_dir >= r.locx - 1 && r.ko_dir >= old;
}

QStringList Strays(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  names.removeAll(QString::fromLatin1(kIniName));
  return names;
}

// Runs the body in a child process and gives its wait status.
int InChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(kWrittenAll);
  }
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  return status;
}

void ReportAndQuit(const QString&, const QString&) { ::_exit(kReported); }

void LimitFileSize(std::size_t bytes) {
  const auto limit = static_cast<rlim_t>(bytes);
  const rlimit size{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &size);
}

}  // namespace

using TInterruption = std::function<void()>;
Q_DECLARE_METATYPE(TInterruption)

class SettingsCrashTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    folder_.emplace();
    Settings.FileName = folder_->filePath(kIniName).toStdString();
    WriteRound(kOld);
    QCOMPARE(RoundsIn(Settings.FileName), (TRounds{kOld, kOld, kOld, kOld}));
  }

  void cleanup() {
    ReportSink = &ShowReportBox;
    folder_.reset();
  }

  // The process dies inside the write of the settings; the next write goes through.
  void interruptedWriteLeavesTheOldFile_data() {
    QTest::addColumn<TInterruption>("interrupt");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("temp_whole");
    QTest::newRow("killed before the rename") << TInterruption([] {
      HostFileCalls.rename = [](const char*, const char*) { return ::raise(SIGKILL); };
    }) << SIGKILL << true;
    QTest::newRow("killed writing the temporary file") << TInterruption([] {
      LimitFileSize(static_cast<std::size_t>(IniText({kNew, kNew, kNew, kNew}).size() / 2));
    }) << SIGXFSZ << false;
  }

  void interruptedWriteLeavesTheOldFile() {
    QFETCH(TInterruption, interrupt);
    QFETCH(int, signal);
    QFETCH(bool, temp_whole);
    const int status = InChild([&] {
      interrupt();
      WriteRound(kNew);
    });
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signal);
    QCOMPARE(RoundsIn(Settings.FileName), (TRounds{kOld, kOld, kOld, kOld}));
    const QStringList strays = Strays(folder_->path());
    QCOMPARE(strays.size(), 1);
    const QByteArray temp = ReadBytes(folder_->filePath(strays[0]).toStdString());
    QCOMPARE(temp == IniText({kNew, kNew, kNew, kNew}), temp_whole);

    WriteRound(kNew);
    QCOMPARE(RoundsIn(Settings.FileName), (TRounds{kNew, kNew, kNew, kNew}));
    QCOMPARE(Strays(folder_->path()), QStringList());
  }

  // A full disk: every write fails, the file stays as it was and the player hears nothing of it.
  void failedWriteLeavesTheOldFileUnreported() {
    const int status = InChild([] {
      ::signal(SIGXFSZ, SIG_IGN);
      LimitFileSize(1);
      ReportSink = &ReportAndQuit;
      WriteRound(kNew);
    });
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), kWrittenAll);
    QCOMPARE(RoundsIn(Settings.FileName), (TRounds{kOld, kOld, kOld, kOld}));
    QCOMPARE(Strays(folder_->path()), QStringList());
  }

  // Killed at random moments while writing round after round, the file is always one whole file
  // of keys that were written whole, and at most the one temporary file of the last kill is left.
  // The kills must have landed both inside writes and before any key was replaced, or the test
  // proved nothing: they go on until enough of each came, the window of delays widening while
  // none lands inside a write and narrowing while none comes first, as a loaded machine shifts
  // both.
  void killedAtRandomTheFileIsAlwaysWhole() {
    constexpr int kKills = 200;
    constexpr int kMaxKills = 2000;
    constexpr int kEnoughOfEach = 20;
    constexpr int kBatch = 50;
    constexpr int kTimedRounds = 20;
    constexpr int kWindowRounds = 4;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < kTimedRounds; ++round) WriteRound(kOld);
    const qint64 round_us = std::max<qint64>(1, timer.nsecsElapsed() / 1000 / kTimedRounds);

    std::mt19937 random(1);
    qint64 window_us = kWindowRounds * round_us;
    int old = kOld;
    int kills = 0;
    int inside_write = 0;
    int before_any_write = 0;
    int batch_inside = 0;
    int batch_before = 0;
    while (kills < kMaxKills &&
           (kills < kKills || inside_write < kEnoughOfEach || before_any_write < kEnoughOfEach)) {
      WriteRound(old);
      const qint64 delay = std::uniform_int_distribution<qint64>(0, window_us)(random);
      const pid_t child = ::fork();
      if (child == 0) {
        for (int round = old + 1;; ++round) WriteRound(round);
      }
      QVERIFY(child > 0);
      std::this_thread::sleep_for(std::chrono::microseconds(delay));
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      ++kills;

      const std::optional<TRounds> rounds = RoundsIn(Settings.FileName);
      QVERIFY2(rounds && Reachable(*rounds, old), qPrintable(QString("kill %1").arg(kills)));
      const QStringList strays = Strays(folder_->path());
      QVERIFY2(strays.size() <= 1, qPrintable(strays.join(' ')));
      if (!strays.isEmpty()) {
        ++inside_write;
        ++batch_inside;
      }
      if (*rounds == TRounds{old, old, old, old}) {
        ++before_any_write;
        ++batch_before;
      }
      old = rounds->locx + 1;
      if (kills % kBatch == 0) {
        if (batch_inside == 0) {
          window_us *= 2;
        } else if (batch_before == 0) {
          window_us = std::max<qint64>(1, window_us / 2);
        }
        batch_inside = batch_before = 0;
      }
    }
    WriteRound(old);
    QCOMPARE(Strays(folder_->path()), QStringList());
    const QString evidence =
        QString(
            "%1 kills at up to %2 us, a round of writes taking %3 us: %4 left a temporary "
            "file, %5 came before any key was replaced")
            .arg(kills)
            .arg(window_us)
            .arg(round_us)
            .arg(inside_write)
            .arg(before_any_write);
    qInfo().noquote() << evidence;
    QVERIFY2(inside_write >= kEnoughOfEach, qPrintable(evidence));
    QVERIFY2(before_any_write >= kEnoughOfEach, qPrintable(evidence));
  }

 private:
  static constexpr int kOld = 100;
  static constexpr int kNew = 200;
  std::optional<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(SettingsCrashTest)
#include "settingscrash_test.moc"
