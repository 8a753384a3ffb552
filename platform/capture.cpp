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
// mode takes the keyboard; a window that loses activation loses both.
bool TakesThePointer(QObject* watched, QEvent* event) {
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
    case QEvent::ApplicationDeactivate:
      return true;
    default:
      return false;
  }
}

// Watches every event only while a hold lasts.
class THoldWatch : public QObject {
 public:
  void Start() {
    if (!watching_ && qApp != nullptr) qApp->installEventFilter(this);
    watching_ = qApp != nullptr;
  }
  void Stop() {
    if (watching_ && qApp != nullptr) qApp->removeEventFilter(this);
    watching_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (TakesThePointer(watched, event)) CancelPointerHold();
    return false;
  }

 private:
  bool watching_ = false;
};

THoldWatch& Watch() {
  static THoldWatch watch;
  return watch;
}

}  // namespace

void HoldPointer(TPointerHolder* holder) {
  current_holder = holder;
  Watch().Start();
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
