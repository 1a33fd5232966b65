// What a platform backend implements. The free functions of platform.h forward
// to the installed backend through CheckedBackend, which keeps the rules every
// backend shares (checked_backend.h); with none installed they fail quietly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual int SetWindowTitle(const char* title) = 0;
  virtual int SetGraphicsMode(int width, int height, int bitsPerPixel, int refreshRate) = 0;
  virtual int SetWindowed(int windowed) = 0;
  virtual int SetGraphicsBackend(int backend) = 0;
  virtual bool AskYesNo(const char* text, const char* caption) = 0;
  virtual int PlatformInit() = 0;
  virtual int PlatformEnd() = 0;
  virtual int ProcessMessages() = 0;
  virtual int ClearScreen() = 0;
  virtual int FlipScreen() = 0;
  // Runs the frame loop: calls `frame` once a frame until it returns false.
  // A backend whose host drives the frames (the browser) may never return.
  virtual void RunFrames(const std::function<bool()>& frame) {
    while (frame()) {
    }
  }
  virtual int SetDrawTarget(ScreenHandle screen) = 0;
  virtual int ShowMouseCursor(int show) = 0;
  virtual int SetFullScreen(int fullScreen) = 0;
  virtual int IsFullScreen() = 0;
  virtual int CanQuit() { return 1; }

  virtual int GetKeyStates(KeyStates& out) = 0;
  virtual int GetMousePosition(int* x, int* y) = 0;
  virtual int GetMouseButtons() = 0;
  virtual int GetMouseWheel(int clear) = 0;
  virtual int IsKeyDown(int keyCode) = 0;

  virtual ImageHandle LoadImage(const char* path) = 0;
  virtual int LoadImageStrip(const char* path, int count, int across, int down, int cellW,
                             int cellH, ImageHandle* out) = 0;
  virtual int DrawImage(int x, int y, ImageHandle image, bool transparent) = 0;
  virtual int DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                               bool transparent, bool mirrored) = 0;
  virtual int DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) = 0;
  virtual int SetBlendMode(int mode, int param) = 0;
  virtual int DeleteImage(ImageHandle image) = 0;
  virtual int GetImageSize(ImageHandle image, int* width, int* height) = 0;

  virtual ScreenHandle MakeScreen(int width, int height, bool withAlpha) = 0;
  virtual int CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) = 0;
  virtual ShaderHandle LoadPixelShader(const char* path) = 0;
  virtual int DeleteShader(ShaderHandle shader) = 0;
  virtual int SetPixelShader(ShaderHandle shader) = 0;
  virtual int SetShaderTexture(int stage, ImageHandle image) = 0;
  virtual int SetShaderConstant(int reg, const ShaderConstant& value) = 0;
  virtual int SetShaderRows(const float* values, int count) = 0;
  virtual int DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) = 0;

  virtual int SetDefaultFont(const char* face, int charset) = 0;
  virtual int SetDefaultFontType(int type) = 0;
  virtual FontHandle CreateFont(const char* face, int size, int thickness, int type) = 0;
  virtual int DeleteFont(FontHandle font) = 0;
  // font kNoHandle means the default font at the size set by SetFontSize.
  virtual int DrawText(int x, int y, const char* text, Color color, FontHandle font) = 0;
  virtual int SetFontSize(int size) = 0;
  // The text arrives already formatted; recorded and drawn like DrawText with
  // the default font.
  virtual int DrawFormattedText(int x, int y, Color color, const char* text) = 0;

  virtual SoundHandle LoadSound(const char* path, int buffers) = 0;
  virtual int PlaySound(SoundHandle sound, int mode, bool fromStart) = 0;
  virtual int StopSound(SoundHandle sound) = 0;
  virtual int DeleteSound(SoundHandle sound) = 0;
  virtual int DeleteSoundWhenDone(SoundHandle sound) = 0;
  virtual int SetSoundLoopPoint(SoundHandle sound, int milliseconds) = 0;
  virtual int DeleteAllSounds() = 0;
  virtual int PlaySoundFile(const char* path, int mode) = 0;
  virtual int StopSoundFile() = 0;
  virtual int SetSoundVolume(int musicPercent, int effectPercent) = 0;

  virtual int Random(int maxInclusive) = 0;
  virtual LiveCounts GetLiveCounts() const = 0;
};

// Installs the backend that the free functions use, behind the shared rules;
// returns the previous one.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend);
// The installed backend itself (not the front of shared rules).
Backend* CurrentBackend();

}  // namespace platform
