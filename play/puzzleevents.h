// The order of a puzzle's start and finish events; the forms carry out each step.
#pragma once

#include <array>
#include <cstdint>

namespace kova {

enum class TEventStep : std::uint8_t {
  // The finish sound is not ready until a step makes it so.
  ForgetFinishSound,
  PlayStartSound,
  ShowStartText,
  // Opened but not played; the first completion's play then holds until it ends.
  ReadyFinishSound,
  PlayFinishSound,
  ShowFinishText
};

// The last steps of a successful load.
inline constexpr std::array kStartEvents{TEventStep::ForgetFinishSound, TEventStep::PlayStartSound,
                                         TEventStep::ShowStartText, TEventStep::ReadyFinishSound};
// A continued game comes without its start events; only its finish sound is made ready.
inline constexpr std::array kContinueEvents{TEventStep::ForgetFinishSound,
                                            TEventStep::ReadyFinishSound};
// Each time a move leaves the board solved.
inline constexpr std::array kFinishEvents{TEventStep::PlayFinishSound, TEventStep::ShowFinishText};

}  // namespace kova
