// A backend without a window: every call the scenes make is recorded with its
// arguments, handles shown as the file or face they came from. Input comes
// from a script, Random from a seeded generator. Tests and tools run the real
// scenes on it. Files are read and judged as the SDL kit judges them
// (RunTimeFiles), so a load fails here exactly where the game's would; the
// rules of handles and of the start and end are the shared front's
// (CheckedBackend), which stands before this backend once installed.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/handle_table.h"
#include "platform/recording/input_script.h"
#include "platform/recording/record.h"
#include "platform/run_time_files.h"

namespace platform {

struct RecordingOptions {
  std::uint32_t seed = 1;
  bool answerYes = false;  // the start-up question
  bool initFails = false;  // PlatformInit returns -1
  int initFailures = 0;    // the first this many PlatformInit calls return -1
  int frameLimit = -1;     // ProcessMessages reports a close after this many frames
  bool canQuit = true;     // false: as a page, which cannot close itself
};

class RecordingBackend : public Backend {
 public:
  explicit RecordingBackend(RecordingOptions options = {});

  // --- driving and inspecting -------------------------------------------------
  void SetScript(std::vector<InputEvent> events);
  // Applies an event now (tests that steer input frame by frame).
  void Apply(const InputEvent& event);
  // Deals from a fresh generator from now on, as if the run had begun here.
  void Reseed(std::uint32_t seed) { rng_.seed(seed); }
  int frame() const { return frame_; }
  // Records made since the last call (or since the start).
  std::vector<Record> TakeRecords();
  const std::vector<Record>& records() const { return records_; }

  std::string ImageName(ImageHandle h) const;  // "" for an invalid handle
  std::string SoundName(SoundHandle h) const;
  int blendMode() const { return blendMode_; }
  int blendParam() const { return blendParam_; }
  const std::string& fileSound() const { return fileSound_; }  // "" when none plays
  bool IsSoundPlaying(SoundHandle h) const;
  int SoundLoopPoint(SoundHandle h) const;
  bool initialized() const { return running_; }
  bool ended() const { return ended_; }
  bool windowed() const { return windowed_ != 0; }
  const std::string& title() const { return title_; }
  int musicVolume() const { return musicVolume_; }
  int effectVolume() const { return effectVolume_; }

  // --- Backend ------------------------------------------------------------------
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
  int SetDrawTarget(ScreenHandle screen) override;
  int ShowMouseCursor(int show) override;
  int SetFullScreen(int fullScreen) override;
  int IsFullScreen() override;
  int CanQuit() override { return options_.canQuit ? 1 : 0; }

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
  struct Image {
    std::string name;
    int width = 0, height = 0;
  };
  struct Font {
    std::string face;
    int size = 0, thickness = 0, type = 0;
  };
  // A sound plays for as long as its WAV file lasts (frames at 60 per
  // second), or forever when looping; a missing file lasts no time.
  struct Sound {
    std::string name;
    bool playing = false;
    bool looping = false;
    int startFrame = 0;
    int lengthFrames = 0;
    int loopPointMs = 0;
  };
  bool Playing(const Sound& s) const;

  Record& Add(std::string op);
  void AddImageField(Record& r, ImageHandle h) const;
  void AddColorField(Record& r, Color c) const;

  RecordingOptions options_;
  RunTimeFiles files_;
  std::mt19937 rng_;
  std::vector<InputEvent> script_;
  std::size_t nextEvent_ = 0;
  std::vector<Record> records_;

  int frame_ = 0;
  bool running_ = false;
  bool ended_ = false;
  int windowed_ = 1;
  std::string title_;
  int blendMode_ = kBlendNone, blendParam_ = 0;
  std::string defaultFace_;
  int defaultFontType_ = kFontTypeDefault;
  int defaultFontSize_ = 16;
  std::string fileSound_;
  int musicVolume_ = 100, effectVolume_ = 100;

  ScriptedInput input_;

  HandleTable<ImageHandle, Image> images_;
  HandleTable<FontHandle, Font> fonts_;
  HandleTable<SoundHandle, Sound> sounds_;
  std::vector<SoundHandle> freeWhenDone_;
  HandleTable<ShaderHandle, std::string> shaders_;
};

}  // namespace platform
