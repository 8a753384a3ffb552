// The resident set read from the process's status.
#include "bench/resident.h"

#include <fstream>
#include <string>

namespace kova::bench {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
  }
  return 0;
}

}  // namespace kova::bench
