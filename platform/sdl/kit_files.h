// How the SDL backend shares decoded files between handles, for tests: a
// file loaded again while a handle still holds it must not be decoded again,
// and its decoded form must go with the last handle. Not used by the game.
#pragma once

#include <optional>

#include "platform/backend.h"

namespace platform::sdl {

struct FileCounts {
  int pictureFiles = 0;    // picture files decoded and held by some handle
  int pictureDecodes = 0;  // picture decodes since the backend was made
  int soundFiles = 0;
  int soundDecodes = 0;
  int textRows = 0;     // rendered text rows kept for drawing again
  int textRenders = 0;  // text rows rendered since the start
  // Pictures filtered to the device size they are drawn at and kept, and
  // how many were filtered since the start (resampled_pictures.h).
  int resampledKept = 0;
  int resamples = 0;
};

// Empty when `backend` is not the SDL backend.
std::optional<FileCounts> ReadFileCounts(const Backend& backend);
// Whether any buffer of the sound plays; empty when `backend` is not the SDL backend.
std::optional<bool> IsSoundPlaying(Backend& backend, SoundHandle sound);

}  // namespace platform::sdl
