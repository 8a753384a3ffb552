// A private X desktop for driving the real game: Xvfb, a window manager, and xdotool/import
// helpers.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace kova::e2e {

inline const QString kOpenTitle = QStringLiteral("パズルファイルの読み込み");

class TDesktop {
 public:
  TDesktop();  // starts Xvfb on a free display and openbox on it; check Ready()
  ~TDesktop();
  TDesktop(const TDesktop&) = delete;
  TDesktop& operator=(const TDesktop&) = delete;

  bool Ready() const { return ready_; }
  QString Display() const { return display_; }
  QProcessEnvironment Environment() const;
  // The environment for the game: its settings, state and data in folders of the test's own under
  // `home` (config, state, data), so no test reads or writes the player's.
  QProcessEnvironment GameEnvironment(const QString& home) const;

  // Runs xdotool with these arguments and returns its standard output, trimmed.
  QString XDoTool(const QStringList& arguments) const;
  // Waits for a visible top-level window whose title contains `name`; returns its id or "".
  QString WaitForWindow(const QString& name, int timeout_ms = 15000) const;
  // Waits until the window manager has made this window the active one.
  bool WaitForActive(const QString& window_id, int timeout_ms = 15000) const;
  // The open menu of the game, or "" when none is on the screen: the only windows of the game
  // that the window manager does not manage (override-redirect), as Qt opens menus on X11.
  QString OpenMenu() const;
  // Waits for a menu to open; returns its id or "".
  QString WaitForMenu(int timeout_ms = 15000) const;
  // Opens the game's menu by key (Alt+M) and chooses the item of this key once the menu is there.
  bool ChooseFromMenu(const QString& window_id, const QString& item_key) const;
  // Loads a data file through the menu's open dialog (of this title), typing its path once the
  // dialog has the keyboard, a key each `key_delay_ms`; false when the dialog did not come.
  bool LoadThroughMenu(const QString& window_id, const QString& data_file,
                       const QString& dialog_title = kOpenTitle, int key_delay_ms = 10) const;
  QRect WindowGeometry(const QString& window_id) const;
  QImage Screenshot() const;

 private:
  QString display_;
  // The window manager's settings and log, apart from the user's.
  QTemporaryDir window_manager_home_;
  std::unique_ptr<QProcess> xvfb_;
  std::unique_ptr<QProcess> window_manager_;
  bool ready_ = false;
};

// A square picture whose every pixel differs from its neighbours in a way no turn can hide.
QImage TestPicture(int side);

// Where the screen shows this picture pixel for pixel, searched from the top left.
std::optional<QPoint> FindOnScreen(const QImage& screen, const QImage& picture);

}  // namespace kova::e2e
