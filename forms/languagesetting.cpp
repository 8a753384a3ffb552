// The language key of kova100.conf: "desktop", "ja", "en" or another language's code.
#include "forms/languagesetting.h"

#include <string>

#include "forms/soundswitch.h"
#include "platform/profile.h"

namespace kova {

namespace {

// Carries the language choice to and from the settings file as a single word.
constexpr char kLanguageSection[] = "Language";
constexpr char kLanguageKey[] = "Use";

}  // namespace

TLanguagePreference ReadLanguagePreference() {
  // The word for no preference doubles as the default, so a missing key reads the same as that
  // choice written out.
  const std::string word = GetPrivateProfileString(kLanguageSection, kLanguageKey,
                                                   PreferenceWord(std::nullopt), OwnSettingsFile());
  return PreferenceFromWord(word);
}

bool KeepLanguagePreference(const TLanguagePreference& preference) {
  return WritePrivateProfileString(kLanguageSection, kLanguageKey, PreferenceWord(preference),
                                   OwnSettingsFile());
}

TLanguage LanguageFor(const TLanguagePreference& preference) {
  // An empty preference leaves the choice to the desktop's languages.
  return ChooseLanguage(DesktopLanguages(), preference);
}

}  // namespace kova
