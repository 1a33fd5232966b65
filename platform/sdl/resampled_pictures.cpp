#include "platform/sdl/resampled_pictures.h"

#include <algorithm>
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
  for (float f : k.quad) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  }
  mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32) |
      static_cast<std::uint32_t>(k.height));
  mix(k.sampling | (k.inPlace ? 0x100u : 0u));
  return h;
}

ResampledPictures::ResampledPictures() {
  seenNow_.reserve(kSeenPerFrame);
  seenBefore_.reserve(kSeenPerFrame);
}

const Surface* ResampledPictures::Find(const ResampleKey& key, bool& makeNow) {
  makeNow = false;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastSeen = frame_;
    return it->second.picture.get();
  }
  makeNow = std::find(seenBefore_.begin(), seenBefore_.end(), key) != seenBefore_.end();
  if (!makeNow && seenNow_.size() < kSeenPerFrame &&
      std::find(seenNow_.begin(), seenNow_.end(), key) == seenNow_.end())
    seenNow_.push_back(key);
  return nullptr;
}

void ResampledPictures::Keep(const ResampleKey& key, std::shared_ptr<Surface> picture) {
  entries_[key] = {std::move(picture), frame_};
}

void ResampledPictures::EndFrame() {
  ++frame_;
  std::swap(seenNow_, seenBefore_);
  seenNow_.clear();
  std::erase_if(entries_,
                [this](const auto& entry) { return frame_ - entry.second.lastSeen > kKeepFrames; });
}

void ResampledPictures::Clear() {
  entries_.clear();
  seenNow_.clear();
  seenBefore_.clear();
}

}  // namespace platform::sdl
