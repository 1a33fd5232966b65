// The rules of the kit that do not depend on how a backend draws or plays,
// kept once for every backend. InstallBackend puts this front before the
// backend it is given, so the free functions of platform.h follow them on the
// SDL kit and on the recording backend alike:
//
//   - Before PlatformInit and after PlatformEnd the platform is stopped:
//     loads and creates give -1 and reach no backend; drawing and the frame
//     operations answer -1.
//   - A handle is live from the load that issued it until it is freed (by its
//     Delete call, DeleteSoundWhenDone, DeleteAllSounds for sounds, or
//     PlatformEnd). A call with a handle that is not live (never loaded, a
//     failed load, freed, or after the end) answers -1, and the backend is
//     given kInvalidHandle in its place: it draws and plays nothing.
//   - Full screen is switched only while running (the start's choice is
//     SetWindowed); before the start and after the end it answers -1.
//   - Sound levels are percentages 0 to 100; any other answers -1 and reaches
//     no backend. They hold across the start and end.
//   - Malformed arguments (no path, no text, a strip that does not fit its
//     grid, an unknown blend mode, register or stage) answer -1 and reach no
//     backend.
//
// What a file gives (missing, unreadable or broken: -1) is decided by the
// backends' one reader of run-time files, RunTimeFiles. The calls that are
// not refused still reach the backend, so that the recording backend shows
// what the scenes asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "platform/backend.h"

namespace platform {

// The live handles of one kind.
template <typename H>
class LiveHandles {
 public:
  void Add(H h) {
    if (h.valid()) live_.insert(h.value());
  }
  bool Has(H h) const { return live_.contains(h.value()); }
  bool Remove(H h) { return live_.erase(h.value()) > 0; }
  void Clear() { live_.clear(); }
  // What a backend may be given for `h`: itself when live, else kInvalidHandle.
  H Checked(H h) const { return Has(h) ? h : H(kInvalidHandle); }

 private:
  std::unordered_set<std::int32_t> live_;
};

class CheckedBackend final : public Backend {
 public:
  explicit CheckedBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

  Backend& inner() { return *inner_; }
  std::unique_ptr<Backend> Release() { return std::move(inner_); }

  int SetWindowTitle(const char* title) override;
  int SetGraphicsMode(int width, int height, int bitsPerPixel, int refreshRate) override;
  int SetWindowed(int windowed) override;
  int SetGraphicsBackend(int backend) override;
  bool AskYesNo(const char* text, const char* caption) override;
  int PlatformInit() override;
  int PlatformEnd() override;
  int ProcessMessages() override;
  int ClearScreen() override;
  int FlipScreen() override;
  void RunFrames(const std::function<bool()>& frame) override;
  int SetDrawTarget(ScreenHandle screen) override;
  int ShowMouseCursor(int show) override;
  int SetFullScreen(int fullScreen) override;
  int IsFullScreen() override;
  int CanQuit() override { return inner_->CanQuit(); }

  int GetKeyStates(KeyStates& out) override;
  int GetMousePosition(int* x, int* y) override;
  int GetMouseButtons() override;
  int GetMouseWheel(int clear) override;
  int IsKeyDown(int keyCode) override;

  ImageHandle LoadImage(const char* path) override;
  int LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                     ImageHandle* out) override;
  int DrawImage(int x, int y, ImageHandle image, bool transparent) override;
  int DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                       bool transparent, bool mirrored) override;
  int DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) override;
  int SetBlendMode(int mode, int param) override;
  // What the last accepted SetBlendMode set.
  int blendMode() const { return blendMode_; }
  int blendParam() const { return blendParam_; }
  int DeleteImage(ImageHandle image) override;
  int GetImageSize(ImageHandle image, int* width, int* height) override;

  ScreenHandle MakeScreen(int width, int height, bool withAlpha) override;
  int CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) override;
  ShaderHandle LoadPixelShader(const char* path) override;
  int DeleteShader(ShaderHandle shader) override;
  int SetPixelShader(ShaderHandle shader) override;
  int SetShaderTexture(int stage, ImageHandle image) override;
  int SetShaderConstant(int reg, const ShaderConstant& value) override;
  int SetShaderRows(const float* values, int count) override;
  int DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) override;

  int SetDefaultFont(const char* face, int charset) override;
  int SetDefaultFontType(int type) override;
  FontHandle CreateFont(const char* face, int size, int thickness, int type) override;
  int DeleteFont(FontHandle font) override;
  int DrawText(int x, int y, const char* text, Color color, FontHandle font) override;
  int SetFontSize(int size) override;
  int DrawFormattedText(int x, int y, Color color, const char* text) override;

  SoundHandle LoadSound(const char* path, int buffers) override;
  int PlaySound(SoundHandle sound, int mode, bool fromStart) override;
  int StopSound(SoundHandle sound) override;
  int DeleteSound(SoundHandle sound) override;
  int DeleteSoundWhenDone(SoundHandle sound) override;
  int SetSoundLoopPoint(SoundHandle sound, int milliseconds) override;
  int DeleteAllSounds() override;
  int PlaySoundFile(const char* path, int mode) override;
  int StopSoundFile() override;
  int SetSoundVolume(int musicPercent, int effectPercent) override;

  int Random(int maxInclusive) override;
  LiveCounts GetLiveCounts() const override;

 private:
  // The backend's answer when the call was allowed, else -1.
  int Answer(bool allowed, int result) const { return allowed ? result : -1; }
  void ForgetAll();

  std::unique_ptr<Backend> inner_;
  bool running_ = false;
  int blendMode_ = kBlendNone, blendParam_ = 0;
  LiveHandles<ImageHandle> images_;
  LiveHandles<FontHandle> fonts_;
  LiveHandles<SoundHandle> sounds_;
  LiveHandles<ShaderHandle> shaders_;
  ShaderHandle currentShader_;
};

}  // namespace platform
