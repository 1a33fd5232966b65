/*
 * Asks Windows for the process's kernel and user times and its peak working set, scaled to seconds
 * and KiB; a failed query reads as 0.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "platform/process_usage.h"

namespace platform {

double ProcessCpuSeconds() {
  FILETIME created{}, ended{}, kernel{}, user{};
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  const auto ticks = [](const FILETIME& t) {  // 100 ns each
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  // Ten million ticks make one second: 15,000,000 become 1.5.
  return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
}

long PeakResidentKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace platform
