#include "platform/wav_info.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace platform {
namespace {

std::uint32_t Le32(const unsigned char* b, std::size_t at) {
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
         (std::uint32_t{b[at + 3]} << 24);
}

}  // namespace

std::optional<double> ReadWavSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
      std::string(riff.begin() + 8, riff.end()) != "WAVE")
    return std::nullopt;
  std::uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the length.
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::string id(chunk.begin(), chunk.begin() + 4);
    const std::uint32_t size = Le32(chunk.data(), 4);
    if (id == "fmt " && size >= 16) {
      // format, channels, sample rate, then the bytes per second
      std::array<unsigned char, 12> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
      byteRate = Le32(fmt.data(), 8);
      in.seekg(size - fmt.size() + (size & 1), std::ios::cur);
    } else if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      return static_cast<double>(size) / byteRate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace platform
