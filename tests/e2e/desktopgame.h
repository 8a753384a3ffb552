// The end-to-end tests' shared set-up: a private desktop, a scratch folder, and the game run on it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "tests/e2e/desktop.h"

namespace kova::e2e {

inline const QString kMainTitle = QStringLiteral("パズル 『KOVA100』 zerorovav");

class TDesktopGame {
 public:
  // Starts the desktop and makes the scratch folder; what fails, fails the test.
  void SetUp();
  // Kills the game when it runs, then ends the desktop.
  void TearDown();

  // Starts the game with these arguments, its settings, state and data in folders of `home` under
  // the scratch folder, with these variables added to its environment; waits for its main window,
  // of this title. What fails, fails the test.
  void StartGame(const QStringList& arguments, const QString& home = QStringLiteral("home"),
                 const QProcessEnvironment& added = {}, const QString& title = kMainTitle);
  // Ends the game at once, as a crash or a kill would, when it runs.
  void KillGame();

  TDesktop& Desktop() { return *desktop_; }
  const TDesktop& Desktop() const { return *desktop_; }
  QString WorkPath(const QString& name) const { return work_.filePath(name); }
  QProcess& Game() { return game_; }
  // The main window of the game started last.
  const QString& Window() const { return window_; }
  void SetWindow(const QString& window) { window_ = window; }

 private:
  std::optional<TDesktop> desktop_;
  QTemporaryDir work_;
  QProcess game_;
  QString window_;
};

}  // namespace kova::e2e
