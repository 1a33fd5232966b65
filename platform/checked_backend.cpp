/*
 * Turns each call into a checked call on the wrapped backend, using a running flag and one set of
 * live handles per kind of resource. PlatformInit raises the flag, loads and creates fill the
 * sets, deletes take handles out, and PlatformEnd lowers the flag and empties all the sets.
 * Refusal takes two forms. An early return keeps the call from the backend, while Answer only
 * replaces the reply: its second argument is the inner call itself, so the backend has already run
 * by the time the condition is looked at.
 */
#include "platform/checked_backend.h"

#include <algorithm>

namespace platform {
namespace {

// Lets a missing title, caption or font face go on as an empty string, so the backend gets no null
// there. Paths are not passed through this; a null path is refused instead.
const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// Drops only the record of what is live and frees nothing in the backend. The blend mode is left
// as it was.
void CheckedBackend::ForgetAll() {
  images_.Clear();
  fonts_.Clear();
  sounds_.Clear();
  shaders_.Clear();
  currentShader_ = kNoHandle;
}

// --- Window and frame ---------------------------------------------------------

int CheckedBackend::SetWindowTitle(const char* title) {
  return inner_->SetWindowTitle(OrEmpty(title));
}
// The window is chosen once, before the start: later changes are refused.
int CheckedBackend::SetGraphicsMode(int width, int height, int bitsPerPixel, int refreshRate) {
  return Answer(!running_, inner_->SetGraphicsMode(width, height, bitsPerPixel, refreshRate));
}
int CheckedBackend::SetWindowed(int windowed) {
  return Answer(!running_, inner_->SetWindowed(windowed));
}
int CheckedBackend::SetGraphicsBackend(int backend) {
  return Answer(!running_, inner_->SetGraphicsBackend(backend));
}
bool CheckedBackend::AskYesNo(const char* text, const char* caption) {
  return inner_->AskYesNo(OrEmpty(text), OrEmpty(caption));
}
// Only a result of 0 counts as started. A failed start leaves the flag as it was, so loads stay
// refused if the platform was stopped.
int CheckedBackend::PlatformInit() {
  const int result = inner_->PlatformInit();
  if (result == 0) running_ = true;
  return result;
}
int CheckedBackend::PlatformEnd() {
  // The flag is read before it is lowered, because the reply depends on the state at entry: a
  // second PlatformEnd in a row still reaches the backend but answers -1.
  const bool wasRunning = running_;
  running_ = false;
  ForgetAll();
  return Answer(wasRunning, inner_->PlatformEnd());
}
int CheckedBackend::ProcessMessages() { return Answer(running_, inner_->ProcessMessages()); }
int CheckedBackend::ClearScreen() { return Answer(running_, inner_->ClearScreen()); }
int CheckedBackend::FlipScreen() { return Answer(running_, inner_->FlipScreen()); }

// The backend decides when a frame runs; an empty frame has nothing to run.
void CheckedBackend::RunFrames(const std::function<bool()>& frame) {
  // Calling an empty std::function throws, so it is stopped here, before the backend's loop could
  // call it.
  if (frame) inner_->RunFrames(frame);
}
int CheckedBackend::SetDrawTarget(ScreenHandle screen) {
  // The back buffer is tested first because its number, -2, is never in the live set and would
  // otherwise be turned away as a dead screen.
  if (screen == kBackBuffer) return Answer(running_, inner_->SetDrawTarget(screen));
  // Screens are kept among the pictures, so the screen handle converts to a picture handle for
  // this lookup. There is no conversion back, which is why the next statement picks the handle
  // itself instead of using Checked.
  const bool live = images_.Has(screen);
  return Answer(running_ && live,
                inner_->SetDrawTarget(live ? screen : ScreenHandle(kInvalidHandle)));
}
int CheckedBackend::ShowMouseCursor(int show) { return inner_->ShowMouseCursor(show); }
int CheckedBackend::SetFullScreen(int fullScreen) {
  if (!running_) return -1;
  return inner_->SetFullScreen(fullScreen != 0 ? 1 : 0);
}
// The -1 given while stopped is not zero, so a plain truth test on the reply would take it for
// full screen.
int CheckedBackend::IsFullScreen() { return running_ ? inner_->IsFullScreen() : -1; }

// --- Input ----------------------------------------------------------------------

int CheckedBackend::GetKeyStates(KeyStates& out) { return inner_->GetKeyStates(out); }
int CheckedBackend::GetMousePosition(int* x, int* y) { return inner_->GetMousePosition(x, y); }
int CheckedBackend::GetMouseButtons() { return inner_->GetMouseButtons(); }
int CheckedBackend::GetMouseWheel(int clear) { return inner_->GetMouseWheel(clear); }
int CheckedBackend::IsKeyDown(int keyCode) { return inner_->IsKeyDown(keyCode); }
int CheckedBackend::GetPointerKind() {
  // Any reply other than kPointerFinger is reported as the mouse, so callers have two cases to
  // handle.
  return inner_->GetPointerKind() == kPointerFinger ? kPointerFinger : kPointerMouse;
}
int CheckedBackend::GetMenuRequests(int clear) {
  return inner_->GetMenuRequests(clear != 0 ? 1 : 0);
}
int CheckedBackend::ShowMenuButton(int show) {
  if (!running_) return -1;
  return inner_->ShowMenuButton(show != 0 ? 1 : 0);
}

// --- Pictures ---------------------------------------------------------------------

ImageHandle CheckedBackend::LoadImage(const char* path) {
  if (!running_ || path == nullptr) return kInvalidHandle;
  const ImageHandle image = inner_->LoadImage(path);
  // Add ignores numbers that are not positive, so a failed load can be passed in without a test
  // and registers nothing.
  images_.Add(image);
  return image;
}

int CheckedBackend::LoadImageStrip(const char* path, int count, int across, int down, int cellW,
                                   int cellH, ImageHandle* out) {
  if (out == nullptr || count <= 0) return -1;
  // The cells are filled before the other checks, so a refused strip leaves failed handles in the
  // caller's array and not old ones. Only a null array or a count below 1 returns with nothing
  // written.
  std::fill(out, out + count, kInvalidHandle);
  // The grid may have spare cells but not too few: with across 4 and down 3, a count of 10 passes
  // and 13 is refused.
  if (!running_ || path == nullptr || across <= 0 || down <= 0 || count > across * down ||
      cellW <= 0 || cellH <= 0)
    return -1;
  const int result = inner_->LoadImageStrip(path, count, across, down, cellW, cellH, out);
  if (result != 0) {
    // The backend may have written some cells before it failed, so they are wiped again. None was
    // registered, and any nonzero result becomes -1.
    std::fill(out, out + count, kInvalidHandle);
    return -1;
  }
  // Each cell is registered by itself, so it is drawn and deleted like a picture loaded alone.
  std::for_each(out, out + count, [&](ImageHandle cell) { images_.Add(cell); });
  return 0;
}

int CheckedBackend::DrawImage(int x, int y, ImageHandle image, bool transparent) {
  // If picture 7 has been deleted, Has is false and Checked gives -1: the backend is called with
  // -1, and its result is dropped for -1.
  return Answer(running_ && images_.Has(image),
                inner_->DrawImage(x, y, images_.Checked(image), transparent));
}

int CheckedBackend::DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                                     bool transparent, bool mirrored) {
  return Answer(running_ && images_.Has(image),
                inner_->DrawImageRotated(cx, cy, scale, angle, images_.Checked(image), transparent,
                                         mirrored));
}

int CheckedBackend::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
  return Answer(running_, inner_->DrawBox(x1, y1, x2, y2, color, filled));
}

int CheckedBackend::SetBlendMode(int mode, int param) {
  if (mode != kBlendNone && mode != kBlendAlpha) return -1;
  const int result = inner_->SetBlendMode(mode, param);
  // The stored pair changes only once the backend has accepted the mode, so blendMode and
  // blendParam keep the last values that took effect.
  if (result == 0) {
    blendMode_ = mode;
    blendParam_ = param;
  }
  return result;
}

int CheckedBackend::DeleteImage(ImageHandle image) {
  // Remove both tests and forgets the handle, so a second delete of the same picture answers -1.
  // The handle is gone even if the backend's own delete fails.
  const bool live = images_.Remove(image);
  const int result = inner_->DeleteImage(live ? image : ImageHandle(kInvalidHandle));
  return Answer(live, result);
}

int CheckedBackend::GetImageSize(ImageHandle image, int* width, int* height) {
  // A picture that is not live returns here without reaching the backend, and width and height
  // stay untouched. The running flag is not consulted, so the back buffer can be asked about while
  // stopped.
  if (image != kBackBuffer && !images_.Has(image)) return -1;
  return inner_->GetImageSize(image, width, height);
}

// --- Pixel-shader effect ------------------------------------------------------------

ScreenHandle CheckedBackend::MakeScreen(int width, int height, bool withAlpha,
                                        ScreenDensity density) {
  if (!running_ || width <= 0 || height <= 0 ||
      (density != ScreenDensity::kBackBuffer && density != ScreenDensity::kLogical))
    return kInvalidHandle;
  const ScreenHandle screen = inner_->MakeScreen(width, height, withAlpha, density);
  // Registering the screen as a picture is what lets DrawImage, CaptureScreen, GetImageSize and
  // DeleteImage accept it.
  images_.Add(screen);
  return screen;
}

int CheckedBackend::CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) {
  return Answer(running_ && images_.Has(destination),
                inner_->CaptureScreen(x1, y1, x2, y2, images_.Checked(destination)));
}

ShaderHandle CheckedBackend::LoadPixelShader(const char* path) {
  if (!running_ || path == nullptr) return kInvalidHandle;
  const ShaderHandle shader = inner_->LoadPixelShader(path);
  shaders_.Add(shader);
  return shader;
}

int CheckedBackend::DeleteShader(ShaderHandle shader) {
  const bool live = shaders_.Remove(shader);
  // Keeps currentShader_ from naming a shader that is gone. Polygon drawing then answers -1 until
  // SetPixelShader picks a live one.
  if (live && shader == currentShader_) currentShader_ = kNoHandle;
  const int result = inner_->DeleteShader(live ? shader : ShaderHandle(kInvalidHandle));
  return Answer(live, result);
}

int CheckedBackend::SetPixelShader(ShaderHandle shader) {
  // A handle that is not live also replaces the earlier choice: currentShader_ becomes -1, the
  // backend is told the same, and polygon draws answer -1 from then on.
  currentShader_ = shaders_.Checked(shader);
  return Answer(shaders_.Has(shader), inner_->SetPixelShader(currentShader_));
}

// A picture that is not live leaves the stage empty, which is how the game
// unbinds one (it passes kInvalidHandle).
int CheckedBackend::SetShaderTexture(int stage, ImageHandle image) {
  if (stage < 0 || stage >= kShaderTextureStages) return -1;
  return inner_->SetShaderTexture(stage, images_.Checked(image));
}

int CheckedBackend::SetShaderConstant(int reg, const ShaderConstant& value) {
  if (reg < 0 || reg >= kShaderConstantCount) return -1;
  return inner_->SetShaderConstant(reg, value);
}

int CheckedBackend::SetShaderRows(const float* values, int count) {
  // Zero rows are allowed, even with a null pointer, and a count of exactly kShaderRowCount still
  // passes.
  if (count < 0 || count > kShaderRowCount || (values == nullptr && count > 0)) return -1;
  return inner_->SetShaderRows(values, count);
}

int CheckedBackend::DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) {
  if (vertices == nullptr || triangleCount <= 0) return -1;
  return Answer(running_ && shaders_.Has(currentShader_),
                inner_->DrawPolygonsWithShader(vertices, triangleCount));
}

// --- Text ---------------------------------------------------------------------------------

int CheckedBackend::SetDefaultFont(const char* face, int charset) {
  return inner_->SetDefaultFont(OrEmpty(face), charset);
}
int CheckedBackend::SetDefaultFontType(int type) { return inner_->SetDefaultFontType(type); }

FontHandle CheckedBackend::CreateFont(const char* face, int size, int thickness, int type) {
  if (!running_) return kInvalidHandle;
  const FontHandle font = inner_->CreateFont(OrEmpty(face), size, thickness, type);
  fonts_.Add(font);
  return font;
}

int CheckedBackend::DeleteFont(FontHandle font) {
  const bool live = fonts_.Remove(font);
  const int result = inner_->DeleteFont(live ? font : FontHandle(kInvalidHandle));
  return Answer(live, result);
}

// kNoHandle is the default font, not a missing one.
int CheckedBackend::DrawText(int x, int y, const char* text, Color color, FontHandle font) {
  if (text == nullptr) return -1;
  // A failed CreateFont gives -1, not 0, so text drawn with it is refused and does not fall back
  // to the default font.
  const bool known = font == kNoHandle || fonts_.Has(font);
  return Answer(running_ && known,
                inner_->DrawText(x, y, text, color, known ? font : FontHandle(kInvalidHandle)));
}

int CheckedBackend::SetFontSize(int size) { return inner_->SetFontSize(size); }

int CheckedBackend::DrawFormattedText(int x, int y, Color color, const char* text) {
  // Null text is drawn as an empty string here, whereas DrawText refuses it.
  return Answer(running_, inner_->DrawFormattedText(x, y, color, OrEmpty(text)));
}

// --- Sound -----------------------------------------------------------------------------------

SoundHandle CheckedBackend::LoadSound(const char* path, int buffers) {
  if (!running_ || path == nullptr) return kInvalidHandle;
  const SoundHandle sound = inner_->LoadSound(path, buffers);
  sounds_.Add(sound);
  return sound;
}

int CheckedBackend::PlaySound(SoundHandle sound, int mode, bool fromStart) {
  // No running test is needed: sounds are registered only while running and PlatformEnd empties
  // the set, so none is live while stopped.
  return Answer(sounds_.Has(sound), inner_->PlaySound(sounds_.Checked(sound), mode, fromStart));
}

int CheckedBackend::StopSound(SoundHandle sound) {
  return Answer(sounds_.Has(sound), inner_->StopSound(sounds_.Checked(sound)));
}

int CheckedBackend::DeleteSound(SoundHandle sound) {
  const bool live = sounds_.Remove(sound);
  const int result = inner_->DeleteSound(live ? sound : SoundHandle(kInvalidHandle));
  return Answer(live, result);
}

// The caller gives the handle up at once; the backend frees the sound once
// it has played out.
int CheckedBackend::DeleteSoundWhenDone(SoundHandle sound) {
  // From here on StopSound and PlaySound answer -1 for this handle, even while the sound can still
  // be heard.
  const bool live = sounds_.Remove(sound);
  const int result = inner_->DeleteSoundWhenDone(live ? sound : SoundHandle(kInvalidHandle));
  return Answer(live, result);
}

int CheckedBackend::SetSoundLoopPoint(SoundHandle sound, int milliseconds) {
  return Answer(sounds_.Has(sound),
                inner_->SetSoundLoopPoint(sounds_.Checked(sound), milliseconds));
}

int CheckedBackend::DeleteAllSounds() {
  sounds_.Clear();
  return inner_->DeleteAllSounds();
}

int CheckedBackend::PlaySoundFile(const char* path, int mode) {
  if (!running_ || path == nullptr) return -1;
  return inner_->PlaySoundFile(path, mode);
}

int CheckedBackend::StopSoundFile() { return inner_->StopSoundFile(); }
int CheckedBackend::SetSoundVolume(int musicPercent, int effectPercent) {
  // Both levels are checked before either is passed on, so 80 with 101 is refused as a whole and
  // the 80 is not applied.
  const bool valid =
      musicPercent >= 0 && musicPercent <= 100 && effectPercent >= 0 && effectPercent <= 100;
  if (!valid) return -1;
  return inner_->SetSoundVolume(musicPercent, effectPercent);
}

int CheckedBackend::Random(int maxInclusive) { return inner_->Random(maxInclusive); }
LiveCounts CheckedBackend::GetLiveCounts() const { return inner_->GetLiveCounts(); }

}  // namespace platform
