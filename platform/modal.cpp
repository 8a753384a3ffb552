// Modal showing.
#include "platform/modal.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

#include "platform/capture.h"
#include "platform/helpwindow.h"

namespace kova {

namespace {

// The window a new modal window stands over: the modal window open already, else the main window.
QWindow* BlockedWindow(const QDialog& dialog) {
  QWidget* blocked = QApplication::activeModalWidget();
  if (blocked == nullptr) blocked = Application.MainForm;
  if (blocked == nullptr || blocked == &dialog) return nullptr;
  return blocked->windowHandle();
}

}  // namespace

int ShowModal(QDialog& dialog) {
  CancelPointerHold();
  // Window-modal over it: that window and its owners wait, the help window does not.
  QWindow* blocked = BlockedWindow(dialog);
  if (blocked != nullptr) {
    dialog.setWindowModality(Qt::WindowModal);
    dialog.winId();
    dialog.windowHandle()->setTransientParent(blocked);
  }
  const int result = dialog.exec();
  // A hidden window still standing over the main window would take its activation back.
  if (blocked != nullptr) dialog.windowHandle()->setTransientParent(nullptr);
  return result;
}

}  // namespace kova
