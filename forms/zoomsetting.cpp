// The zoom step kept as one key of the game's own INI file, where the player can read and edit it.
#include "forms/zoomsetting.h"

#include <charconv>

#include "core/messages.h"
#include "forms/soundswitch.h"
#include "platform/profile.h"
#include "platform/toldonce.h"
#include "platform/zoomsteps.h"

namespace kova {

namespace {

constexpr char kViewSection[] = "View";
constexpr char kZoomKey[] = "Zoom";
constexpr std::string_view kOnePart = "1/";
// Far past any screen, so a hand-edited number cannot overflow the board's scaled geometry.
constexpr int kMostZoomTimes = 64;

TToldOnce not_kept{msg::kZoomNotKept};

std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TZoom> ParseZoom(std::string_view text) {
  if (text.starts_with(kOnePart)) {
    const std::optional<int> parts = Whole(text.substr(kOnePart.size()));
    if (!parts || *parts < 1 || *parts > kMostZoomParts) return std::nullopt;
    return TZoom{.times = 1, .parts = *parts};
  }
  const std::optional<int> times = Whole(text);
  if (!times || *times < 1 || *times > kMostZoomTimes) return std::nullopt;
  return TZoom{.times = *times, .parts = 1};
}

std::string ZoomText(const TZoom& zoom) {
  return zoom.Shrinks() ? std::string(kOnePart) + std::to_string(zoom.parts)
                        : std::to_string(zoom.times);
}

std::string ZoomName(const TZoom& zoom) {
  return zoom.Shrinks() ? msg::FillIn(msg::Text(msg::kZoomPart), {std::to_string(zoom.parts)})
                        : msg::FillIn(msg::Text(msg::kZoomTimes), {std::to_string(zoom.times)});
}

TZoom ReadZoomSetting() {
  not_kept.Reset();
  return ParseZoom(GetPrivateProfileString(kViewSection, kZoomKey, "", OwnSettingsFile()))
      .value_or(TZoom{});
}

void KeepZoomSetting(const TZoom& zoom) {
  if (!WritePrivateProfileString(kViewSection, kZoomKey, ZoomText(zoom), OwnSettingsFile())) {
    not_kept.Tell();
  }
}

}  // namespace kova
