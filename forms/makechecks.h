// What the puzzle-maker window refuses before it writes anything, and its words for a failed write.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <filesystem>

#include "core/messages.h"
#include "tools/puzzleset.h"

namespace kova {

// Empty when a text typed for the start or the finish (moment: its word in the catalogue) can be
// shown by the game; else why not, naming the first character Shift-JIS (CP932) cannot hold or
// the first line the game's message dialog would cut, end the text in, or refuse.
QString TypedTextRefusal(const QString& text, msg::TTextId moment);

// Empty when the main window, `around` larger than its board of this side, fits in `area`.
QString BoardFitRefusal(int side, QSize around, QRect area);

// Whether the game will play the sound: decoded by its own sound module, loaded here when it is
// not yet. Raises ESoundNotDecoded with the module's reason.
void CheckSoundPlays(const std::filesystem::path& sound);

// The failure in Japanese: which step, which file, and why.
msg::TMessage SetNotWrittenText(const ESetNotWritten& failure);

}  // namespace kova
