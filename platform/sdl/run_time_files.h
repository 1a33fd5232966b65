// The one way the SDL backend reads the files of the run-time folder
// (pictures, sounds, the shader). A file is read whole into memory before any
// library sees it, and only when it is a regular file of sane size: a FIFO
// would block the frame loop, a directory or a device makes no sense, and a
// huge file is not one of ours. Decoders then work from memory.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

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

  // Says on stderr, once per file, that it is skipped and why.
  void Reject(const char* path, std::string_view reason);

 private:
  std::set<std::string> reported_;
  FileBytes scratch_;
};

}  // namespace platform::sdl
