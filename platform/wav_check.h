#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Makes a RIFF WAVE file safe for the mixer's readers, in place, or says why
// it cannot be: plain PCM or float samples, 1 to 8 channels, 8 to 192 kHz,
// 8, 16, 24 or 32 bits, a block size that matches; or IMA ADPCM, 4 bits, in
// blocks whose size matches their frames. What can be mended is:
// a data chunk running past the end is cut to what is there, chunks after
// the sound data that run past the end are dropped, and sample-loop entries
// beyond what their chunk holds (or outside the sound) are ignored.
// `layout`, when given, receives what the samples are and where they lie.
struct WavLayout {
  // 1 for PCM, 3 for float, 0x11 for IMA ADPCM, kOggVorbisTag (ogg_check.h)
  std::uint16_t tag = 0;
  std::uint16_t channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::size_t dataOffset = 0;  // of the first sample, from the start of the file
  std::uint32_t dataLength = 0;
};
std::optional<std::string> MendWav(std::vector<unsigned char>& file, WavLayout* layout = nullptr);
// The same check when `head` holds only the first bytes of a file of
// `fileSize` bytes (a sound read while it plays): the chunks up to the sound
// data must lie in it, and the data's length is cut to what the file holds.
std::optional<std::string> CheckWavHead(std::vector<unsigned char>& head, std::uint64_t fileSize,
                                        WavLayout* layout);

}  // namespace platform
