// Window, frame and input operations of the SDL backend.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/random_draw.h"
#include "platform/sdl/gl_dialect.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/question_box.h"
#include "platform/sdl/sdl_kit.h"
#include "platform/sdl/video_system.h"

namespace platform::sdl {
namespace {

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Events after which the window may not show the last presented picture.
bool LosesPicture(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
    default: return false;
  }
}

}  // namespace

SdlKit::SdlKit(SdlBackendOptions options)
    : paceFrames_(options.paceFrames),
      redrawEveryFrame_(options.redrawEveryFrame),
      fastPaths_(options.fastPaths.value_or(FastPaths::FromEnvironment())),
      rng_(options.seed ? *options.seed : std::random_device{}()) {
#ifdef __EMSCRIPTEN__
  if (const auto seed = PageSeed()) rng_.seed(*seed);
#endif
}

SdlKit::~SdlKit() { TearDown(); }

int SdlKit::SetWindowTitle(const char* title) {
  title_ = title ? title : "";
  if (window_) SDL_SetWindowTitle(window_.get(), title_.c_str());
  return 0;
}

// The game always draws 640 x 480 logical pixels; the requested mode is only noted.
int SdlKit::SetGraphicsMode(int, int, int, int) { return running_ ? -1 : 0; }

int SdlKit::SetWindowed(int windowed) {
  if (running_) return -1;  // full screen is chosen once, before the start
  windowed_ = windowed != 0;
  return 0;
}

int SdlKit::SetFullScreen(int fullScreen) {
  if (!running_ || !window_) return -1;
  const bool wanted = fullScreen != 0;
#ifdef __EMSCRIPTEN__
  PageFullScreen(wanted);
  return 0;
#endif
  if (wanted == !windowed_) return 0;
  SDL_Window* window = window_.get();
  if (wanted) {
    // As at the start: screen-sized and borderless before the switch, which
    // on X11 is only a request to a window manager that may not be there.
    SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return -1;
  } else {
    if (SDL_SetWindowFullscreen(window, 0) != 0) return -1;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, kScreenWidth, kScreenHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  windowed_ = !wanted;  // a later restart opens the window as it is now
  mustRedraw_ = true;
  return 0;
}

int SdlKit::IsFullScreen() {
  if (!running_) return -1;
#ifdef __EMSCRIPTEN__
  return PageIsFullScreen() ? 1 : 0;  // the player may have left it by the browser's own means
#endif
  return windowed_ ? 0 : 1;
}

int SdlKit::SetGraphicsBackend(int) { return running_ ? -1 : 0; }

bool SdlKit::AskYesNo(const char* text, const char* caption) {
  PrepareStart();
#ifdef __EMSCRIPTEN__
  return PageAnswer();
#endif
  return AskInMessageBox(text ? text : "", caption ? caption : "");
}

bool SdlKit::StartVideo() {
  if (videoStarted_) return true;
#ifndef __EMSCRIPTEN__
  ChooseVideoDriver();
#endif
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  return videoStarted_;
}

bool SdlKit::RealDisplay() const {
  // SDL falls back to a window-less driver when no display is reachable; a
  // player would see nothing, so only take one when explicitly asked for it
  // (headless tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return !((driver == "offscreen" || driver == "dummy") &&
           SDL_getenv("SDL_VIDEODRIVER") == nullptr);
}

void SdlKit::PrepareStart() {
  if (running_ || glLibraryLoaded_ || !StartVideo() || !RealDisplay()) return;
  // Loading the OpenGL library also loads and sets up the driver (for
  // llvmpipe, all of LLVM): the longest step of opening the window, and one
  // that does not depend on the answer, so it is done before the question.
  glLibraryLoaded_ = SDL_GL_LoadLibrary(nullptr) == 0;
}

bool SdlKit::StartUp(std::string& cause) {
  if (!StartVideo()) {
    cause = std::string("no display could be opened (") + SDL_GetError() + ")";
    return false;
  }
  if (!RealDisplay()) {
    cause = "no display could be opened (neither X11 nor Wayland answered)";
    return false;
  }
  gl::RequestContext();

#ifndef __EMSCRIPTEN__
  WatchDisplay(SDL_GetCurrentVideoDriver());
#endif
  if (!OpenWindow()) {
    cause = std::string("the window could not be opened (") + SDL_GetError() + ")";
    return false;
  }
  context_ = GlContext(SDL_GL_CreateContext(window_.get()));
  if (!context_) {
    cause = std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")";
    return false;
  }
  // FlipScreen paces on its own. Late-swap tearing, where the driver has it,
  // keeps a late frame from waiting a whole extra refresh for the next one.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  renderer_ = std::make_unique<Renderer>(fastPaths_);
  if (!renderer_->Init()) {
    cause = "OpenGL drawing could not be set up";
    return false;
  }
  renderer_->SetOpacity(opacity_);
  FollowWindowSize();
  ttfStarted_ = TTF_Init() == 0;  // no text without it, but the game runs
  sound_.Open();                  // no sound without it, but the game runs
  SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  return true;
}

bool SdlKit::OpenWindow() {
#ifdef __EMSCRIPTEN__
  // The window stays 640 x 480 (the mouse's pixels); the page scales the
  // canvas, sizes its backing store to the device's pixels, and asks for
  // full screen itself, on the click that answers the start-up question (a
  // browser grants full screen only from a click).
  window_.reset(
      SDL_CreateWindow(title_.c_str(), 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL));
  return window_ != nullptr;
#endif
  // High-DPI: on displays that scale windows, the drawable has the display's
  // own pixels, and the game is drawn at them.
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (windowed_) {
    window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kScreenWidth, kScreenHeight, flags));
    return window_ != nullptr;
  }
  // Desktop full screen covers the screen at its own resolution: no mode
  // change, and the 640 x 480 picture is scaled with bars. The window is
  // made screen-sized and borderless first, because on X11 the switch to
  // full screen is a request to the window manager and, with none running,
  // would leave a 640 x 480 window.
  SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayBounds(0, &bounds);
  window_.reset(SDL_CreateWindow(title_.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                                 flags | SDL_WINDOW_BORDERLESS));
  if (!window_) return false;
  SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  return true;
}

int SdlKit::PlatformInit() {
  if (running_) return 0;
  std::string cause;
  if (!StartUp(cause)) {
    // The game tries twice, and the second try may well work (a display
    // that resets just then): only a second failure in a row is reported.
    if (failedBefore_ && !failureReported_) {
      std::fprintf(stderr, "shionagi: cannot start: %s\n", OneLine(cause).c_str());
#ifdef __EMSCRIPTEN__
      TellPageCannotStart();
#endif
    }
    failureReported_ = failedBefore_;
    failedBefore_ = true;
    TearDown();
    return -1;
  }
  failedBefore_ = false;
  running_ = true;
  quit_ = false;
  mustRedraw_ = true;
  frameReport_ = {};
  return 0;
}

void SdlKit::TearDown() {
  sound_.Close();
  textCache_.Clear();
  fonts_.Clear();
  defaultFonts_.clear();
  if (ttfStarted_) TTF_Quit();
  ttfStarted_ = false;
  images_.Clear();
  denser_.clear();
  pictures_.Clear();
  shaders_.Clear();
  currentShader_ = kNoHandle;
  stageImages_.fill(kNoHandle);
  renderer_.reset();
  context_.Reset();
  window_.reset();
  input_.ReleaseAll();
  if (glLibraryLoaded_) SDL_GL_UnloadLibrary();
  glLibraryLoaded_ = false;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
  running_ = false;
}

int SdlKit::PlatformEnd() {
  const bool wasRunning = running_;
  TearDown();
  return wasRunning ? 0 : -1;
}

int SdlKit::ProcessMessages() {
  if (!running_) return -1;
  input_.BeginPump();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (LosesPicture(event)) mustRedraw_ = true;
    input_.Handle(event, window_.get());
  }
  FollowWindowSize();
  return quit_ ? -1 : 0;
}

void SdlKit::DrawableSize(int* width, int* height) const {
#ifdef __EMSCRIPTEN__
  PageCanvasSize(width, height);
  return;
#endif
  SDL_GL_GetDrawableSize(window_.get(), width, height);
}

void SdlKit::FollowWindowSize() {
  int w = 0, h = 0;
  DrawableSize(&w, &h);
  const ViewRect view = FitBackBuffer(w, h, kScreenWidth, kScreenHeight);
  if (!renderer_->ResizeBackBuffer(view.width, view.height)) return;
  // Rows rendered for the old size are not drawn again; the new size
  // renders each once, on its first draw.
  textCache_.Clear();
  mustRedraw_ = true;
}

int SdlKit::ClearScreen() {
  if (!running_) return -1;
  renderer_->Clear();
  return 0;
}

int SdlKit::FlipScreen() {
  if (!running_) return -1;
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  bool show = false;
  const bool seen = (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
  if (!seen) {
    // Nobody sees it: the game goes on, the drawing does not.
    renderer_->DropFrame();
    mustRedraw_ = true;
  } else if (!showNextFrame_) {
    // The browser shows only the last frame of a callback that catches up.
    renderer_->DropFrame();
  } else {
    show = renderer_->EndFrame(mustRedraw_ || redrawEveryFrame_);
    mustRedraw_ = false;
    if (show) {
      int w = 0, h = 0;
      DrawableSize(&w, &h);
      renderer_->Present(w, h);
      // Rasterising happens here, not in the swap, so the swap comes on
      // its deadline however long the frame took to draw.
      if (!hostPacesFrames_) glFinish();
    }
  }
  if (paceFrames_ && !hostPacesFrames_) pacer_.Wait();
  if (show) {
    SDL_GL_SwapWindow(window_.get());
    frameReport_.shownAt = PacerClock::now();
    ++frameReport_.presentedFrames;
  }
  frameReport_.presented = show;
  sound_.FreeFinished();
  sound_.EndFrame();
  pictures_.EndFrame();
  return 0;
}

int SdlKit::SetDrawTarget(ScreenHandle screen) {
  if (!running_) return -1;
  if (screen == kBackBuffer) {
    renderer_->SetTarget(nullptr);
    return 0;
  }
  const ImageCell* cell = FindImage(screen);
  if (cell == nullptr || !cell->surface->framebuffer) return -1;
  renderer_->SetTarget(cell->surface);
  return 0;
}

int SdlKit::ShowMouseCursor(int show) {
  cursorShown_ = show != 0;
  if (videoStarted_) SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

int SdlKit::GetKeyStates(KeyStates& out) {
  out = input_.keys();
  return 0;
}

int SdlKit::GetMousePosition(int* x, int* y) {
  int wx = 0, wy = 0, ww = kScreenWidth, wh = kScreenHeight;
  if (window_) {
    input_.PointerInWindow(window_.get(), &wx, &wy);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
  }
  const ViewRect view = FitBackBuffer(ww, wh, kScreenWidth, kScreenHeight);
  const BufferPoint p = WindowToBuffer(wx, wy, view, kScreenWidth, kScreenHeight);
  if (x) *x = p.x;
  if (y) *y = p.y;
  return 0;
}

int SdlKit::GetMouseButtons() { return input_.buttons(); }

int SdlKit::GetMouseWheel(int clear) { return input_.TakeWheel(clear != 0); }

int SdlKit::IsKeyDown(int keyCode) {
  if (keyCode < 0 || keyCode >= 256) return 0;
  return input_.keys()[static_cast<std::size_t>(keyCode)] ? 1 : 0;
}

int SdlKit::GetPointerKind() { return input_.pointerKind(); }

int SdlKit::GetMenuRequests(int clear) { return input_.TakeMenuRequests(clear != 0); }

int SdlKit::ShowMenuButton([[maybe_unused]] int show) {
  if (!running_) return -1;
#ifdef __EMSCRIPTEN__
  PageMenuButton(show != 0);
  return 0;
#endif
  return -1;  // a window has no page around it: two fingers open the menu there
}

int SdlKit::Random(int maxInclusive) { return platform::DrawUpTo(rng_, maxInclusive); }

LiveCounts SdlKit::GetLiveCounts() const {
  return {static_cast<int>(images_.size()), static_cast<int>(fonts_.size()), sound_.liveCount(),
          static_cast<int>(shaders_.size())};
}

}  // namespace platform::sdl
