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
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/png_check.h"
#include "platform/wav_check.h"

namespace platform {

using FileBytes = std::vector<unsigned char>;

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
  // A sound: RIFF WAVE mended for the mixer's readers (wav_check.h), in the
  // decoding memory, or into `into` (the music, read again and again).
  // `layout`, when given, receives where its samples lie (wav_check.h).
  FileBytes* ReadSound(const char* path, WavLayout* layout = nullptr);
  bool ReadSoundInto(const char* path, FileBytes& into, WavLayout* layout = nullptr);
  // The pixel shader's source, in the decoding memory.
  const FileBytes* ReadShader(const char* path);

  // Far above any file of the game; a file this large is not one of ours.
  static constexpr std::size_t kMaxPictureBytes = 32u << 20;
  static constexpr std::size_t kMaxSoundBytes = 64u << 20;  // the longest music is under 10 MB
  static constexpr std::size_t kMaxShaderBytes = 1u << 20;

  // Says on stderr, once per file, that it is skipped and why.
  void Reject(const char* path, std::string_view reason);

 private:
  std::set<std::string> reported_;
  FileBytes scratch_;
};

}  // namespace platform
