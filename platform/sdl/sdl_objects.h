// Owners for the SDL, SDL_ttf and SDL_mixer objects the backend holds.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform::sdl {

// One stateless deleter serves all the pointer aliases below: the pointer's type picks the
// overload, and so the library's matching free function. unique_ptr skips the call when it holds
// null. Fonts must be released before TTF_Quit, as TearDown does.
struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter>;

// SDL_GLContext is a bare pointer typedef, so it gets an owner of its own.
class GlContext {
 public:
  GlContext() = default;
  explicit GlContext(SDL_GLContext c) : context_(c) {}
  // The source is emptied so that only one owner deletes the context.
  GlContext(GlContext&& o) noexcept : context_(o.context_) { o.context_ = nullptr; }
  GlContext& operator=(GlContext&& o) noexcept {
    // Without this test, moving an object onto itself would delete its context and leave it empty.
    if (this != &o) {
      Reset();
      context_ = o.context_;
      o.context_ = nullptr;
    }
    return *this;
  }
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext() { Reset(); }
  explicit operator bool() const { return context_ != nullptr; }
  // Nulling the pointer makes a repeated call harmless: TearDown resets the context before the
  // window, and the destructor then finds nothing to delete.
  void Reset() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }

 private:
  SDL_GLContext context_ = nullptr;
};

}  // namespace platform::sdl
