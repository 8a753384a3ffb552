// Frame placing across showings.
#include "forms/frameplace.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/screenfit.h"

namespace kova {

// Holds the wanted place as a function of the frame's size and applies it through an event filter
// on the window. Showing the window moves it and arms a check; the first expose of its native
// window then runs the check with the frame's current size. Hiding replaces the function with the
// fixed corner the window had.
TFramePlace::TFramePlace(QWidget& window, TPlaceFn first_place)
    : QObject(&window), window_(window), place_(std::move(first_place)) {
  window_.installEventFilter(this);
}

void TFramePlace::MoveTo(const QPoint& corner) {
  PlaceBy([corner](const QSize&) { return corner; });
}

void TFramePlace::PlaceBy(TPlaceFn place) {
  place_ = std::move(place);
  window_.move(place_(window_.frameGeometry().size()));
}

void TFramePlace::KeepOnScreen() {
  if (!place_) MoveTo(window_.frameGeometry().topLeft());
  // The old function is captured by copy, because PlaceBy overwrites place_ with this lambda,
  // which would otherwise call itself without end.
  PlaceBy([this, wanted = place_](const QSize& outer) {
    const QRect frame(wanted(outer), outer);
    return PulledInside(frame, AvailableAreaFor(frame, window_.screen()));
  });
}

QPoint TFramePlace::Corner() const {
  if (window_.isVisible() || !place_) return window_.frameGeometry().topLeft();
  return place_(window_.frameGeometry().size());
}

void TFramePlace::Apply() {
  if (!place_) return;
  window_.move(place_(window_.frameGeometry().size()));
  check_pending_ = true;
  if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
}

void TFramePlace::CheckFramed() {
  // Disarmed before the move, so later exposes do not start another correction in the same
  // showing.
  check_pending_ = false;
  window_.windowHandle()->removeEventFilter(this);
  const QPoint wanted = place_(window_.frameGeometry().size());
  if (window_.frameGeometry().topLeft() != wanted) window_.move(wanted);
}

bool TFramePlace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Show) Apply();
    // Reopening where it was left, also after the user has moved it.
    if (event->type() == QEvent::Hide) MoveTo(window_.frameGeometry().topLeft());
  } else if (check_pending_ && event->type() == QEvent::Expose && window_.windowHandle() &&
             window_.windowHandle()->isExposed()) {
    CheckFramed();
  }
  // Events are only watched; returning true would keep them from the window.
  return false;
}

}  // namespace kova
