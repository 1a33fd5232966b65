#pragma once

#include <optional>
#include <span>

namespace platform {

// Playing time of a RIFF WAVE file in seconds, from its header alone.
std::optional<double> WavSeconds(std::span<const unsigned char> file);

}  // namespace platform
