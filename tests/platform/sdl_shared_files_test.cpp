// Loading a file that is already loaded hands out a new handle to the same
// decoded data: one decode, every handle its own, the data freed at the end
// of the frame in which the last handle went.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/sdl/kit_files.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr fixture::Rgba kRed{255, 0, 0, 255};

class SdlSharedFilesTest : public SdlFixture {
 protected:
  FileCounts Files() { return ReadFileCounts(*kit_).value_or(FileCounts{-1, -1, -1, -1, -1}); }
  bool Playing(SoundHandle h) { return IsSoundPlaying(*kit_, h).value_or(false); }
};

TEST_F(SdlSharedFilesTest, APictureLoadedManyWaysIsDecodedOnceAndFreedWithItsLastHandle) {
  const std::string path = Png("red.png", 2, 2, std::vector<fixture::Rgba>(4, kRed));
  const FileCounts start = Files();
  const auto a = kit_->LoadImage(path.c_str());
  const auto b = kit_->LoadImage(path.c_str());
  // The same file by another name, and as a strip of cells.
  const auto c = kit_->LoadImage((dir_ / "." / "red.png").c_str());
  std::array<ImageHandle, 2> strip{};
  ASSERT_EQ(kit_->LoadImageStrip(path.c_str(), 2, 2, 1, 1, 2, strip.data()), 0);
  const std::set<ImageHandle> handles{a, b, c, strip[0], strip[1]};
  EXPECT_EQ(handles.size(), 5u);
  EXPECT_TRUE(handles.begin()->valid());
  EXPECT_EQ(Files().pictureDecodes, start.pictureDecodes + 1);
  EXPECT_EQ(Files().pictureFiles, 1);
  EXPECT_EQ(kit_->GetLiveCounts().images, 5);

  // Deleting handles leaves the rest drawing; the deleted ones are gone.
  EXPECT_EQ(kit_->DeleteImage(a), 0);
  EXPECT_EQ(kit_->DeleteImage(strip[0]), 0);
  EXPECT_EQ(kit_->DrawImage(0, 0, a, false), -1);
  EXPECT_EQ(kit_->DrawImage(10, 10, b, false), 0);
  EXPECT_EQ(kit_->DrawImage(20, 10, strip[1], false), 0);
  EXPECT_EQ(Pixel(0, 0), kBlack);
  EXPECT_EQ(Pixel(11, 11), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(20, 11), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Files().pictureFiles, 1);

  for (ImageHandle h : {b, c, strip[1]}) EXPECT_EQ(kit_->DeleteImage(h), 0);
  EXPECT_EQ(kit_->GetLiveCounts().images, 0);
  kit_->FlipScreen();
  EXPECT_EQ(Files().pictureFiles, 0);

  // Once all are gone the file is decoded afresh, under a handle never seen.
  const auto again = kit_->LoadImage(path.c_str());
  EXPECT_GT(again, *handles.rbegin());
  EXPECT_EQ(Files().pictureDecodes, start.pictureDecodes + 2);
  EXPECT_EQ(Files().pictureFiles, 1);
}

// A scene change frees the old scene's pictures and loads the new scene's
// in one frame: what both use is carried over, and the rest freed.
TEST_F(SdlSharedFilesTest, AFileLetGoAndLoadedAgainInOneFrameIsNotDecodedAgain) {
  const std::string cursor = Png("cursor.png", 2, 2, std::vector<fixture::Rgba>(4, kRed));
  const std::string title = Png("title.png", 2, 2, std::vector<fixture::Rgba>(4, kRed));
  const auto oldCursor = kit_->LoadImage(cursor.c_str());
  const auto oldTitle = kit_->LoadImage(title.c_str());
  kit_->FlipScreen();
  const int decodes = Files().pictureDecodes;

  kit_->DeleteImage(oldCursor);
  kit_->DeleteImage(oldTitle);
  const auto newCursor = kit_->LoadImage(cursor.c_str());
  EXPECT_EQ(Files().pictureDecodes, decodes);
  EXPECT_NE(newCursor, oldCursor);
  EXPECT_EQ(kit_->DrawImage(0, 0, newCursor, false), 0);
  EXPECT_EQ(Pixel(1, 1), (Rgba{255, 0, 0, 255}));

  kit_->FlipScreen();
  EXPECT_EQ(Files().pictureFiles, 1) << "the title picture outlived its frame";
  kit_->DeleteImage(newCursor);
  kit_->FlipScreen();
  EXPECT_EQ(Files().pictureFiles, 0);
}

TEST_F(SdlSharedFilesTest, AStripTooLargeForASharedPictureFailsWithoutDecoding) {
  const std::string path = Png("red.png", 2, 2, std::vector<fixture::Rgba>(4, kRed));
  const auto whole = kit_->LoadImage(path.c_str());
  const FileCounts before = Files();
  std::array<ImageHandle, 3> cells{};
  EXPECT_EQ(kit_->LoadImageStrip(path.c_str(), 3, 3, 1, 1, 1, cells.data()), -1);
  EXPECT_EQ(cells, (std::array<ImageHandle, 3>{kInvalidHandle, kInvalidHandle, kInvalidHandle}));
  EXPECT_EQ(Files().pictureDecodes, before.pictureDecodes);
  EXPECT_EQ(kit_->GetLiveCounts().images, 1);
  EXPECT_EQ(kit_->DrawImage(0, 0, whole, false), 0);
}

// A picture captured into no longer matches its file: the other handles of
// the file, and later loads of it, keep the file's pixels.
TEST_F(SdlSharedFilesTest, CapturingIntoOneHandleOfASharedPictureLeavesTheOthersAlone) {
  const std::string path = Png("red.png", 2, 2, std::vector<fixture::Rgba>(4, kRed));
  const auto a = kit_->LoadImage(path.c_str());
  const auto b = kit_->LoadImage(path.c_str());
  kit_->DrawBox(0, 0, 2, 2, MakeColor(0, 255, 0), true);
  ASSERT_EQ(kit_->CaptureScreen(0, 0, 2, 2, a), 0);
  const int decodes = Files().pictureDecodes;
  const auto later = kit_->LoadImage(path.c_str());
  EXPECT_EQ(Files().pictureDecodes, decodes + 1);

  kit_->ClearScreen();
  kit_->DrawImage(10, 10, a, false);
  kit_->DrawImage(20, 10, b, false);
  kit_->DrawImage(30, 10, later, false);
  EXPECT_EQ(Pixel(11, 11), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(21, 11), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(31, 11), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(kit_->GetLiveCounts().images, 3);
}

TEST_F(SdlSharedFilesTest, ASoundLoadedTwiceSharesItsSamplesButPlaysOnEachHandle) {
  const std::string path = Wav("long.wav", 44100 * 2);
  const FileCounts start = Files();
  const auto a = kit_->LoadSound(path.c_str(), 1);
  const auto b = kit_->LoadSound(path.c_str(), 2);
  ASSERT_TRUE(a.valid());
  ASSERT_TRUE(b.valid());
  EXPECT_NE(a, b);
  EXPECT_EQ(Files().soundDecodes, start.soundDecodes + 1);
  EXPECT_EQ(Files().soundFiles, 1);
  EXPECT_EQ(kit_->GetLiveCounts().sounds, 2);

  // Each handle keeps its own loop point and channels: both play at once,
  // and stopping one leaves the other playing.
  EXPECT_EQ(kit_->SetSoundLoopPoint(a, 500), 0);
  EXPECT_EQ(kit_->PlaySound(a, kPlayLoop, true), 0);
  EXPECT_EQ(kit_->PlaySound(b, kPlayBackground, true), 0);
  EXPECT_TRUE(Playing(a));
  EXPECT_TRUE(Playing(b));
  EXPECT_EQ(kit_->StopSound(b), 0);
  EXPECT_TRUE(Playing(a));
  EXPECT_FALSE(Playing(b));

  // Deleting the looping handle leaves the other one able to play the samples.
  EXPECT_EQ(kit_->DeleteSound(a), 0);
  EXPECT_EQ(kit_->PlaySound(a, kPlayBackground, true), -1);
  EXPECT_EQ(Files().soundFiles, 1);
  EXPECT_EQ(kit_->PlaySound(b, kPlayLoop, true), 0);
  EXPECT_TRUE(Playing(b));
  for (int frame = 0; frame < 5; ++frame) kit_->FlipScreen();  // the mixer keeps reading them
  EXPECT_TRUE(Playing(b));

  // A handle waiting for its end still holds the samples; then they go.
  EXPECT_EQ(kit_->DeleteSoundWhenDone(b), 0);
  EXPECT_EQ(Files().soundFiles, 1);
  // Its loop ended as the kit ends a sound, the game having given up the handle.
  static_cast<CheckedBackend&>(*kit_).inner().StopSound(b);
  kit_->FlipScreen();
  EXPECT_EQ(Files().soundFiles, 0);
  EXPECT_EQ(kit_->GetLiveCounts().sounds, 0);

  const auto again = kit_->LoadSound(path.c_str(), 1);
  EXPECT_GT(again, b);
  EXPECT_EQ(Files().soundDecodes, start.soundDecodes + 2);
}

TEST_F(SdlSharedFilesTest, DeleteAllSoundsFreesEverySharedSoundFile) {
  const std::string one = Wav("one.wav", 4410), two = Wav("two.wav", 4410);
  for (const std::string* path : {&one, &two, &one, &two})
    ASSERT_TRUE(kit_->LoadSound(path->c_str(), 1).valid());
  EXPECT_EQ(Files().soundFiles, 2);
  EXPECT_EQ(kit_->DeleteAllSounds(), 0);
  kit_->FlipScreen();
  EXPECT_EQ(Files().soundFiles, 0);
  EXPECT_EQ(kit_->GetLiveCounts().sounds, 0);
}

}  // namespace
}  // namespace platform::sdl
