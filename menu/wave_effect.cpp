#include "menu/wave_effect.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr int kWaveRegister = 23;
constexpr int kScreenRegister = 22;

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
  screenCopy = platform::MakeScreen(w, h, false);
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
  waveConstants_ = {waveParams[0], waveParams[1] * 2.0f * kPi, waveParams[2],
                    kTwoPi / waveParams[3]};

  platform::SetPixelShader(pixelShader);
  platform::SetShaderTexture(0, screenCopy);
  platform::SetShaderConstant(kWaveRegister, waveConstants_);
  platform::SetShaderConstant(kScreenRegister, screenInfo);
  platform::DrawPolygonsWithShader(vertices.data(), 2);
  platform::SetShaderTexture(0, platform::kInvalidHandle);
}

void WaveEffect::Release() {
  if (released) return;
  platform::DeleteShader(pixelShader);
  platform::DeleteImage(screenCopy);
  released = true;
}
