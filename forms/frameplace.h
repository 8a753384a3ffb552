// Keeps a window's outer frame at a chosen screen place, also when the window manager frames it
// late.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace kova {

// On X11 a place given before a window is mapped lands on its inside, not its frame: the place is
// applied at each showing and checked once the frame exists, and corrected once when it is off.
class TFramePlace : public QObject {
 public:
  // Where the frame's corner goes for the frame's outer size.
  using TPlaceFn = std::function<QPoint(const QSize& outer)>;

  // Without a first place, the window opens where MoveTo last put it.
  explicit TFramePlace(QWidget& window, TPlaceFn first_place = {});

  // The frame's corner from now on.
  void MoveTo(const QPoint& corner);
  // The frame's corner from now on as place gives it for the frame's size, asked again once the
  // window manager has framed the window.
  void PlaceBy(TPlaceFn place);
  // From now on the place is pulled back inside the available area of its screen wherever it
  // would put some of the frame outside, with the frame's real size once it is known.
  void KeepOnScreen();
  // The frame's corner: where it stands while shown, where it will open while hidden.
  QPoint Corner() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();
  void CheckFramed();

  QWidget& window_;
  TPlaceFn place_;
  bool check_pending_ = false;
};

}  // namespace kova
