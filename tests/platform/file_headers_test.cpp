// The recording backend sizes pictures and times sounds from their file
// headers; outside files may be short or of another kind.
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "platform/png_size.h"
#include "platform/wav_info.h"

namespace {

std::filesystem::path Temp(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / ("headers_" + name);
}

TEST(FileHeaders, PngSizeComesFromTheHeaderAndOddFilesGiveNothing) {
  const auto png = fixture::EncodePng(7, 3, std::vector<fixture::Rgba>(21, {1, 2, 3, 255}));
  fixture::WriteBytes(Temp("ok.png"), png);
  const auto size = platform::ReadPngSize(Temp("ok.png").string());
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 7);
  EXPECT_EQ(size->height, 3);

  fixture::WriteBytes(Temp("short.png"), {png.begin(), png.begin() + 20});
  fixture::WriteBytes(Temp("wav.png"), fixture::EncodeWav(10));
  for (const char* name : {"short.png", "wav.png", "missing.png"})
    EXPECT_FALSE(platform::ReadPngSize(Temp(name).string()).has_value()) << name;
}

TEST(FileHeaders, WavLengthComesFromTheByteRateAndDataSize) {
  fixture::WriteBytes(Temp("half.wav"), fixture::EncodeWav(22050, 44100));
  const auto seconds = platform::ReadWavSeconds(Temp("half.wav").string());
  ASSERT_TRUE(seconds.has_value());
  EXPECT_DOUBLE_EQ(*seconds, 0.5);

  const auto wav = fixture::EncodeWav(100);
  fixture::WriteBytes(Temp("cut.wav"), {wav.begin(), wav.begin() + 30});
  fixture::WriteBytes(Temp("png.wav"), fixture::EncodePng(1, 1, {{0, 0, 0, 0}}));
  for (const char* name : {"cut.wav", "png.wav", "missing.wav"})
    EXPECT_FALSE(platform::ReadWavSeconds(Temp(name).string()).has_value()) << name;
}

}  // namespace
