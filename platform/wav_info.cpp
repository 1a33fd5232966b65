/*
 * Finds the playing time by dividing the data chunk's stated length by the byte rate of the format
 * chunk before it.
 */
#include "platform/wav_info.h"

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

std::uint32_t Le32(const unsigned char* b) {
  return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
         (std::uint32_t{b[3]} << 24);
}

std::string_view Tag(const unsigned char* b) { return {reinterpret_cast<const char*>(b), 4}; }

}  // namespace

std::optional<double> WavSeconds(std::span<const unsigned char> file) {
  if (file.size() < 12 || Tag(file.data()) != "RIFF" || Tag(file.data() + 8) != "WAVE")
    return std::nullopt;
  std::uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the length.
  for (std::size_t at = 12; file.size() - at >= 8;) {
    const unsigned char* chunk = file.data() + at;
    const std::uint32_t size = Le32(chunk + 4);
    if (Tag(chunk) == "fmt " && size >= 16) {
      // format, channels, sample rate, then the bytes per second
      if (file.size() - at < 8 + 12) return std::nullopt;
      byteRate = Le32(chunk + 8 + 8);
    } else if (Tag(chunk) == "data") {
      // Also catches data that comes before any format, and keeps the division from zero.
      if (byteRate == 0) return std::nullopt;
      // The stated size is not compared with the span: 882000 bytes at 176400 per second give 5
      // seconds.
      return static_cast<double>(size) / byteRate;
    }
    // Summed in 64 bits so that a huge size cannot wrap and send the walk backwards.
    const std::uint64_t next = at + 8 + std::uint64_t{size} + (size & 1);
    if (next > file.size()) break;
    at = static_cast<std::size_t>(next);
  }
  return std::nullopt;
}

}  // namespace platform
