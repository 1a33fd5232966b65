// Looping sounds, returning to a loop point (or their start). SDL's
// channels can only loop a whole chunk, and starting a second "tail" chunk
// when the first pass ends leaves an audible gap of up to one mixing buffer.
// These voices are mixed into the output after the channels, sample by
// sample, so the jump back to the loop point is seamless.
//
// A looping tune may open, and is always stopped, in the middle of its sound:
// a voice fades in over its first kFadeFrames and, when stopped, plays on for
// kFadeFrames fading out, so neither its start nor its stop clicks. The fading
// tail is copied out of the sound when it stops, so the sound may be freed.
//
// A voice plays from a sound in memory or from a tune read from its file as
// it plays (tune_stream.h). A tune whose file fails while it plays fades out
// where what was read runs out.
#pragma once

#include <SDL_audio.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include "platform/platform.h"

namespace platform::sdl {

class TuneStream;

class LoopVoices {
 public:
  static constexpr int kVoices = 8;
  // 5 ms at 44.1 kHz.
  static constexpr std::uint32_t kFadeFrames = 220;

  // Starts mixing into SDL_mixer's output in the given device format.
  void Attach(SDL_AudioFormat format, int frameBytes);
  void Detach();
  // The format alone, for mixing by hand (Mix).
  void SetFormat(SDL_AudioFormat format, int frameBytes);
  // Adds every voice and fading tail into `len` bytes at `stream`, whole
  // frames.
  void Mix(Uint8* stream, int len);

  // Plays `length` bytes at `data` from the start, then from `loopStart`
  // forever. Restarts the owner's voice if it already plays. `data` must
  // outlive the voice (Stop it before freeing).
  void Start(SoundHandle owner, const std::uint8_t* data, std::uint32_t length,
             std::uint32_t loopStart);
  // The same from a tune read as it plays, which loops by itself. `tune`
  // must outlive the voice (Stop it before freeing).
  void Start(SoundHandle owner, TuneStream& tune);
  // Of a sound in memory.
  void SetLoopStart(SoundHandle owner, std::uint32_t loopStart);
  void Stop(SoundHandle owner);
  void StopAll();
  bool IsPlaying(SoundHandle owner) const;
  // The level of every voice and fading tail, 0 to 1 (the sounds as they are).
  void SetGain(float gain);

  // Bytes for `ms` milliseconds of audio, whole frames, for the attached format.
  std::uint32_t BytesFor(int ms, int frequency) const;

 private:
  // Fades are worked on 16-bit samples, the mixer's format; up to this many
  // channels (any other format plays without fades).
  static constexpr int kMaxChannels = 8;
  struct Voice {
    SoundHandle owner;
    // From memory, or from a tune read as it plays.
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0, loopStart = 0, position = 0;
    TuneStream* tune = nullptr;
    std::uint64_t played = 0;  // bytes since the start, for the fade-in
    bool active = false;
    // After a stop: the samples that would have come next, fading out.
    std::array<std::int16_t, kFadeFrames * kMaxChannels> tail{};
    std::uint32_t tailFrames = 0, tailPosition = 0;
  };
  static void SDLCALL MixCallback(void* self, Uint8* stream, int len);
  Voice& TakeSlot(SoundHandle owner);
  // The next samples of the voice, in one piece: some or all of them.
  static std::span<const std::uint8_t> Next(const Voice& v);
  static void Advance(Voice& v, std::uint32_t bytes);
  // Mixes up to `len` bytes of the voice; the bytes mixed. A tune whose file
  // has failed ends here, into its fading tail, before `len`.
  std::uint32_t MixVoice(Voice& v, Uint8* stream, std::uint32_t len);
  void MixTail(Voice& v, Uint8* stream, std::uint32_t len) const;
  // Adds `frames` 16-bit frames, the first of them at step `first` of a fade
  // over kFadeFrames, rising or falling.
  void MixFading(Uint8* out, const Uint8* in, std::uint32_t frames, std::uint32_t first,
                 bool rising) const;
  void BeginTail(Voice& v);
  bool fades() const;
  // Gain at `step` (0 to kFadeFrames - 1) of a fade in or out.
  static float FadeGain(std::uint32_t step, bool rising);

  mutable std::mutex mutex_;  // held briefly by the game thread and the audio thread
  std::array<Voice, kVoices> voices_{};
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  int frameBytes_ = 4;
  bool attached_ = false;
  float gain_ = 1.0f;
};

}  // namespace platform::sdl
