// The renderer's shortcuts. Each is a general rule over what a frame draws
// that gives the pixels the plain way gives (two give the same picture
// through another filter: named below), and each can be turned off, for a
// maintainer who suspects one or wants to drop it:
//
//   SHIONAGI_FAST_PATHS_OFF="changed-boxes texel-copy"   (or "all")
//
// read once when the kit is made. The pixel tests run with every one on and
// with each one off (tests/platform/sdl_fast_paths_test.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::sdl {

enum class FastPath : std::uint8_t {
  RepeatedFrame,  // a frame that repeats the last drawn one is neither drawn nor presented
  ChangedBoxes,   // a frame like the last is drawn only in boxes around what changed
  HiddenClear,    // a clear painted over at once by an opaque full-target draw is left out
  RepeatedCopy,   // a copy of the screen that would copy the same pixels again is left out
  StretchedPass,  // a pass over a 640 x 480 screen runs at 640 x 480, stretched (filter)
  Resampled,      // a picture drawn filtered at one place is filtered once and kept (filter)
  TexelCopy,      // an opaque picture put down texel for texel is a copy of memory
  OneColour,      // a picture of one colour is filled, reading no texture nor denser file
  kCount
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(FastPath::kCount)>
    kFastPathNames{"repeated-frame", "changed-boxes", "hidden-clear", "repeated-copy",
                   "stretched-pass", "resampled",     "texel-copy",   "one-colour"};

class FastPaths {
 public:
  // Every one on.
  FastPaths() = default;
  bool on(FastPath path) const { return (off_ & Bit(path)) == 0; }
  FastPaths Without(FastPath path) const {
    FastPaths f = *this;
    f.off_ |= Bit(path);
    return f;
  }
  // Names separated by commas or spaces, "all" for every one; a name that
  // is none of them goes to `unknown`, separated by spaces.
  static FastPaths Off(std::string_view names, std::string* unknown = nullptr);
  // SHIONAGI_FAST_PATHS_OFF, with one line on stderr for names it does not know.
  static FastPaths FromEnvironment();
  bool operator==(const FastPaths&) const = default;

 private:
  static std::uint32_t Bit(FastPath path) { return 1u << static_cast<unsigned>(path); }
  std::uint32_t off_ = 0;
};

}  // namespace platform::sdl
