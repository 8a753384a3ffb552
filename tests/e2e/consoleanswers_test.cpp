// The real game asked for its help or version, or given a bad option, where no display is: it
// answers on the console as a command does; the window system's own options still reach Qt.
#include <QProcess>
#include <QTest>

namespace {

// Runs the built game as a child process and judges how it ended and what it wrote to each stream.
// Ask() packs one run into a TAnswer, and the test slots only compare that value, so no run
// depends on another. The data slot supplies rows for the game's own options; the last slot covers
// an option that has to pass through to Qt.
struct TAnswer {
  int exit_code = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QString out;
  QString err;
};

TAnswer Ask(const QStringList& arguments) {
  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A display or a forced Qt platform inherited from the tester's session would let the game open
  // a window, and the rows would no longer prove that it answers without one.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  game.setProcessEnvironment(environment);
  game.start(QStringLiteral(KOVA100_BINARY), arguments);
  if (!game.waitForFinished()) game.kill();
  return {game.exitCode(), game.exitStatus(), QString::fromLocal8Bit(game.readAllStandardOutput()),
          QString::fromLocal8Bit(game.readAllStandardError())};
}

}  // namespace

class ConsoleAnswersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test runs this before the slot of the same name without _data, which it then calls once per
  // row. An empty out or err demands silence on that stream; other text needs only to occur in it.
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral("[options] [puzzle.kod]\n");
    const QString version = QStringLiteral("kova100 1.00\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << QStringLiteral("--platform <")
                                << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v after a puzzle") << QStringList{"a.kod", "-v"} << 0 << version << QString();
    QTest::newRow("beside the window system's option")
        << QStringList{"-platform", "xcb", "--version"} << 0 << version << QString();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QString()
        << QStringLiteral("kova100: Unknown option 'bogus'.\nTry 'kova100 --help'.\n");
    // The word is reported whole, not as single letters, and the error wins over the --help behind
    // it.
    QTest::newRow("unknown single-dash word")
        << QStringList{"-bogus", "--help"} << 2 << QString()
        << QStringLiteral("kova100: Unknown option 'bogus'.\n");
    QTest::newRow("an option that takes no value")
        << QStringList{"--sample=x"} << 2 << QString()
        << QStringLiteral("kova100: Unexpected value after '--sample'.\n");
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const TAnswer answer = Ask(arguments);
    QCOMPARE(answer.status, QProcess::NormalExit);
    QCOMPARE(answer.exit_code, exit_code);
    // Every string contains the empty one, so silence needs its own check or stray output would
    // pass.
    QVERIFY2(out.isEmpty() ? answer.out.isEmpty() : answer.out.contains(out),
             qPrintable(answer.out));
    QVERIFY2(err.isEmpty() ? answer.err.isEmpty() : answer.err.contains(err),
             qPrintable(answer.err));
  }

  // Taken by Qt, not by the game's options: the platform asked for is the one Qt looks for.
  void theWindowSystemsOptionsReachQt() {
    const TAnswer answer = Ask({QStringLiteral("-platform"), QStringLiteral("kova-none")});
    // Qt aborts when it can't load a platform plugin, which counts as a crash rather than an exit
    // code.
    QVERIFY(answer.status == QProcess::CrashExit || answer.exit_code != 0);
    QVERIFY2(answer.err.contains(QStringLiteral("\"kova-none\"")), qPrintable(answer.err));
    QVERIFY2(!answer.err.contains(QStringLiteral("Unknown option")), qPrintable(answer.err));
  }
};

QTEST_GUILESS_MAIN(ConsoleAnswersTest)
#include "consoleanswers_test.moc"
