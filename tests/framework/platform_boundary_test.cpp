// A backend operation that throws fails like any other (its failure value,
// one line on stderr): the exception never reaches the scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <memory>
#include <new>

#include "platform/platform.h"
#include "platform/recording/recording_backend.h"

namespace {

class ThrowingBackend : public platform::RecordingBackend {
 public:
  platform::ImageHandle LoadImage(const char*) override {
    throw std::ios_base::failure("error reading the file: Is a directory");
  }
  int PlaySoundFile(const char*, int) override { throw std::bad_alloc(); }
  int FlipScreen() override { throw 42; }
};

TEST(PlatformBoundary, ExceptionsFromTheBackendBecomeFailures) {
  platform::InstallBackend(std::make_unique<ThrowingBackend>());
  ASSERT_EQ(platform::PlatformInit(), 0);  // a stopped platform would refuse the calls itself
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(platform::LoadImage("img/title.png"), platform::kInvalidHandle);
  EXPECT_EQ(platform::PlaySoundFile("music/mode.wav", platform::kPlayLoop), -1);
  EXPECT_EQ(platform::FlipScreen(), -1);
  EXPECT_EQ(platform::DrawBox(0, 0, 1, 1, 0, true), 0);  // the others still work
  const std::string said = ::testing::internal::GetCapturedStderr();
  platform::InstallBackend(nullptr);
  EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
}

}  // namespace
