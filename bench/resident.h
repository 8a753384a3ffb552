// The memory a benchmark program holds, as the kernel counts it.
#pragma once

namespace kova::bench {

// VmRSS of /proc/self/status, in mebibytes; 0 where it cannot be read.
double ResidentMiB();

}  // namespace kova::bench
