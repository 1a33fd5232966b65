// What the SDL backend does differently in the browser: the page asks the
// start-up question and drives the frames.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {
namespace {

struct BrowserLoop {
  SdlKit* kit;
  const std::function<bool()>* frame;
  // Opened for a test (index.html?test): only then does a frame call into the
  // page, for the hooks below. A player's page makes no such call at all.
  bool testPage;
  FrameSchedule schedule;
  int frames = 0;
  bool heldShown = false;
};

// The frame counts a test page reads, and the browser build's figures.
void TellPageFrames(int updates, int presented, double glPasses) {
  EM_ASM(
      {
        const f = Module['shionagiFrames'] || (Module['shionagiFrames'] = {});
        f.updates = $0;
        f.presented = $1;
        f.glPasses = $2;
        const now = performance.now();
        if ($1 > 0 && !f.firstPresentedAt) f.firstPresentedAt = now;
        // When the counts were taken, and the longest wait between
        // two calls (past half a second the clock lets time go).
        if (f.at) f.longestGapMs = Math.max(f.longestGapMs || 0, now - f.at);
        f.at = now;
      },
      updates, presented, glPasses);
}

bool IsTestPage() {
  return EM_ASM_INT({ return new URLSearchParams(location.search).has('test') ? 1 : 0; }) != 0;
}

// Tests hold the game after a given frame (Module.shionagiHoldAt) to take its
// picture or queue input for the next one, as the replay tool does by frame
// number on the desktop; -1 when nobody holds it.
int HoldAt() {
  return EM_ASM_INT({
    const at = Module['shionagiHoldAt'];
    return typeof at == 'number' ? at : -1;
  });
}

// A page nobody sees is quiet: its sound stops where it is (the audio
// context suspended, which stops SDL's audio callback and the music's place
// with it) and starts again there when the page is seen again. A page
// leaving for the browser's back-forward cache (pagehide) is hidden too.
void QuietWhenHidden() {
  EM_ASM({
    let suspended = false;
    const audio = function() { return Module['SDL2'] && Module['SDL2'].audioContext; };
    const hide = function() {
      const a = audio();
      if (!a || a.state != 'running') return;
      suspended = true;
      a.suspend();
    };
    const show = function() {
      const a = audio();
      if (!a || !suspended || document.hidden) return;
      suspended = false;
      a.resume();
    };
    document.addEventListener(
        'visibilitychange', function() { document.hidden ? hide() : show(); });
    window.addEventListener('pagehide', hide);
    window.addEventListener('pageshow', show);
  });
}

}  // namespace

bool SdlKit::PageAnswer() {
  return EM_ASM_INT({ return Module['shionagiFullScreen'] ? 1 : 0; }) != 0;
}

std::optional<unsigned> SdlKit::PageSeed() {
  const double seed = EM_ASM_DOUBLE({
    const s = Module['shionagiSeed'];
    return typeof s == 'number' && s >= 0 && s < 4294967296 ? Math.floor(s) : -1;
  });
  if (seed < 0) return std::nullopt;
  return static_cast<unsigned>(seed);
}

void SdlKit::PageMenuButton(bool show) {
  EM_ASM(
      {
        if (typeof Module['shionagiMenuButton'] == 'function')
          Module['shionagiMenuButton']($0 != 0);
      },
      show ? 1 : 0);
}

void SdlKit::PageCanvasSize(int* width, int* height) {
  emscripten_get_canvas_element_size("#canvas", width, height);
}

void SdlKit::PageFullScreen(bool on) {
  EM_ASM(
      {
        if (typeof Module['shionagiSetFullScreen'] == 'function')
          Module['shionagiSetFullScreen']($0 != 0);
      },
      on ? 1 : 0);
}

bool SdlKit::PageIsFullScreen() {
  return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
}

void SdlKit::TellPageCannotStart() {
  EM_ASM({
    if (typeof Module['shionagiCannotStart'] == 'function') Module['shionagiCannotStart']();
  });
}

void SdlKit::ShowHeldFrame() {
  if (!running_) return;
  renderer_->EndFrame(true);
  int w = 0, h = 0;
  DrawableSize(&w, &h);
  renderer_->Present(w, h);
}

void SdlKit::RunFrames(const std::function<bool()>& frame) {
  hostPacesFrames_ = true;
  // Lives on: the main loop below never returns, so this frame is never left.
  BrowserLoop loop{this, &frame, IsTestPage(), {}};
  QuietWhenHidden();
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto& l = *static_cast<BrowserLoop*>(arg);
        // Hidden (SDL follows the page's visibility), the game waits as
        // under the pause menu, and goes on from there when seen again
        // rather than catching up the time it was away.
        if ((SDL_GetWindowFlags(l.kit->window_.get()) & SDL_WINDOW_HIDDEN) != 0) {
          l.schedule = {};
          return;
        }
        int due = l.schedule.Due(PacerClock::now());
        const int holdAt = l.testPage ? HoldAt() : -1;
        if (holdAt >= 0) {
          due = std::clamp(holdAt - l.frames, 0, due);
          if (due == 0 && !l.heldShown) {
            // The held frame's picture, which its successor would show.
            l.kit->ShowHeldFrame();
            l.heldShown = true;
          }
        }
        if (due > 0) l.heldShown = false;
        for (int i = 0; i < due; ++i) {
          // The first frame's FlipScreen shows what the last call drew; the
          // frames after it in this call are superseded by the last one.
          l.kit->showNextFrame_ = i == 0;
          // A test's scripted input for this frame, given as page events
          // so that it arrives the way a player's does.
          if (l.testPage)
            EM_ASM(
                {
                  if (typeof Module['shionagiBeforeFrame'] == 'function')
                    Module['shionagiBeforeFrame']($0);
                },
                l.frames + 1);
          if (!(*l.frame)()) {
            emscripten_cancel_main_loop();
            return;
          }
          ++l.frames;
        }
        l.kit->showNextFrame_ = true;
        if (!l.testPage) return;
        TellPageFrames(l.frames, l.kit->frameReport_.presentedFrames,
                       static_cast<double>(l.kit->renderer_->passes()));
      },
      &loop, 0, 1);
}

}  // namespace platform::sdl

// The page's menu button calls this on a tap; the request reaches the game
// through SDL's queue, in order with the finger's other events.
extern "C" EMSCRIPTEN_KEEPALIVE void shionagi_menu_button() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  e.user.code = platform::sdl::kMenuButtonEventCode;
  SDL_PushEvent(&e);
}
#endif
