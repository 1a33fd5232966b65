// The rules of the kit that do not depend on how a backend draws or plays,
// kept once for every backend. InstallBackend puts this front before the
// backend it is given, so the free functions of platform.h follow them on the
// SDL kit and on the recording backend alike:
//
//   - Before PlatformInit and after PlatformEnd the platform is stopped:
//     loads and creates give -1 and reach no backend; drawing and the frame
//     operations answer -1.
//   - A handle is live from the load that issued it until it is freed (by its
//     Delete call, DeleteSoundWhenDone, DeleteAllSounds for sounds, or
//     PlatformEnd). A call with a handle that is not live (never loaded, a
//     failed load, freed, or after the end) answers -1, and the backend is
//     given kInvalidHandle in its place: it draws and plays nothing.
//   - Full screen is switched only while running (the start's choice is
//     SetWindowed); before the start and after the end it answers -1.
//   - Sound levels are percentages 0 to 100; any other answers -1 and reaches
//     no backend. They hold across the start and end.
//   - Malformed arguments (no path, no text, a strip that does not fit its
//     grid, an unknown blend mode, register or stage) answer -1 and reach no
//     backend.
//
// What a file gives (missing, unreadable or broken: -1) is decided by the
// backends' one reader of run-time files, RunTimeFiles. The calls that are
// not refused still reach the backend, so that the recording backend shows
// what the scenes asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "platform/backend.h"

namespace platform {

// The live handles of one kind.
template <typename H>
class LiveHandles {
 public:
  void Add(H h) {
    if (h.valid()) live_.insert(h.value());
  }
  bool Has(H h) const { return live_.contains(h.value()); }
  bool Remove(H h) { return live_.erase(h.value()) > 0; }
  void Clear() { live_.clear(); }
  // What a backend may be given for `h`: itself when live, else kInvalidHandle.
  H Checked(H h) const { return Has(h) ? h : H(kInvalidHandle); }

 private:
  std::unordered_set<std::int32_t> live_;
};

class CheckedBackend final : public Backend {
 public:
  explicit CheckedBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

  Backend& inner() { return *inner_; }
  const Backend& inner() const { return *inner_; }
  std::unique_ptr<Backend> Release() { return std::move(inner_); }

  // The operations of operations.h.
  PLATFORM_OPERATIONS(PLATFORM_OVERRIDE)
  void RunFrames(const std::function<bool()>& frame) override;
  int CanQuit() override { return inner_->CanQuit(); }
  // What the last accepted SetBlendMode set.
  int blendMode() const { return blendMode_; }
  int blendParam() const { return blendParam_; }
  int DrawFormattedText(int x, int y, Color color, const char* text) override;
  LiveCounts GetLiveCounts() const override;

 private:
  // The backend's answer when the call was allowed, else -1.
  int Answer(bool allowed, int result) const { return allowed ? result : -1; }
  void ForgetAll();

  std::unique_ptr<Backend> inner_;
  bool running_ = false;
  int blendMode_ = kBlendNone, blendParam_ = 0;
  LiveHandles<ImageHandle> images_;
  LiveHandles<FontHandle> fonts_;
  LiveHandles<SoundHandle> sounds_;
  LiveHandles<ShaderHandle> shaders_;
  ShaderHandle currentShader_;
};

}  // namespace platform
