#include "platform/sdl/draw_path.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/pass_density.h"

namespace platform::sdl {
namespace {

// The picture's one colour stands for its texels.
bool FilledIn(const Surface& s, const FastPaths& fast) {
  return fast.on(FastPath::OneColour) && s.colour.has_value();
}

// An opaque picture drawn one to one, upright and at full strength puts its
// texels on the target unchanged. Nearest sampling means one to one on
// whole pixels; left to right and top to bottom in both the picture and the
// target rules out a mirror.
bool CopiesTexels(const DrawOp& op, const DrawVertex* v, const PathContext& at) {
  const DrawKey& k = op.key;
  const DrawVertex &first = v[0], &last = v[2];
  return at.canCopyImages && at.fast.on(FastPath::TexelCopy) && k.kind == DrawKind::Cell &&
         static_cast<Sampling>(k.sampling) == Sampling::Nearest && k.opacity >= 1.0f &&
         op.source->opaque && op.source != op.target && first.x < last.x && first.y < last.y &&
         first.u < last.u && first.v < last.v;
}

// A cell or fill drawn by a program over its quad.
DrawPath QuadPath(const DrawOp& op, const PathContext& at) {
  const DrawKey& k = op.key;
  // A picture of one colour gives that colour however it is sampled.
  if (k.kind == DrawKind::Fill || FilledIn(*op.source, at.fast)) return DrawPath::Fill;
  const bool plain =
      static_cast<Sampling>(k.sampling) == Sampling::Nearest && (k.keepAlpha || op.source->opaque);
  return plain ? DrawPath::Plain : DrawPath::Filtered;
}

}  // namespace

std::optional<ResampledDraw> Resampling(const DrawOp& op, const DrawVertex* v,
                                        const FastPaths& fast) {
  const DrawKey& k = op.key;
  const Surface& source = *op.source;
  if (!fast.on(FastPath::Resampled) || k.kind != DrawKind::Cell || source.framebuffer ||
      k.vertexCount != 6 || static_cast<Sampling>(k.sampling) == Sampling::Nearest)
    return std::nullopt;
  // Faded, a picture of one colour is filled in for less than a copy of it
  // costs to blend.
  if (FilledIn(source, fast) && k.opacity < 1.0f) return std::nullopt;
  // Upright, left to right and top to bottom; a mirrored picture reads its
  // texture from right to left.
  const DrawVertex &tl = v[0], &br = v[2];
  if (!(Upright(v) && tl.x < br.x && tl.y < br.y && tl.v < br.v)) return std::nullopt;
  ResampledDraw d;
  d.mirrored = tl.u > br.u;
  d.key.source = source.id;
  d.key.version = source.version;
  d.key.uv = {std::min(tl.u, br.u), tl.v, std::max(tl.u, br.u), br.v};
  const bool whole = Whole(tl.x) && Whole(tl.y) && Whole(br.x) && Whole(br.y);
  if (whole && !op.target->scale.unit()) {
    d.left = tl.x, d.top = tl.y, d.right = br.x, d.bottom = br.y;
  } else {
    // A copy blends as its draw only when the draw's alpha is the copy's:
    // at full strength, with the picture's own alpha. Its clear texels
    // around the quad leave the target as it was. A picture of one colour
    // is filled in for less.
    if (d.mirrored || !k.keepAlpha || k.opacity < 1.0f || FilledIn(source, fast))
      return std::nullopt;
    d.asDrawn = true;
    d.left = std::floor(tl.x), d.top = std::floor(tl.y);
    d.right = std::ceil(br.x), d.bottom = std::ceil(br.y);
    d.key.at = {tl.x, tl.y, br.x, br.y};
    d.key.targetWidth = op.target->width;
    d.key.targetHeight = op.target->height;
  }
  d.key.width = static_cast<int>(d.right - d.left);
  d.key.height = static_cast<int>(d.bottom - d.top);
  return d;
}

DrawPath ChoosePath(const DrawOp& op, const DrawVertex* v, const PathContext& at) {
  const DrawKey& k = op.key;
  switch (k.kind) {
    case DrawKind::Clear: return DrawPath::Clear;
    case DrawKind::Copy:
      return k.rect[2] == k.rect[6] && k.rect[3] == k.rect[7] ? DrawPath::Copy
                                                              : DrawPath::CopyScaled;
    case DrawKind::Shader:
      return at.fast.on(FastPath::StretchedPass) && StretchedPass(op, v) ? DrawPath::StretchedPass
                                                                         : DrawPath::Pass;
    case DrawKind::Cell:
      if (Resampling(op, v, at.fast)) return DrawPath::Resampled;
      if (CopiesTexels(op, v, at)) return DrawPath::TexelCopy;
      return QuadPath(op, at);
    case DrawKind::Fill: return QuadPath(op, at);
  }
  return DrawPath::Filtered;
}

}  // namespace platform::sdl
