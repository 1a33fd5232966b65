// Handles of one kind cannot be passed where another kind is expected, nor
// made from or read as plain numbers by accident. Checked when the suite
// compiles; a mix-up that compiled again would fail the build here.
#include <cstdint>
#include <type_traits>

#include "platform/platform.h"

namespace {

using platform::FontHandle;
using platform::ImageHandle;
using platform::ScreenHandle;
using platform::ShaderHandle;
using platform::SoundHandle;

template <typename H>
concept Drawable = requires(H h) {
  platform::DrawImage(0, 0, h, true);
};
template <typename H>
concept DrawTarget = requires(H h) {
  platform::SetDrawTarget(h);
};
template <typename H>
concept ShaderTexture = requires(H h) {
  platform::SetShaderTexture(0, h);
};
template <typename H>
concept TextFont = requires(H h) {
  platform::DrawText(0, 0, "", 0, h);
};
template <typename H>
concept Playable = requires(H h) {
  platform::PlaySound(h, platform::kPlayBackground);
};
template <typename H>
concept Shader = requires(H h) {
  platform::SetPixelShader(h);
};

// Each operation takes its own kind and nothing else.
#define ONLY(Concept, Own)                                                                  \
  static_assert(Concept<Own>);                                                              \
  static_assert(!Concept<int>);                                                             \
  static_assert((std::is_same_v<Own, ImageHandle> || !Concept<ImageHandle>)&&(              \
      std::is_same_v<Own, FontHandle> ||                                                    \
      !Concept<FontHandle>)&&(std::is_same_v<Own, SoundHandle> ||                           \
                              !Concept<SoundHandle>)&&(std::is_same_v<Own, ShaderHandle> || \
                                                       !Concept<ShaderHandle>))

ONLY(Drawable, ImageHandle);
ONLY(DrawTarget, ScreenHandle);
ONLY(ShaderTexture, ImageHandle);
ONLY(TextFont, FontHandle);
ONLY(Playable, SoundHandle);
ONLY(Shader, ShaderHandle);
#undef ONLY

// A screen is a picture too: drawn, sampled and measured like one; a picture
// loaded from a file is no draw target.
static_assert(Drawable<ScreenHandle> && ShaderTexture<ScreenHandle>);
static_assert(std::is_convertible_v<ScreenHandle, ImageHandle>);
static_assert(!std::is_convertible_v<ImageHandle, ScreenHandle>);
static_assert(ImageHandle(ScreenHandle(7)) == ImageHandle(7));

// The shared numbers stand for a handle of any kind: scenes write
// `h == kInvalidHandle` and start fields at kNoHandle.
static_assert(ImageHandle(platform::kInvalidHandle) == ImageHandle(-1));
static_assert(SoundHandle(platform::kNoHandle) == SoundHandle());
static_assert(FontHandle(-1) == platform::kInvalidHandle && !FontHandle(-1).valid());
static_assert(!platform::kBackBuffer.valid() && ImageHandle(3).valid());

// No silent way between kinds or to and from plain numbers.
static_assert(!std::is_convertible_v<ImageHandle, FontHandle>);
static_assert(!std::is_constructible_v<SoundHandle, ShaderHandle>);
static_assert(!std::is_convertible_v<int, ImageHandle>);
static_assert(!std::is_convertible_v<ImageHandle, int>);

}  // namespace
