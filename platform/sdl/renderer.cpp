#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/draw_path.h"
#include "platform/sdl/frame_plan.h"
#include "platform/sdl/gl_dialect.h"
#include "platform/sdl/sdl_objects.h"

namespace platform::sdl {
namespace {

constexpr float kUntinted[4] = {1, 1, 1, 1};

// A picture drawn whole while a box of the screen is being drawn (changed
// boxes, parts still seen): the scissor test is off for the guard's life.
class ScissorPause {
 public:
  explicit ScissorPause(bool paused) : paused_(paused) {
    if (paused_) glDisable(GL_SCISSOR_TEST);
  }
  ~ScissorPause() {
    if (paused_) glEnable(GL_SCISSOR_TEST);
  }
  ScissorPause(const ScissorPause&) = delete;
  ScissorPause& operator=(const ScissorPause&) = delete;

 private:
  bool paused_;
};

// Positions arrive in device pixels of the target, y down. Targets are stored top row
// first, so pixel row 0 goes to the bottom of clip space (GL's row 0).
constexpr const char* kVertexBody = R"(in vec2 position;
in vec2 texCoord;
uniform vec2 targetSize;
out vec2 uv;
void main() {
  uv = texCoord;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentBody = R"(in vec2 uv;
out vec4 fragColor;
uniform sampler2D image;
uniform vec4 tint;
uniform float keepAlpha;
// The cell's texel centres at its edges: a cell of a strip never blends in
// its neighbour's texels, however it is scaled.
uniform vec4 cell;
void main() {
  vec4 texel = texture(image, clamp(uv, cell.xy, cell.zw));
  texel.a = mix(1.0, texel.a, keepAlpha);
  fragColor = texel * tint;
}
)";

// Texel for texel (or a fill): a pixel's centre is a texel's, so the cell's
// clamp changes nothing, and the alpha is the texel's own. The fewer steps
// let the software rasteriser take its fast path for plain textured quads.
constexpr const char* kPlainFragmentBody = R"(in vec2 uv;
out vec4 fragColor;
uniform sampler2D image;
uniform vec4 tint;
void main() {
  fragColor = texture(image, uv) * tint;
}
)";

// One colour: fills, and pictures of a single colour. With no texture to
// read, a blended full-screen pass (the black a fade lays over a screen)
// costs the software rasteriser much less.
constexpr const char* kFillFragmentBody = R"(out vec4 fragColor;
uniform vec4 tint;
void main() {
  fragColor = tint;
}
)";

// A picture filtered to a device size other than its own, for a draw on whole
// device pixels: Catmull-Rom over 4 x 4 texels, which keeps the edges that
// bilinear filtering softens when a denser file is shrunk. Colours are
// weighted by their alpha, so that clear texels (black in the files) give
// no dark fringe; the kernel's small overshoot is clamped away.
constexpr const char* kCubicFragmentBody = R"(in vec2 uv;
out vec4 fragColor;
uniform sampler2D image;
uniform vec4 tint;
uniform float keepAlpha;
// The cell's first and last texel across and down.
uniform vec4 cell;
vec4 Weights(float f) {
  float f2 = f * f, f3 = f2 * f;
  return vec4(-0.5 * f3 + f2 - 0.5 * f, 1.5 * f3 - 2.5 * f2 + 1.0,
              -1.5 * f3 + 2.0 * f2 + 0.5 * f, 0.5 * f3 - 0.5 * f2);
}
void main() {
  vec2 p = uv * vec2(textureSize(image, 0)) - 0.5;
  vec2 base = floor(p);
  vec4 wx = Weights(p.x - base.x), wy = Weights(p.y - base.y);
  vec4 sum = vec4(0.0);
  for (int j = 0; j < 4; ++j) {
    int y = int(clamp(base.y + float(j - 1), cell.y, cell.w));
    vec4 row = vec4(0.0);
    for (int i = 0; i < 4; ++i) {
      vec4 t = texelFetch(image, ivec2(int(clamp(base.x + float(i - 1), cell.x, cell.z)), y), 0);
      row += wx[i] * vec4(t.rgb * t.a, t.a);
    }
    sum += wy[j] * row;
  }
  vec3 rgb = sum.a > 0.0 ? clamp(sum.rgb / sum.a, 0.0, 1.0) : vec3(0.0);
  fragColor = vec4(rgb, mix(1.0, clamp(sum.a, 0.0, 1.0), keepAlpha)) * tint;
}
)";

GlShader CompileBuiltIn(GLenum kind, const char* body) {
  GlShader shader(glCreateShader(kind));
  const std::string source = gl::WithHeader(body);
  const char* text = source.c_str();
  glShaderSource(shader.get(), 1, &text, nullptr);
  glCompileShader(shader.get());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  return ok == GL_TRUE ? std::move(shader) : GlShader{};
}

// A built-in program from the shared vertex shader and `fragmentBody`, its
// picture on unit 0; empty when it does not compile or link.
GlProgram LinkBuiltIn(const GlShader& vertex, const char* fragmentBody) {
  GlShader fragment = CompileBuiltIn(GL_FRAGMENT_SHADER, fragmentBody);
  if (!vertex || !fragment) return {};
  GlProgram program(glCreateProgram());
  glAttachShader(program.get(), vertex.get());
  glAttachShader(program.get(), fragment.get());
  glBindAttribLocation(program.get(), 0, "position");
  glBindAttribLocation(program.get(), 1, "texCoord");
  glLinkProgram(program.get());
  GLint ok = GL_FALSE;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) return {};
  glUseProgram(program.get());
  glUniform1i(glGetUniformLocation(program.get(), "image"), 0);
  return program;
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
  glTexImage2D(GL_TEXTURE_2D, 0, gl::kTexelFormat, width, height, 0, gl::kTexelOrder,
               GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return texture;
}

// `pixels` in the textures' byte order: themselves, or a copy made in
// `converted`; null when they cannot be converted.
SDL_Surface* InTexelOrder(SDL_Surface* pixels, SurfacePtr& converted, std::uint32_t format) {
  // A converted copy is as large as the picture, so only pixels in another
  // order get one.
  if (pixels->format->format == format && pixels->pitch % 4 == 0) return pixels;
  converted.reset(SDL_ConvertSurfaceFormat(pixels, format, 0));
  return converted.get();
}

// A framebuffer over `texture`, bound to `binding`.
GlFramebuffer FramebufferOn(GLenum binding, GLuint texture) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  GlFramebuffer framebuffer(id);
  glBindFramebuffer(binding, id);
  glFramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return framebuffer;
}

bool AttachFramebuffer(Surface& s) {
  s.framebuffer = FramebufferOn(GL_FRAMEBUFFER, s.texture.get());
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GlSampler NearestSampler() {
  GLuint id = 0;
  glGenSamplers(1, &id);
  glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(id, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(id, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return GlSampler(id);
}

// The colour of a picture whose texels are all that one opaque colour.
std::optional<std::uint32_t> OneColour(const SDL_Surface& texels) {
  const auto first = *static_cast<const std::uint32_t*>(texels.pixels);
  for (int y = 0; y < texels.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(texels.pixels) + y * texels.pitch;
    for (int x = 0; x < texels.w; ++x)
      if (std::memcmp(row + x * 4, &first, 4) != 0) return std::nullopt;
  }
  std::array<std::uint8_t, 4> b{};
  std::memcpy(b.data(), &first, 4);
  // In memory B, G, R, A on the desktop and R, G, B, A in the browser.
  const auto [r, g, bl, a] =
      gl::kTexelsBgra ? std::array{b[2], b[1], b[0], b[3]} : std::array{b[0], b[1], b[2], b[3]};
  if (a != 255) return std::nullopt;
  return static_cast<std::uint32_t>(r << 16 | g << 8 | bl);
}

bool AllOpaque(const SDL_Surface& rgba) {
  for (int y = 0; y < rgba.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

// A surface's size in logical pixels.
std::pair<int, int> LogicalSize(const Surface& s) {
  return {static_cast<int>(std::lround(s.width / s.scale.x)),
          static_cast<int>(std::lround(s.height / s.scale.y))};
}

// Nearest for a cell upright on whole pixels whose sides span as many pixels
// as its texels (corners top-left, top-right, bottom-right, bottom-left).
Sampling ChooseSampling(const ImageCell& cell, const std::array<Point2, 4>& c) {
  const auto& [tl, tr, br, bl] = c;
  const Surface& s = *cell.surface;
  const bool texelForTexel = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x &&
                             Whole(tl.x) && Whole(tl.y) &&
                             std::abs(tr.x - tl.x) == static_cast<float>(cell.width) * s.scale.x &&
                             std::abs(bl.y - tl.y) == static_cast<float>(cell.height) * s.scale.y;
  return texelForTexel ? Sampling::Nearest : Sampling::Linear;
}

// The texel centres at the edges of the cell `quad` samples (null: the whole
// picture), for the fragment shader's clamp. The first and third vertex are
// opposite corners of the cell.
std::array<float, 4> CellClamp(const DrawVertex* quad, const Surface& source) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (quad != nullptr) {
    u0 = std::min(quad[0].u, quad[2].u), u1 = std::max(quad[0].u, quad[2].u);
    v0 = std::min(quad[0].v, quad[2].v), v1 = std::max(quad[0].v, quad[2].v);
  }
  // A whole picture is held in by the texture's own edge clamping.
  if (u0 <= 0 && v0 <= 0 && u1 >= 1 && v1 >= 1) return {0, 0, 1, 1};
  const float du = 0.5f / static_cast<float>(source.width);
  const float dv = 0.5f / static_cast<float>(source.height);
  return {u0 + du, v0 + dv, std::max(u0 + du, u1 - du), std::max(v0 + dv, v1 - dv)};
}

// At full opacity an opaque result replaces what is below, blended or not.
bool Replaces(const DrawOp& op) {
  return op.key.opacity >= 1.0f && (!op.key.keepAlpha || op.source->opaque);
}

}  // namespace

std::string Renderer::UserVertexShaderSource() { return gl::WithHeader(kVertexBody); }

bool Renderer::Link(Program which, const GlShader& vertex) {
  static constexpr std::array<const char*, static_cast<std::size_t>(Program::kCount)> kBodies{
      kFragmentBody, kPlainFragmentBody, kFillFragmentBody, kCubicFragmentBody};
  BuiltInProgram& p = program(which);
  p = {};
  p.id = LinkBuiltIn(vertex, kBodies[static_cast<std::size_t>(which)]);
  if (!p.id) return false;
  const GLuint id = p.id.get();
  p.targetSize = glGetUniformLocation(id, "targetSize");
  p.tint = glGetUniformLocation(id, "tint");
  p.keepAlpha = glGetUniformLocation(id, "keepAlpha");
  p.cell = glGetUniformLocation(id, "cell");
  return true;
}

const Renderer::BuiltInProgram& Renderer::Use(Program which, const Surface& target,
                                              const float* tint) {
  const BuiltInProgram& p = program(which);
  glUseProgram(p.id.get());
  glUniform2f(p.targetSize, static_cast<float>(target.width), static_cast<float>(target.height));
  glUniform4fv(p.tint, 1, tint);
  return p;
}

void Renderer::MakeBuffers() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  vertexArray_ = GlVertexArray(id);
  glBindVertexArray(id);
  glGenBuffers(1, &id);
  vertexBuffer_ = GlBuffer(id);
  glBindBuffer(GL_ARRAY_BUFFER, id);
  glBufferData(GL_ARRAY_BUFFER, kMaxVertices * sizeof(DrawVertex), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  nearest_ = NearestSampler();
  glGenBuffers(1, &id);
  rowBuffer_ = GlBuffer(id);
  glBindBuffer(GL_UNIFORM_BUFFER, id);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(rowBlock_), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, PixelShader::kRowsBinding, id);
  rowsSent_ = false;
}

bool Renderer::Init() {
  GlShader vertex = CompileBuiltIn(GL_VERTEX_SHADER, kVertexBody);
  programs_ = {};
  if (!Link(Program::Filtering, vertex) || !Link(Program::Plain, vertex) ||
      !Link(Program::Fill, vertex))
    return false;
  cubicTried_ = false;
  MakeBuffers();

  const std::array<std::uint8_t, 4> whitePixel{255, 255, 255, 255};
  auto white = NewSurface(1, 1, whitePixel.data());
  white->opaque = true;
  white_ = {std::move(white), 0, 0, 1, 1};

  backBuffer_.hasAlpha = false;
  Assign(backBuffer_);
  screens_.clear();
  resampled_.Clear();
  stretchedPass_ = Surface();
  if (!MakeTarget(backBuffer_, kScreenWidth, kScreenHeight)) return false;

  canCopyImages_ = gl::CanCopyImages();
  glEnable(GL_BLEND);
  blending_ = true;
  BlendAsUsual();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  target_ = &backBuffer_;
  heldTarget_.reset();
  frame_.Clear();
  last_.Clear();
  frame_.Reserve();
  last_.Reserve();
  lastValid_ = false;
  Clear();
  Flush();
  return true;
}

std::uint32_t Renderer::PictureFormat() {
  // ARGB8888 is B, G, R, A in memory on the little-endian machines the game
  // runs on.
  return gl::kTexelsBgra ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
}

std::shared_ptr<Surface> Renderer::Upload(SDL_Surface* pixels) {
  if (pixels == nullptr || pixels->w <= 0 || pixels->h <= 0) return nullptr;
  SurfacePtr converted;
  SDL_Surface* texels = InTexelOrder(pixels, converted, PictureFormat());
  if (texels == nullptr) return nullptr;
  auto s = NewSurface(texels->w, texels->h, texels->pixels, texels->pitch / 4);
  s->opaque = AllOpaque(*texels);
  s->colour = s->opaque ? OneColour(*texels) : std::nullopt;
  return s;
}

std::shared_ptr<Surface> Renderer::NewSurface(int width, int height, const void* pixels,
                                              int rowLength) {
  auto s = std::make_shared<Surface>();
  s->texture = NewTexture(width, height, pixels, rowLength);
  s->width = width;
  s->height = height;
  Assign(*s);
  return s;
}

std::shared_ptr<Surface> Renderer::Duplicate(const Surface& source) {
  if (source.width <= 0 || source.height <= 0) return nullptr;
  Flush();  // the copy must see everything drawn into the source so far
  auto s = NewSurface(source.width, source.height);
  s->scale = source.scale;
  s->logicalDensity = source.logicalDensity;
  s->hasAlpha = source.hasAlpha;
  s->opaque = source.opaque;
  s->colour = source.colour;
  // Read from the source through a framebuffer of its own, then let go of it.
  const GlFramebuffer reader = FramebufferOn(GL_READ_FRAMEBUFFER, source.texture.get());
  const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s->texture.get());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, source.width, source.height);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return complete ? s : nullptr;
}

bool Renderer::MakeAtBackBufferScale(Surface& s, int width, int height) {
  const int w = DeviceLength(width, backBuffer_.scale.x);
  const int h = DeviceLength(height, backBuffer_.scale.y);
  if (!MakeTarget(s, w, h)) return false;
  s.scale = ScaleBetween(w, h, width, height);
  return true;
}

bool Renderer::MakeTarget(Surface& s, int width, int height) {
  s.texture = NewTexture(width, height, nullptr, 0);
  s.width = width;
  s.height = height;
  if (!AttachFramebuffer(s)) return false;
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, s.hasAlpha ? 0.0f : 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  return true;
}

std::shared_ptr<Surface> Renderer::MakeScreen(int width, int height, bool withAlpha,
                                              ScreenDensity density) {
  if (width <= 0 || height <= 0) return nullptr;
  auto s = std::make_shared<Surface>();
  s->hasAlpha = withAlpha;
  s->opaque = !withAlpha;
  Assign(*s);
  if (density == ScreenDensity::kLogical) {
    s->logicalDensity = true;
    return MakeTarget(*s, width, height) ? s : nullptr;
  }
  if (!MakeAtBackBufferScale(*s, width, height)) return nullptr;
  std::erase_if(screens_, [](const auto& screen) { return screen.expired(); });
  screens_.push_back(s);
  return s;
}

bool Renderer::ResizeBackBuffer(int width, int height) {
  if (width <= 0 || height <= 0 || (width == backBuffer_.width && height == backBuffer_.height))
    return false;
  Flush();
  lastCopy_.done = false;  // the screens are remade from scaled pictures
  backBuffer_.scale = ScaleBetween(width, height, kScreenWidth, kScreenHeight);
  MakeTarget(backBuffer_, width, height);
  ++backBuffer_.version;
  resampled_.Clear();
  lastValid_ = false;
  for (const auto& weak : screens_) {
    const std::shared_ptr<Surface> screen = weak.lock();
    if (!screen) continue;
    // The screen's logical size stays; its pixels follow the back buffer's.
    const auto [logicalW, logicalH] = LogicalSize(*screen);
    const GlTexture oldTexture = std::move(screen->texture);
    const GlFramebuffer oldFramebuffer = std::move(screen->framebuffer);
    const int oldW = screen->width, oldH = screen->height;
    if (!MakeAtBackBufferScale(*screen, logicalW, logicalH)) continue;
    ++screen->version;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, oldFramebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen->framebuffer.get());
    glBlitFramebuffer(0, 0, oldW, oldH, 0, 0, screen->width, screen->height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

void Renderer::SetTarget(const std::shared_ptr<Surface>& surface) {
  if (surface != nullptr && surface->framebuffer) {
    heldTarget_ = surface;
    target_ = surface.get();
  } else {
    heldTarget_.reset();
    target_ = &backBuffer_;
  }
}

DrawOp Renderer::OpOnTarget() {
  DrawOp op;
  op.target = target_;
  // Drawing into a picture changes its pixels: the frame keeps the picture
  // alive and is never taken for a repeat of the last one.
  if (target_ != &backBuffer_) {
    frame_.Hold(heldTarget_);
    frame_.NoteWritesPicture();
    ++target_->version;
    target_->colour.reset();
  }
  return op;
}

void Renderer::Clear() {
  DrawKey key;
  key.kind = DrawKind::Clear;
  key.target = target_->id;
  DrawOp op = OpOnTarget();
  op.key = key;
  frame_.Add(op);
}

void Renderer::RecordQuad(DrawKey key, Surface* source, const DrawVertex* quad) {
  key.target = target_->id;
  key.opacity = opacity_;
  key.firstVertex = frame_.AddVertices(quad, 6);
  key.vertexCount = 6;
  DrawOp op = OpOnTarget();
  op.source = source;
  key.source = KeyOf(source);
  op.key = key;
  frame_.Add(op);
}

void Renderer::DrawCell(const ImageCell& cell, const std::array<Point2, 4>& corners, bool useAlpha,
                        bool mirrored) {
  if (!cell.surface) return;
  RecordCell(cell, QuadOnDevice(corners, target_->scale), useAlpha, mirrored);
}

void Renderer::DrawCellOnPixels(const ImageCell& cell, int x, int y) {
  if (!cell.surface) return;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float fr = fx + static_cast<float>(cell.width) * cell.surface->scale.x;
  const float fb = fy + static_cast<float>(cell.height) * cell.surface->scale.y;
  RecordCell(cell, {{{fx, fy}, {fr, fy}, {fr, fb}, {fx, fb}}}, true, false);
}

void Renderer::RecordCell(const ImageCell& cell, const std::array<Point2, 4>& device, bool useAlpha,
                          bool mirrored) {
  const Surface& s = *cell.surface;
  const float w = static_cast<float>(s.width) / s.scale.x;
  const float h = static_cast<float>(s.height) / s.scale.y;
  float u0 = static_cast<float>(cell.x) / w;
  float u1 = static_cast<float>(cell.x + cell.width) / w;
  const float v0 = static_cast<float>(cell.y) / h;
  const float v1 = static_cast<float>(cell.y + cell.height) / h;
  if (mirrored) std::swap(u0, u1);
  const auto& [tl, tr, br, bl] = device;
  const std::array<DrawVertex, 6> quad{{{tl.x, tl.y, u0, v0},
                                        {tr.x, tr.y, u1, v0},
                                        {br.x, br.y, u1, v1},
                                        {tl.x, tl.y, u0, v0},
                                        {br.x, br.y, u1, v1},
                                        {bl.x, bl.y, u0, v1}}};
  DrawKey key;
  key.kind = DrawKind::Cell;
  key.keepAlpha = useAlpha && s.hasAlpha;
  key.sampling = static_cast<std::uint8_t>(ChooseSampling(cell, device));
  RecordQuad(key, frame_.Hold(cell.surface), quad.data());
}

void Renderer::FillRect(int x, int y, int w, int h, Color color) {
  if (w <= 0 || h <= 0) return;
  const ViewRect r = RectOnDevice(x, y, w, h, target_->scale);
  if (r.width <= 0 || r.height <= 0) return;
  const auto fx = static_cast<float>(r.x), fy = static_cast<float>(r.y);
  const auto fr = static_cast<float>(r.x + r.width), fb = static_cast<float>(r.y + r.height);
  const auto quad = UprightQuad(fx, fy, fr, fb);
  DrawKey key;
  key.kind = DrawKind::Fill;
  key.color = color;
  RecordQuad(key, white_.surface.get(), quad.data());
}

bool Renderer::CopyToCell(int x, int y, int w, int h, const ImageCell& destination) {
  if (!destination.surface || destination.surface.get() == target_) return false;
  // Clip to the source target and to the destination cell, in logical pixels.
  const auto [targetW, targetH] = LogicalSize(*target_);
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min({x + w, targetW, x0 + destination.width});
  const int y1 = std::min({y + h, targetH, y0 + destination.height});
  if (x1 <= x0 || y1 <= y0) return false;
  const ViewRect from = RectOnDevice(x0, y0, x1 - x0, y1 - y0, target_->scale);
  const ViewRect to = RectOnDevice(destination.x + (x0 - x), destination.y + (y0 - y), x1 - x0,
                                   y1 - y0, destination.surface->scale);
  DrawKey key;
  key.kind = DrawKind::Copy;
  key.target = target_->id;
  key.rect = {from.x, from.y, from.width, from.height, to.x, to.y, to.width, to.height};
  if (RepeatsLastCopy(key, *destination.surface)) return true;
  DrawOp op;
  op.target = target_;
  if (target_ != &backBuffer_) frame_.Hold(heldTarget_);
  op.source = frame_.Hold(destination.surface);
  frame_.NoteWritesPicture();
  ++destination.surface->version;
  destination.surface->colour.reset();
  key.source = KeyOf(op.source);
  op.key = key;
  frame_.SaveTo(lastCopy_.before);
  lastCopy_.copy = key;
  lastCopy_.made = key.source;
  lastCopy_.pending = frame_.ops().size();
  lastCopy_.done = false;
  frame_.Add(op);
  return true;
}

bool Renderer::RepeatsLastCopy(const DrawKey& copy, const Surface& into) const {
  // The same picture, untouched since, the same box, and a frame that began
  // by clearing the screen copied from and has drawn the same since.
  return fast_.on(FastPath::RepeatedCopy) && lastCopy_.done && lastCopy_.made == KeyOf(&into) &&
         lastCopy_.copy.rect == copy.rect && lastCopy_.copy.target == copy.target &&
         !frame_.ops().empty() && frame_.ops().front().key.kind == DrawKind::Clear &&
         frame_.ops().front().key.target == copy.target && frame_.SameAs(lastCopy_.before);
}

void Renderer::NoteCopyCarriedOut(const DrawOp& op) {
  if (lastCopy_.pending < frame_.ops().size() && &op == &frame_.ops()[lastCopy_.pending]) {
    lastCopy_.done = true;
    lastCopy_.pending = SIZE_MAX;
  }
}

void Renderer::DrawWithShader(
    const PixelShader& shader, ShaderHandle shaderKey, const ShaderConstants& constants,
    const std::array<std::shared_ptr<Surface>, kShaderTextureStages>& stages,
    const ShaderVertex* vertices, int triangleCount) {
  if (vertices == nullptr || triangleCount <= 0) return;
  DrawKey key;
  key.kind = DrawKind::Shader;
  key.target = target_->id;
  key.shader = shaderKey;
  key.opacity = opacity_;
  key.constants = frame_.AddConstants(constants);
  key.vertexCount = triangleCount * 3;
  const ViewScale scale = target_->scale;
  for (int i = 0; i < key.vertexCount; ++i) {
    const ShaderVertex& v = vertices[i];
    const DrawVertex d{v.x * scale.x, v.y * scale.y, v.u, v.v};
    const int at = frame_.AddVertices(&d, 1);
    if (i == 0) key.firstVertex = at;
  }
  DrawOp op = OpOnTarget();
  op.program = shader.program();
  op.shader = &shader;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    op.stages[i] = frame_.Hold(stages[i]);
    key.stages[i] = KeyOf(op.stages[i]);
  }
  op.key = key;
  frame_.Add(op);
}

bool Renderer::Hidden(std::size_t i) const {
  return fast_.on(FastPath::HiddenClear) && ClearHidden(frame_, i);
}

void Renderer::Flush() {
  const auto& ops = frame_.ops();
  for (; carriedOut_ < ops.size(); ++carriedOut_)
    if (!Hidden(carriedOut_)) Execute(ops[carriedOut_]);
}

void Renderer::FlushWithin(const ChangedArea& area) {
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t b = 0; b < area.size(); ++b) DrawWithin(area[b]);
  clip_ = nullptr;
  glDisable(GL_SCISSOR_TEST);
  carriedOut_ = frame_.ops().size();
}

void Renderer::DrawWithin(const PixelBox& box) {
  const auto& ops = frame_.ops();
  clip_ = &box;
  // Target rows are stored top row first, so pixel rows are GL's rows.
  glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const PixelBox bounds = OpBounds(frame_, ops[i], backBuffer_.width, backBuffer_.height);
    if (!Intersection(bounds, box).empty() && !Hidden(i)) Execute(ops[i]);
  }
}

void Renderer::Settle() {
  if (carriedOut_ == 0 && RepeatsLast()) return;
  Flush();
}

bool Renderer::EndFrame(bool mustRedraw) {
  const bool still = !mustRedraw && carriedOut_ == 0 && RepeatsLast();
  if (!still) {
    // Most of a busy frame is often the frame before: only what changed is
    // drawn again, unless that is most of the screen anyway.
    const long most = 3L * backBuffer_.width * backBuffer_.height / 4;
    if (!mustRedraw && carriedOut_ == 0 && lastValid_ && fast_.on(FastPath::ChangedBoxes) &&
        FindChangedArea(last_, frame_, backBuffer_.width, backBuffer_.height, changed_) &&
        changed_.area() < most)
      FlushWithin(changed_);
    else
      Flush();
    std::swap(frame_, last_);
    lastValid_ = true;
  }
  last_.ReleaseHeld();
  BeginNextFrame();
  return !still;
}

void Renderer::BeginNextFrame() {
  frame_.Clear();
  lastCopy_.pending = SIZE_MAX;  // a copy not executed copied nothing
  carriedOut_ = 0;
  resampled_.EndFrame();
}

void Renderer::DropFrame() {
  // Nothing of it is executed, not even what it draws into off-screen
  // screens: the game draws into its one screen (the title ripple's copy of
  // the frame) every frame and uses it in the same frame, so the next frame
  // shown does it afresh. Left undrawn, it leaves the back buffer holding
  // the last drawn frame, so the next frame shown still redraws only where
  // it differs from that one: a browser catching up drops a frame in most
  // callbacks, and would otherwise draw the whole screen in each. Only what
  // was executed already (pixels read back) spoils that.
  const bool untouched = carriedOut_ == 0 && lastValid_;
  if (untouched && frame_.Repeats(last_)) last_.ReleaseHeld();
  BeginNextFrame();
  lastValid_ = untouched;
}

void Renderer::BindForDrawing(Surface* target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer.get());
  glViewport(0, 0, target->width, target->height);
}

void Renderer::BlendAsUsual() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::BlendByConstant(float alpha) {
  glBlendColor(0, 0, 0, alpha);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  SetBlending(true);
}

void Renderer::SetBlending(bool on) {
  if (on == blending_) return;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  blending_ = on;
}

void Renderer::Stream(const DrawVertex* vertices, int count) {
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  for (int first = 0; first < count;) {
    const int n = std::min(count - first, kMaxVertices - kMaxVertices % 3);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(DrawVertex)),
                    vertices + first);
    glDrawArrays(GL_TRIANGLES, 0, n);
    first += n;
  }
}

void Renderer::Execute(const DrawOp& op) {
  const DrawVertex* v = frame_.vertices(op.key.firstVertex);
  const PathContext at{fast_, canCopyImages_};
  DrawAlong(ChoosePath(op, v, at), op, v, at);
}

void Renderer::DrawAlong(DrawPath path, const DrawOp& op, const DrawVertex* v,
                         const PathContext& at) {
  switch (path) {
    case DrawPath::Clear:
      ++passes_;
      BindForDrawing(op.target);
      glClearColor(0, 0, 0, op.target->hasAlpha ? 0.0f : 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      return;
    case DrawPath::Copy:
    case DrawPath::CopyScaled: CopyScreen(op, path == DrawPath::CopyScaled); return;
    case DrawPath::StretchedPass:
      ++passes_;
      if (DrawStretchedPass(op)) return;
      DrawPass(op);
      return;
    case DrawPath::Pass:
      ++passes_;
      DrawPass(op);
      return;
    case DrawPath::Resampled:
      // Until its copy is made, drawn as the same draw is without it.
      if (!DrawResampled(op, v, at)) {
        const PathContext without{at.fast.Without(FastPath::Resampled), at.canCopyImages};
        DrawAlong(ChoosePath(op, v, without), op, v, without);
      }
      return;
    case DrawPath::TexelCopy: CopyTexels(op, v); return;
    case DrawPath::Fill:
    case DrawPath::Plain:
    case DrawPath::Filtered:
      ++passes_;
      DrawQuads(op, v, path);
      return;
  }
}

void Renderer::CopyScreen(const DrawOp& op, bool scaled) {
  NoteCopyCarriedOut(op);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, op.target->framebuffer.get());
  if (scaled) {
    CopyScaled(op);
    return;
  }
  const auto& r = op.key.rect;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, op.source->texture.get());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, r[4], r[5], r[0], r[1], r[2], r[3]);
}

void Renderer::DrawPass(const DrawOp& op) {
  const DrawKey& k = op.key;
  Surface* target = op.target;
  BindForDrawing(target);
  UseShader(op, static_cast<float>(target->width), static_cast<float>(target->height),
            1.0f / target->scale.y);
  // The shader's own alpha is not a blend factor; the kit's opacity is.
  if (k.opacity < 1.0f)
    BlendByConstant(k.opacity);
  else
    SetBlending(false);
  Stream(frame_.vertices(k.firstVertex), k.vertexCount);
  BlendAsUsual();
}

void Renderer::CopyScaled(const DrawOp& op) {
  const auto& r = op.key.rect;
  Surface* into = op.source;
  // The picture is written whole, whatever box of the screen is being drawn.
  const ScissorPause whole(clip_ != nullptr);
  if (into->framebuffer && op.target->texture) {
    BindForDrawing(into);
    SetBlending(false);
    const auto tw = static_cast<float>(op.target->width);
    const auto th = static_cast<float>(op.target->height);
    const auto f = [](int v) { return static_cast<float>(v); };
    DrawTexture(*into, *op.target,
                UprightQuad(f(r[4]), f(r[5]), f(r[4] + r[6]), f(r[5] + r[7]), f(r[0]) / tw,
                            f(r[1]) / th, f(r[0] + r[2]) / tw, f(r[1] + r[3]) / th));
  } else {
    // A file picture captured into has no framebuffer of its own.
    const GlFramebuffer writer = FramebufferOn(GL_DRAW_FRAMEBUFFER, into->texture.get());
    glBlitFramebuffer(r[0], r[1], r[0] + r[2], r[1] + r[3], r[4], r[5], r[4] + r[6], r[5] + r[7],
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  }
}

void Renderer::DrawQuads(const DrawOp& op, const DrawVertex* vertices, DrawPath path) {
  const DrawKey& k = op.key;
  Surface* target = op.target;
  BindForDrawing(target);
  float tint[4] = {1, 1, 1, k.opacity};
  if (path == DrawPath::Fill) {
    const std::uint32_t colour = k.kind == DrawKind::Fill ? k.color : *op.source->colour;
    tint[0] = ((colour >> 16) & 0xff) / 255.0f;
    tint[1] = ((colour >> 8) & 0xff) / 255.0f;
    tint[2] = (colour & 0xff) / 255.0f;
    Use(Program::Fill, *target, tint);
  } else if (path == DrawPath::Filtered) {
    UseFilteringProgram(*op.source, *target, tint, k.keepAlpha,
                        k.kind == DrawKind::Cell ? vertices : nullptr);
  } else {
    Use(Program::Plain, *target, tint);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, op.source->texture.get());
  const bool nearest =
      k.kind == DrawKind::Fill || static_cast<Sampling>(k.sampling) == Sampling::Nearest;
  glBindSampler(0, nearest ? nearest_.get() : 0);
  SetBlending(!Replaces(op));
  Stream(vertices, k.vertexCount);
  glBindSampler(0, 0);
}

void Renderer::UseShader(const DrawOp& op, float targetWidth, float targetHeight, float rowScale) {
  glUseProgram(op.program);
  const ShaderConstants& constants = frame_.constants(op.key.constants);
  if (op.shader->readsRows() && !(rowsSent_ && sentRows_ == constants.rows)) {
    // std140 gives each value of the block a row of four floats.
    for (std::size_t r = 0; r < constants.rows.size(); ++r) rowBlock_[r * 4] = constants.rows[r];
    glBindBuffer(GL_UNIFORM_BUFFER, rowBuffer_.get());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(rowBlock_), rowBlock_.data());
    sentRows_ = constants.rows;
    rowsSent_ = true;
  }
  op.shader->Apply(constants, targetWidth, targetHeight, rowScale);
  for (int i = 0; i < kShaderTextureStages; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, op.stages[i] ? op.stages[i]->texture.get() : 0);
  }
  glActiveTexture(GL_TEXTURE0);
}

bool Renderer::DrawStretchedPass(const DrawOp& op) {
  const DrawKey& k = op.key;
  Surface* target = op.target;
  const auto quad = StretchedPass(op, frame_.vertices(k.firstVertex));
  if (!quad) return false;
  const float x0 = quad->x0, y0 = quad->y0, x1 = quad->x1, y1 = quad->y1;
  if (stretchedPass_.width != kScreenWidth || stretchedPass_.height != kScreenHeight) {
    stretchedPass_.hasAlpha = false;
    if (!MakeTarget(stretchedPass_, kScreenWidth, kScreenHeight)) return false;
  }
  const PassRun run = RunAtLogicalDensity(*quad, frame_.vertices(k.firstVertex));
  // Where it lands on the target; rows of both are stored top first.
  const ViewRect to =
      RectOnDevice(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                   static_cast<int>(y1 - y0), target->scale);
  // Faded (the title under its fade-out) as a shader pass is: by the kit's
  // opacity, whatever alpha the shader gave. Over the copy of the screen it
  // reads, taken just before, what it is blended with is that copy: blended
  // here at 640 x 480, the stretch then replaces what is below instead of
  // blending with it, a full-screen blend saved.
  const Surface* copy = k.opacity < 1.0f ? CopyUnderPass(frame_, op, to) : nullptr;
  {
    // The whole 640 x 480 run, whatever box of the screen is being drawn.
    const ScissorPause whole(clip_ != nullptr);
    BindForDrawing(&stretchedPass_);
    UseShader(op, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight), 1.0f);
    SetBlending(false);
    Stream(run.vertices.data(), 6);
    if (copy != nullptr) BlendCopyUnder(*copy, run, k.opacity);
  }
  StretchOnto(*target, to, *quad, copy == nullptr ? k.opacity : 1.0f);
  ++passes_;
  return true;
}

void Renderer::BlendCopyUnder(const Surface& copy, const PassRun& run, float opacity) {
  BlendByConstant(1.0f - opacity);
  const float cw = static_cast<float>(copy.width) / copy.scale.x;
  const float ch = static_cast<float>(copy.height) / copy.scale.y;
  DrawTexture(stretchedPass_, copy,
              UprightQuad(run.x0, run.y0, run.x1, run.y1, run.x0 / cw, run.y0 / ch, run.x1 / cw,
                          run.y1 / ch));
  BlendAsUsual();
  SetBlending(false);
}

void Renderer::StretchOnto(Surface& target, const ViewRect& to, const LogicalQuad& quad,
                           float opacity) {
  BindForDrawing(&target);
  if (opacity < 1.0f) BlendByConstant(opacity);
  const auto l = static_cast<float>(to.x), t = static_cast<float>(to.y);
  const auto r = static_cast<float>(to.x + to.width), b = static_cast<float>(to.y + to.height);
  const float u0 = quad.x0 / kScreenWidth, u1 = quad.x1 / kScreenWidth;
  const float v0 = quad.y0 / kScreenHeight, v1 = quad.y1 / kScreenHeight;
  DrawTexture(target, stretchedPass_, UprightQuad(l, t, r, b, u0, v0, u1, v1));
  BlendAsUsual();
}

void Renderer::DrawTexture(const Surface& target, const Surface& source,
                           const std::array<DrawVertex, 6>& quad) {
  Use(Program::Plain, target, kUntinted);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.texture.get());
  glBindSampler(0, 0);  // the texture's own bilinear filtering
  Stream(quad.data(), 6);
}

bool Renderer::DrawResampled(const DrawOp& op, const DrawVertex* v, const PathContext& at) {
  const auto draw = Resampling(op, v, fast_);
  // Without the sharp filter's program such a draw is filtered as any other.
  if (!draw || (!draw->asDrawn && !CubicReady())) return false;
  bool makeNow = false;
  const Surface* picture = resampled_.Find(draw->key, makeNow);
  if (picture == nullptr && makeNow) {
    if (auto made = draw->asDrawn ? KeepAsDrawn(op, v, *draw) : Resample(*op.source, draw->key)) {
      picture = made.get();
      resampled_.Keep(draw->key, op.source->weak_from_this(), std::move(made));
    }
  }
  if (picture == nullptr) {
    // Not kept yet: drawn as it is without its copy.
    if (draw->asDrawn) return false;
    // Not made yet (or a size seen once): the same filter, per pixel, so
    // that the picture looks the same in its first frame and the next.
    ++passes_;
    BindForDrawing(op.target);
    const float tint[4] = {1, 1, 1, op.key.opacity};
    SetBlending(!Replaces(op));
    DrawCubic(*op.source, draw->key.uv, v, *op.target, tint, op.key.keepAlpha);
    return true;
  }
  // The copy put down texel for texel, as any picture drawn one to one.
  const float u0 = draw->mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
  const auto quad = UprightQuad(draw->left, draw->top, draw->right, draw->bottom, u0, 0, u1, 1);
  DrawOp one = op;
  one.source = const_cast<Surface*>(picture);
  one.key.sampling = static_cast<std::uint8_t>(Sampling::Nearest);
  DrawAlong(ChoosePath(one, quad.data(), at), one, quad.data(), at);
  return true;
}

std::shared_ptr<Surface> Renderer::KeepAsDrawn(const DrawOp& op, const DrawVertex* v,
                                               const ResampledDraw& draw) {
  // Drawn where it lies, over clear texels, with the target's viewport: each
  // pixel's centre falls in the picture where it does on the target, and the
  // texels are what the filtering program gives before blending.
  const ScissorPause whole(clip_ != nullptr);
  Surface canvas;
  canvas.hasAlpha = true;
  if (!MakeTarget(canvas, static_cast<int>(draw.right), static_cast<int>(draw.bottom)))
    return nullptr;
  glViewport(0, 0, op.target->width, op.target->height);
  UseFilteringProgram(*op.source, *op.target, kUntinted, true, v);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, op.source->texture.get());
  glBindSampler(0, 0);
  SetBlending(false);
  Stream(v, 6);
  // Its box cut out into a picture of its own.
  auto s = NewSurface(draw.key.width, draw.key.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer.get());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(draw.left),
                      static_cast<GLint>(draw.top), draw.key.width, draw.key.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return s;
}

void Renderer::UseFilteringProgram(const Surface& source, const Surface& target, const float* tint,
                                   bool keepAlpha, const DrawVertex* quad) {
  const BuiltInProgram& p = Use(Program::Filtering, target, tint);
  glUniform1f(p.keepAlpha, keepAlpha ? 1.0f : 0.0f);
  glUniform4fv(p.cell, 1, CellClamp(quad, source).data());
}

std::shared_ptr<Surface> Renderer::Resample(const Surface& source, const ResampleKey& key) {
  auto s = NewSurface(key.width, key.height);
  s->hasAlpha = source.hasAlpha;
  s->opaque = source.opaque;
  if (!AttachFramebuffer(*s)) return nullptr;
  // The whole picture, whatever box of the screen is being drawn.
  const ScissorPause wholePicture(clip_ != nullptr);
  glViewport(0, 0, key.width, key.height);
  const auto [u0, v0, u1, v1] = key.uv;
  const auto w = static_cast<float>(key.width), h = static_cast<float>(key.height);
  const auto quad = UprightQuad(0, 0, w, h, u0, v0, u1, v1);
  SetBlending(false);
  DrawCubic(source, key.uv, quad.data(), *s, kUntinted, true);
  s->framebuffer = GlFramebuffer{};  // drawn into once, then only read
  return s;
}

bool Renderer::CubicReady() {
  if (program(Program::Cubic).id || cubicTried_)
    return static_cast<bool>(program(Program::Cubic).id);
  // A linked program holds on to much of the driver's memory, and at
  // 640 x 480 nothing is drawn through this one.
  cubicTried_ = true;
  const GlShader vertex = CompileBuiltIn(GL_VERTEX_SHADER, kVertexBody);
  return Link(Program::Cubic, vertex);
}

void Renderer::DrawCubic(const Surface& source, const std::array<float, 4>& uv,
                         const DrawVertex* quad, const Surface& target, const float* tint,
                         bool keepAlpha) {
  const BuiltInProgram& p = Use(Program::Cubic, target, tint);
  glUniform1f(p.keepAlpha, keepAlpha ? 1.0f : 0.0f);
  const auto texel = [](float at, int size) { return std::round(at * static_cast<float>(size)); };
  const auto [u0, v0, u1, v1] = uv;
  glUniform4f(p.cell, texel(u0, source.width), texel(v0, source.height),
              std::max(texel(u0, source.width), texel(u1, source.width) - 1),
              std::max(texel(v0, source.height), texel(v1, source.height) - 1));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.texture.get());
  glBindSampler(0, 0);
  Stream(quad, 6);
}

void Renderer::CopyTexels(const DrawOp& op, const DrawVertex* v) {
  const DrawVertex &first = v[0], &last = v[2];
  const Surface& from = *op.source;
  const Surface& to = *op.target;
  int x = static_cast<int>(first.x), y = static_cast<int>(first.y);
  int u = static_cast<int>(std::lround(first.u * static_cast<float>(from.width)));
  int t = static_cast<int>(std::lround(first.v * static_cast<float>(from.height)));
  int w = static_cast<int>(last.x - first.x), h = static_cast<int>(last.y - first.y);
  // Only the part that lands on the target.
  if (x < 0) u -= x, w += x, x = 0;
  if (y < 0) t -= y, h += y, y = 0;
  w = std::min(w, to.width - x);
  h = std::min(h, to.height - y);
  // A copy of memory knows no scissor: only the part inside the box drawn.
  if (clip_ != nullptr) {
    const int left = std::max(x, clip_->x0), top = std::max(y, clip_->y0);
    w = std::min(x + w, clip_->x1) - left;
    h = std::min(y + h, clip_->y1) - top;
    u += left - x, t += top - y;
    x = left, y = top;
  }
  if (w > 0 && h > 0) gl::CopyImage(from.texture.get(), u, t, to.texture.get(), x, y, w, h);
}

void Renderer::Present(int drawableWidth, int drawableHeight) {
  const ViewRect view = FitBackBuffer(drawableWidth, drawableHeight, kScreenWidth, kScreenHeight);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  const bool covers =
      view.x == 0 && view.y == 0 && view.width == drawableWidth && view.height == drawableHeight;
  if (!covers) {
    // Only the bars: the picture is copied over the rest, and a clear of the
    // whole window would write every one of its pixels twice.
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    const int below = drawableHeight - view.y - view.height;  // GL's rows start at the bottom
    const std::array<ViewRect, 4> bars{
        {{0, 0, view.x, drawableHeight},
         {view.x + view.width, 0, drawableWidth - view.x - view.width, drawableHeight},
         {view.x, 0, view.width, below},
         {view.x, below + view.height, view.width, view.y}}};
    for (const ViewRect& bar : bars) {
      if (bar.width <= 0 || bar.height <= 0) continue;
      glScissor(bar.x, bar.y, bar.width, bar.height);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  if (view.width > 0 && view.height > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_.framebuffer.get());
    // The window's row 0 is its bottom; the buffer's row 0 is its top.
    const int top = drawableHeight - view.y;
    // The back buffer has the view's own size, so this is a copy; only in
    // the frame before it catches up with a resize is it stretched.
    const bool exact = view.width == backBuffer_.width && view.height == backBuffer_.height;
    glBlitFramebuffer(0, 0, backBuffer_.width, backBuffer_.height, view.x, top, view.x + view.width,
                      top - view.height, GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
  }
}

}  // namespace platform::sdl
