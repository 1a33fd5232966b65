// The one way every backend reads the files of the run-time folder
// (pictures, sounds, the shader), and so what each of them takes. A file is
// read whole into memory before any library sees it, and only when it is a
// regular file of sane size: a FIFO would block the frame loop, a directory
// or a device makes no sense, and a huge file is not one of ours. Pictures and
// sounds are then checked as their decoders need them. A file that fails is
// named once on stderr (a missing one quietly) and its load gives -1 on every
// backend alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/png_check.h"
#include "platform/wav_check.h"

namespace platform {

using FileBytes = std::vector<unsigned char>;

class RunTimeFiles;

// A sound file held open and read piece by piece while it plays (a looping
// tune), so that only the piece ahead is in memory. It may be read from
// another thread than the one that opened it.
class SoundFile {
 public:
  SoundFile(SoundFile&& other) noexcept;
  SoundFile& operator=(SoundFile&&) = delete;
  SoundFile(const SoundFile&) = delete;
  ~SoundFile();

  // Bytes of the sound data from `offset` on, as many as fit and are there.
  // A file that has gone short or unreadable since it was checked gives
  // fewer (0 at worst) and is named on stderr once.
  std::size_t ReadSamples(std::uint64_t offset, std::span<unsigned char> into);

 private:
  friend class RunTimeFiles;
  SoundFile(int fd, std::string path, std::uint64_t dataOffset, std::uint64_t dataLength,
            RunTimeFiles& gate)
      : fd_(fd),
        path_(std::move(path)),
        dataOffset_(dataOffset),
        dataLength_(dataLength),
        gate_(&gate) {}
  int fd_;
  std::string path_;
  std::uint64_t dataOffset_, dataLength_;
  RunTimeFiles* gate_;
};

class RunTimeFiles {
 public:
  // The whole file, or nothing. A missing file is quietly nothing, as the
  // game expects of optional parts; anything else that stops the read is
  // reported (once per file).
  std::optional<FileBytes> Read(const char* path, std::size_t maxBytes);
  // The same into `into`, reusing its memory: for large files read again and
  // again (the music), so that memory stays put. False when nothing was read.
  bool ReadInto(const char* path, std::size_t maxBytes, FileBytes& into);
  // The same into memory kept here for the purpose, valid until the next
  // call: for files that are decoded at once (pictures, sound effects, the
  // shader), so that reading them leaves no holes in the heap.
  FileBytes* ReadForDecoding(const char* path, std::size_t maxBytes);

  // A picture: a sound PNG file (png_check.h), in the decoding memory, with
  // its size from the header when `size` is given.
  const FileBytes* ReadPicture(const char* path, ImageSize* size = nullptr);
  // A sound: RIFF WAVE or Ogg Vorbis mended for the mixer's readers
  // (wav_check.h, ogg_check.h), in the decoding memory, or into `into` (the
  // music, read again and again). `layout`, when given, receives what its
  // samples are and where they lie (wav_check.h).
  FileBytes* ReadSound(const char* path, WavLayout* layout = nullptr);
  bool ReadSoundInto(const char* path, FileBytes& into, WavLayout* layout = nullptr);
  // A sound to be read while it plays: its header is checked here, once, as
  // ReadSound checks the whole file (its sound data must begin within the
  // first kSoundHeadBytes; of an Ogg Vorbis file, the pages there). Only
  // plain samples can be read so: the caller reads any other kind whole.
  // The gate must outlive it.
  std::optional<SoundFile> OpenSound(const char* path, WavLayout* layout);
  // The same sound opened again to play, its header as OpenSound found it:
  // a file that has changed since goes short as it plays, and says so then.
  std::optional<SoundFile> ReopenSound(const char* path, const WavLayout& layout);
  // The pixel shader's source, in the decoding memory.
  const FileBytes* ReadShader(const char* path);

  // Far above any file of the game; a file this large is not one of ours.
  static constexpr std::size_t kMaxPictureBytes = 32u << 20;
  static constexpr std::size_t kMaxSoundBytes = 64u << 20;  // the longest music is under 10 MB
  static constexpr std::size_t kMaxShaderBytes = 1u << 20;
  static constexpr std::size_t kSoundHeadBytes = 64u << 10;

  // Says on stderr, once per file, that it is skipped and why. Safe from
  // any thread (a sound file read while it plays reports from its reader).
  void Reject(const char* path, std::string_view reason);
  // Says `message` on stderr about the file, unless something was already
  // said of it: one line per file per run, whatever it was.
  void Report(const char* path, std::string_view message);

 private:
  // The file opened without blocking and found a regular file of sane,
  // non-zero size (its descriptor and size), or -1 after saying why not.
  int OpenChecked(const char* path, std::size_t maxBytes, std::size_t& size);

  std::mutex reportMutex_;
  std::set<std::string> reported_;
  FileBytes scratch_;
};

}  // namespace platform
