/*
 * Walks the chunks of a WAVE file held in memory, corrects in the buffer what it can, and returns
 * the reason as a phrase when it must refuse; an empty optional means success. Both public
 * functions share one walk, Mend, and differ only in how large they say the whole file is. The
 * format chunk has to be accepted before the sound data, because its block size is used to cut
 * that data to whole blocks. Loop chunks are only noted during the walk and mended after it, once
 * the number of frames is known. A refused buffer may already have been changed.
 */
#include "platform/wav_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const unsigned char* p) {
  // Each byte is widened before its shift, since p[3] << 24 could overflow a signed int.
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}
void PutLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

struct Format {
  std::uint32_t blockAlign = 0;
  // Stays 1 for PCM and float, where a block is one sample for each channel.
  std::uint32_t framesPerBlock = 1;
  WavLayout layout;
};

constexpr std::uint16_t kPcm = 1, kFloat = 3, kImaAdpcm = 0x11;

// IMA ADPCM (compressed WAV, a quarter the size of 16-bit PCM): 4-bit codes in
// blocks that open with one 4-byte header per channel. The frames a block
// holds follow from its size, and a file that says otherwise is refused.
std::optional<std::string> CheckImaAdpcm(const unsigned char* body, std::uint32_t length,
                                         std::uint16_t channels, std::uint32_t rate,
                                         std::uint16_t blockAlign, std::uint16_t bits,
                                         Format& out) {
  if (bits != 4) return std::to_string(bits) + "-bit ADPCM codes";
  const std::uint32_t headers = 4u * channels;
  // Codes come in groups of 4 bytes per channel, so a block must be a multiple of the headers'
  // size and hold more than the headers.
  if (blockAlign <= headers || blockAlign % headers != 0)
    return "a block size that does not match its samples";
  // Each header carries one sample itself, hence the + 1: a mono block of 256 bytes holds (256 -
  // 4) * 8 / 4 + 1 = 505 frames.
  const std::uint32_t frames = (blockAlign - headers) * 8 / (4u * channels) + 1;
  // The stated frame count lies in the chunk's extension, so it is compared only when the chunk is
  // long enough to have one.
  if (length >= 20 && Le16(body + 16) >= 2 && Le16(body + 18) != frames)
    return "a block size that does not match its samples";
  out.blockAlign = blockAlign;
  out.framesPerBlock = frames;
  out.layout.tag = kImaAdpcm;
  out.layout.channels = channels;
  out.layout.bits = bits;
  out.layout.rate = rate;
  return std::nullopt;
}

std::optional<std::string> CheckFormat(const unsigned char* body, std::uint32_t length,
                                       Format& out) {
  if (length < 16) return "its format chunk is too short";
  std::uint16_t tag = Le16(body);
  const std::uint16_t channels = Le16(body + 2);
  const std::uint32_t rate = Le32(body + 4);
  const std::uint16_t blockAlign = Le16(body + 12);
  const std::uint16_t bits = Le16(body + 14);
  if (tag == 0xfffe) {  // extensible: the real kind is in the sub-format
    if (length < 40) return "its format chunk is too short";
    tag = Le16(body + 24);
  }
  if (tag != kPcm && tag != kFloat && tag != kImaAdpcm)
    return "its samples are neither PCM, float nor IMA ADPCM";
  if (channels < 1 || channels > 8) return std::to_string(channels) + " channels";
  if (rate < 8000 || rate > 192000) return "a sample rate of " + std::to_string(rate) + " Hz";
  if (tag == kImaAdpcm) return CheckImaAdpcm(body, length, channels, rate, blockAlign, bits, out);
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return std::to_string(bits) + "-bit samples";
  if (tag == kFloat && bits != 32) return std::to_string(bits) + "-bit float samples";
  // This also keeps blockAlign above zero, which Mend divides by. 24-bit stereo must give 2 * 3 =
  // 6.
  if (blockAlign != channels * (bits / 8)) return "a block size that does not match its samples";
  out.blockAlign = blockAlign;
  out.layout.tag = tag;
  out.layout.channels = channels;
  out.layout.bits = bits;
  out.layout.rate = rate;
  return std::nullopt;
}

// Keeps the loop entries that the chunk holds and that lie within the sound.
void MendLoops(unsigned char* body, std::uint32_t length, std::uint32_t frames) {
  constexpr std::uint32_t kHead = 36, kLoop = 24;
  const std::uint32_t claimed = Le32(body + 28);
  // Needs length >= 36, or the subtraction wraps; Mend passes no shorter chunk. One of 84 bytes
  // claiming 5 loops holds (84 - 36) / 24 = 2.
  const std::uint32_t held = std::min(claimed, (length - kHead) / kLoop);
  std::uint32_t kept = 0;
  for (std::uint32_t i = 0; i < held; ++i) {
    unsigned char* loop = body + kHead + i * kLoop;
    const std::uint32_t start = Le32(loop + 8), end = Le32(loop + 12);
    // The end is the last frame played, not one past it: of 1000 frames, 999 is kept and 1000
    // dropped.
    if (start >= end || end >= frames) continue;
    if (kept != i) std::memmove(body + kHead + kept * kLoop, loop, kLoop);
    ++kept;
  }
  PutLe32(body + 28, kept);
}

// `fileSize` is the size of the whole file, of which `file` may hold only
// the beginning.
std::optional<std::string> Mend(std::vector<unsigned char>& file, std::uint64_t fileSize,
                                WavLayout* layout) {
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
      std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    return "not a RIFF WAVE sound";
  Format format;
  bool sawFormat = false;
  std::size_t dataAt = 0;  // where the data chunk's header is; 0 while none
  std::uint32_t dataLength = 0;
  std::vector<std::size_t> loopChunks;
  std::size_t at = 12;
  while (file.size() - at >= 8) {
    unsigned char* head = file.data() + at;
    const std::string_view id(reinterpret_cast<const char*>(head), 4);
    std::uint32_t length = Le32(head + 4);
    const std::size_t room = file.size() - at - 8;
    // Comes before the test against `room`, because a buffer with only the file's beginning may
    // well lack part of the data.
    if (id == "data") {
      if (!sawFormat) return "its sound data comes before its format";
      if (dataAt != 0) return "a second data chunk";
      const std::uint64_t held = fileSize - at - 8;
      if (length > held) {
        length = static_cast<std::uint32_t>(held);
        // With 1003 bytes left and blocks of 4, the length becomes 1000.
        length -= length % format.blockAlign;
        PutLe32(head + 4, length);
        file.resize(std::min(file.size(), at + 8 + std::size_t{length}));
      }
      dataAt = at;
      dataLength = length;
    } else if (length > room) {
      if (dataAt == 0) return "chunk '" + std::string(id) + "' runs past the end of the file";
      file.resize(at);  // trailing chunk of no use: gone
      break;
    } else if (id == "fmt ") {
      if (sawFormat) return "a second format chunk";
      if (auto fault = CheckFormat(head + 8, length, format)) return fault;
      sawFormat = true;
    } else if (id == "smpl") {
      if (length < 36)
        std::memcpy(head, "JUNK", 4);  // too short to hold even its header: ignored
      else
        loopChunks.push_back(at);
    }
    // Chunks start at even offsets, so an odd length is followed by a pad byte that it does not
    // count.
    at += 8 + std::size_t{length} + (length & 1);
    // The pad byte or the data may lie beyond the buffer; without this clamp the loop's
    // subtraction would wrap.
    if (at > file.size()) at = file.size();
  }
  if (dataAt == 0) return "no sound data";
  for (std::size_t chunk : loopChunks)
    MendLoops(file.data() + chunk + 8, Le32(file.data() + chunk + 4),
              dataLength / format.blockAlign * format.framesPerBlock);
  PutLe32(file.data() + 4, static_cast<std::uint32_t>(file.size() - 8));
  if (layout != nullptr) {
    *layout = format.layout;
    layout->dataOffset = dataAt + 8;
    layout->dataLength = dataLength;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MendWav(std::vector<unsigned char>& file, WavLayout* layout) {
  return Mend(file, file.size(), layout);
}

std::optional<std::string> CheckWavHead(std::vector<unsigned char>& head, std::uint64_t fileSize,
                                        WavLayout* layout) {
  // A size below the buffer's own would make Mend's count of the data bytes held wrap, so the
  // larger one is taken.
  return Mend(head, std::max<std::uint64_t>(fileSize, head.size()), layout);
}

}  // namespace platform
