/*
 * Mixes a fixed set of looping voices into the audio output, with short fades at their starts and
 * stops. Start and Stop change the voices and Mix plays them, all under mutex_. A playing voice is
 * read in pieces: Next shows the samples that come next and Advance steps past them, wrapping at
 * the loop point. Stopping copies the coming samples into the voice's tail, which Mix goes on
 * playing after the voice is inactive and its source is no longer read.
 */
#include "platform/sdl/loop_voices.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/tune_stream.h"

namespace platform::sdl {

void LoopVoices::SetFormat(SDL_AudioFormat format, int frameBytes) {
  const std::lock_guard lock(mutex_);
  format_ = format;
  // At least 1, because Start, BeginTail and the mixing methods divide by it.
  frameBytes_ = std::max(frameBytes, 1);
}

void LoopVoices::Attach(SDL_AudioFormat format, int frameBytes) {
  SetFormat(format, frameBytes);
  attached_ = true;
  Mix_SetPostMix(&LoopVoices::MixCallback, this);
}

void LoopVoices::Detach() {
  if (!attached_) return;
  // The hook goes before mutex_ is taken: SDL_mixer locks the audio device to change it, and the
  // callback takes mutex_ under that lock, so the opposite order could deadlock.
  Mix_SetPostMix(nullptr, nullptr);
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    v.active = false;
    v.tune = nullptr;
    v.tailFrames = v.tailPosition = 0;
  }
  attached_ = false;
}

// The channel limit is what a tail has room for: 16 bytes a frame is 8 channels and just fits.
// When this is false no tail is ever filled and MixFading is not reached, so it can take 16-bit
// samples for granted.
bool LoopVoices::fades() const {
  return format_ == AUDIO_S16SYS && frameBytes_ % 2 == 0 && frameBytes_ / 2 <= kMaxChannels;
}

std::uint32_t LoopVoices::BytesFor(int ms, int frequency) const {
  if (ms <= 0) return 0;
  // Rounded down to frames before turning into bytes, so the result never splits a frame: 5 ms at
  // 22050 Hz is 110.25 frames, which gives 110, or 440 bytes at 4 bytes a frame. The product is
  // 64-bit to keep long times from overflowing.
  const auto frames = static_cast<std::uint64_t>(ms) * static_cast<std::uint64_t>(frequency) / 1000;
  return static_cast<std::uint32_t>(frames * static_cast<std::uint64_t>(frameBytes_));
}

// Call with mutex_ held, and set the source before letting go of it, as the slot is already active
// on return. The tail is not cleared, so an earlier sound's fade goes on beneath the new one.
LoopVoices::Voice& LoopVoices::TakeSlot(SoundHandle owner) {
  Voice* slot = nullptr;
  for (Voice& v : voices_)
    if (v.active && v.owner == owner) slot = &v;
  // A free slot whose fading tail is over, else any free one.
  for (Voice& v : voices_)
    if (slot == nullptr && !v.active && v.tailPosition >= v.tailFrames) slot = &v;
  for (Voice& v : voices_)
    if (slot == nullptr && !v.active) slot = &v;
  if (slot == nullptr) slot = &voices_[0];  // all busy: the oldest slot gives way
  if (slot->active) BeginTail(*slot);       // a restart fades the old pass out
  slot->owner = owner;
  slot->data = nullptr;
  slot->length = slot->loopStart = slot->position = 0;
  slot->tune = nullptr;
  slot->played = 0;
  slot->active = true;
  return *slot;
}

void LoopVoices::Start(SoundHandle owner, const std::uint8_t* data, std::uint32_t length,
                       std::uint32_t loopStart) {
  const std::lock_guard lock(mutex_);
  length -= length % static_cast<std::uint32_t>(frameBytes_);
  // Returns before a slot is taken, so a voice the owner already has plays on.
  if (data == nullptr || length == 0) return;
  Voice& v = TakeSlot(owner);
  v.data = data;
  v.length = length;
  // A loop point at or past the end would leave Next with nothing to give after the first pass, or
  // a length that wraps below zero.
  v.loopStart = loopStart < length ? loopStart : 0;
}

void LoopVoices::Start(SoundHandle owner, TuneStream& tune) {
  const std::lock_guard lock(mutex_);
  TakeSlot(owner).tune = &tune;
}

// Moves only the point the next wrap returns to; the current position stays.
void LoopVoices::SetLoopStart(SoundHandle owner, std::uint32_t loopStart) {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.active && v.owner == owner && v.tune == nullptr)
      v.loopStart = loopStart < v.length ? loopStart : 0;
}

void LoopVoices::Stop(SoundHandle owner) {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.active && v.owner == owner) {
      BeginTail(v);
      v.active = false;
    }
}

void LoopVoices::StopAll() {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.active) {
      BeginTail(v);
      v.active = false;
    }
}

// A stopped sound that is still fading out does not count as playing.
bool LoopVoices::IsPlaying(SoundHandle owner) const {
  const std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.active && v.owner == owner; });
}

void LoopVoices::SetGain(float gain) {
  const std::lock_guard lock(mutex_);
  gain_ = std::clamp(gain, 0.0f, 1.0f);
}

// For a sound in memory the piece is never empty, as Start refuses empty sounds and Advance wraps
// at the end.
std::span<const std::uint8_t> LoopVoices::Next(const Voice& v) {
  if (v.tune != nullptr) return v.tune->Ready();
  return {v.data + v.position, v.length - v.position};
}

// Pass no more bytes than Next gave. With length 1000 and loopStart 400, 100 bytes from position
// 900 land on 1000 and wrap to 400, within the same output buffer if it has room.
void LoopVoices::Advance(Voice& v, std::uint32_t bytes) {
  v.played += bytes;
  if (v.tune != nullptr) {
    v.tune->Consume(bytes);
    return;
  }
  v.position += bytes;
  if (v.position >= v.length) v.position = v.loopStart;
}

void LoopVoices::BeginTail(Voice& v) {
  v.tailFrames = v.tailPosition = 0;
  if (fades()) {
    const auto channels = static_cast<std::uint32_t>(frameBytes_ / 2);
    const auto frameBytes = static_cast<std::uint32_t>(frameBytes_);
    for (std::uint32_t f = 0; f < kFadeFrames; ++f) {
      // Taken one frame at a time, so the tail runs on across the loop point.
      const std::span<const std::uint8_t> next = Next(v);
      if (next.size() < frameBytes) break;  // a tune whose file failed: what is left
      // Still within the fade-in: the tail starts from where that had come.
      const std::uint64_t frame = v.played / frameBytes;
      // Worked out anew for each frame, since Advance moves played on: the rise continues while
      // MixFading lays the fall over it. Stopped after 109 frames, the tail starts at 110/221 of
      // full level, about half.
      const float in =
          frame >= kFadeFrames ? 1.0f : FadeGain(static_cast<std::uint32_t>(frame), true);
      for (std::uint32_t c = 0; c < channels; ++c) {
        std::int16_t sample = 0;
        std::memcpy(&sample, next.data() + 2 * c, sizeof sample);
        v.tail[f * channels + c] = static_cast<std::int16_t>(std::lround(sample * in));
      }
      Advance(v, frameBytes);
      v.tailFrames = f + 1;
    }
  }
  v.tune = nullptr;  // the tune may go now
}

// Rising goes from 1/221 to 220/221 and falling the other way, so at the same step the two add up
// to 1. A step above kFadeFrames would wrap the unsigned subtraction.
float LoopVoices::FadeGain(std::uint32_t step, bool rising) {
  const float n = static_cast<float>(kFadeFrames + 1);
  return rising ? static_cast<float>(step + 1) / n : static_cast<float>(kFadeFrames - step) / n;
}

void LoopVoices::MixFading(Uint8* out, const Uint8* in, std::uint32_t frames, std::uint32_t first,
                           bool rising) const {
  const auto channels = static_cast<std::uint32_t>(frameBytes_ / 2);
  for (std::uint32_t f = 0; f < frames; ++f) {
    // Tails are stored without gain_, so a SetGain during a fade still reaches them.
    const float gain = FadeGain(first + f, rising) * gain_;
    for (std::uint32_t c = 0; c < channels; ++c) {
      const std::size_t at = (f * channels + c) * 2;
      std::int16_t a = 0, b = 0;
      std::memcpy(&a, in + at, sizeof a);
      std::memcpy(&b, out + at, sizeof b);
      const long sum = std::lround(a * gain) + b;
      // Held to the 16-bit range instead of wrapping: 30000 + 10000 becomes 32767.
      const auto mixed = static_cast<std::int16_t>(std::clamp(sum, -32768L, 32767L));
      std::memcpy(out + at, &mixed, sizeof mixed);
    }
  }
}

void SDLCALL LoopVoices::MixCallback(void* self, Uint8* stream, int len) {
  static_cast<LoopVoices*>(self)->Mix(stream, len);
}

void LoopVoices::MixTail(Voice& v, Uint8* stream, std::uint32_t len) const {
  if (v.tailPosition >= v.tailFrames) return;
  const std::uint32_t frames =
      std::min(len / static_cast<std::uint32_t>(frameBytes_), v.tailFrames - v.tailPosition);
  const auto channels = static_cast<std::uint32_t>(frameBytes_ / 2);
  MixFading(stream, reinterpret_cast<const Uint8*>(v.tail.data() + v.tailPosition * channels),
            frames, v.tailPosition, false);
  // The fade carries over between buffers: with 128-frame buffers, 220 frames go out as 128 and
  // then 92.
  v.tailPosition += frames;
}

std::uint32_t LoopVoices::MixVoice(Voice& v, Uint8* stream, std::uint32_t len) {
  const std::uint32_t fadeBytes = kFadeFrames * static_cast<std::uint32_t>(frameBytes_);
  std::uint32_t done = 0;
  while (done < len) {
    // What a failed file gave plays out but for its last few milliseconds,
    // which fade out as after a stop.
    const bool ending = v.tune != nullptr && v.tune->ended();
    const std::size_t left = ending ? v.tune->Available() : 0;
    if (ending && left <= fadeBytes) {
      BeginTail(v);
      v.active = false;
      return done;
    }
    const std::span<const std::uint8_t> next = Next(v);
    auto n = static_cast<std::uint32_t>(std::min<std::size_t>(len - done, next.size()));
    // Leaves exactly the fade's bytes for BeginTail: with 880 of them and 2000 left, at most 1120
    // are mixed before the next round ends the voice.
    if (ending) n = static_cast<std::uint32_t>(std::min<std::size_t>(n, left - fadeBytes));
    if (n == 0) break;  // the file is late: silence until it catches up
    if (fades() && v.played < fadeBytes) {
      // Stops at the end of the fade-in, so the next round goes on at full level from that very
      // frame.
      n = std::min(n, fadeBytes - static_cast<std::uint32_t>(v.played));
      MixFading(stream + done, next.data(), n / static_cast<std::uint32_t>(frameBytes_),
                static_cast<std::uint32_t>(v.played) / static_cast<std::uint32_t>(frameBytes_),
                true);
    } else {
      // At full level the samples are added as they are; below it the mixer
      // scales them (and adds nothing at 0).
      const int level =
          gain_ >= 1.0f
              ? SDL_MIX_MAXVOLUME
              : static_cast<int>(std::lround(gain_ * static_cast<float>(SDL_MIX_MAXVOLUME)));
      SDL_MixAudioFormat(stream + done, next.data(), format_, n, level);
    }
    done += n;
    Advance(v, n);
  }
  return done;
}

// The tail comes first because MixVoice may replace it through BeginTail. The new tail then starts
// at done, right after the last sample mixed.
void LoopVoices::Mix(Uint8* stream, int len) {
  const std::lock_guard lock(mutex_);
  const auto total = static_cast<std::uint32_t>(len);
  for (Voice& v : voices_) {
    MixTail(v, stream, total);
    if (!v.active) continue;
    const std::uint32_t done = MixVoice(v, stream, total);
    if (!v.active) MixTail(v, stream + done, total - done);  // ran out: fades at once
  }
}

}  // namespace platform::sdl
