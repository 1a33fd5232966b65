// The handles the kit gives out: one type per kind of resource, each a 32-bit
// signed number inside, so that a font cannot be drawn as a picture or a
// picture played as a sound. -1 is a failed load, 0 was never loaded (scene
// storage starts zeroed), and every handle the kit issues is positive.
//
// Off-screen screens are pictures that can also be drawn into: MakeScreen
// gives a ScreenHandle, which goes wherever a picture goes, and only a screen
// (or the back buffer, kBackBuffer) can be a draw target.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <type_traits>

namespace platform {

struct ImageKind;
struct FontKind;
struct SoundKind;
struct ShaderKind;
struct ScreenKind;

template <typename Kind>
class TypedHandle {
 public:
  constexpr TypedHandle() = default;
  constexpr explicit TypedHandle(std::int32_t value) : value_(value) {}

  constexpr std::int32_t value() const { return value_; }
  // Issued by a load or create that worked; it may have been freed since.
  constexpr bool valid() const { return value_ > 0; }
  // A screen is also a picture, numbered among the pictures.
  constexpr operator TypedHandle<ImageKind>() const requires std::is_same_v<Kind, ScreenKind> {
    return TypedHandle<ImageKind>(value_);
  }

  friend constexpr bool operator==(const TypedHandle&, const TypedHandle&) = default;
  friend constexpr auto operator<=>(const TypedHandle&, const TypedHandle&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TypedHandle& h) {
    return out << h.value_;
  }

 private:
  std::int32_t value_ = 0;
};

using ImageHandle = TypedHandle<ImageKind>;
using FontHandle = TypedHandle<FontKind>;
using SoundHandle = TypedHandle<SoundKind>;
using ShaderHandle = TypedHandle<ShaderKind>;
using ScreenHandle = TypedHandle<ScreenKind>;

// The two numbers every kind shares: kInvalidHandle and kNoHandle stand for a
// handle of whichever kind they are compared with or assigned to.
struct AnyKindHandle {
  std::int32_t value;
  template <typename Kind>
  constexpr operator TypedHandle<Kind>() const {
    return TypedHandle<Kind>(value);
  }
};
inline constexpr AnyKindHandle kInvalidHandle{-1};
inline constexpr AnyKindHandle kNoHandle{0};

// The draw target and GetImageSize argument that stands for the back buffer.
inline constexpr ScreenHandle kBackBuffer{-2};

static_assert(sizeof(ImageHandle) == sizeof(std::int32_t));
static_assert(std::is_trivially_copyable_v<ImageHandle>);

}  // namespace platform

template <typename Kind>
struct std::hash<platform::TypedHandle<Kind>> {
  std::size_t operator()(platform::TypedHandle<Kind> h) const noexcept {
    return std::hash<std::int32_t>{}(h.value());
  }
};
