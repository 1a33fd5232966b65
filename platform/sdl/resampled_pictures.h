// In a window larger than 640 x 480 most pictures are drawn at a size none
// of their files has: the 2.25 of a 1920 x 1080 screen is read from the 3x
// file. Filtering that per pixel on every frame costs a full-screen pass of
// the CPU rasteriser for the backdrop alone, so a picture drawn at the same
// device size frame after frame is filtered once into a texture of exactly
// that size, which the frame then puts down texel for texel (a copy of
// memory when it is opaque). A picture drawn filtered off whole pixels, or
// at 640 x 480, is kept as its draw gave it instead: the same texels, put
// down along the rasteriser's plain path.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/surface.h"

namespace platform::sdl {

// What a filtered draw reads: the picture as it is now, the part of it
// (texture coordinates, left to right and top to bottom) and the device
// size it fills, on whole device pixels. A draw kept as drawn also has the
// device quad it lies on and the size of its target, which place its
// pixels' centres in the picture.
struct ResampleKey {
  std::uint64_t source = 0, version = 0;
  std::array<float, 4> uv{};  // u0, v0, u1, v1
  int width = 0, height = 0;
  std::array<float, 4> at{};  // x0, y0, x1, y1 on the target; zero when filtered
  int targetWidth = 0, targetHeight = 0;
  bool operator==(const ResampleKey&) const = default;
};

class ResampledPictures {
 public:
  // Bytes of resampled pictures kept when no draw of the last frame needs
  // them: a story screen and a battle left for a while and come back to
  // (each with its full-screen backdrop at 4 bytes a device pixel) must not
  // filter their pictures again mid-animation, a filtered full-screen pass
  // on the software rasteriser. Pictures in use are kept whatever they weigh.
  static constexpr std::size_t kBudgetBytes = std::size_t{40} << 20;

  // Draws not made yet that one frame remembers; more are simply not made
  // in the next frame.
  static constexpr std::size_t kSeenPerFrame = 256;

  explicit ResampledPictures(std::size_t budgetBytes = kBudgetBytes);
  // The picture for `key` made earlier, or null. `makeNow` says whether it is
  // worth making: the same draw was seen in the frame before, so it is not
  // one size of a picture being zoomed.
  const Surface* Find(const ResampleKey& key, bool& makeNow);
  // `picture` stays while `source` (what the key's source id names) lives
  // and keeps the key's version, unless the budget lets it go first.
  void Keep(const ResampleKey& key, std::weak_ptr<const Surface> source,
            std::shared_ptr<Surface> picture);
  // Forgets what came from pictures gone or changed since, then, beyond the
  // budget, what was drawn least recently among what the frame did not draw.
  void EndFrame();
  void Clear();
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  // Pictures filtered since the start.
  std::uint64_t made() const { return made_; }

 private:
  struct Hash {
    std::size_t operator()(const ResampleKey& k) const;
  };
  struct Entry {
    std::shared_ptr<Surface> picture;
    std::weak_ptr<const Surface> source;
    std::uint64_t lastSeen = 0;
    std::size_t bytes = 0;
  };
  // Only made pictures have entries: a size seen for one frame (each frame
  // of a zoom) goes into storage reserved once, so it allocates nothing.
  std::unordered_map<ResampleKey, Entry, Hash> entries_;
  std::vector<ResampleKey> seenNow_, seenBefore_;  // draws not made, this frame and the last
  std::uint64_t frame_ = 0, made_ = 0;
  std::size_t budget_, bytes_ = 0;
};

}  // namespace platform::sdl
