// The sound module's one exported symbol: its decoder and its device output.
#include <utility>

#include "platform/pulseoutput.h"
#include "platform/sounddecode.h"
#include "platform/soundmodule.h"

namespace kova {
namespace {

std::unique_ptr<TSoundDevice> MakeDevice(std::function<void()> finished) {
  return std::make_unique<TPulseOutput>(std::move(finished));
}

constexpr TSoundModule kModule{kSoundModuleVersion, &DecodeSoundFile, &MakeDevice};

}  // namespace
}  // namespace kova

extern "C" __attribute__((visibility("default"))) const kova::TSoundModule* kova100_sound_module() {
  return &kova::kModule;
}
