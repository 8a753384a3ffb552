// The sound switch, kept as one key of an INI file so the player can read and edit it.
#include "forms/soundswitch.h"

#include "core/messages.h"
#include "platform/profile.h"
#include "platform/toldonce.h"

namespace kova {

namespace {

constexpr char kOwnSettingsName[] = "kova100.conf";
constexpr char kSoundSection[] = "Sound";
constexpr char kSoundKey[] = "On";
constexpr char kOn[] = "1";
constexpr char kOff[] = "0";

bool sound_on = true;
// KOVAE.INI is never reported, as the original's; our own file is, once per run.
TToldOnce not_kept{msg::kSoundSwitchNotKept};

}  // namespace

std::filesystem::path OwnSettingsFile() { return GetWindowsDirectory() / kOwnSettingsName; }

void ReadSoundSwitch() {
  not_kept.Reset();
  sound_on = GetPrivateProfileString(kSoundSection, kSoundKey, kOn, OwnSettingsFile()) != kOff;
}

bool SoundOn() { return sound_on; }

void SwitchSound() {
  sound_on = !sound_on;
  if (!WritePrivateProfileString(kSoundSection, kSoundKey, sound_on ? kOn : kOff,
                                 OwnSettingsFile())) {
    not_kept.Tell();
  }
}

}  // namespace kova
