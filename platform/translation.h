// The game's texts and Qt's own in the chosen language, for every window at once.
#pragma once

#include "platform/language.h"

namespace kova {

// From now on the catalogue speaks the language (English where its translation lacks a text),
// QLocale() is its locale (the help window and others ask it), and, once the application exists,
// Qt's own texts follow in a language other than Japanese and English, every window being told
// by a LanguageChange event. Call it again after making the application, so that the
// translators chosen before it are put into it.
void UseLanguage(const TLanguage& language);
TLanguage LanguageInUse();

}  // namespace kova
