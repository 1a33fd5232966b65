#pragma once

#include <cstdint>
#include <random>

namespace platform {

// A draw in [0, maxInclusive] from the game's Mersenne Twister. The standard
// leaves std::uniform_int_distribution's algorithm to each library, so the
// browser's libc++ would deal other boards than the desktop's libstdc++ from
// the same seed. This is the libstdc++ algorithm (Lemire's multiply-and-reject
// over 32-bit outputs), written out so every build deals the boards that the
// recorded draws and routes were made with.
inline int DrawUpTo(std::mt19937& engine, int maxInclusive) {
  if (maxInclusive <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(maxInclusive) + 1u;
  std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine())) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine())) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace platform
