#include "platform/sdl/gl_dialect.h"

#include <SDL.h>

namespace platform::sdl::gl {
namespace {

// Whether the first non-blank line is a #version line, and where it ends.
bool FirstLineIsVersion(const std::string& source, std::size_t& end) {
  std::size_t at = 0;
  while (at < source.size()) {
    std::size_t next = source.find('\n', at);
    if (next == std::string::npos) next = source.size();
    const auto first = source.find_first_not_of(" \t\r", at);
    if (first != std::string::npos && first < next) {
      end = next;
      return source.compare(first, 8, "#version") == 0;
    }
    at = next + 1;
  }
  return false;
}

}  // namespace

void RequestContext() {
  if constexpr (kEs) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

bool CanCopyImages() {
#ifdef __EMSCRIPTEN__
  return false;  // WebGL 2 has no copy between textures
#else
  return epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
#endif
}

std::string UnderHeader(const std::string& body, const std::string& header, bool replaceVersion) {
  std::size_t end = 0;
  if (!FirstLineIsVersion(body, end)) return header + body;
  if (!replaceVersion) return body;
  // ES wants its version line first of all; blank lines before the file's go with it.
  return header + (end < body.size() ? body.substr(end + 1) : std::string());
}

std::string WithHeader(const std::string& body) { return UnderHeader(body, kShaderHeader, kEs); }

}  // namespace platform::sdl::gl
