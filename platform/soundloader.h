// Finds and loads the sound module beside the program, once per run.
#pragma once

#include <QString>

#include "platform/soundmodule.h"

namespace kova {

// The module, loaded at the first call; null when it is missing, cannot be loaded or is of another
// build, which the game takes as having no sound device. Safe from any thread.
const TSoundModule* LoadSoundModule();

// The module of the program in this folder, looked for where it is installed, then where the build
// tree has it; null as for LoadSoundModule. A file that is not a whole module is never loaded.
const TSoundModule* FindSoundModule(const QString& program_folder);

}  // namespace kova
