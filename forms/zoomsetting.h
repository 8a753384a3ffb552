// The board's zoom step as the player chose it, remembered in the game's own settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/zoom.h"

namespace kova {

// "3" for 3×, "1/2" for ½; nothing for anything else, a step of none or one past the steps.
std::optional<TZoom> ParseZoom(std::string_view text);
std::string ZoomText(const TZoom& zoom);
// The step as the player reads it: "2倍", "2分の1倍".
std::string ZoomName(const TZoom& zoom);

// The step kept in kova100.conf, 1× when none is kept or it is not a step. A run of telling begins.
TZoom ReadZoomSetting();
// Keeps the step; a file that cannot be written leaves it for this run, and the player is told so,
// the first time in a run.
void KeepZoomSetting(const TZoom& zoom);

}  // namespace kova
