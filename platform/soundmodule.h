// The edge between the game and its sound module, the one part that maps the sound server's client
// and libsndfile: the game loads it at its first sound, so that start-up pays for neither.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/pcmsound.h"

namespace kova {

// The sound device as the module gives it. TAudioOutput's signal needs a meta-object that the game
// and the module would each hold a copy of, so a plain callback crosses the edge instead.
class TSoundDevice {
 public:
  virtual ~TSoundDevice() = default;
  // As TAudioOutput's.
  virtual void CheckFormat(const TPcmFormat& format) = 0;
  virtual void Start(const TPcmSound& sound) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

// What the module's entry point returns. A module of another build is refused by its version.
struct TSoundModule {
  int version;
  // Reads a sound file whole, as DecodeSoundFile does.
  TPcmSound (*decode_sound_file)(const std::filesystem::path& name);
  // The default output; `finished` is called when a started sound has played to its end or the
  // device has given up on it.
  std::unique_ptr<TSoundDevice> (*make_device)(std::function<void()> finished);
};

inline constexpr int kSoundModuleVersion = 1;
inline constexpr char kSoundModuleEntry[] = "kova100_sound_module";

}  // namespace kova
