// Small picture and sound files written on the spot for the backend tests:
// exactly the pixels and samples a test needs, and no dependency on the
// game's art.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fixture {

using Rgba = std::array<std::uint8_t, 4>;

// Big-endian, as PNG and zlib store numbers: 7 goes out as 00 00 00 07. EncodeWav needs the
// opposite order and has its own helpers.
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // One bit per turn: 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
    // the polynomial is mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// `type` must hold at least four characters; exactly four are written.
inline void Chunk(std::vector<std::uint8_t>& png, const char* type,
                  const std::vector<std::uint8_t>& body) {
  Put32(png, static_cast<std::uint32_t>(body.size()));
  // Taken after the length is written, because the checksum covers the type and body but not the
  // length.
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  Put32(png, Crc32(png.data() + start, png.size() - start));
}

// An 8-bit RGBA PNG, compressed with "stored" deflate blocks (valid, if large).
inline std::vector<std::uint8_t> EncodePng(int w, int h, const std::vector<Rgba>& pixels) {
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < w; ++x) {
      // `pixels` is row by row from the top and must hold at least w * h entries.
      const Rgba& p = pixels[static_cast<std::size_t>(y * w + x)];
      raw.insert(raw.end(), p.begin(), p.end());
    }
  }
  std::vector<std::uint8_t> z{0x78, 0x01};
  std::size_t pos = 0;
  // Runs at least once, so an empty picture still gets its final block. A 7 x 3 picture gives 3 *
  // (1 + 28) = 87 bytes: one block headed 01 57 00 A8 FF.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;
  // Adler-32 of the uncompressed bytes, filter bytes included; b must add the already updated a.
  for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  Put32(z, (b << 16) | a);

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> ihdr;
  Put32(ihdr, static_cast<std::uint32_t>(w));
  Put32(ihdr, static_cast<std::uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Binary mode keeps Windows from expanding the newline bytes, which would break the PNG
  // signature.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// 16-bit stereo PCM WAV of `frames` frames of a quiet square wave.
inline std::vector<std::uint8_t> EncodeWav(int frames, int rate = 44100) {
  auto le32 = [](std::vector<std::uint8_t>& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto le16 = [](std::vector<std::uint8_t>& o, std::uint16_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(frames * 4);
  std::vector<std::uint8_t> w{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own eight leading bytes: 4 for WAVE, 24 for the format chunk and
  // 8 for the data header make 36.
  le32(w, 36 + dataBytes);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  le32(w, 16);
  le16(w, 1);  // PCM
  le16(w, 2);
  le32(w, static_cast<std::uint32_t>(rate));
  // Bytes per second: 22050 frames at 44100 give 88200 / 176400 = 0.5 s.
  le32(w, static_cast<std::uint32_t>(rate * 4));
  le16(w, 4);
  le16(w, 16);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  le32(w, dataBytes);
  for (int i = 0; i < frames; ++i) {
    // As signed samples these are 1024 and -1024, swapping every 50 frames, starting with the
    // negative half.
    const std::uint16_t s = (i / 50) % 2 ? 0x0400 : 0xfc00;
    le16(w, s);
    le16(w, s);
  }
  return w;
}

}  // namespace fixture
