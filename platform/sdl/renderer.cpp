#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Positions arrive in target pixels, y down. Targets are stored top row
// first, so pixel row 0 goes to the bottom of clip space (GL's row 0).
constexpr const char* kVertexSource = R"(#version 330 core
in vec2 position;
in vec2 texCoord;
uniform vec2 targetSize;
out vec2 uv;
void main() {
  uv = texCoord;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(#version 330 core
in vec2 uv;
out vec4 fragColor;
uniform sampler2D image;
uniform vec4 tint;
uniform float keepAlpha;
void main() {
  vec4 texel = texture(image, uv);
  texel.a = mix(1.0, texel.a, keepAlpha);
  fragColor = texel * tint;
}
)";

GlShader CompileBuiltIn(GLenum kind, const char* source) {
  GlShader shader(glCreateShader(kind));
  glShaderSource(shader.get(), 1, &source, nullptr);
  glCompileShader(shader.get());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  return ok == GL_TRUE ? std::move(shader) : GlShader{};
}

GlTexture NewTexture(int width, int height, const void* pixels, int rowLength) {
  GLuint id = 0;
  glGenTextures(1, &id);
  GlTexture texture(id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return texture;
}

bool AttachFramebuffer(Surface& s) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  s.framebuffer = GlFramebuffer(id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture.get(), 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

const char* Renderer::UserVertexShaderSource() { return kVertexSource; }

bool Renderer::Init() {
  GlShader vertex = CompileBuiltIn(GL_VERTEX_SHADER, kVertexSource);
  GlShader fragment = CompileBuiltIn(GL_FRAGMENT_SHADER, kFragmentSource);
  if (!vertex || !fragment) return false;
  program_ = GlProgram(glCreateProgram());
  glAttachShader(program_.get(), vertex.get());
  glAttachShader(program_.get(), fragment.get());
  glBindAttribLocation(program_.get(), 0, "position");
  glBindAttribLocation(program_.get(), 1, "texCoord");
  glLinkProgram(program_.get());
  GLint ok = GL_FALSE;
  glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) return false;
  targetSizeLoc_ = glGetUniformLocation(program_.get(), "targetSize");
  tintLoc_ = glGetUniformLocation(program_.get(), "tint");
  keepAlphaLoc_ = glGetUniformLocation(program_.get(), "keepAlpha");
  glUseProgram(program_.get());
  glUniform1i(glGetUniformLocation(program_.get(), "image"), 0);

  GLuint id = 0;
  glGenVertexArrays(1, &id);
  vertexArray_ = GlVertexArray(id);
  glBindVertexArray(id);
  glGenBuffers(1, &id);
  vertexBuffer_ = GlBuffer(id);
  glBindBuffer(GL_ARRAY_BUFFER, id);
  glBufferData(GL_ARRAY_BUFFER, sizeof(scratch_), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(2 * sizeof(float)));

  const std::array<std::uint8_t, 4> whitePixel{255, 255, 255, 255};
  auto white = std::make_shared<Surface>();
  white->texture = NewTexture(1, 1, whitePixel.data(), 0);
  white->width = white->height = 1;
  white_ = {std::move(white), 0, 0, 1, 1};

  backBuffer_.texture = NewTexture(kScreenWidth, kScreenHeight, nullptr, 0);
  backBuffer_.width = kScreenWidth;
  backBuffer_.height = kScreenHeight;
  backBuffer_.hasAlpha = false;
  if (!AttachFramebuffer(backBuffer_)) return false;

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  target_ = &backBuffer_;
  BindTarget();
  Clear();
  return true;
}

std::shared_ptr<Surface> Renderer::Upload(SDL_Surface* pixels) {
  if (pixels == nullptr || pixels->w <= 0 || pixels->h <= 0) return nullptr;
  // RGBA bytes in memory order, whatever the file held.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ABGR8888, 0);
  if (rgba == nullptr) return nullptr;
  auto s = std::make_shared<Surface>();
  s->texture = NewTexture(rgba->w, rgba->h, rgba->pixels, rgba->pitch / 4);
  s->width = rgba->w;
  s->height = rgba->h;
  SDL_FreeSurface(rgba);
  return s;
}

std::shared_ptr<Surface> Renderer::Duplicate(const Surface& source) {
  if (source.width <= 0 || source.height <= 0) return nullptr;
  auto s = std::make_shared<Surface>();
  s->texture = NewTexture(source.width, source.height, nullptr, 0);
  s->width = source.width;
  s->height = source.height;
  s->hasAlpha = source.hasAlpha;
  // Read from the source through a framebuffer of its own, then let go of it.
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  const GlFramebuffer reader(id);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         source.texture.get(), 0);
  const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s->texture.get());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, source.width, source.height);
  }
  BindTarget();
  return complete ? s : nullptr;
}

std::shared_ptr<Surface> Renderer::MakeScreen(int width, int height, bool withAlpha) {
  if (width <= 0 || height <= 0) return nullptr;
  auto s = std::make_shared<Surface>();
  s->texture = NewTexture(width, height, nullptr, 0);
  s->width = width;
  s->height = height;
  s->hasAlpha = withAlpha;
  const bool complete = AttachFramebuffer(*s);
  if (complete) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, withAlpha ? 0.0f : 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  BindTarget();
  return complete ? s : nullptr;
}

void Renderer::SetTarget(Surface* surface) {
  target_ = (surface != nullptr && surface->framebuffer) ? surface : &backBuffer_;
  BindTarget();
}

void Renderer::BindTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer.get());
  glViewport(0, 0, target_->width, target_->height);
}

void Renderer::Clear() {
  glClearColor(0, 0, 0, target_->hasAlpha ? 0.0f : 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Stream(const Vertex* vertices, int count) {
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices);
  glDrawArrays(GL_TRIANGLES, 0, count);
}

void Renderer::DrawCell(const ImageCell& cell, const std::array<Point2, 4>& corners, bool useAlpha,
                        bool mirrored) {
  if (!cell.surface) return;
  const Surface& s = *cell.surface;
  float u0 = static_cast<float>(cell.x) / s.width;
  float u1 = static_cast<float>(cell.x + cell.width) / s.width;
  const float v0 = static_cast<float>(cell.y) / s.height;
  const float v1 = static_cast<float>(cell.y + cell.height) / s.height;
  if (mirrored) std::swap(u0, u1);
  const auto& [tl, tr, br, bl] = corners;
  const std::array<Vertex, 6> quad{{{tl.x, tl.y, u0, v0},
                                    {tr.x, tr.y, u1, v0},
                                    {br.x, br.y, u1, v1},
                                    {tl.x, tl.y, u0, v0},
                                    {br.x, br.y, u1, v1},
                                    {bl.x, bl.y, u0, v1}}};
  glUseProgram(program_.get());
  glUniform2f(targetSizeLoc_, static_cast<float>(target_->width),
              static_cast<float>(target_->height));
  glUniform4f(tintLoc_, 1, 1, 1, opacity_);
  glUniform1f(keepAlphaLoc_, useAlpha && s.hasAlpha ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.texture.get());
  Stream(quad.data(), static_cast<int>(quad.size()));
}

void Renderer::FillRect(int x, int y, int w, int h, Color color) {
  if (w <= 0 || h <= 0) return;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  const auto fr = static_cast<float>(x + w), fb = static_cast<float>(y + h);
  const std::array<Vertex, 6> quad{{{fx, fy, 0, 0},
                                    {fr, fy, 0, 0},
                                    {fr, fb, 0, 0},
                                    {fx, fy, 0, 0},
                                    {fr, fb, 0, 0},
                                    {fx, fb, 0, 0}}};
  glUseProgram(program_.get());
  glUniform2f(targetSizeLoc_, static_cast<float>(target_->width),
              static_cast<float>(target_->height));
  glUniform4f(tintLoc_, ((color >> 16) & 0xff) / 255.0f, ((color >> 8) & 0xff) / 255.0f,
              (color & 0xff) / 255.0f, opacity_);
  glUniform1f(keepAlphaLoc_, 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, white_.surface->texture.get());
  Stream(quad.data(), static_cast<int>(quad.size()));
}

bool Renderer::CopyToCell(int x, int y, int w, int h, const ImageCell& destination) {
  if (!destination.surface || destination.surface.get() == target_) return false;
  // Clip to the source target and to the destination cell.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min({x + w, target_->width, x0 + destination.width});
  const int y1 = std::min({y + h, target_->height, y0 + destination.height});
  if (x1 <= x0 || y1 <= y0) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->framebuffer.get());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, destination.surface->texture.get());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, destination.x + (x0 - x), destination.y + (y0 - y), x0, y0,
                      x1 - x0, y1 - y0);
  return true;
}

void Renderer::DrawWithShader(const PixelShader& shader, const ShaderConstants& constants,
                              const std::array<const Surface*, kShaderTextureStages>& stages,
                              const ShaderVertex* vertices, int triangleCount) {
  if (vertices == nullptr || triangleCount <= 0) return;
  glUseProgram(shader.program());
  shader.Apply(constants, static_cast<float>(target_->width), static_cast<float>(target_->height));
  for (int i = 0; i < kShaderTextureStages; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, stages[i] ? stages[i]->texture.get() : 0);
  }
  glActiveTexture(GL_TEXTURE0);
  // The shader's own alpha is not a blend factor; the kit's opacity is.
  if (opacity_ < 1.0f) {
    glBlendColor(0, 0, 0, opacity_);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  const int total = triangleCount * 3;
  for (int first = 0; first < total;) {
    const int count = std::min(total - first, kMaxVertices - kMaxVertices % 3);
    for (int i = 0; i < count; ++i) {
      const ShaderVertex& v = vertices[first + i];
      scratch_[static_cast<std::size_t>(i)] = {v.x, v.y, v.u, v.v};
    }
    Stream(scratch_.data(), count);
    first += count;
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Present(int drawableWidth, int drawableHeight) {
  const ViewRect view = FitBackBuffer(drawableWidth, drawableHeight, kScreenWidth, kScreenHeight);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (view.width > 0 && view.height > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_.framebuffer.get());
    // The window's row 0 is its bottom; the buffer's row 0 is its top.
    const int top = drawableHeight - view.y;
    glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, view.x, top, view.x + view.width,
                      top - view.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
}

void Renderer::AfterPresent() { BindTarget(); }

}  // namespace platform::sdl
