// A private X desktop for driving the real game: Xvfb, a window manager, and xdotool/import
// helpers.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kova::e2e {

class TDesktop {
 public:
  TDesktop();  // starts Xvfb on a free display and openbox on it; check Ready()
  ~TDesktop();
  TDesktop(const TDesktop&) = delete;
  TDesktop& operator=(const TDesktop&) = delete;

  bool Ready() const { return ready_; }
  QString Display() const { return display_; }
  QProcessEnvironment Environment() const;

  // Runs xdotool with these arguments and returns its standard output, trimmed.
  QString XDoTool(const QStringList& arguments) const;
  // Waits for a visible top-level window whose title contains `name`; returns its id or "".
  QString WaitForWindow(const QString& name, int timeout_ms = 15000) const;
  QRect WindowGeometry(const QString& window_id) const;
  QImage Screenshot() const;

 private:
  QString display_;
  std::unique_ptr<QProcess> xvfb_;
  std::unique_ptr<QProcess> window_manager_;
  bool ready_ = false;
};

// Where the screen shows this picture pixel for pixel, searched from the top left.
std::optional<QPoint> FindOnScreen(const QImage& screen, const QImage& picture);

}  // namespace kova::e2e
