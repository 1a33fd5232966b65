// All OpenGL drawing: the 640 x 480 back buffer, the current draw target,
// textured and coloured quads, the user pixel-shader pass and the scaled
// presentation into the window. Everything is drawn with one small vertex
// buffer allocated once, so a frame allocates nothing.
#pragma once

#include <SDL_surface.h>

#include <array>
#include <memory>

#include "platform/platform.h"
#include "platform/sdl/gl_objects.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixel_shader.h"
#include "platform/sdl/surface.h"

namespace platform::sdl {

struct Point2 {
  float x = 0, y = 0;
};

class Renderer {
 public:
  // Needs a current OpenGL 3.3 core context. False when something basic
  // (the built-in shaders, the back buffer) cannot be made.
  bool Init();

  // A picture's pixels as a texture; nullptr for an unusable surface.
  std::shared_ptr<Surface> Upload(SDL_Surface* pixels);
  // A texture of its own with the same pixels, for a picture about to change.
  std::shared_ptr<Surface> Duplicate(const Surface& source);
  // An off-screen screen: a texture that can also be drawn into.
  std::shared_ptr<Surface> MakeScreen(int width, int height, bool withAlpha);

  Surface& backBuffer() { return backBuffer_; }
  // nullptr selects the back buffer. The surface must have a framebuffer.
  void SetTarget(Surface* surface);
  Surface* target() { return target_; }

  void Clear();
  // Opacity 1 draws at full strength; below 1 everything is faded by it.
  void SetOpacity(float opacity) { opacity_ = opacity; }
  float opacity() const { return opacity_; }

  // A cell mapped onto four corners (top-left, top-right, bottom-right,
  // bottom-left in target pixels). `useAlpha` false draws the picture opaque.
  void DrawCell(const ImageCell& cell, const std::array<Point2, 4>& corners, bool useAlpha,
                bool mirrored);
  // Solid rectangle [x, x + w) x [y, y + h), colour 0x00RRGGBB.
  void FillRect(int x, int y, int w, int h, Color color);
  // Copies a rectangle of the current target into the cell's top-left.
  bool CopyToCell(int x, int y, int w, int h, const ImageCell& destination);
  // Triangles through a user pixel shader; a null stage samples nothing.
  void DrawWithShader(const PixelShader& shader, const ShaderConstants& constants,
                      const std::array<const Surface*, kShaderTextureStages>& stages,
                      const ShaderVertex* vertices, int triangleCount);
  // The vertex stage that user pixel shaders are linked with.
  static const char* UserVertexShaderSource();

  // Draws the back buffer into the window's drawable, letterboxed.
  void Present(int drawableWidth, int drawableHeight);
  // After the window's buffers were swapped: back to drawing into the target.
  void AfterPresent();

 private:
  struct Vertex {
    float x, y, u, v;
  };
  static constexpr int kMaxVertices = 768;

  void BindTarget();
  void Stream(const Vertex* vertices, int count);

  GlProgram program_;
  GLint targetSizeLoc_ = -1, tintLoc_ = -1, keepAlphaLoc_ = -1;
  GlVertexArray vertexArray_;
  GlBuffer vertexBuffer_;
  ImageCell white_;
  Surface backBuffer_;
  Surface* target_ = &backBuffer_;
  float opacity_ = 1.0f;
  std::array<Vertex, kMaxVertices> scratch_{};
};

}  // namespace platform::sdl
