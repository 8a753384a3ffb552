// The main window's invisible media player: one open sound at a time, played on command.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/audiooutput.h"
#include "platform/pcmsound.h"

namespace kova {

class TMediaPlayer {
 public:
  // Plays on the desktop's default sound output through the sound module, loaded at the first
  // sound so that start-up does not pay for it. Sounds are decoded by the module whichever output
  // plays them; without it, Open raises ENoSoundDevice.
  TMediaPlayer();
  explicit TMediaPlayer(std::unique_ptr<TAudioOutput> output);
  ~TMediaPlayer();
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;

  // Sends the samples to output from now on; what plays on the old one stops, the open sound stays.
  void SetOutput(std::unique_ptr<TAudioOutput> output);

  // The file for the next Open.
  void SetFileName(const std::filesystem::path& name);
  const std::filesystem::path& FileName() const;

  // Makes the next Open or Play, and only that one, wait until it has completed.
  void SetWait(bool wait);
  bool Wait() const;

  // Closes the sound held, then reads FileName whole. Raises EMCIDeviceError when the file
  // cannot be played or there is no sound device; nothing is held open then.
  void Open();
  // Raises EMCIDeviceError when no sound is open. A sound that has played to its end starts
  // again from its beginning; one still playing goes on. Under Wait it returns once the sound
  // has ended, handling no user input meanwhile; otherwise at once.
  void Play();
  // Stops what plays and lets go of the open sound.
  void Close();

 private:
  void WaitUntilFinished();
  TAudioOutput& Output();

  std::unique_ptr<TAudioOutput> output_;
  std::filesystem::path file_name_;
  std::optional<TPcmSound> sound_;
  bool wait_ = false;
};

}  // namespace kova
