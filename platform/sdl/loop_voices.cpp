#include "platform/sdl/loop_voices.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace platform::sdl {

void LoopVoices::Attach(SDL_AudioFormat format, int frameBytes) {
  format_ = format;
  frameBytes_ = std::max(frameBytes, 1);
  attached_ = true;
  Mix_SetPostMix(&LoopVoices::MixCallback, this);
}

void LoopVoices::Detach() {
  if (!attached_) return;
  Mix_SetPostMix(nullptr, nullptr);
  StopAll();
  attached_ = false;
}

std::uint32_t LoopVoices::BytesFor(int ms, int frequency) const {
  if (ms <= 0) return 0;
  const auto frames = static_cast<std::uint64_t>(ms) * static_cast<std::uint64_t>(frequency) / 1000;
  return static_cast<std::uint32_t>(frames * static_cast<std::uint64_t>(frameBytes_));
}

void LoopVoices::Start(Handle owner, const std::uint8_t* data, std::uint32_t length,
                       std::uint32_t loopStart) {
  if (data == nullptr || length == 0) return;
  const std::lock_guard lock(mutex_);
  Voice* slot = nullptr;
  for (Voice& v : voices_)
    if (v.active && v.owner == owner) slot = &v;
  if (slot == nullptr)
    for (Voice& v : voices_)
      if (!v.active && slot == nullptr) slot = &v;
  if (slot == nullptr) slot = &voices_[0];  // all busy: the oldest slot gives way
  *slot = Voice{owner, data, length, loopStart < length ? loopStart : 0, 0, true};
}

void LoopVoices::SetLoopStart(Handle owner, std::uint32_t loopStart) {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.active && v.owner == owner) v.loopStart = loopStart < v.length ? loopStart : 0;
}

void LoopVoices::Stop(Handle owner) {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.owner == owner) v.active = false;
}

void LoopVoices::StopAll() {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) v.active = false;
}

bool LoopVoices::IsPlaying(Handle owner) const {
  const std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.active && v.owner == owner; });
}

void SDLCALL LoopVoices::MixCallback(void* self, Uint8* stream, int len) {
  static_cast<LoopVoices*>(self)->Mix(stream, len);
}

void LoopVoices::Mix(Uint8* stream, int len) {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (!v.active) continue;
    auto done = static_cast<std::uint32_t>(0);
    const auto total = static_cast<std::uint32_t>(len);
    while (done < total) {
      const std::uint32_t n = std::min(total - done, v.length - v.position);
      SDL_MixAudioFormat(stream + done, v.data + v.position, format_, n, SDL_MIX_MAXVOLUME);
      done += n;
      v.position += n;
      if (v.position >= v.length) v.position = v.loopStart;
    }
  }
}

}  // namespace platform::sdl
