// makesamples: draws and writes the bundled puzzle sets at build time; runs without a display.
#include <cstdio>
#include <filesystem>

#include "core/errors.h"
#include "samples/samplesets.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitFileError = 1;
constexpr int kArgumentCount = 3;

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != kArgumentCount) {
    std::fprintf(stderr, "usage: makesamples OUTPUT_FOLDER TEXT_FOLDER\n");
    return kExitBadArguments;
  }
  try {
    kova::MakeSampleSets(argv[1], argv[2]);
    return 0;
  } catch (const kova::EKovaError& error) {
    std::fprintf(stderr, "makesamples: %s\n", error.what());
    return kExitFileError;
  }
}
