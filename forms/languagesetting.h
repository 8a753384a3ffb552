// The player's choice of language, kept in the game's own settings file beside the sound switch.
#pragma once

#include "platform/language.h"

namespace kova {

// The desktop's when the file says nothing, or something it does not know.
TLanguagePreference ReadLanguagePreference();
// False when the file cannot be written; the choice holds for this run all the same.
bool KeepLanguagePreference(const TLanguagePreference& preference);
// The language the game speaks for a preference, on this desktop.
TLanguage LanguageFor(const TLanguagePreference& preference);

}  // namespace kova
