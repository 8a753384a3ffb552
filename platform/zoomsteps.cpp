// Zoom steps from the board's side and the room the screen leaves it.
#include "platform/zoomsteps.h"

#include <algorithm>

namespace kova {

bool TZoomRoom::Fits(const TZoom& zoom) const {
  const int shown = zoom.Scaled(board_side);
  return shown + frame_extra.width() <= area.width() &&
         shown + frame_extra.height() <= area.height();
}

std::vector<TZoom> TZoomRoom::Offered() const {
  std::vector<TZoom> steps;
  if (!Fits({})) {
    for (int parts = 2; parts <= kMostZoomParts; ++parts) {
      steps.insert(steps.begin(), TZoom{.times = 1, .parts = parts});
      if (Fits(steps.front())) break;
    }
    steps.push_back({});
    return steps;
  }
  steps.push_back({});
  // A board of no side would fit at any step; it is offered none above one.
  if (board_side <= 0) return steps;
  for (int times = 2; Fits({.times = times, .parts = 1}); ++times) {
    steps.push_back({.times = times, .parts = 1});
  }
  return steps;
}

TZoom TZoomRoom::Kept(const TZoom& wanted) const {
  const std::vector<TZoom> steps = Offered();
  // A step of one or more is never shrunk below one by a load.
  const bool whole = wanted >= TZoom{};
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (whole && *step < TZoom{}) break;
    if (*step <= wanted && Fits(*step)) return *step;
  }
  return whole ? TZoom{} : steps.front();
}

TZoom StepIn(const std::vector<TZoom>& offered, const TZoom& now) {
  const auto next = std::ranges::upper_bound(offered, now);
  return next == offered.end() ? now : *next;
}

TZoom StepOut(const std::vector<TZoom>& offered, const TZoom& now) {
  const auto below = std::ranges::lower_bound(offered, now);
  return below == offered.begin() ? now : *(below - 1);
}

}  // namespace kova
