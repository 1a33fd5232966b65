#include "menu/wave_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr int kWaveRegister = 23;
constexpr int kScreenRegister = 22;

// The title's wave counter starts over every 641 frames (t = 0 to 640/60 s),
// so both waves run whole cycles over that period: 11 and 5 of them, close to
// one cycle a second and half that. At t's own rate the phase would jump at
// the wrap and every row would leap sideways in one frame.
constexpr double kPeriodSeconds = 641.0 / 60.0;
constexpr double kFastCycles = 11.0;
constexpr double kSlowCycles = 5.0;
// The slower swell's wavelength, against the main wave's.
constexpr double kSlowWavelengths = 1.0 / 0.37;

// Texture coordinates of the quad's corners: top-left, top-right,
// bottom-left, bottom-right.
constexpr std::array<std::array<float, 2>, 4> kCornerUv{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

}  // namespace

WaveEffect::WaveEffect() {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& uv = kCornerUv[static_cast<std::size_t>(cornerOrder[i])];
    vertices[i].rhw = 1.0f;
    vertices[i].u = uv[0];
    vertices[i].v = uv[1];
  }
}

WaveEffect::~WaveEffect() { Release(); }

bool WaveEffect::Load() {
  int w = 0, h = 0;
  platform::GetImageSize(platform::kBackBuffer, &w, &h);
  // The ripple shows no more detail than a 640 x 480 copy holds, and a
  // copy at the window's pixels would only make the pass dearer to run.
  screenCopy = platform::MakeScreen(w, h, false, platform::ScreenDensity::kLogical);
  pixelShader = platform::LoadPixelShader("ShaderFiles/WaveEffectPixelShader.pso");
  return pixelShader != platform::kInvalidHandle;
}

void WaveEffect::Draw() {
  int w = 0, h = 0;
  platform::GetImageSize(platform::kBackBuffer, &w, &h);
  platform::CaptureScreen(0, 0, w, h, screenCopy);

  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The quad starts one pixel in, at (1, 1).
  corners = {{{1, 1, 0}, {fw, 1, 0}, {1, fh, 0}, {fw, fh, 0}}};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& c = corners[static_cast<std::size_t>(cornerOrder[i])];
    vertices[i].x = c[0];
    vertices[i].y = c[1];
    vertices[i].z = c[2];
  }
  screenInfo = {fw, fh, 1.0f / fw, 1.0f / fh};
  ComputeRowShifts(h);
  waveConstants_ = {waveParams[0], waveParams[1] * 2.0f * kPi, waveParams[2],
                    kTwoPi / waveParams[3]};

  platform::SetPixelShader(pixelShader);
  platform::SetShaderTexture(0, screenCopy);
  platform::SetShaderConstant(kWaveRegister, waveConstants_);
  platform::SetShaderConstant(kScreenRegister, screenInfo);
  platform::SetShaderRows(rowShifts_.data(), static_cast<int>(rowShifts_.size()));
  platform::DrawPolygonsWithShader(vertices.data(), 2);
  platform::SetShaderTexture(0, platform::kInvalidHandle);
}

// The wave depends on the row alone, so it is worked out here once a row,
// exactly, instead of by the shader for every pixel with a quick sine.
void WaveEffect::ComputeRowShifts(int height) {
  const auto [amplitude, seconds, strength, wavelength] = waveParams;
  const double phase = 2.0 * std::numbers::pi * seconds / kPeriodSeconds;
  const double perRow = 2.0 * std::numbers::pi / wavelength;
  const double size = static_cast<double>(amplitude) * strength;
  const int rows = std::clamp(height, 0, platform::kShaderRowCount);
  for (int r = 0; r < rows; ++r) {
    // The quad runs from row 1 to the bottom edge with v from 0 to 1, so the
    // middle of screen row r is at this height of the copy.
    const double at = height > 1 ? (r - 0.5) * height / (height - 1.0) : 0.0;
    const double shift = std::sin(at * perRow + phase * kFastCycles) +
                         0.5 * std::sin(at * perRow / kSlowWavelengths - phase * kSlowCycles);
    rowShifts_[static_cast<std::size_t>(r)] = static_cast<float>(size * shift);
  }
}

void WaveEffect::Release() {
  if (released) return;
  platform::DeleteShader(pixelShader);
  platform::DeleteImage(screenCopy);
  released = true;
}
