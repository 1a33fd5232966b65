/*
 * Takes a picture's width and height from the first 24 bytes of a PNG file, and gives nothing when
 * the file cannot be read that far or does not start as a PNG.
 */
#include "platform/png_size.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace platform {

std::optional<ImageSize> ReadPngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Signature 8, chunk length 4, chunk name 4, width 4, height 4: 24 bytes, with the sides at 16
  // and 20.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (std::size_t i = 0; i < kSignature.size(); ++i)
    if (head[i] != kSignature[i]) return std::nullopt;
  auto be32 = [&](std::size_t at) {
    return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                            (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
  };
  // The IHDR chunk always comes first: length, "IHDR", width, height.
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  return ImageSize{be32(16), be32(20)};
}

}  // namespace platform
