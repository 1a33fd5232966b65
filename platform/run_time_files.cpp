/*
 * Opens, bounds and checks files before a decoder or the mixer gets their bytes. Loads start in
 * OpenChecked; whole-file reads go on through ReadInto, with a format check on top for pictures
 * and sounds, while a streamed sound keeps its descriptor and has only its head checked.
 * ReadForDecoding and ReadSound fill one shared scratch buffer, so a result must be used up before
 * the next such call. Refusals pass through Reject to Report, which keeps the set of paths already
 * named under a mutex.
 */
#include "platform/run_time_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/ogg_check.h"
#include "platform/os_files.h"
#include "platform/wav_check.h"

namespace platform {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) os::CloseFile(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor to the caller and leaves -1 here, so the destructor then closes nothing.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

std::optional<FileBytes> RunTimeFiles::Read(const char* path, std::size_t maxBytes) {
  FileBytes bytes;
  if (!ReadInto(path, maxBytes, bytes)) return std::nullopt;
  return bytes;
}

// Writes size only on success; on every early return after the open, Descriptor closes what was
// opened.
int RunTimeFiles::OpenChecked(const char* path, std::size_t maxBytes, std::size_t& size) {
  if (path == nullptr) return -1;
  // Without blocking: opening a FIFO for reading would otherwise wait for a
  // writer that never comes.
  Descriptor fd(os::OpenToRead(path));
  if (fd.get() < 0) {
    // ENOTDIR, where a folder in the path is really a file, counts as missing too and stays as
    // quiet as ENOENT.
    if (errno == EISDIR)  // where a folder cannot be opened as a file at all
      Reject(path, "a directory, not a file");
    else if (errno != ENOENT && errno != ENOTDIR)
      Reject(path, std::strerror(errno));
    return -1;
  }
  const auto info = os::DescribeOpenFile(fd.get());
  if (!info) {
    Reject(path, std::strerror(errno));
    return -1;
  }
  if (info->kind != os::FileKind::Regular) {
    Reject(path, info->kind == os::FileKind::Directory ? "a directory, not a file"
                                                       : "not a regular file");
    return -1;
  }
  if (info->size == 0) {
    Reject(path, "the file is empty");
    return -1;
  }
  // Compared before the cast below, so a size too large for size_t cannot wrap and slip under the
  // limit.
  if (info->size > maxBytes) {
    Reject(path, "larger than " + std::to_string(maxBytes) + " bytes");
    return -1;
  }
  size = static_cast<std::size_t>(info->size);
  return fd.release();
}

bool RunTimeFiles::ReadInto(const char* path, std::size_t maxBytes, FileBytes& bytes) {
  bytes.clear();
  std::size_t size = 0;
  const Descriptor fd(OpenChecked(path, maxBytes, size));
  if (fd.get() < 0) return false;
  bytes.resize(size);
  const auto got = os::ReadAt(fd.get(), 0, bytes.data(), bytes.size());
  if (!got) {
    Reject(path, std::strerror(errno));
    bytes.clear();
    return false;
  }
  bytes.resize(*got);  // cut short while we read: take what is there
  // A file emptied after its size was checked reads as 0 bytes without an error, so emptiness is
  // tested again.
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
  if (auto fault = LooksLikeOgg(into) ? MendOgg(into, layout) : MendWav(into, layout)) {
    Reject(path, *fault);
    // Mending works on this buffer itself, so a failure empties it rather than leave rejected
    // bytes with the caller.
    into.clear();
    return false;
  }
  return true;
}

std::optional<SoundFile> RunTimeFiles::OpenSound(const char* path, WavLayout* layout) {
  std::size_t size = 0;
  Descriptor fd(OpenChecked(path, kMaxSoundBytes, size));
  if (fd.get() < 0) return std::nullopt;
  // A 10 MB tune gives a head of 65536 bytes, a 2000-byte file all 2000. The checks get the full
  // size as well, since the head alone cannot tell it.
  FileBytes head(std::min(size, kSoundHeadBytes));
  const auto got = os::ReadAt(fd.get(), 0, head.data(), head.size());
  if (!got) {
    Reject(path, std::strerror(errno));
    return std::nullopt;
  }
  head.resize(*got);
  WavLayout found;
  if (auto fault = LooksLikeOgg(head) ? CheckOggHead(head, size, &found)
                                      : CheckWavHead(head, size, &found)) {
    Reject(path, *fault);
    return std::nullopt;
  }
  // Copied out only once the check has passed, so a refused file leaves the caller's layout
  // untouched.
  if (layout != nullptr) *layout = found;
  return SoundFile(fd.release(), path, found.dataOffset, found.dataLength, *this);
}

std::optional<SoundFile> RunTimeFiles::ReopenSound(const char* path, const WavLayout& layout) {
  std::size_t size = 0;
  // No header is read here, so the layout must come from OpenSound for the same path. SoundFile
  // takes over the descriptor and closes it.
  const int fd = OpenChecked(path, kMaxSoundBytes, size);
  if (fd < 0) return std::nullopt;
  return SoundFile(fd, path, layout.dataOffset, layout.dataLength, *this);
}

// The source is left with -1, so only one of the two objects closes the descriptor.
SoundFile::SoundFile(SoundFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      dataOffset_(other.dataOffset_),
      dataLength_(other.dataLength_),
      gate_(other.gate_) {}

SoundFile::~SoundFile() {
  if (fd_ >= 0) os::CloseFile(fd_);
}

std::size_t SoundFile::ReadSamples(std::uint64_t offset, std::span<unsigned char> into) {
  // Keeps the unsigned subtraction below from wrapping. With 1000 bytes of data at file offset 44,
  // asking for 256 at 900 reads 100 bytes from 944.
  if (offset >= dataLength_) return 0;
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), dataLength_ - offset));
  const auto got = os::ReadAt(fd_, dataOffset_ + offset, into.data(), wanted);
  if (!got)
    gate_->Reject(path_.c_str(), std::strerror(errno));
  else if (*got < wanted)
    gate_->Reject(path_.c_str(), "cut short while it played");
  return got.value_or(0);
}

const FileBytes* RunTimeFiles::ReadShader(const char* path) {
  return ReadForDecoding(path, kMaxShaderBytes);
}

void RunTimeFiles::Reject(const char* path, std::string_view reason) {
  Report(path, "skipped, " + std::string(reason));
}

void RunTimeFiles::Report(const char* path, std::string_view message) {
  const std::lock_guard lock(reportMutex_);
  // Insert tests and marks in one step, so two threads failing on one file print one line. The key
  // is the path as spelled, so two spellings count as two files.
  if (!reported_.insert(path).second) return;
  std::fprintf(stderr, "shionagi: %s: %.*s\n", path, static_cast<int>(message.size()),
               message.data());
}

}  // namespace platform
