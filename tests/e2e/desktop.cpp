// Starts and stops the private X desktop of the end-to-end test.
#include "tests/e2e/desktop.h"

#include <QDeadlineTimer>
#include <QThread>

namespace kova::e2e {

namespace {

// Runs a throwaway X server and window manager as child processes and drives the game on them
// through command-line tools. The constructor starts the server, learns its display number, then
// starts the window manager, and only its answer sets ready_. Environment() points each later tool
// at that display. XDoTool() carries the input and window queries, and the Wait helpers poll until
// a deadline. Screenshot() and FindOnScreen() then tell by pixels what the game drew.
constexpr int kStartTimeoutMs = 10000;
constexpr int kPollMs = 50;
const QString kScreen = QStringLiteral("1280x1024x24");

bool SameAt(const QImage& screen, const QImage& picture, QPoint origin) {
  if (!screen.rect().contains(QRect(origin, picture.size()))) return false;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (screen.pixel(origin.x() + x, origin.y() + y) != picture.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

// Scans row by row, so of several matches the topmost wins, then the leftmost. The corner pixel is
// tested first to spare a full comparison at each position. The picture needs at least one pixel;
// one larger than the screen leaves the loops empty and gives nullopt. A picture 144 wide on a
// screen 1280 wide is tried at x from 0 to 1136.
std::optional<QPoint> FindOnScreen(const QImage& screen, const QImage& picture) {
  const QRgb corner = picture.pixel(0, 0);
  for (int y = 0; y + picture.height() <= screen.height(); ++y) {
    for (int x = 0; x + picture.width() <= screen.width(); ++x) {
      if (screen.pixel(x, y) == corner && SameAt(screen, picture, {x, y})) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// Each early return leaves ready_ false, and the destructor ends whatever had started. A single
// deadline covers both polling loops, so time spent waiting for the display number is lost to the
// window manager.
TDesktop::TDesktop() {
  xvfb_ = std::make_unique<QProcess>();
  xvfb_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Xvfb takes a free display itself and names it once it accepts clients: no other test run can
  // take the same one in between. Without -noreset, each probe below that leaves an otherwise
  // empty server resets it, and a window manager that connects during the reset is refused.
  xvfb_->start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), kScreen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-noreset")});
  if (!xvfb_->waitForStarted()) return;
  QDeadlineTimer deadline(kStartTimeoutMs);
  QByteArray number;
  // The number can arrive in pieces and only the newline ends it: "9" followed by "9\n" is display
  // :99, and stopping at the first piece would give :9.
  while (!number.contains('\n') && !deadline.hasExpired()) {
    xvfb_->waitForReadyRead(kPollMs);
    number += xvfb_->readAllStandardOutput();
  }
  if (!number.contains('\n')) return;
  display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

  window_manager_ = std::make_unique<QProcess>();
  QProcessEnvironment manager_environment = Environment();
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
    manager_environment.insert(QString::fromLatin1(name), window_manager_home_.path());
  }
  window_manager_->setProcessEnvironment(manager_environment);
  window_manager_->start(QStringLiteral("openbox"), {});
  if (!window_manager_->waitForStarted()) return;
  // The window manager must own the screen before the game maps its window, or the frame is
  // missing.
  while (!deadline.hasExpired()) {
    QProcess probe;
    probe.setProcessEnvironment(Environment());
    probe.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    probe.waitForFinished();
    // xprop prints "window id" only once the root window carries this property, which a running
    // window manager sets.
    if (probe.readAllStandardOutput().contains("window id")) {
      ready_ = true;
      return;
    }
    QThread::msleep(kPollMs);
  }
}

// The window manager goes first, while its server still runs. A pointer is null when the
// constructor returned before making that process. Each gets a polite request, then a kill if it
// hasn't ended in ten seconds.
TDesktop::~TDesktop() {
  for (auto* process : {window_manager_.get(), xvfb_.get()}) {
    if (process == nullptr) continue;
    process->terminate();
    if (!process->waitForFinished(kStartTimeoutMs)) process->kill();
  }
}

QProcessEnvironment TDesktop::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  // Either of these, inherited from the tester's session, could steer Qt away from the X display
  // set above.
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // Without a UTF-8 locale, Xlib hands window titles over as raw bytes and no Japanese title is
  // found by name; a desktop session always has one.
  if (!environment.contains(QStringLiteral("LC_ALL")) &&
      !environment.contains(QStringLiteral("LANG"))) {
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  }
  return environment;
}

QProcessEnvironment TDesktop::GameEnvironment(const QString& home) const {
  QProcessEnvironment environment = Environment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
  environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
  return environment;
}

// A failed call and a search without a match both come back as an empty string, which the polling
// helpers take as "not there yet".
QString TDesktop::XDoTool(const QStringList& arguments) const {
  QProcess process;
  process.setProcessEnvironment(Environment());
  process.start(QStringLiteral("xdotool"), arguments);
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString TDesktop::WaitForWindow(const QString& name, int timeout_ms) const {
  QDeadlineTimer deadline(timeout_ms);
  while (!deadline.hasExpired()) {
    const QString ids = XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), name});
    // xdotool prints one id per line and the last is taken: "41\n57" gives "57".
    if (!ids.isEmpty()) return ids.split(QLatin1Char('\n')).last();
    QThread::msleep(kPollMs);
  }
  return {};
}

// Ids are compared as text, so window_id must be in the decimal form xdotool prints, as
// WaitForWindow() returns it; a hexadecimal id would never match.
bool TDesktop::WaitForActive(const QString& window_id, int timeout_ms) const {
  QDeadlineTimer deadline(timeout_ms);
  while (!deadline.hasExpired()) {
    if (XDoTool({QStringLiteral("getactivewindow")}) == window_id) return true;
    QThread::msleep(kPollMs);
  }
  return false;
}

QString TDesktop::OpenMenu() const {
  const QString ids = XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--class"), QStringLiteral("kova100")});
  // Skipping empty parts matters when the search finds nothing: splitting "" would otherwise give
  // one empty id to probe.
  for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    QProcess probe;
    probe.setProcessEnvironment(Environment());
    probe.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    probe.waitForFinished();
    if (probe.readAllStandardOutput().contains("Override Redirect State: yes")) return id;
  }
  return {};
}

QString TDesktop::WaitForMenu(int timeout_ms) const {
  QDeadlineTimer deadline(timeout_ms);
  while (!deadline.hasExpired()) {
    if (const QString menu = OpenMenu(); !menu.isEmpty()) return menu;
    QThread::msleep(kPollMs);
  }
  return {};
}

// Keys go to whichever window has the focus, so the game is activated first, and the item key
// waits until the menu is up. True means that the key was sent, not that the item has done its
// work.
bool TDesktop::ChooseFromMenu(const QString& window_id, const QString& item_key) const {
  XDoTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_id});
  XDoTool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+m")});
  if (WaitForMenu().isEmpty()) return false;
  XDoTool({QStringLiteral("key"), item_key});
  return true;
}

bool TDesktop::LoadThroughMenu(const QString& window_id, const QString& data_file,
                               const QString& dialog_title, int key_delay_ms) const {
  if (!ChooseFromMenu(window_id, QStringLiteral("f"))) return false;
  const QString dialog = WaitForWindow(dialog_title);
  // Text typed before the dialog is active would land in the game's main window as key presses.
  if (dialog.isEmpty() || !WaitForActive(dialog)) return false;
  XDoTool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(key_delay_ms),
           data_file});
  XDoTool({QStringLiteral("key"), QStringLiteral("Return")});
  return true;
}

// Reads lines such as WIDTH=240 and ignores other names. A value that never comes stays 0, so a
// failed query gives an empty rectangle.
QRect TDesktop::WindowGeometry(const QString& window_id) const {
  const QString shell =
      XDoTool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window_id});
  int x = 0, y = 0, width = 0, height = 0;
  for (const QString& line : shell.split(QLatin1Char('\n'))) {
    const auto pair = line.split(QLatin1Char('='));
    if (pair.size() != 2) continue;
    const int value = pair[1].toInt();
    if (pair[0] == QLatin1String("X")) x = value;
    if (pair[0] == QLatin1String("Y")) y = value;
    if (pair[0] == QLatin1String("WIDTH")) width = value;
    if (pair[0] == QLatin1String("HEIGHT")) height = value;
  }
  return {x, y, width, height};
}

QImage TDesktop::Screenshot() const {
  QProcess process;
  process.setProcessEnvironment(Environment());
  process.start(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  process.waitForFinished();
  // Format_RGB32 makes each pixel read as opaque, so comparison with a picture of the same format
  // turns on colour alone. A failed capture gives a null image, in which FindOnScreen() finds
  // nothing.
  return QImage::fromData(process.readAllStandardOutput(), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

QImage TestPicture(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Red grows to the right and green downwards, while blue steps through 0, 60, 120 and 180 in
      // small blocks. With side 144, the pixel (72, 36) gets red 127, green 63 and, from (14 + 12)
      // % 4 = 2, blue 120.
      picture.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, ((x / 5 + y / 3) % 4) * 60));
    }
  }
  return picture;
}

}  // namespace kova::e2e
