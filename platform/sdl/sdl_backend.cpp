#include "platform/sdl/sdl_backend.h"

#include "platform/sdl/sdl_kit.h"

namespace platform {

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<sdl::SdlKit>(); }

}  // namespace platform
