// The SDL backend behind platform.h. Its members are declared in the order
// they must be torn down in reverse: GL objects before the GL context, the
// context before the window.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/handle_table.h"
#include "platform/run_time_files.h"
#include "platform/sdl/font_open.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frame_report.h"
#include "platform/sdl/input_tracker.h"
#include "platform/sdl/kit_files.h"
#include "platform/sdl/picture_density.h"
#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/pixel_shader.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_objects.h"
#include "platform/sdl/shared_files.h"
#include "platform/sdl/sound_system.h"
#include "platform/sdl/surface.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

class SdlKit : public Backend {
 public:
  explicit SdlKit(SdlBackendOptions options = {});
  ~SdlKit() override;
  SdlKit(const SdlKit&) = delete;
  SdlKit& operator=(const SdlKit&) = delete;

  // What was drawn, for tests (pixel_probe.cpp).
  std::optional<std::vector<std::array<std::uint8_t, 4>>> ReadPixels(ImageHandle screen, int x,
                                                                     int y, int w, int h);
  std::optional<PixelSize> DevicePixelSize(ImageHandle screen);
  // Decoded files shared between handles, for tests (kit_files.cpp).
  FileCounts fileCounts() const;
  bool IsSoundPlaying(SoundHandle sound);
  bool running() const { return running_; }
  const FrameReport& frameReport() const { return frameReport_; }

  // The operations of operations.h, defined by area: window, frame and
  // input in sdl_kit_window.cpp, pictures and the pixel shader in
  // sdl_kit_pictures.cpp, text in sdl_kit_text.cpp, sound in sdl_kit_sound.cpp.
  // CheckedBackend stands before the kit and has refused what it refuses
  // (a stopped platform, handles not live, malformed arguments).
  PLATFORM_OPERATIONS(PLATFORM_OVERRIDE)
  int DrawFormattedText(int x, int y, Color color, const char* text) override;
  LiveCounts GetLiveCounts() const override;
  // What the start can do before the start-up question is answered: video
  // and the OpenGL driver. AskYesNo does it before asking.
  void PrepareStart();
#ifdef __EMSCRIPTEN__
  // The page asks the start-up question before the game starts; its answer.
  static bool PageAnswer();
  // A seed the page's tests set (Module.shionagiSeed) to deal the boards the
  // desktop's replay tool deals with the same seed.
  static std::optional<unsigned> PageSeed();
  // Shows or hides the page's menu button for fingers.
  static void PageMenuButton(bool show);
  // The canvas's backing store, which the page sizes to its CSS size in
  // device pixels (SDL reports the window's size there).
  static void PageCanvasSize(int* width, int* height);
  // The page's stage (the canvas and the page's controls over it) in full
  // screen or not, as はい puts it there: SDL's own full screen would take
  // the canvas alone and size it to the screen's CSS pixels.
  static void PageFullScreen(bool on);
  static bool PageIsFullScreen();
  // The game cannot start (most often, no WebGL 2): the page says so.
  static void TellPageCannotStart();
  // The page's animation callback drives the frames (sdl_kit_browser.cpp).
  void RunFrames(const std::function<bool()>& frame) override;
  // Draws and shows the frame recorded last, for a test holding the game.
  void ShowHeldFrame();
  int CanQuit() override { return 0; }  // a page cannot close its tab
#endif

 private:
  struct Font {
    Face face;           // no font when no face could be opened: draws nothing
    bool smooth = true;  // anti-aliased edges, else hard ones
    std::string name;    // what was asked for, to open it again at other sizes
    int size = 0, thickness = 0;
    // The face at the size the current scale makes of `size`, when that is
    // not `size` itself: opened once per size the window takes.
    Face scaled;
    int scaledSize = 0;
  };

  bool StartUp(std::string& cause);
  // Video started, once; false when no video driver starts.
  bool StartVideo();
  // The video driver shows a player something (see StartUp).
  bool RealDisplay() const;
  bool OpenWindow();
  void TearDown();
  const ImageCell* FindImage(ImageHandle h) const;
  // The picture file's texture: shared while any handle holds it.
  std::shared_ptr<Surface> LoadPicture(const char* path);
  // What a draw of `image` samples when it spans `need` device pixels per
  // pixel of the picture: `cell` itself, or the same cell of another of its
  // files (made in `scratch`), read on the first draw that needs it.
  const ImageCell* CellFor(ImageHandle image, const ImageCell* cell, double need,
                           ImageCell& scratch);
  // The file's version at `density` (an index of kDensities), or null when
  // it is missing, broken or not that density's share of the 1x picture's
  // size (said once on stderr).
  std::shared_ptr<Surface> LoadDensePicture(const std::string& path, std::size_t density,
                                            ImageSize base);
  // The densities `path` has files for: a shrunk picture's or any other's.
  static DensitySet DensitiesOf(std::string_view path);
  // A shrunk picture's half file, standing in for its own file until a draw
  // needs that (a window large enough to show more than the half holds),
  // with the own file's size in `own`; null when the half cannot be read.
  std::shared_ptr<Surface> LoadStandIn(const char* path, ImageSize& own);
  // The font to draw with for a handle (0 = the default font); id for the cache.
  Font* ResolveFont(FontHandle font, int& cacheId);
  // The face to draw `font` with at `size` device pixels.
  const Face& FaceAt(Font& font, int size);
  // The back buffer takes the window's drawable size, less the bars.
  void FollowWindowSize();
  // The pixels the window's picture is drawn at.
  void DrawableSize(int* width, int* height) const;
  int DrawRow(int x, int y, std::string_view text, Color color, FontHandle font);

  // Settings recorded before the start.
  std::string title_;
  bool windowed_ = true;
  bool cursorShown_ = true;
  float opacity_ = 1.0f;  // global blend state, kept across frames and restarts
  bool running_ = false;
  bool quit_ = false;
  bool failedBefore_ = false;  // the last start failed
  bool failureReported_ = false;
  bool videoStarted_ = false;
  bool glLibraryLoaded_ = false;  // by PrepareStart, before the window
  bool ttfStarted_ = false;
  bool paceFrames_ = true;
  bool redrawEveryFrame_ = false;
  FastPaths fastPaths_;
  bool mustRedraw_ = true;  // the window's contents were lost or changed size
  bool hostPacesFrames_ =
      false;                   // the browser calls each frame: no sleeping, no waiting for the GPU
  bool showNextFrame_ = true;  // false: a later frame of the same callback supersedes it
  FrameReport frameReport_;

  std::mt19937 rng_;
  RunTimeFiles files_;
  FramePacer pacer_;
  InputTracker input_;

  WindowPtr window_;
  GlContext context_;
  std::unique_ptr<Renderer> renderer_;
  SharedFiles<Surface> pictures_;
  HandleTable<ImageHandle, ImageCell> images_;
  // The other densities of picture files, per handle (a missing entry: the
  // handle's picture has none), read when a draw first needs them. Indexed
  // as kDensities; the own density's entry stays empty (the cell's surface)
  // but for a picture whose cell holds its half file as a stand-in.
  struct DenserFiles {
    std::string path;  // of the 1x file
    DensitySet has = kUsualPicture;
    std::array<std::shared_ptr<Surface>, kDensityCount> surfaces;
    std::array<bool, kDensityCount> tried{};
    ImageSize own;  // the 1x file's size
    bool standIn = false;
  };
  std::unordered_map<ImageHandle, DenserFiles> denser_;
  HandleTable<ShaderHandle, PixelShader> shaders_;
  ShaderHandle currentShader_ = kNoHandle;
  std::array<ImageHandle, kShaderTextureStages> stageImages_{};
  ShaderConstants constants_{};

  std::string defaultFace_;
  int defaultFontSize_ = 16;
  int defaultFontType_ = kFontTypeDefault;
  std::map<int, Font> defaultFonts_;  // by size
  EmAscents emAscents_;
  HandleTable<FontHandle, Font> fonts_;
  TextCache textCache_;

  SoundSystem sound_{files_};
};

// The kit itself, or the kit behind a CheckedBackend (as tests hold it);
// null for any other backend (kit_files.cpp).
SdlKit* KitIn(Backend& backend);
const SdlKit* KitIn(const Backend& backend);

}  // namespace platform::sdl
