// The recording backend sizes pictures and times sounds from the headers of
// the bytes the file gate read; outside files may be short or of another kind.
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "platform/png_check.h"
#include "platform/wav_info.h"

namespace {

TEST(FileHeaders, PngSizeComesWithTheCheckAndOddFilesGiveNone) {
  const auto png = fixture::EncodePng(7, 3, std::vector<fixture::Rgba>(21, {1, 2, 3, 255}));
  platform::ImageSize size;
  EXPECT_EQ(platform::FindPngFault(png, &size), std::nullopt);
  EXPECT_EQ(size.width, 7);
  EXPECT_EQ(size.height, 3);

  const std::vector<std::uint8_t> shortFile(png.begin(), png.begin() + 20);
  for (const auto& odd : {shortFile, fixture::EncodeWav(10)}) {
    platform::ImageSize none;
    EXPECT_TRUE(platform::FindPngFault(odd, &none).has_value());
    EXPECT_EQ(none.width, 0);
  }
}

TEST(FileHeaders, WavLengthComesFromTheByteRateAndDataSize) {
  const auto seconds = platform::WavSeconds(fixture::EncodeWav(22050, 44100));
  ASSERT_TRUE(seconds.has_value());
  EXPECT_DOUBLE_EQ(*seconds, 0.5);

  const auto wav = fixture::EncodeWav(100);
  const std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + 30);
  for (const auto& odd : {cut, fixture::EncodePng(1, 1, {{0, 0, 0, 0}}), {}})
    EXPECT_FALSE(platform::WavSeconds(odd).has_value());
}

}  // namespace
