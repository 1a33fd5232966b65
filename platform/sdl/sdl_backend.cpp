/*
 * Hands out the SDL kit as a plain Backend, and finds it again by a checked cast for the early
 * start.
 */
#include "platform/sdl/sdl_backend.h"

#include "platform/sdl/sdl_kit.h"

namespace platform {

std::unique_ptr<Backend> CreateSdlBackend(SdlBackendOptions options) {
  return std::make_unique<sdl::SdlKit>(options);
}

}  // namespace platform

namespace platform::sdl {

void PrepareStart(Backend& backend) {
  if (auto* kit = dynamic_cast<SdlKit*>(&backend)) kit->PrepareStart();
}

}  // namespace platform::sdl
