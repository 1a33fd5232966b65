#pragma once

#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/sdl/fast_paths.h"

namespace platform {

struct SdlBackendOptions {
  // The game runs at 60 frames per second. Tests and tools that run scenes
  // headless turn pacing off, so that hundreds of frames take no real time.
  bool paceFrames = true;
  // Every frame is drawn and presented, also one that repeats the last: for
  // tests that compare the two ways of drawing.
  bool redrawEveryFrame = false;
  // The renderer's shortcuts in use: by default all but those that
  // SHIONAGI_FAST_PATHS_OFF names (fast_paths.h).
  std::optional<sdl::FastPaths> fastPaths = std::nullopt;
  // The boards' dealer starts from this seed, for tests that compare two
  // runs; by default from the system's randomness.
  std::optional<unsigned> seed = std::nullopt;
};

// The real game kit: an SDL2 window with an OpenGL 3.3 core context, pictures
// through SDL2_image, text through SDL2_ttf and fontconfig, sound through
// SDL2_mixer. Nothing is opened until PlatformInit.
std::unique_ptr<Backend> CreateSdlBackend(SdlBackendOptions options = {});

namespace sdl {
// What the SDL backend does before it asks the start-up question (it starts
// video and loads the OpenGL driver), for tools that answer it themselves.
// Does nothing for any other backend.
void PrepareStart(Backend& backend);
}  // namespace sdl

}  // namespace platform
