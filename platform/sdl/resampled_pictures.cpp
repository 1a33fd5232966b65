#include "platform/sdl/resampled_pictures.h"

#include <cstring>
#include <functional>

namespace platform::sdl {

std::size_t ResampledPictures::Hash::operator()(const ResampleKey& k) const {
  std::size_t h = std::hash<std::uint64_t>{}(k.source * 0x9e3779b97f4a7c15ULL + k.version);
  const auto mix = [&h](std::uint64_t v) {
    h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  };
  // memcpy, not std::bit_cast: the browser toolchain's C++ library lacks it.
  for (float f : k.uv) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  }
  mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32) |
      static_cast<std::uint32_t>(k.height));
  mix(k.sampling);
  return h;
}

const Surface* ResampledPictures::Find(const ResampleKey& key, bool& makeNow) {
  auto [it, added] = entries_.try_emplace(key);
  Entry& e = it->second;
  if (added) e.firstSeen = frame_;
  e.lastSeen = frame_;
  makeNow = !e.picture && e.firstSeen < frame_;
  return e.picture.get();
}

void ResampledPictures::Keep(const ResampleKey& key, std::shared_ptr<Surface> picture) {
  auto it = entries_.find(key);
  if (it != entries_.end()) it->second.picture = std::move(picture);
}

void ResampledPictures::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& entry) {
    const Entry& e = entry.second;
    // A draw seen once and not again is forgotten at once: sizes of a zoom
    // come and go without filling the table.
    return frame_ - e.lastSeen > (e.picture ? kKeepFrames : 1);
  });
}

}  // namespace platform::sdl
