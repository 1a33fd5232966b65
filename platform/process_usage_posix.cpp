/*
 * Asks the kernel for the process's CPU clock and resource usage, adding seconds and nanoseconds
 * into one double.
 */
#include <sys/resource.h>
#include <time.h>

#include "platform/process_usage.h"

namespace platform {

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace platform
