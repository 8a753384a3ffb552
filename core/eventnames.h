// The four event file names a puzzle set may name; empty means no such event.
#pragma once

#include <string>

namespace kova {

// CP932 byte strings, exactly as the event file gives them.
struct TEventNames {
  std::string start_wav;
  std::string start_txt;
  std::string end_wav;
  std::string end_txt;
};

// The names of the running game.
extern TEventNames EventNames;

}  // namespace kova
