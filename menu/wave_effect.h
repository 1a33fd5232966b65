#pragma once

#include <array>

#include "platform/platform.h"

// Ripples whatever has been drawn so far: copies the back buffer and draws
// the copy back over the whole screen through the wave pixel shader.
class WaveEffect {
 public:
  WaveEffect();
  ~WaveEffect();
  WaveEffect(const WaveEffect&) = delete;
  WaveEffect& operator=(const WaveEffect&) = delete;

  // Makes the screen copy and loads the shader; false when the shader is missing.
  bool Load();
  void Draw();
  // Frees the shader and the screen copy once; later calls do nothing.
  void Release();

  // Amplitude in pixels, time in seconds, strength, wavelength in pixels.
  std::array<float, 4> waveParams{};

  // What the last Draw handed to the shader, for tests.
  const platform::ShaderConstant& waveConstants() const { return waveConstants_; }
  const std::array<float, platform::kShaderRowCount>& rowShifts() const { return rowShifts_; }

 private:
  platform::ShaderHandle pixelShader = platform::kNoHandle;
  platform::ScreenHandle screenCopy = platform::kNoHandle;
  std::array<std::array<float, 3>, 4> corners{};
  std::array<platform::ShaderVertex, 6> vertices{};
  std::array<int, 6> cornerOrder{0, 1, 3, 0, 3, 2};
  platform::ShaderConstant screenInfo{};
  bool released = false;
  platform::ShaderConstant waveConstants_{};
  // How far each row of the screen slides sideways, in pixels.
  std::array<float, platform::kShaderRowCount> rowShifts_{};
  void ComputeRowShifts(int height);
};
