/*
 * Carries the kit's free functions to the one installed backend. InstallBackend wraps a backend in
 * a CheckedBackend and keeps it in Installed(); most functions then go through FORWARD and
 * Forward, which call it or return the fallback written beside them when there is none or it
 * throws. RunFrames and GetBlendMode speak to the wrapper directly, and MakeColor needs no
 * backend.
 */
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/backend.h"
#include "platform/checked_backend.h"

namespace platform {
namespace {

// The one installed backend, behind the rules every backend shares. The kit
// is process-wide by nature, like the window it stands for.
std::unique_ptr<CheckedBackend>& Installed() {
  static std::unique_ptr<CheckedBackend> backend;
  return backend;
}

// The fallback's type is taken from what the call returns, so a plain -1 or kInvalidHandle
// converts to it and both paths return the same type.
template <typename F>
auto Forward(F&& call, decltype(call(std::declval<Backend&>())) fallback) {
  CheckedBackend* b = Installed().get();
  if (b == nullptr) return fallback;
  // A failing operation fails like any other; the frame loop goes on.
  try {
    // An exception ends here: it is printed to stderr and the caller sees only the fallback, the
    // same value as with no backend.
    return call(*b);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shionagi: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "shionagi: an operation of the platform failed\n");
  }
  return fallback;
}

}  // namespace

// Null uninstalls. The previous backend comes back to the caller without its wrapper, which is
// destroyed here, so a test can put its own in place and later reinstall the old one.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend) {
  auto previous = std::exchange(
      Installed(), backend ? std::make_unique<CheckedBackend>(std::move(backend)) : nullptr);
  return previous ? previous->Release() : nullptr;
}
// Gives the backend inside the wrapper, so calls made through this pointer skip CheckedBackend. It
// does not own what it points to.
Backend* CurrentBackend() { return Installed() ? &Installed()->inner() : nullptr; }

// Contains the return, so nothing after it in a function runs. The b. before expr picks the
// backend's member; without it SetWindowTitle(t) would call the free function again, without end.
#define FORWARD(fallback, expr) return Forward([&](Backend& b) { return b.expr; }, fallback)

int SetWindowTitle(const char* t) { FORWARD(-1, SetWindowTitle(t)); }
int SetGraphicsMode(int w, int h, int bpp, int hz) { FORWARD(-1, SetGraphicsMode(w, h, bpp, hz)); }
int SetWindowed(int windowed) { FORWARD(-1, SetWindowed(windowed)); }
int SetGraphicsBackend(int backend) { FORWARD(-1, SetGraphicsBackend(backend)); }
// With no backend the question counts as answered No.
bool AskYesNo(const char* text, const char* caption) { FORWARD(false, AskYesNo(text, caption)); }
int PlatformInit() { FORWARD(-1, PlatformInit()); }
int PlatformEnd() { FORWARD(-1, PlatformEnd()); }
// The fallback is nonzero, which callers read as closed or failed, so a loop that tests it ends
// when no backend is installed.
int ProcessMessages() { FORWARD(-1, ProcessMessages()); }
int ClearScreen() { FORWARD(-1, ClearScreen()); }
int FlipScreen() { FORWARD(-1, FlipScreen()); }
// Not sent through Forward, so an exception that leaves the backend's loop reaches the caller.
// Without a backend the frames run unpaced until one returns false.
void RunFrames(const std::function<bool()>& frame) {
  if (CheckedBackend* b = Installed().get())
    b->RunFrames(frame);
  else
    while (frame()) {
    }
}
int SetDrawTarget(ScreenHandle screen) { FORWARD(-1, SetDrawTarget(screen)); }
int ShowMouseCursor(int show) { FORWARD(-1, ShowMouseCursor(show)); }
int SetFullScreen(int fullScreen) { FORWARD(-1, SetFullScreen(fullScreen)); }
int IsFullScreen() { FORWARD(-1, IsFullScreen()); }
// Falls back to 1, unlike its neighbours: with no backend there is no host page to keep the game
// running.
int CanQuit() { FORWARD(1, CanQuit()); }

int GetKeyStates(KeyStates& out) { FORWARD(-1, GetKeyStates(out)); }
int GetMousePosition(int* x, int* y) { FORWARD(-1, GetMousePosition(x, y)); }
// The result is a set of bits, so the fallback is 0; -1 would read as all buttons held.
int GetMouseButtons() { FORWARD(0, GetMouseButtons()); }
int GetMouseWheel(int clear) { FORWARD(0, GetMouseWheel(clear)); }
int IsKeyDown(int keyCode) { FORWARD(0, IsKeyDown(keyCode)); }

ImageHandle LoadImage(const char* path) { FORWARD(kInvalidHandle, LoadImage(path)); }
int LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                   ImageHandle* out) {
  FORWARD(-1, LoadImageStrip(path, count, across, down, cellW, cellH, out));
}
int DrawImage(int x, int y, ImageHandle image, bool transparent) {
  FORWARD(-1, DrawImage(x, y, image, transparent));
}
int DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                     bool transparent, bool mirrored) {
  FORWARD(-1, DrawImageRotated(cx, cy, scale, angle, image, transparent, mirrored));
}
int DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
  FORWARD(-1, DrawBox(x1, y1, x2, y2, color, filled));
}
int SetBlendMode(int mode, int param) { FORWARD(-1, SetBlendMode(mode, param)); }
// Answers from the wrapper's own record, not from a backend operation. Both pointers are written
// without a test and must not be null.
void GetBlendMode(int* mode, int* param) {
  const CheckedBackend* b = Installed().get();
  *mode = b != nullptr ? b->blendMode() : kBlendNone;
  *param = b != nullptr ? b->blendParam() : 0;
}
int DeleteImage(ImageHandle image) { FORWARD(-1, DeleteImage(image)); }
int GetImageSize(ImageHandle image, int* w, int* h) { FORWARD(-1, GetImageSize(image, w, h)); }

ScreenHandle MakeScreen(int w, int h, bool alpha) {
  FORWARD(kInvalidHandle, MakeScreen(w, h, alpha));
}
int CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle dst) {
  FORWARD(-1, CaptureScreen(x1, y1, x2, y2, dst));
}
ShaderHandle LoadPixelShader(const char* path) { FORWARD(kInvalidHandle, LoadPixelShader(path)); }
int DeleteShader(ShaderHandle shader) { FORWARD(-1, DeleteShader(shader)); }
int SetPixelShader(ShaderHandle shader) { FORWARD(-1, SetPixelShader(shader)); }
int SetShaderTexture(int stage, ImageHandle image) { FORWARD(-1, SetShaderTexture(stage, image)); }
int SetShaderConstant(int reg, const ShaderConstant& v) { FORWARD(-1, SetShaderConstant(reg, v)); }
int SetShaderRows(const float* values, int count) { FORWARD(-1, SetShaderRows(values, count)); }
int DrawPolygonsWithShader(const ShaderVertex* v, int n) {
  FORWARD(-1, DrawPolygonsWithShader(v, n));
}

int SetDefaultFont(const char* face, int charset) { FORWARD(-1, SetDefaultFont(face, charset)); }
int SetDefaultFontType(int type) { FORWARD(-1, SetDefaultFontType(type)); }
FontHandle CreateFont(const char* face, int size, int thickness, int type) {
  FORWARD(kInvalidHandle, CreateFont(face, size, thickness, type));
}
int DeleteFont(FontHandle font) { FORWARD(-1, DeleteFont(font)); }
// Each part keeps its low eight bits and is not clamped: (255, 128, 0) gives 0xff8000, while 256
// becomes 0 and -1 becomes 255.
Color MakeColor(int r, int g, int b) {
  return (static_cast<Color>(r & 0xff) << 16) | (static_cast<Color>(g & 0xff) << 8) |
         static_cast<Color>(b & 0xff);
}
int DrawText(int x, int y, const char* s, Color c, FontHandle font) {
  FORWARD(-1, DrawText(x, y, s, c, font));
}
int SetFontSize(int size) { FORWARD(-1, SetFontSize(size)); }
int DrawFormattedText(int x, int y, Color color, const char* format, ...) {
  // Holds 511 bytes and the closing zero; vsnprintf cuts longer text to fit.
  std::array<char, 512> text{};
  va_list args;
  va_start(args, format);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  // The text lives in this call's frame, so the pointer is good only until the backend returns.
  FORWARD(-1, DrawFormattedText(x, y, color, text.data()));
}

SoundHandle LoadSound(const char* path, int buffers) {
  FORWARD(kInvalidHandle, LoadSound(path, buffers));
}
int PlaySound(SoundHandle s, int mode, bool fromStart) {
  FORWARD(-1, PlaySound(s, mode, fromStart));
}
int StopSound(SoundHandle s) { FORWARD(-1, StopSound(s)); }
int DeleteSound(SoundHandle s) { FORWARD(-1, DeleteSound(s)); }
int DeleteSoundWhenDone(SoundHandle s) { FORWARD(-1, DeleteSoundWhenDone(s)); }
int SetSoundLoopPoint(SoundHandle s, int ms) { FORWARD(-1, SetSoundLoopPoint(s, ms)); }
int DeleteAllSounds() { FORWARD(-1, DeleteAllSounds()); }
int PlaySoundFile(const char* path, int mode) { FORWARD(-1, PlaySoundFile(path, mode)); }
int StopSoundFile() { FORWARD(-1, StopSoundFile()); }
int SetSoundVolume(int music, int effects) { FORWARD(-1, SetSoundVolume(music, effects)); }

// 0 lies within 0..maxInclusive for every maximum that is not negative, so the fallback is a valid
// draw.
int Random(int maxInclusive) { FORWARD(0, Random(maxInclusive)); }
LiveCounts GetLiveCounts() { FORWARD(LiveCounts{}, GetLiveCounts()); }

}  // namespace platform
