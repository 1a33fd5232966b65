// A looping tune read from its file while it plays, a piece ahead, instead
// of held whole: a tune is several megabytes, and a scene change would
// otherwise hold two of them at once.
//
// The file's samples are copied, in the order they are heard (the first
// pass, then from the loop point again and again), into a ring buffer that
// the audio callback takes from. The callback never touches the file: a
// reader thread tops the buffer up every ~100 ms, well before it runs dry.
// Where no thread can be started (the browser), the game tops it up in its
// frame instead, only when a quarter of the buffer is free, so steady play
// reads the file every ~20 frames rather than every frame.
#pragma once

#include <SDL_thread.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/run_time_files.h"

namespace platform::sdl {

class TuneStream {
 public:
  // 1.5 s of 16-bit stereo at 44.1 kHz.
  static constexpr std::size_t kBufferBytes = 256u << 10;

  // Who reads ahead: a thread of the tune's own where one can be started,
  // else (or when asked) the game in Poll.
  enum class Reader { OwnThread, GameFrame };

  // Plays the first `length` bytes of the file's sound data, then from
  // `loopStart` on again and again, in frames of `frameBytes`. Reads the
  // first buffer's worth at once, here.
  TuneStream(SoundFile file, std::uint32_t length, std::uint32_t loopStart,
             std::uint32_t frameBytes, std::size_t bufferBytes = kBufferBytes,
             Reader reader = Reader::OwnThread);
  ~TuneStream();
  TuneStream(const TuneStream&) = delete;
  TuneStream& operator=(const TuneStream&) = delete;

  // The game's frame: reads ahead here when there is no reader thread.
  void Poll();
  bool hasReader() const { return reader_ != nullptr; }

  // The audio side (one caller at a time). The next bytes to play, in whole
  // frames: some or all of those ready.
  std::span<const std::uint8_t> Ready() const;
  // Bytes ready to play, in whole frames.
  std::size_t Available() const;
  void Consume(std::size_t bytes);
  // No more bytes will come: the file went short or unreadable while it
  // played (and said so on stderr). What is ready still plays.
  bool ended() const { return ended_.load(std::memory_order_acquire); }

  // The memory it holds, whatever the length of the tune.
  std::size_t heldBytes() const { return buffer_.capacity() + sizeof(*this); }

 private:
  static int SDLCALL RunReader(void* self);
  // Reads until the buffer is full, if a quarter of it is free.
  void FillIfLow();
  void Fill();
  std::size_t FreeBytes() const;

  SoundFile file_;
  const std::uint32_t length_, loopStart_, frameBytes_;
  std::vector<std::uint8_t> buffer_;
  // Bytes ever written and ever taken: their difference is what is ready,
  // each modulo the buffer's size where it lies. Written by the reader
  // alone, taken by the audio side alone.
  std::atomic<std::uint64_t> written_{0}, taken_{0};
  std::atomic<bool> ended_{false};
  std::uint64_t filePosition_ = 0;  // the reader's, within the sound data

  std::mutex readerMutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  SDL_Thread* reader_ = nullptr;
};

}  // namespace platform::sdl
