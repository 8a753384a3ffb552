// Finds and loads the sound module beside the program, once per run.
#pragma once

#include "platform/soundmodule.h"

namespace kova {

// The module, loaded at the first call; null when it is missing, cannot be loaded or is of another
// build, which the game takes as having no sound device. Safe from any thread.
const TSoundModule* LoadSoundModule();

}  // namespace kova
