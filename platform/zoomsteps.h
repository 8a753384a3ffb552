// The zoom steps a board is offered on a screen, and the step a load keeps.
#pragma once

#include <QSize>
#include <vector>

#include "platform/zoom.h"

namespace kova {

// The smallest step below one: a board is never drawn smaller than a quarter.
inline constexpr int kMostZoomParts = 4;

// What the board shares the screen's available area with: the window's frame and menu.
struct TZoomRoom {
  int board_side = 0;
  QSize frame_extra;
  QSize area;

  bool Fits(const TZoom& zoom) const;
  // 1×, 2×, … up to the largest whole step that fits; when even 1× does not fit, ½, ⅓, ¼ from
  // the top down to the first that fits. Smallest first.
  std::vector<TZoom> Offered() const;
  // The wanted step when it is offered and fits, else the largest offered step below it that fits:
  // down to 1× for a wanted step of 1× or more, where a board too large for the screen stays as it
  // always was shown; for one below 1×, else the smallest offered step.
  TZoom Kept(const TZoom& wanted) const;
};

// The next step in or out of the offered ones; the same step at either end.
TZoom StepIn(const std::vector<TZoom>& offered, const TZoom& now);
TZoom StepOut(const std::vector<TZoom>& offered, const TZoom& now);

}  // namespace kova
