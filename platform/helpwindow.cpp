// The help window and the help command that opens it.
#include "platform/helpwindow.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>

#include "core/messages.h"

namespace kova {

TApplication Application;

namespace {
constexpr char kHelpPage[] = ":/help/kovaeh.html";
constexpr int kHelpWidth = 560;
constexpr int kHelpHeight = 520;

QPointer<QTextBrowser> help_window;

bool SameFileName(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Escape and Ctrl+W close it, as other help viewers do.
void AddCloseKeys(QTextBrowser& window) {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, &window, &QWidget::close);
}

// A window of its own, not the main window's, so the modal windows that block the main window
// leave it usable; it still goes with the main window.
QTextBrowser* MakeHelpWindow(QWidget* owner) {
  auto* window = new QTextBrowser();
  if (owner != nullptr)
    QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
  // Help open on screen must not keep the program running once the main window has closed.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  AddCloseKeys(*window);
  window->setWindowTitle(QString::fromUtf8(msg::Text(msg::kHelpWindowCaption)));
  window->resize(kHelpWidth, kHelpHeight);
  window->setOpenExternalLinks(false);
  window->setSource(QUrl(QStringLiteral("qrc") + QString::fromUtf8(kHelpPage)));
  return window;
}
}  // namespace

bool TApplication::HelpCommand(uint16_t command, intptr_t) {
  if (command != HELP_CONTENTS || !SameFileName(HelpFile, kGameHelpFile)) return false;
  if (!QFile::exists(QString::fromUtf8(kHelpPage))) return false;
  if (!help_window) help_window = MakeHelpWindow(MainForm);
  help_window->show();
  help_window->raise();
  help_window->activateWindow();
  return true;
}

QWidget* HelpWindow() { return help_window; }

}  // namespace kova
