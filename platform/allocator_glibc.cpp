#include <malloc.h>

#include "platform/allocator.h"

namespace platform {

void TuneAllocator() {
  // Scene changes free and decode music and pictures of several megabytes.
  // glibc raises its mmap threshold after each such free, so the next ones
  // come from the heap and leave it fragmented, and resident memory creeps up
  // over a long session; a fixed threshold gives them back to the system.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

}  // namespace platform
