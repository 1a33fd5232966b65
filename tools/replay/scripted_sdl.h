// The real SDL backend with the replay tool's input: the script's events,
// the seeded Random and the start-up answer take the place of the player,
// frame for frame as on the recording backend. Everything else goes to the
// SDL backend unchanged.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/backend.h"
#include "platform/recording/input_script.h"

namespace tools {

// Wraps another backend and answers the game's input side from its own members, while drawing,
// loading, sound and window calls pass straight to the wrapped object and bring its result back.
// The script arrives through SetScript after construction, nextEvent_ keeps the place in it, and
// input_ holds the state that the button and pointer getters read. Two optional callbacks let the
// owner hook into a run, and frame() tells it how far the run has come.
class ScriptedSdl : public platform::Backend {
 public:
  using Color = platform::Color;
  using ImageHandle = platform::ImageHandle;
  using FontHandle = platform::FontHandle;
  using SoundHandle = platform::SoundHandle;
  using ShaderHandle = platform::ShaderHandle;
  using ScreenHandle = platform::ScreenHandle;
  using ShaderVertex = platform::ShaderVertex;
  using ShaderConstant = platform::ShaderConstant;
  using LiveCounts = platform::LiveCounts;

  // Takes over ownership of inner, so the caller has to move its pointer in. It must not be null:
  // the forwarding methods below dereference it without a check.
  ScriptedSdl(std::unique_ptr<platform::Backend> inner, unsigned seed, bool answerYes,
              int frameLimit);

  // Replaces the whole list but leaves nextEvent_ where it is, so the script belongs in place
  // before the run starts. With nextEvent_ at 3, a new list would not be taken up from its first
  // entry.
  void SetScript(std::vector<platform::InputEvent> events) { script_ = std::move(events); }
  // Called after every FlipScreen of the SDL backend.
  void OnFlip(std::function<void()> f) { onFlip_ = std::move(f); }
  // Called when the start-up question has been answered.
  void OnAnswer(std::function<void()> f) { onAnswer_ = std::move(f); }
  int frame() const { return frame_; }
  // Ownership stays here, so the reference is good only while this object lives. Calls made
  // through it bypass the overrides: input asked for this way comes from the wrapped backend and
  // not from the script.
  platform::Backend& inner() { return *inner_; }

  bool AskYesNo(const char* text, const char* caption) override;
  int ProcessMessages() override;
  int FlipScreen() override;
  int GetKeyStates(platform::KeyStates& out) override;
  int GetMousePosition(int* x, int* y) override;
  // Answers from input_ alone, without asking the wrapped backend, so a button held on the real
  // mouse has no influence on the result.
  int GetMouseButtons() override { return input_.buttons; }
  int GetMouseWheel(int clear) override;
  int IsKeyDown(int keyCode) override;
  int GetPointerKind() override { return input_.pointer; }
  int GetMenuRequests(int clear) override;
  // Forwarded although its neighbours are scripted, because it changes what is shown and reads no
  // input.
  int ShowMenuButton(int show) override { return inner_->ShowMenuButton(show); }
  int Random(int maxInclusive) override;

  // From here on, arguments and return values pass through untouched. Handles are those of the
  // wrapped backend, with no table in between, so one obtained here also works through inner() and
  // the other way round.
  int SetWindowTitle(const char* title) override { return inner_->SetWindowTitle(title); }
  int SetGraphicsMode(int width, int height, int bitsPerPixel, int refreshRate) override {
    return inner_->SetGraphicsMode(width, height, bitsPerPixel, refreshRate);
  }
  int SetWindowed(int windowed) override { return inner_->SetWindowed(windowed); }
  int SetGraphicsBackend(int backend) override { return inner_->SetGraphicsBackend(backend); }
  int PlatformInit() override { return inner_->PlatformInit(); }
  int PlatformEnd() override { return inner_->PlatformEnd(); }
  int ClearScreen() override { return inner_->ClearScreen(); }
  int SetDrawTarget(ScreenHandle screen) override { return inner_->SetDrawTarget(screen); }
  int ShowMouseCursor(int show) override { return inner_->ShowMouseCursor(show); }
  int SetFullScreen(int fullScreen) override { return inner_->SetFullScreen(fullScreen); }
  int IsFullScreen() override { return inner_->IsFullScreen(); }
  ImageHandle LoadImage(const char* path) override { return inner_->LoadImage(path); }
  // The out pointer is handed on as it stands, so the caller's array must have room for what the
  // wrapped backend writes.
  int LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                     ImageHandle* out) override {
    return inner_->LoadImageStrip(path, count, across, down, cellW, cellH, out);
  }
  int DrawImage(int x, int y, ImageHandle image, bool transparent) override {
    return inner_->DrawImage(x, y, image, transparent);
  }
  int DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                       bool transparent, bool mirrored) override {
    return inner_->DrawImageRotated(cx, cy, scale, angle, image, transparent, mirrored);
  }
  int DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) override {
    return inner_->DrawBox(x1, y1, x2, y2, color, filled);
  }
  int SetBlendMode(int mode, int param) override { return inner_->SetBlendMode(mode, param); }
  int DeleteImage(ImageHandle image) override { return inner_->DeleteImage(image); }
  int GetImageSize(ImageHandle image, int* width, int* height) override {
    return inner_->GetImageSize(image, width, height);
  }
  ScreenHandle MakeScreen(int width, int height, bool withAlpha,
                          platform::ScreenDensity density) override {
    return inner_->MakeScreen(width, height, withAlpha, density);
  }
  int CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) override {
    return inner_->CaptureScreen(x1, y1, x2, y2, destination);
  }
  ShaderHandle LoadPixelShader(const char* path) override { return inner_->LoadPixelShader(path); }
  int DeleteShader(ShaderHandle shader) override { return inner_->DeleteShader(shader); }
  int SetPixelShader(ShaderHandle shader) override { return inner_->SetPixelShader(shader); }
  int SetShaderTexture(int stage, ImageHandle image) override {
    return inner_->SetShaderTexture(stage, image);
  }
  int SetShaderConstant(int reg, const ShaderConstant& value) override {
    return inner_->SetShaderConstant(reg, value);
  }
  int SetShaderRows(const float* values, int count) override {
    return inner_->SetShaderRows(values, count);
  }
  int DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) override {
    return inner_->DrawPolygonsWithShader(vertices, triangleCount);
  }
  int SetDefaultFont(const char* face, int charset) override {
    return inner_->SetDefaultFont(face, charset);
  }
  int SetDefaultFontType(int type) override { return inner_->SetDefaultFontType(type); }
  FontHandle CreateFont(const char* face, int size, int thickness, int type) override {
    return inner_->CreateFont(face, size, thickness, type);
  }
  int DeleteFont(FontHandle font) override { return inner_->DeleteFont(font); }
  int DrawText(int x, int y, const char* text, Color color, FontHandle font) override {
    return inner_->DrawText(x, y, text, color, font);
  }
  int SetFontSize(int size) override { return inner_->SetFontSize(size); }
  // The text comes ready made, with no argument list, so values must be formatted in beforehand.
  // Note that color stands before text here, while DrawText takes it after.
  int DrawFormattedText(int x, int y, Color color, const char* text) override {
    return inner_->DrawFormattedText(x, y, color, text);
  }
  SoundHandle LoadSound(const char* path, int buffers) override {
    return inner_->LoadSound(path, buffers);
  }
  int PlaySound(SoundHandle sound, int mode, bool fromStart) override {
    return inner_->PlaySound(sound, mode, fromStart);
  }
  int StopSound(SoundHandle sound) override { return inner_->StopSound(sound); }
  int DeleteSound(SoundHandle sound) override { return inner_->DeleteSound(sound); }
  int DeleteSoundWhenDone(SoundHandle sound) override { return inner_->DeleteSoundWhenDone(sound); }
  int SetSoundLoopPoint(SoundHandle sound, int milliseconds) override {
    return inner_->SetSoundLoopPoint(sound, milliseconds);
  }
  // No sound handles are kept in this class, so there is nothing here to reset afterwards.
  int DeleteAllSounds() override { return inner_->DeleteAllSounds(); }
  int PlaySoundFile(const char* path, int mode) override {
    return inner_->PlaySoundFile(path, mode);
  }
  int StopSoundFile() override { return inner_->StopSoundFile(); }
  int SetSoundVolume(int music, int effects) override {
    return inner_->SetSoundVolume(music, effects);
  }
  // This class creates no images, fonts or sounds of its own, so the wrapped backend's counts are
  // the full picture.
  LiveCounts GetLiveCounts() const override { return inner_->GetLiveCounts(); }

 private:
  void Apply(const platform::InputEvent& e);

  // Declared first and therefore destroyed last: the callbacks and the script are gone before the
  // backend is.
  std::unique_ptr<platform::Backend> inner_;
  // For a given seed this engine yields the same sequence on every standard library. Each draw
  // moves it on, so one extra or missing draw shifts all later values.
  std::mt19937 rng_;
  // Set at construction with no setter, so a run has one fixed answer.
  bool answerYes_;
  int frameLimit_;
  std::vector<platform::InputEvent> script_;
  // An index and not an iterator, so it survives a new vector being moved into script_. With an
  // empty script it equals script_.size() from the start.
  std::size_t nextEvent_ = 0;
  // Both stay empty until set, and calling an empty std::function throws std::bad_function_call,
  // so test them before a call.
  std::function<void()> onFlip_, onAnswer_;
  int frame_ = 0;
  platform::ScriptedInput input_;
};

}  // namespace tools
