// Looping sounds that return to a loop point instead of their start. SDL's
// channels can only loop a whole chunk, and starting a second "tail" chunk
// when the first pass ends leaves an audible gap of up to one mixing buffer.
// These voices are mixed into the output after the channels, sample by
// sample, so the jump back to the loop point is seamless.
#pragma once

#include <SDL_audio.h>

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/platform.h"

namespace platform::sdl {

class LoopVoices {
 public:
  static constexpr int kVoices = 8;

  // Starts mixing into SDL_mixer's output in the given device format.
  void Attach(SDL_AudioFormat format, int frameBytes);
  void Detach();

  // Plays `length` bytes at `data` from the start, then from `loopStart`
  // forever. Restarts the owner's voice if it already plays. `data` must
  // outlive the voice (Stop it before freeing).
  void Start(Handle owner, const std::uint8_t* data, std::uint32_t length, std::uint32_t loopStart);
  void SetLoopStart(Handle owner, std::uint32_t loopStart);
  void Stop(Handle owner);
  void StopAll();
  bool IsPlaying(Handle owner) const;

  // Bytes for `ms` milliseconds of audio, whole frames, for the attached format.
  std::uint32_t BytesFor(int ms, int frequency) const;

 private:
  struct Voice {
    Handle owner = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0, loopStart = 0, position = 0;
    bool active = false;
  };
  static void SDLCALL MixCallback(void* self, Uint8* stream, int len);
  void Mix(Uint8* stream, int len);

  mutable std::mutex mutex_;  // held briefly by the game thread and the audio thread
  std::array<Voice, kVoices> voices_{};
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  int frameBytes_ = 4;
  bool attached_ = false;
};

}  // namespace platform::sdl
