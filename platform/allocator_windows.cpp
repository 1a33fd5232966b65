#include "platform/allocator.h"

namespace platform {

// Windows' heap hands blocks above its virtual-allocation threshold straight
// to the system and gives them back on free, which is what glibc has to be
// asked for.
void TuneAllocator() {}

}  // namespace platform
