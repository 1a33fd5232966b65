#include "platform/run_time_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/wav_check.h"

namespace platform {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<FileBytes> RunTimeFiles::Read(const char* path, std::size_t maxBytes) {
  FileBytes bytes;
  if (!ReadInto(path, maxBytes, bytes)) return std::nullopt;
  return bytes;
}

bool RunTimeFiles::ReadInto(const char* path, std::size_t maxBytes, FileBytes& bytes) {
  bytes.clear();
  if (path == nullptr) return false;
  // Without blocking: opening a FIFO for reading would otherwise wait for a
  // writer that never comes.
  const Descriptor fd(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno != ENOENT && errno != ENOTDIR) Reject(path, std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) {
    Reject(path, std::strerror(errno));
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    Reject(path, S_ISDIR(info.st_mode) ? "a directory, not a file" : "not a regular file");
    return false;
  }
  if (info.st_size <= 0) {
    Reject(path, "the file is empty");
    return false;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    Reject(path, "larger than " + std::to_string(maxBytes) + " bytes");
    return false;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Reject(path, std::strerror(errno));
      bytes.clear();
      return false;
    }
    if (n == 0) break;  // cut short while we read: take what is there
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  if (bytes.empty()) {
    Reject(path, "the file is empty");
    return false;
  }
  return true;
}

FileBytes* RunTimeFiles::ReadForDecoding(const char* path, std::size_t maxBytes) {
  return ReadInto(path, maxBytes, scratch_) ? &scratch_ : nullptr;
}

const FileBytes* RunTimeFiles::ReadPicture(const char* path, ImageSize* size) {
  const FileBytes* file = ReadForDecoding(path, kMaxPictureBytes);
  if (file == nullptr) return nullptr;
  // Checked before decoding: a broken or oversized picture has been seen
  // to hang the decoder or make it ask for gigabytes.
  if (auto fault = FindPngFault(*file, size)) {
    Reject(path, *fault);
    return nullptr;
  }
  return file;
}

FileBytes* RunTimeFiles::ReadSound(const char* path, WavLayout* layout) {
  return ReadSoundInto(path, scratch_, layout) ? &scratch_ : nullptr;
}

bool RunTimeFiles::ReadSoundInto(const char* path, FileBytes& into, WavLayout* layout) {
  if (!ReadInto(path, kMaxSoundBytes, into)) return false;
  // The mixer's own readers trust the header; a hostile one has been seen
  // to divide by zero or read far past its buffer.
  if (auto fault = MendWav(into, layout)) {
    Reject(path, *fault);
    into.clear();
    return false;
  }
  return true;
}

const FileBytes* RunTimeFiles::ReadShader(const char* path) {
  return ReadForDecoding(path, kMaxShaderBytes);
}

void RunTimeFiles::Reject(const char* path, std::string_view reason) {
  if (!reported_.insert(path).second) return;
  std::fprintf(stderr, "shionagi: %s: skipped, %.*s\n", path, static_cast<int>(reason.size()),
               reason.data());
}

}  // namespace platform
