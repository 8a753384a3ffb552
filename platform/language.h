// Which language the game speaks: the desktop's, unless the player chose one.
#pragma once

#include <QStringList>
#include <optional>
#include <string_view>

namespace kova {

enum class TLanguage { kJapanese, kEnglish };

// The player's choice in the preferences.
enum class TLanguagePreference { kDesktop, kJapanese, kEnglish };

// The language for the desktop's languages, most preferred first, as QLocale::uiLanguages gives
// them ("en-GB", "ja-JP", "C"): Japanese for Japanese and for the C or POSIX locale (the
// original's), a language the game has for itself, English for any other; the preference, when
// it names a language, wins.
TLanguage ChooseLanguage(const QStringList& ui_languages, TLanguagePreference preference);
// The desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) as Qt reads them.
QStringList DesktopLanguages();

// The preference as kept in a settings file ("desktop", "ja", "en"); a word it does not know is
// the desktop's.
std::string_view PreferenceWord(TLanguagePreference preference);
TLanguagePreference PreferenceFromWord(std::string_view word);

// The ISO 639 code of a language, as in the translations' file names ("ja", "en").
const char* LanguageCode(TLanguage language);

}  // namespace kova
