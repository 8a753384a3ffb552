// Modal showing, and dialogs centred over the game.
#include "platform/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "platform/capture.h"
#include "platform/helpwindow.h"
#include "platform/screenfit.h"

namespace kova {

namespace {

// The window a new modal window stands over: the modal window open already, else the main window.
QWindow* BlockedWindow(const QDialog& dialog) {
  QWidget* blocked = QApplication::activeModalWidget();
  if (blocked == nullptr) blocked = Application.MainForm;
  if (blocked == nullptr || blocked == &dialog) return nullptr;
  return blocked->windowHandle();
}

// What a window's frame adds to its inside; nothing while the window manager has not framed it.
QSize FrameAdds(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

// The frame's corner that centres the dialog over the main window, or over its screen while that
// is hidden. A dialog not yet framed is taken to get the main window's frame.
QPoint CentredCorner(const QDialog& dialog) {
  const QWidget* main = Application.MainForm;
  const bool over_main = main != nullptr && main->isVisible();
  const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  QSize adds = FrameAdds(dialog);
  if (adds.isNull() && over_main) adds = FrameAdds(*main);
  QRect frame(QPoint(), dialog.size() + adds);
  frame.moveCenter(over_main ? main->frameGeometry().center()
                             : screen->availableGeometry().center());
  return PulledInside(frame, AvailableAreaFor(frame, screen));
}

// A dialog's own showing event comes before it has its final size (a message box sizes itself
// then); its window's comes after, and before the window system maps it. Once it is framed its
// place is checked with its real frame; while it is shown it follows the main window, which the
// window manager may frame and move after the dialog has opened (as at the program's start).
class TCentring : public QObject {
 public:
  explicit TCentring(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = dialog_.windowHandle();
    if (watched == &dialog_) {
      if (event->type() == QEvent::Show) Follow(true);
      if (event->type() == QEvent::Hide) Follow(false);
    } else if (watched == handle && event->type() == QEvent::Show) {
      Place();
      check_pending_ = true;
    } else if (watched == handle && check_pending_ && event->type() == QEvent::Expose &&
               handle->isExposed()) {
      check_pending_ = false;
      Place();
    } else if (watched == main_ && event->type() == QEvent::Move) {
      Place();
    }
    return false;
  }

 private:
  void Follow(bool on) {
    if (main_ != nullptr) main_->removeEventFilter(this);
    main_ = on ? Application.MainForm.data() : nullptr;
    if (main_ != nullptr) main_->installEventFilter(this);
    if (on && dialog_.windowHandle() != nullptr) dialog_.windowHandle()->installEventFilter(this);
  }
  void Place() {
    const QPoint corner = CentredCorner(dialog_);
    if (dialog_.frameGeometry().topLeft() != corner) dialog_.move(corner);
  }

  QDialog& dialog_;
  QPointer<QWidget> main_;
  bool check_pending_ = false;
};

}  // namespace

void CentreOverMainWindow(QDialog& dialog) { new TCentring(dialog); }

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
