// Whether the game will be able to play a sound file.
#pragma once

#include <filesystem>
#include <string>

#include "tools/makeerrors.h"

namespace kova {

// The decoder cannot open the sound; Reason() is its own words.
class ESoundNotDecoded : public EMakeFileError {
 public:
  ESoundNotDecoded(const std::filesystem::path& source, const std::string& reason)
      : EMakeFileError({msg::kMakeSoundUnplayable, {source.string(), reason}}), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Raises ESoundNotDecoded when the game's decoder cannot open the file.
void CheckSoundDecodes(const std::filesystem::path& source);

}  // namespace kova
