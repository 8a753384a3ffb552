// The one pointer hold of the program, and the watch for what takes the pointer from it.
#include "platform/capture.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace kova {

namespace {

TPointerHolder* current_holder = nullptr;
bool cancelling = false;

// A popup (a menu opened by key or mouse) takes the pointer and the keyboard; the menu bar's key
// mode takes the keyboard; the holder's window losing activation loses both. Another window's
// deactivation is not the hold's: a click that brings the game's window to the front comes with it.
bool TakesThePointer(QObject* watched, QEvent* event, const QWidget* holder_window) {
  switch (event->type()) {
    case QEvent::Show: {
      auto* widget = qobject_cast<QWidget*>(watched);
      return widget != nullptr && widget->windowType() == Qt::Popup;
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      return reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason;
    }
    case QEvent::WindowDeactivate:
      return watched == holder_window;
    case QEvent::ApplicationDeactivate:
      return true;
    default:
      return false;
  }
}

// Watches every event only while a hold lasts.
class THoldWatch : public QObject {
 public:
  void Start(const QWidget* holder_window) {
    holder_window_ = holder_window;
    if (!watching_ && qApp != nullptr) qApp->installEventFilter(this);
    watching_ = qApp != nullptr;
  }
  void Stop() {
    if (watching_ && qApp != nullptr) qApp->removeEventFilter(this);
    watching_ = false;
    holder_window_ = nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (TakesThePointer(watched, event, holder_window_)) CancelPointerHold();
    return false;
  }

 private:
  bool watching_ = false;
  const QWidget* holder_window_ = nullptr;
};

THoldWatch& Watch() {
  static THoldWatch watch;
  return watch;
}

}  // namespace

void HoldPointer(TPointerHolder* holder) {
  current_holder = holder;
  const auto* control = dynamic_cast<const QWidget*>(holder);
  Watch().Start(control != nullptr ? control->window() : nullptr);
}

void ReleasePointer(TPointerHolder* holder) {
  if (current_holder != holder) return;
  current_holder = nullptr;
  Watch().Stop();
}

void CancelPointerHold() {
  // Cleared first: the holder's cancel handler may itself show a window.
  TPointerHolder* holder = current_holder;
  current_holder = nullptr;
  Watch().Stop();
  if (holder == nullptr) return;
  cancelling = true;
  holder->CancelHold();
  cancelling = false;
}

bool CancellingHold() { return cancelling; }

}  // namespace kova
