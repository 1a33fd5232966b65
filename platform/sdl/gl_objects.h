// Move-only owners of OpenGL object names. They must die while the context
// that made them is still current; the backend orders its members so.
#pragma once

#include <utility>

#include "platform/sdl/gl_dialect.h"

namespace platform::sdl {

// Holds one object name and deletes it through Deleter when reset, overwritten by a move or
// destroyed. Zero stands for empty, which OpenGL never hands out as a generated name, and a
// moved-from owner is left at zero so that the name has a single owner.
template <typename Deleter>
class GlObject {
 public:
  GlObject() = default;
  // Takes over the name; wrapping the same one twice would delete it twice.
  explicit GlObject(GLuint id) : id_(id) {}
  GlObject(GlObject&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  GlObject& operator=(GlObject&& o) noexcept {
    // Without this test a self-move would delete the object it is meant to keep.
    if (this != &o) {
      Reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Reset(); }

  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Reset() {
    // A fresh Deleter is made per call, so it must be default-constructible and can carry no
    // state.
    if (id_ != 0) Deleter{}(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

struct GlTextureDeleter {
  void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct GlFramebufferDeleter {
  void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct GlBufferDeleter {
  void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct GlVertexArrayDeleter {
  void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct GlShaderDeleter {
  // A shader still attached to a program is only marked here and goes once detached.
  void operator()(GLuint id) const { glDeleteShader(id); }
};
struct GlProgramDeleter {
  void operator()(GLuint id) const { glDeleteProgram(id); }
};

struct GlSamplerDeleter {
  void operator()(GLuint id) const { glDeleteSamplers(1, &id); }
};

using GlTexture = GlObject<GlTextureDeleter>;
using GlFramebuffer = GlObject<GlFramebufferDeleter>;
using GlBuffer = GlObject<GlBufferDeleter>;
using GlVertexArray = GlObject<GlVertexArrayDeleter>;
using GlShader = GlObject<GlShaderDeleter>;
using GlProgram = GlObject<GlProgramDeleter>;
using GlSampler = GlObject<GlSamplerDeleter>;

}  // namespace platform::sdl
