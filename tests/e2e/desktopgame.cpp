// Starts the end-to-end tests' desktop and game, and ends them.
#include "tests/e2e/desktopgame.h"

#include <QTest>

namespace kova::e2e {

namespace {

// Holds one desktop, scratch folder and game process for a whole test. After SetUp(), StartGame()
// can run repeatedly, provided the previous game has ended; TearDown() kills the game before its
// display goes.
constexpr int kEndTimeoutMs = 5000;

}  // namespace

void TDesktopGame::SetUp() {
  desktop_.emplace();
  // A failed QVERIFY2 returns from this function only, so callers must check
  // QTest::currentTestFailed() before going on.
  QVERIFY2(desktop_->Ready(), "Xvfb and openbox did not start");
  QVERIFY(work_.isValid());
}

void TDesktopGame::TearDown() {
  KillGame();
  desktop_.reset();
}

void TDesktopGame::StartGame(const QStringList& arguments, const QString& home,
                             const QProcessEnvironment& added, const QString& title) {
  QProcessEnvironment environment = desktop_->GameEnvironment(work_.filePath(home));
  // Inserted last, so these override the desktop's own values.
  for (const QString& name : added.keys()) environment.insert(name, added.value(name));
  game_.setProcessEnvironment(environment);
  game_.setProcessChannelMode(QProcess::ForwardedChannels);
  game_.start(QStringLiteral(KOVA100_BINARY), arguments);
  QVERIFY(game_.waitForStarted());
  window_ = desktop_->WaitForWindow(title);
  QVERIFY2(!window_.isEmpty(), "the main window did not appear");
}

void TDesktopGame::KillGame() {
  if (game_.state() == QProcess::NotRunning) return;
  game_.kill();
  QVERIFY(game_.waitForFinished(kEndTimeoutMs));
}

}  // namespace kova::e2e
