#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/wav_check.h"

namespace platform {

// The tag an Ogg Vorbis sound gets in its layout (the one the WAVE format
// registry gives Vorbis): its samples exist only once it is decoded.
constexpr std::uint16_t kOggVorbisTag = 0x674f;

// True when the bytes begin as an Ogg stream does.
bool LooksLikeOgg(const std::vector<unsigned char>& file);

// Makes an Ogg Vorbis file safe for the mixer's decoder, in place, or says
// why it cannot be: one logical stream of whole pages, each in sequence and
// with its checksum right, the first holding only a Vorbis identification
// header of 1 to 8 channels, 8 to 192 kHz and block sizes the format allows.
// What can be mended is a last page cut short (dropped, as are pages after
// the stream's end). `layout` receives the channels and rate, the kind
// (kOggVorbisTag) and the whole file as its data.
std::optional<std::string> MendOgg(std::vector<unsigned char>& file, WavLayout* layout = nullptr);
// The same check when `head` holds only the first bytes of a file of
// `fileSize` bytes: the pages it holds whole are checked.
std::optional<std::string> CheckOggHead(const std::vector<unsigned char>& head,
                                        std::uint64_t fileSize, WavLayout* layout);

}  // namespace platform
