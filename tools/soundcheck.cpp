// libsndfile opens the sound as the game does, so what passes here plays there.
#include "tools/soundcheck.h"

#include <sndfile.h>

#include <string>

namespace kova {

void CheckSoundDecodes(const std::filesystem::path& source) {
  SF_INFO info{};
  SNDFILE* file = sf_open(source.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    throw ESoundNotDecoded(source, sf_strerror(nullptr));
  }
  sf_close(file);
}

}  // namespace kova
