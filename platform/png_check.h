#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Pictures wider or taller than this, or with more pixels in all, are not
// ours: the largest of the game is 1280 x 960, and a small file can claim a
// size whose decoding takes hundreds of megabytes.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 4096LL * 4096;  // 64 MB decoded

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Why a PNG file must not be handed to a decoder, or nothing when its
// structure is sound: signature, header first with a sane size, every chunk
// whole and with a matching checksum, fixed-size chunks of their size, image
// data present, and an end marker. A sound file's size from its header goes
// to `size` when given.
std::optional<std::string> FindPngFault(std::span<const unsigned char> file,
                                        ImageSize* size = nullptr);

}  // namespace platform
