#pragma once

#include <optional>
#include <string>

namespace platform {

// Playing time of a RIFF WAVE file in seconds, from its header alone.
std::optional<double> ReadWavSeconds(const std::string& path);

}  // namespace platform
