// The SDL backend run headless: the offscreen video driver gives a real
// OpenGL context without a display, the dummy audio driver a mixer without a
// sound card. What was drawn is read back from the back buffer. Frames are
// not paced, so a test may run many of them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/checked_backend.h"
#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/platform/fixture_files.h"

namespace platform::sdl {

class SdlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ =
        std::filesystem::temp_directory_path() / ("shionagi-sdl-" + std::to_string(getpid()) + "-" +
                                                  info->test_suite_name() + "-" + info->name());
    std::filesystem::create_directories(dir_);
    kit_ = Checked(CreateSdlBackend({.paceFrames = false}));
    ASSERT_EQ(kit_->PlatformInit(), 0) << "the offscreen video driver did not start";
    kit_->SetDrawTarget(kBackBuffer);
    kit_->ClearScreen();
  }
  void TearDown() override {
    if (kit_) kit_->PlatformEnd();
    kit_.reset();
    std::filesystem::remove_all(dir_);
  }

  // The kit behind the rules every backend shares, as the game holds it: the
  // kit checks nothing CheckedBackend refuses.
  static std::unique_ptr<Backend> Checked(std::unique_ptr<Backend> kit) {
    return std::make_unique<CheckedBackend>(std::move(kit));
  }

  Rgba Pixel(int x, int y, ImageHandle screen = kBackBuffer) {
    auto p = ReadPixels(*kit_, screen, x, y, 1, 1);
    return p ? p->front() : Rgba{1, 2, 3, 4};
  }
  std::string Png(const char* name, int w, int h, const std::vector<fixture::Rgba>& pixels) {
    const std::filesystem::path path = dir_ / name;
    fixture::WriteBytes(path, fixture::EncodePng(w, h, pixels));
    return path.string();
  }
  std::string Wav(const char* name, int frames) {
    const std::filesystem::path path = dir_ / name;
    fixture::WriteBytes(path, fixture::EncodeWav(frames));
    return path.string();
  }
  std::string Text(const char* name, const std::string& body) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path) << body;
    return path.string();
  }

  std::filesystem::path dir_;
  std::unique_ptr<Backend> kit_;
};

}  // namespace platform::sdl
