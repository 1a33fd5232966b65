/*
 * Lets a caller that holds only a Backend reach the SDL kit behind it and read the kit's cache
 * counts and sound state. KitIn peels off checking wrappers, however deeply nested, until it meets
 * the kit or something else, and the free queries turn its null into an empty optional.
 */
#include "platform/sdl/kit_files.h"

#include "platform/checked_backend.h"
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {

SdlKit* KitIn(Backend& backend) {
  if (auto* checked = dynamic_cast<CheckedBackend*>(&backend)) return KitIn(checked->inner());
  return dynamic_cast<SdlKit*>(&backend);
}
const SdlKit* KitIn(const Backend& backend) {
  if (const auto* checked = dynamic_cast<const CheckedBackend*>(&backend))
    return KitIn(checked->inner());
  return dynamic_cast<const SdlKit*>(&backend);
}

std::optional<FileCounts> ReadFileCounts(const Backend& backend) {
  const auto* kit = KitIn(backend);
  if (kit == nullptr) return std::nullopt;
  return kit->fileCounts();
}

std::optional<bool> IsSoundPlaying(Backend& backend, SoundHandle sound) {
  auto* kit = KitIn(backend);
  if (kit == nullptr) return std::nullopt;
  return kit->IsSoundPlaying(sound);
}

bool SdlKit::IsSoundPlaying(SoundHandle sound) { return sound_.IsPlaying(sound); }

FileCounts SdlKit::fileCounts() const {
  // The values fill FileCounts by position, so their order must follow its fields. Without a
  // renderer the last two are 0.
  return {pictures_.live(),
          pictures_.decodes(),
          sound_.liveFiles(),
          sound_.fileDecodes(),
          static_cast<int>(textCache_.size()),
          static_cast<int>(textCache_.rendered()),
          renderer_ ? static_cast<int>(renderer_->resampled().size()) : 0,
          renderer_ ? static_cast<int>(renderer_->resampled().made()) : 0};
}

}  // namespace platform::sdl
