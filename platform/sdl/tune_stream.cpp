/*
 * Moves a tune from its file to the audio side through a ring buffer with one writer and one
 * taker. Fill appends at `written_` and sends the file position back to the loop point at the end;
 * Ready and Consume advance through the same bytes at `taken_`. The two counters only grow, so the
 * sides need no lock between them.
 */
#include "platform/sdl/tune_stream.h"

#include <algorithm>
#include <chrono>

namespace platform::sdl {

TuneStream::TuneStream(SoundFile file, std::uint32_t length, std::uint32_t loopStart,
                       std::uint32_t frameBytes, std::size_t bufferBytes, Reader reader)
    : file_(std::move(file)),
      length_(length - length % std::max(frameBytes, 1u)),
      loopStart_(loopStart < length_ ? loopStart - loopStart % std::max(frameBytes, 1u) : 0),
      frameBytes_(std::max(frameBytes, 1u)) {
  // Whole frames, so that no frame is split where the buffer wraps.
  const std::size_t size = std::max<std::size_t>(bufferBytes, 2 * frameBytes_);
  buffer_.resize(size - size % frameBytes_);
  buffer_.shrink_to_fit();
  if (length_ == 0) {
    ended_ = true;
    return;
  }
  Fill();
  // The browser runs without threads: this fails there, and Poll reads.
  if (reader == Reader::OwnThread)
    reader_ = SDL_CreateThread(&TuneStream::RunReader, "tune reader", this);
}

TuneStream::~TuneStream() {
  if (reader_ == nullptr) return;
  {
    // Set under the lock, so the reader cannot miss it between testing the flag and falling
    // asleep.
    const std::lock_guard lock(readerMutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  SDL_WaitThread(reader_, nullptr);
}

int SDLCALL TuneStream::RunReader(void* self) {
  auto& stream = *static_cast<TuneStream*>(self);
  std::unique_lock lock(stream.readerMutex_);
  while (!stream.stopping_) {
    // The mutex guards only the stop flag, so it is not held during a file read.
    lock.unlock();
    stream.FillIfLow();
    lock.lock();
    stream.wake_.wait_for(lock, std::chrono::milliseconds(100), [&] { return stream.stopping_; });
  }
  return 0;
}

void TuneStream::Poll() {
  if (reader_ == nullptr) FillIfLow();
}

std::size_t TuneStream::FreeBytes() const {
  // The acquire pairs with Consume's release: bytes are overwritten only after the audio side has
  // finished with them.
  const std::uint64_t ready =
      written_.load(std::memory_order_relaxed) - taken_.load(std::memory_order_acquire);
  return buffer_.size() - static_cast<std::size_t>(ready);
}

void TuneStream::FillIfLow() {
  if (FreeBytes() >= buffer_.size() / 4) Fill();
}

void TuneStream::Fill() {
  while (!ended_.load(std::memory_order_relaxed)) {
    const std::size_t free = FreeBytes();
    if (free == 0) return;
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    const auto at = static_cast<std::size_t>(written % buffer_.size());
    // One read never crosses the buffer's end or the tune's. With a 16-byte buffer, 28 written and
    // 20 taken, 8 are free but only 4 lie before the end; the next round fills the other 4 from
    // offset 0.
    const auto wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>({free, buffer_.size() - at, length_ - filePosition_}));
    const std::size_t got = file_.ReadSamples(filePosition_, {buffer_.data() + at, wanted});
    // Published after the bytes are in place, so the audio side never sees a count ahead of its
    // data.
    written_.store(written + got, std::memory_order_release);
    filePosition_ += got;
    if (filePosition_ >= length_) filePosition_ = loopStart_;
    // The file has changed under us; it already said so. What was read plays
    // out, then the tune falls silent.
    if (got < wanted) ended_.store(true, std::memory_order_release);
  }
}

std::span<const std::uint8_t> TuneStream::Ready() const {
  const std::uint64_t taken = taken_.load(std::memory_order_relaxed);
  const std::uint64_t ready = written_.load(std::memory_order_acquire) - taken;
  const auto at = static_cast<std::size_t>(taken % buffer_.size());
  // Bytes that wrap come in two calls: with 16 bytes of buffer, 12 taken and 20 written, this
  // gives 4, and the rest after Consume.
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(ready), buffer_.size() - at);
  n -= n % frameBytes_;
  return {buffer_.data() + at, n};
}

std::size_t TuneStream::Available() const {
  const auto ready = static_cast<std::size_t>(written_.load(std::memory_order_acquire) -
                                              taken_.load(std::memory_order_relaxed));
  return ready - ready % frameBytes_;
}

void TuneStream::Consume(std::size_t bytes) {
  taken_.store(taken_.load(std::memory_order_relaxed) + std::min(bytes, Available()),
               std::memory_order_release);
}

}  // namespace platform::sdl
