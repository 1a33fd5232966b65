// All OpenGL drawing: the back buffer, the current draw target, textured and
// coloured quads, the user pixel-shader pass and the presentation into the
// window. Every operation takes logical positions (the 640 x 480 screen);
// the back buffer has the window's own pixels, and each target maps the
// positions by its scale (letterbox.h).
//
// Drawing calls are recorded as a frame's draw list and executed when the
// frame ends (or earlier, when something needs the pixels). A frame that
// repeats the last drawn one is not drawn at all: the back buffer already
// holds it. Storage is reused, so a frame allocates nothing.
#pragma once

#include <SDL_surface.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/changed_area.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/draw_path.h"
#include "platform/sdl/fast_paths.h"
#include "platform/sdl/gl_objects.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pass_density.h"
#include "platform/sdl/pixel_shader.h"
#include "platform/sdl/resampled_pictures.h"
#include "platform/sdl/sdl_objects.h"
#include "platform/sdl/surface.h"

namespace platform::sdl {

class Renderer {
 public:
  explicit Renderer(FastPaths fastPaths = {}) : fast_(fastPaths) {}
  // Needs a current context of the kit's dialect (gl_dialect.h). False when something basic
  // (the built-in shaders, the back buffer) cannot be made.
  bool Init();

  // A picture's pixels as a texture; nullptr for an unusable surface.
  std::shared_ptr<Surface> Upload(SDL_Surface* pixels);
  const ResampledPictures& resampled() const { return resampled_; }
  // The SDL pixel format whose bytes the textures hold: pixels made in it
  // go up without a converted copy.
  static std::uint32_t PictureFormat();
  // A texture of its own with the same pixels, for a picture about to change.
  std::shared_ptr<Surface> Duplicate(const Surface& source);
  // An off-screen screen: a texture that can also be drawn into, at the
  // back buffer's scale (and kept at it when the back buffer changes size)
  // or at one texel a logical pixel.
  std::shared_ptr<Surface> MakeScreen(int width, int height, bool withAlpha, ScreenDensity density);
  // The back buffer becomes `width x height` device pixels, its scale follows,
  // and every live screen is remade at the new scale, its picture scaled
  // along. False when it already has that size.
  bool ResizeBackBuffer(int width, int height);

  Surface& backBuffer() { return backBuffer_; }
  // Device pixels per logical pixel of the current target, the larger of
  // its two directions.
  float TargetScale() const { return target_->scale.larger(); }
  // nullptr selects the back buffer. The surface must have a framebuffer.
  void SetTarget(const std::shared_ptr<Surface>& surface);
  Surface* target() { return target_; }

  void Clear();
  // Opacity 1 draws at full strength; below 1 everything is faded by it.
  void SetOpacity(float opacity) { opacity_ = opacity; }

  // A cell mapped onto four corners (top-left, top-right, bottom-right,
  // bottom-left in target pixels). `useAlpha` false draws the picture opaque.
  void DrawCell(const ImageCell& cell, const std::array<Point2, 4>& corners, bool useAlpha,
                bool mirrored);
  // A cell put texel for texel on the target, its top-left at device pixel
  // (x, y), with its alpha: text rendered at the target's own scale.
  void DrawCellOnPixels(const ImageCell& cell, int x, int y);
  // Solid rectangle [x, x + w) x [y, y + h), colour 0x00RRGGBB.
  void FillRect(int x, int y, int w, int h, Color color);
  // Copies a rectangle of the current target into the cell's top-left.
  bool CopyToCell(int x, int y, int w, int h, const ImageCell& destination);
  // Triangles through a user pixel shader; a null stage samples nothing.
  // `key` names the shader for frame comparison (its handle: never reused).
  void DrawWithShader(const PixelShader& shader, ShaderHandle key, const ShaderConstants& constants,
                      const std::array<std::shared_ptr<Surface>, kShaderTextureStages>& stages,
                      const ShaderVertex* vertices, int triangleCount);
  // The vertex stage that user pixel shaders are linked with.
  static std::string UserVertexShaderSource();

  // Carries out what was recorded so far, for reading pixels back or before
  // GL objects the recorded frame uses go away.
  void Flush();
  // Flush, unless the back buffer already holds what was recorded: a frame
  // repeating the last drawn one, about to be left undrawn.
  void Settle();
  // Ends the frame's drawing. False when the frame repeats the last drawn
  // one and `mustRedraw` is false: nothing is drawn and the picture on
  // screen stays as it is.
  bool EndFrame(bool mustRedraw);
  // Ends a frame that is not shown (hidden window, or superseded by a later
  // frame in the browser): none of its drawing is executed, into the back
  // buffer or into screens; the back buffer keeps the last drawn frame, and
  // the next frame redraws where it differs from that. What was already
  // executed (pixels read back) stays, and the next frame is drawn whole.
  void DropFrame();
  // Draws the back buffer into the window's drawable, letterboxed.
  void Present(int drawableWidth, int drawableHeight);
  // Clears, draws and shader passes executed since the start (texel
  // copies and presentation not counted), for frame figures.
  std::uint64_t passes() const { return passes_; }

 private:
  static constexpr int kMaxVertices = 768;

  // An empty frame after one ended or dropped.
  void BeginNextFrame();
  // A new operation on the current target, which it marks as written.
  DrawOp OpOnTarget();
  void RecordQuad(DrawKey key, Surface* source, const DrawVertex* quad);
  // A cell onto corners already in device pixels.
  void RecordCell(const ImageCell& cell, const std::array<Point2, 4>& device, bool useAlpha,
                  bool mirrored);
  // A surface of its own id with a texture of `width x height`, holding
  // `pixels` (rows of `rowLength` texels, 0: `width`) or nothing yet.
  std::shared_ptr<Surface> NewSurface(int width, int height, const void* pixels = nullptr,
                                      int rowLength = 0);
  // Gives `s` a texture and framebuffer of `width x height`, cleared.
  bool MakeTarget(Surface& s, int width, int height);
  // The same for `width x height` logical pixels at the back buffer's scale.
  bool MakeAtBackBufferScale(Surface& s, int width, int height);
  // The blend every draw has unless it says otherwise: by the source's alpha.
  void BlendAsUsual();
  // Blends by `alpha` whatever alpha the source has (the kit's opacity over
  // a shader's output, or an opaque picture's).
  void BlendByConstant(float alpha);
  // Draws one operation of the frame along the path the plan chooses
  // (draw_path.h).
  void Execute(const DrawOp& op);
  // Draws `op` with `v`, its quad or triangles, along `path`.
  void DrawAlong(DrawPath path, const DrawOp& op, const DrawVertex* v, const PathContext& at);
  // Carries out the frame's operations that touch `box`, and there only;
  // the scissor test is on.
  void DrawWithin(const PixelBox& box);
  // The frame so far repeats the last one drawn, which the back buffer holds.
  bool RepeatsLast() const {
    return fast_.on(FastPath::RepeatedFrame) && lastValid_ && frame_.Repeats(last_);
  }
  // The clear at `i` is painted over at once by the operation after it.
  bool Hidden(std::size_t i) const;
  // Draws the frame into the changed boxes only, the rest of the back buffer
  // holding the same pixels from the frame before.
  void FlushWithin(const ChangedArea& area);
  // An opaque picture drawn one to one, as a copy of memory (DrawPath::TexelCopy).
  void CopyTexels(const DrawOp& op, const DrawVertex* vertices);
  // A copy of the screen into a picture, at its size or `scaled`.
  void CopyScreen(const DrawOp& op, bool scaled);
  // A copy of the screen into a picture of another density (the title's
  // copy at 640 x 480 of a larger back buffer), filtered bilinearly on the
  // way: into a screen by DrawTexture, into a file picture by a blit.
  void CopyScaled(const DrawOp& op);
  // A cell or fill drawn with its quads' vertices along one of the quad paths.
  void DrawQuads(const DrawOp& op, const DrawVertex* vertices, DrawPath path);
  // A filtered draw of a picture from its copy (resampled_pictures.h): on
  // whole device pixels, resampled once to that size; otherwise kept as
  // drawn. False when the draw is to be drawn as it is without the copy.
  bool DrawResampled(const DrawOp& op, const DrawVertex* v, const PathContext& at);
  // The pixels `op` draws with `v`, before blending, in a picture of its box.
  std::shared_ptr<Surface> KeepAsDrawn(const DrawOp& op, const DrawVertex* v,
                                       const ResampledDraw& draw);
  // A pixel shader at every device pixel of its target.
  void DrawPass(const DrawOp& op);
  // A pixel shader's rectangle over a screen of the logical density, run at
  // 640 x 480 and stretched onto a denser target (pass_density.h). False
  // when its 640 x 480 target cannot be made.
  bool DrawStretchedPass(const DrawOp& op);
  // What a faded pass over the copy just before it blends with, blended in
  // at 640 x 480 (the stretch then replaces what is below).
  void BlendCopyUnder(const Surface& copy, const PassRun& run, float opacity);
  // The 640 x 480 pass's `quad` stretched onto `to` of the target, at `opacity`.
  void StretchOnto(Surface& target, const ViewRect& to, const LogicalQuad& quad, float opacity);
  // `source` as a plain textured quad, bilinear, into the bound `target`:
  // the software rasteriser draws it along its fast path for plain quads,
  // where a framebuffer blit costs it a full shader pass.
  void DrawTexture(const Surface& target, const Surface& source,
                   const std::array<DrawVertex, 6>& quad);
  // `source` filtered as `key` says into a picture of the key's size.
  std::shared_ptr<Surface> Resample(const Surface& source, const ResampleKey& key);
  // The program of DrawCubic, linked on the first call; false when it
  // does not link (tried once).
  bool CubicReady();
  // The part `uv` of `source` through the sharp filter of pictures drawn on
  // whole device pixels, onto `quad` of the bound target.
  void DrawCubic(const Surface& source, const std::array<float, 4>& uv, const DrawVertex* quad,
                 const Surface& target, const float* tint, bool keepAlpha);
  void BindForDrawing(Surface* target);
  void SetBlending(bool on);
  void Stream(const DrawVertex* vertices, int count);
  // The filtering program for `source` drawing into `target`, its uniforms
  // set; `quad` is the cell it samples (null: the whole picture).
  void UseFilteringProgram(const Surface& source, const Surface& target, const float* tint,
                           bool keepAlpha, const DrawVertex* quad);
  void Assign(Surface& s) { s.id = ++lastSurfaceId_; }
  // Puts a shader draw's program in use with its uniforms, row values and textures.
  void UseShader(const DrawOp& op, float targetWidth, float targetHeight, float rowScale);

  // The kit's own programs, each with the locations of its uniforms (-1
  // where it has no such uniform).
  enum class Program : std::uint8_t {
    Filtering,  // pictures, bilinear, clamped to their cell
    Plain,      // texel-for-texel draws
    Fill,       // fills and pictures of one colour
    Cubic,      // pictures filtered to a device size (DrawCubic): linked at its first use
    kCount
  };
  struct BuiltInProgram {
    GlProgram id;
    GLint targetSize = -1, tint = -1, keepAlpha = -1, cell = -1;
  };
  // The vertex array and stream, the samplers and the row values' buffer.
  void MakeBuffers();
  // Links `which` from its fragment body; false when it does not link.
  bool Link(Program which, const GlShader& vertex);
  // Puts `which` in use for drawing into `target` with `tint`.
  const BuiltInProgram& Use(Program which, const Surface& target, const float* tint);
  BuiltInProgram& program(Program which) { return programs_[static_cast<std::size_t>(which)]; }
  std::array<BuiltInProgram, static_cast<std::size_t>(Program::kCount)> programs_;
  bool cubicTried_ = false;
  GlVertexArray vertexArray_;
  GlBuffer vertexBuffer_;
  // The row values of user shaders, sent again only when they change.
  GlBuffer rowBuffer_;
  std::array<float, 4 * kShaderRowCount> rowBlock_{};
  std::array<float, kShaderRowCount> sentRows_{};
  bool rowsSent_ = false;
  GlSampler nearest_;
  ImageCell white_;
  Surface backBuffer_;
  Surface* target_ = &backBuffer_;
  std::shared_ptr<Surface> heldTarget_;          // keeps an off-screen target alive while selected
  std::vector<std::weak_ptr<Surface>> screens_;  // made by MakeScreen, to follow a resize
  float opacity_ = 1.0f;
  std::uint64_t lastSurfaceId_ = 0;

  DrawList frame_, last_;
  ChangedArea changed_;
  ResampledPictures resampled_;
  // A copy of the screen into a picture that would copy the same pixels as
  // the last one executed is left out: the title's ripple copies its
  // backdrop every frame, and the backdrop does not change.
  bool RepeatsLastCopy(const DrawKey& copy, const Surface& into) const;
  // The copy at `op` executed: a later one may be left out as a repeat.
  void NoteCopyCarriedOut(const DrawOp& op);
  struct LastCopy {
    DrawList::Beginning before;  // the frame up to the copy
    DrawKey copy;
    SurfaceKey made;                 // the picture as the copy left it
    std::size_t pending = SIZE_MAX;  // index of the copy in frame_ until executed
    bool done = false;
  };
  LastCopy lastCopy_;
  Surface stretchedPass_;           // the 640 x 480 target DrawStretchedPass runs a pass in
  const PixelBox* clip_ = nullptr;  // the box being drawn by FlushWithin
  std::size_t carriedOut_ = 0;      // operations of frame_ already drawn
  bool lastValid_ = false;          // last_ is what the back buffer holds
  bool blending_ = true;
  bool canCopyImages_ = false;  // the driver copies between textures directly
  std::uint64_t passes_ = 0;
  FastPaths fast_;
};

}  // namespace platform::sdl
