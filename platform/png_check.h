#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Pictures wider or taller than this are not ours; decoding one would only
// allocate memory the game has no use for.
inline constexpr int kMaxPictureSide = 8192;

// Why a PNG file must not be handed to a decoder, or nothing when its
// structure is sound: signature, header first with a sane size, every chunk
// whole and with a matching checksum, fixed-size chunks of their size, image
// data present, and an end marker.
std::optional<std::string> FindPngFault(std::span<const unsigned char> file);

}  // namespace platform
