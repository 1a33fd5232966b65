// The one place that knows which OpenGL the kit draws with: OpenGL 3.3 core
// on the desktop (functions through libepoxy), OpenGL ES 3.0 in the browser
// (WebGL 2, whose functions the toolchain links directly). Everything else
// asks here instead of writing its own version line or extension check.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace platform::sdl::gl {

#ifdef __EMSCRIPTEN__
inline constexpr bool kEs = true;
// ES has no default precision for floats in fragment shaders.
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr bool kEs = false;
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

// The order of a texel's bytes in every texture. On the desktop textures
// hold them as the window does (blue, green, red, alpha: the order Mesa's
// software rasteriser keeps a window in), which it copies and draws at its
// fastest; a frame then reaches the window as a copy of memory rather than a
// pass that swaps every pixel's red and blue. An unsized format lets the
// driver keep the order it is given. ES takes RGBA only.
#ifdef __EMSCRIPTEN__
inline constexpr GLint kTexelFormat = GL_RGBA8;
inline constexpr GLenum kTexelOrder = GL_RGBA;
inline constexpr bool kTexelsBgra = false;
#else
inline constexpr GLint kTexelFormat = GL_RGBA;
inline constexpr GLenum kTexelOrder = GL_BGRA;
inline constexpr bool kTexelsBgra = true;
#endif

// What SDL is asked for before the context is made.
void RequestContext();

// Whether glCopyImageSubData can copy texels between textures; without it
// the kit draws them.
bool CanCopyImages();

// Copies a w x h block of texels between two textures' first levels, where
// CanCopyImages() says the driver can.
inline void CopyImage(GLuint from, GLint fromX, GLint fromY, GLuint to, GLint toX, GLint toY,
                      GLsizei w, GLsizei h) {
#ifdef __EMSCRIPTEN__
  (void)from, (void)fromX, (void)fromY, (void)to, (void)toX, (void)toY, (void)w, (void)h;
#else
  glCopyImageSubData(from, GL_TEXTURE_2D, 0, fromX, fromY, 0, to, GL_TEXTURE_2D, 0, toX, toY, 0, w,
                     h, 1);
#endif
}

// A shader's source under the dialect's header. The kit's own shaders and
// the .pso files are written as GLSL 3.30 core, which ES 3.00 reads the same
// once its own version line and precision stand in place of the file's; on
// the desktop a file's own version line is kept.
std::string WithHeader(const std::string& body);
// The same for any header; a file's own version line stays unless replaced.
std::string UnderHeader(const std::string& body, const std::string& header, bool replaceVersion);

}  // namespace platform::sdl::gl
