// The sound switch, kept as one key of an INI file so the player can read and edit it.
#include "forms/soundswitch.h"

#include "platform/profile.h"

namespace kova {

namespace {

constexpr char kOwnSettingsName[] = "kova100.conf";
constexpr char kSoundSection[] = "Sound";
constexpr char kSoundKey[] = "On";
constexpr char kOn[] = "1";
constexpr char kOff[] = "0";

bool sound_on = true;

}  // namespace

std::filesystem::path OwnSettingsFile() { return GetWindowsDirectory() / kOwnSettingsName; }

void ReadSoundSwitch() {
  sound_on = GetPrivateProfileString(kSoundSection, kSoundKey, kOn, OwnSettingsFile()) != kOff;
}

bool SoundOn() { return sound_on; }

void SwitchSound() {
  sound_on = !sound_on;
  WritePrivateProfileString(kSoundSection, kSoundKey, sound_on ? kOn : kOff, OwnSettingsFile());
}

}  // namespace kova
