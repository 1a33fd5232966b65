// The game's face on Windows: Meiryo from the system's fonts folder where it
// is, else the face the game carries (fonts/ of the run-time folder, the
// tests' working directory). Wine has no Meiryo: a stand-in file under that
// name is put into the prefix's fonts folder and taken away again.
#include "platform/sdl/font_finder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;
using platform::sdl::FindFontFile;

namespace {

fs::path SystemFonts() {
  wchar_t folder[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
  return fs::path(std::wstring(folder, n)) / L"Fonts";
}

// A stand-in Meiryo, there while it lives.
class StandInMeiryo {
 public:
  explicit StandInMeiryo(fs::path at) : at_(std::move(at)) {
    fs::copy_file("fonts/NotoSansCJKjp-Regular.otf", at_);
  }
  ~StandInMeiryo() {
    std::error_code ec;
    fs::remove(at_, ec);
  }
  StandInMeiryo(const StandInMeiryo&) = delete;
  StandInMeiryo& operator=(const StandInMeiryo&) = delete;

 private:
  fs::path at_;
};

// One test, so that no other test of a parallel run sees the stand-in.
TEST(FontFinder, MeiryoWhereItIsElseTheCarriedFace) {
  const fs::path meiryo = SystemFonts() / L"meiryo.ttc";
  if (fs::exists(meiryo)) GTEST_SKIP() << "a real Meiryo is installed here";
  const auto regular = FindFontFile("メイリオ", false);
  ASSERT_TRUE(regular);
  EXPECT_EQ(regular->path, "fonts/NotoSansCJKjp-Regular.otf");
  EXPECT_FALSE(regular->bold);
  const auto bold = FindFontFile("メイリオ", true);
  ASSERT_TRUE(bold);
  EXPECT_EQ(bold->path, "fonts/NotoSansCJKjp-Bold.otf");
  EXPECT_TRUE(bold->bold);

  const StandInMeiryo installed(meiryo);
  const auto system = FindFontFile("メイリオ", false);
  ASSERT_TRUE(system);
  EXPECT_TRUE(fs::equivalent(fs::u8path(system->path), meiryo)) << system->path;
  EXPECT_EQ(system->index, 0);
  EXPECT_FALSE(system->bold);
  // No meiryob.ttc: the regular face, emboldened by the kit.
  const auto systemBold = FindFontFile("メイリオ", true);
  ASSERT_TRUE(systemBold);
  EXPECT_TRUE(fs::equivalent(fs::u8path(systemBold->path), meiryo)) << systemBold->path;
  EXPECT_FALSE(systemBold->bold);
}

}  // namespace
