// Keyboard play on the main window: each key handed to play as play knows keys.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "forms/boardaccess.h"
#include "forms/hintframe.h"
#include "forms/keyviews.h"
#include "forms/kovam.h"
#include "forms/playkey.h"
#include "platform/reporter.h"

namespace kova {

void TfrmKOVAM::CreateKeyControls() {
  KeyCursor = new TKeyCursor(client_);
  KeyCursor->stackUnder(Panel1);
  LeaveOutOfAccess(*KeyCursor);
  HintFrame = new THintFrame(client_);
  LeaveOutOfAccess(*HintFrame);
  PeekView = new TPeekView(client_);
  // P released in another window never reaches this one.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (focus == windowHandle()) return;
    Engine().FocusLost();
  });
}

void TfrmKOVAM::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  Guarded([&] { handled = Engine().KeyDown(PlayKeyOf(*event)).handled; });
  if (handled) {
    event->accept();
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void TfrmKOVAM::keyReleaseEvent(QKeyEvent* event) {
  if (!Engine().KeyUp(PlayKeyOf(*event)).handled) {
    QMainWindow::keyReleaseEvent(event);
    return;
  }
  event->accept();
}

}  // namespace kova
