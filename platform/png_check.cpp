/*
 * Walks a PNG file in memory chunk by chunk and reports the first thing wrong with it, without
 * inflating any pixels. Each chunk has its name tested first, then its bounds, its length rule and
 * its checksum, and only then are its contents used, so each test can lean on the ones before it.
 * A fault comes back as text. An empty optional means the walk reached IEND with at least one IDAT
 * seen on the way.
 */
#include "platform/png_check.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Chunks whose length the format fixes (or bounds); a decoder told
// otherwise has been seen to spin on the surplus.
bool LengthFits(std::string_view type, std::uint32_t length) {
  struct Rule {
    std::string_view type;
    std::uint32_t min, max;
  };
  static constexpr std::array<Rule, 9> kRules{{{"IHDR", 13, 13},
                                               {"IEND", 0, 0},
                                               {"bKGD", 1, 6},
                                               {"gAMA", 4, 4},
                                               {"cHRM", 32, 32},
                                               {"sRGB", 1, 1},
                                               {"pHYs", 9, 9},
                                               {"tIME", 7, 7},
                                               {"sBIT", 1, 4}}};
  for (const Rule& rule : kRules)
    if (rule.type == type) return length >= rule.min && length <= rule.max;
  if (type == "tRNS") return length <= 256 * 2;
  if (type == "PLTE") return length >= 3 && length <= 256 * 3 && length % 3 == 0;
  return true;
}

}  // namespace

std::optional<std::string> FindPngFault(std::span<const unsigned char> file, ImageSize* size) {
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1a, '\n'};
  if (file.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    return "not a PNG picture";
  std::size_t at = kSignature.size();
  bool first = true, sawData = false;
  ImageSize header;
  while (true) {
    // A chunk takes at least 12 bytes: length, name and checksum, 4 each. `at` never passes the
    // end of the file, so the subtraction cannot wrap.
    if (file.size() - at < 12) return "cut short (no end marker)";
    const unsigned char* head = file.data() + at;
    const std::uint32_t length = Be32(head);
    const std::string_view type(reinterpret_cast<const char*>(head + 4), 4);
    if (!IsLetter(head[4]) || !IsLetter(head[5]) || !IsLetter(head[6]) || !IsLetter(head[7]))
      return "a chunk with a broken name";
    // The cap also keeps 12 + length, added to `at` below, from wrapping in 32 bits.
    if (length > 0x7fffffffu || length > file.size() - at - 12)
      return "chunk " + std::string(type) + " runs past the end of the file";
    if (!LengthFits(type, length)) return "chunk " + std::string(type) + " has a wrong length";
    // The checksum covers name and data but not the length field, hence 4 + length bytes from head
    // + 4.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), head + 4, 4 + length);
    if (crc != Be32(head + 8 + length)) return "chunk " + std::string(type) + " fails its checksum";
    if (first) {
      if (type != "IHDR") return "no header chunk first";
      // LengthFits has already held IHDR to 13 bytes, so both sides are there to read.
      const std::uint32_t width = Be32(head + 8), height = Be32(head + 12);
      if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
          static_cast<long long>(width) * height > kMaxPicturePixels)
        return "its size (" + std::to_string(width) + " x " + std::to_string(height) +
               ") is out of range";
      header = {static_cast<int>(width), static_cast<int>(height)};
      first = false;
    } else if (type == "IHDR") {
      return "a second header chunk";
    }
    if (type == "IDAT") sawData = true;
    if (type == "IEND") {
      if (!sawData) return "no image data";
      if (size != nullptr) *size = header;
      // Bytes after the end marker are not looked at.
      return std::nullopt;
    }
    at += 12 + length;
  }
}

}  // namespace platform
