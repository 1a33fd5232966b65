/*
 * Keeps filtered pictures under the exact draw that needs them. Find answers from the entries or
 * notes the draw as seen; a draw noted in one frame is reported worth making in the next, and Keep
 * then stores the result. EndFrame turns the notes over and drops stale or surplus entries, so it
 * has to close each frame.
 */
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
  const auto mixFloats = [&mix](const std::array<float, 4>& floats) {
    for (float f : floats) {
      std::uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      mix(bits);
    }
  };
  mixFloats(k.uv);
  mixFloats(k.at);
  const auto pair = [](int a, int b) {
    // Going through uint32 first stops a negative `b` from sign-extending over the half that holds
    // `a`; (2, 3) gives 0x0000000200000003.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
           static_cast<std::uint32_t>(b);
  };
  mix(pair(k.width, k.height));
  mix(pair(k.targetWidth, k.targetHeight));
  return h;
}

ResampledPictures::ResampledPictures(std::size_t budgetBytes) : budget_(budgetBytes) {
  seenNow_.reserve(kSeenPerFrame);
  seenBefore_.reserve(kSeenPerFrame);
}

const Surface* ResampledPictures::Find(const ResampleKey& key, bool& makeNow) {
  makeNow = false;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastSeen = frame_;
    return it->second.picture.get();
  }
  // A draw reported here is not noted again: if no picture is kept for it, the next frame starts
  // over by noting it.
  makeNow = std::find(seenBefore_.begin(), seenBefore_.end(), key) != seenBefore_.end();
  if (!makeNow && seenNow_.size() < kSeenPerFrame &&
      std::find(seenNow_.begin(), seenNow_.end(), key) == seenNow_.end())
    seenNow_.push_back(key);
  return nullptr;
}

void ResampledPictures::Keep(const ResampleKey& key, std::weak_ptr<const Surface> source,
                             std::shared_ptr<Surface> picture) {
  const std::size_t bytes =
      static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4;
  Entry& entry = entries_[key];
  // A new entry has 0 bytes, so the same sum serves adding and replacing.
  bytes_ = bytes_ - entry.bytes + bytes;
  entry = {std::move(picture), std::move(source), frame_, bytes};
  ++made_;
}

void ResampledPictures::EndFrame() {
  const std::uint64_t ended = frame_++;
  // Swapping keeps the reserved storage of both lists.
  std::swap(seenNow_, seenBefore_);
  seenNow_.clear();
  std::erase_if(entries_, [this](const auto& item) {
    const std::shared_ptr<const Surface> source = item.second.source.lock();
    if (source && source->version == item.first.version) return false;
    bytes_ -= item.second.bytes;
    return true;
  });
  // A handful of entries: a scan per picture let go is cheaper than keeping
  // them in order on every draw.
  while (bytes_ > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.lastSeen < ended &&
          (oldest == entries_.end() || it->second.lastSeen < oldest->second.lastSeen))
        oldest = it;
    // What is left was drawn in the frame just ended, so the total may stay above the budget.
    if (oldest == entries_.end()) break;
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

void ResampledPictures::Clear() {
  entries_.clear();
  seenNow_.clear();
  seenBefore_.clear();
  bytes_ = 0;
}

}  // namespace platform::sdl
