#pragma once

#include <unistd.h>

#include <fstream>

namespace testing_support {

// The process's resident memory in KiB, from /proc/self/statm.
inline long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace testing_support
