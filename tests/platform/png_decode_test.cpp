// Pictures are decoded straight into the byte order the textures hold, the
// desktop's B, G, R, A or the browser's R, G, B, A, with no converted copy
// between; either order must keep every channel where it belongs.
#include "platform/sdl/png_decode.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "fixture_files.h"

namespace {

TEST(PngDecode, EachByteOrderHoldsEveryChannelWhereItsFormatPutsIt) {
  const std::vector<fixture::Rgba> pixels{{10, 20, 30, 255}, {200, 100, 50, 128}};
  const auto png = fixture::EncodePng(2, 1, pixels);
  struct Case {
    std::uint32_t format;
    std::array<std::uint8_t, 8> bytes;
  };
  for (const Case& c : {Case{SDL_PIXELFORMAT_ABGR8888, {10, 20, 30, 255, 200, 100, 50, 128}},
                        Case{SDL_PIXELFORMAT_ARGB8888, {30, 20, 10, 255, 50, 100, 200, 128}}}) {
    std::string whyNot;
    const auto surface = platform::sdl::DecodePng(png, c.format, whyNot);
    ASSERT_NE(surface, nullptr) << whyNot;
    EXPECT_EQ(surface->format->format, c.format) << SDL_GetPixelFormatName(c.format);
    std::array<std::uint8_t, 8> got{};
    std::memcpy(got.data(), surface->pixels, got.size());
    EXPECT_EQ(got, c.bytes) << SDL_GetPixelFormatName(c.format);
  }
}

TEST(PngDecode, ABrokenPictureGivesNothingAndSaysWhy) {
  auto png = fixture::EncodePng(4, 4, std::vector<fixture::Rgba>(16, {1, 2, 3, 255}));
  png.resize(png.size() - 20);  // the picture data cut short
  std::string whyNot;
  EXPECT_EQ(platform::sdl::DecodePng(png, SDL_PIXELFORMAT_ARGB8888, whyNot), nullptr);
  EXPECT_FALSE(whyNot.empty());
}

}  // namespace
