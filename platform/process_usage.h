// What the running process has used, for the tools that time it
// (process_usage_posix.cpp, process_usage_windows.cpp).
#pragma once

namespace platform {

// CPU time of all its threads, in seconds.
double ProcessCpuSeconds();
// The most memory it has held resident, in KiB.
long PeakResidentKiB();

}  // namespace platform
