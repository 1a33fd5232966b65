/*
 * Checks that a buffer holds an Ogg Vorbis stream and fills a WavLayout from its header. MendOgg
 * and CheckOggHead both rest on Walk, which goes page by page and hands the first page to
 * CheckIdentification. A returned string is the reason for refusal, nullopt means success. The
 * walk only reads; MendOgg alone then cuts the buffer, at the end the walk found.
 */
#include "platform/ogg_check.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

// Little-endian whatever the machine's own byte order or the pointer's alignment: 44 ac 00 00
// gives 44100.
std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

// Ogg's page checksum: CRC-32 of polynomial 0x04c11db7, most significant
// bit first, from zero, with the page's own checksum field read as zeros.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  // Entry i is the remainder that top byte i leaves after eight shifts. For i = 1 the bit reaches
  // the top after seven; the eighth drops it and leaves 0x04c11db7.
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
    table[i] = r;
  }
  return table;
}();

std::uint32_t PageCrc(const unsigned char* page, std::size_t size) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xff];
  }
  return crc;
}

constexpr std::size_t kPageHead = 27;
constexpr unsigned char kFirstPage = 0x02, kLastPage = 0x04;

// The Vorbis identification header, which the first page holds alone.
std::optional<std::string> CheckIdentification(const unsigned char* page, std::size_t headSize,
                                               std::size_t bodySize, WavLayout& out) {
  const unsigned char* id = page + headSize;
  // page[26] counts the segment table's entries and page[27] is the only one. With the body known
  // to be 30 bytes, the reads up to id[29] stay inside the page.
  if (page[26] != 1 || page[27] != 30 || bodySize != 30 || std::memcmp(id, "\x01vorbis", 7) != 0)
    return "its first page is not a Vorbis identification header";
  const unsigned channels = id[11];
  const std::uint32_t rate = Le32(id + 12);
  // Two exponents of two share the byte: 0xb8 gives small 8 (256 samples) and large 11 (2048).
  const unsigned small = id[28] & 15, large = id[28] >> 4;
  if (Le32(id + 7) != 0) return "a Vorbis version other than 0";
  if (channels < 1 || channels > 8) return std::to_string(channels) + " channels";
  if (rate < 8000 || rate > 192000) return "a sample rate of " + std::to_string(rate) + " Hz";
  if (small < 6 || large > 13 || small > large || (id[29] & 1) == 0)
    return "Vorbis block sizes the format does not allow";
  out.tag = kOggVorbisTag;
  out.channels = static_cast<std::uint16_t>(channels);
  out.rate = rate;
  return std::nullopt;
}

// Walks the whole pages of `file` to the stream's last; `end` is where the
// last of them ends (what follows is a page cut short, or bytes after the
// stream's end, which the decoder would read as more stream).
std::optional<std::string> Walk(const std::vector<unsigned char>& file, WavLayout& found,
                                std::size_t& end) {
  if (!LooksLikeOgg(file)) return "not an Ogg stream";
  std::uint32_t serial = 0, sequence = 0;
  std::size_t at = 0;
  while (file.size() - at >= kPageHead) {
    const unsigned char* page = file.data() + at;
    // The head is 27 fixed bytes and page[26] table bytes, whose sum is the body's size. A first
    // page takes 27 + 1 + 30 = 58 bytes, so the next begins at 58.
    const std::size_t headSize = kPageHead + page[26];
    if (file.size() - at < headSize) break;
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < page[26]; ++i) bodySize += page[kPageHead + i];
    if (file.size() - at - headSize < bodySize) break;
    if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0)
      return "page " + std::to_string(sequence) + " is not an Ogg page";
    if (PageCrc(page, headSize + bodySize) != Le32(page + 22))
      return "page " + std::to_string(sequence) + " fails its checksum";
    const bool opens = (page[5] & kFirstPage) != 0;
    if (at == 0) {
      if (!opens) return "its first page does not open a stream";
      serial = Le32(page + 14);
      if (auto fault = CheckIdentification(page, headSize, bodySize, found)) return fault;
    } else if (opens || Le32(page + 14) != serial) {
      return "more than one stream";
    }
    // The count of pages accepted so far is also the number the next must carry, so the first must
    // be 0.
    if (Le32(page + 18) != sequence) return "pages out of sequence";
    ++sequence;
    at += headSize + bodySize;
    if (page[5] & kLastPage) break;
  }
  if (sequence == 0) return "its first page is cut short";
  end = at;
  return std::nullopt;
}

}  // namespace

bool LooksLikeOgg(const std::vector<unsigned char>& file) {
  return file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0;
}

std::optional<std::string> MendOgg(std::vector<unsigned char>& file, WavLayout* layout) {
  // Kept apart from the caller's layout: a later page may fail after the header has filled it, and
  // then neither file nor layout changes.
  WavLayout found;
  std::size_t end = 0;
  if (auto fault = Walk(file, found, end)) return fault;
  file.resize(end);
  found.dataLength = static_cast<std::uint32_t>(end);
  if (layout != nullptr) *layout = found;
  return std::nullopt;
}

std::optional<std::string> CheckOggHead(const std::vector<unsigned char>& head,
                                        std::uint64_t fileSize, WavLayout* layout) {
  WavLayout found;
  std::size_t end = 0;
  if (auto fault = Walk(head, found, end)) return fault;
  // The walk's end covers only the head, so the length comes from the caller.
  found.dataLength = static_cast<std::uint32_t>(fileSize);
  if (layout != nullptr) *layout = found;
  return std::nullopt;
}

}  // namespace platform
