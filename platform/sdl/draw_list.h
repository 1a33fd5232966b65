// One frame's drawing as plain values, so that it can be executed later
// and compared with the frame before. Storage is kept between frames: once
// warmed up, recording a frame allocates nothing.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/pixel_shader.h"
#include "platform/sdl/surface.h"

namespace platform::sdl {

enum class DrawKind : std::uint8_t { Clear, Cell, Fill, Copy, Shader };

// How a quad samples its picture. Bilinear filtering of a picture drawn
// unscaled, unturned and on whole pixels reads texel centres only, which
// nearest filtering gives at a lower price. Every other draw is bilinear:
// a draw reads the file of its picture that shrinks by at most half
// (picture_density.h), where bilinear filtering reads every texel.
enum class Sampling : std::uint8_t { Linear, Nearest };

struct SurfaceKey {
  std::uint64_t id = 0, version = 0;
  bool operator==(const SurfaceKey&) const = default;
};

inline SurfaceKey KeyOf(const Surface* s) {
  return s ? SurfaceKey{s->id, s->version} : SurfaceKey{};
}

// Everything that decides what an operation puts on screen, and nothing
// else (no pointers, no GL names that could be reused).
struct DrawKey {
  DrawKind kind = DrawKind::Clear;
  bool keepAlpha = false;
  std::uint8_t sampling = 0;
  std::uint64_t target = 0;  // id of the surface drawn into
  SurfaceKey source;         // picture drawn, or the one copied into
  std::array<SurfaceKey, kShaderTextureStages> stages{};
  ShaderHandle shader = kNoHandle;
  float opacity = 1.0f;
  Color color = 0;
  std::array<int, 8> rect{};  // copies: x, y, w, h, then destination x, y, w, h (device pixels)
  int firstVertex = 0, vertexCount = 0, constants = -1;
  bool operator==(const DrawKey&) const = default;
};

struct DrawVertex {
  float x, y, u, v;
  bool operator==(const DrawVertex&) const = default;
};

// The two triangles of an upright quad, from its left, top, right and bottom
// edges and the texture coordinates at its top-left and bottom-right corners,
// in the order every quad is kept: top-left, top-right, bottom-right, then
// top-left, bottom-right, bottom-left.
constexpr std::array<DrawVertex, 6> UprightQuad(float l, float t, float r, float b, float u0 = 0,
                                                float v0 = 0, float u1 = 0, float v1 = 0) {
  return {{{l, t, u0, v0},
           {r, t, u1, v0},
           {r, b, u1, v1},
           {l, t, u0, v0},
           {r, b, u1, v1},
           {l, b, u0, v1}}};
}

// A quad kept as UprightQuad keeps one: its sides along the target's axes.
inline bool Upright(const DrawVertex* v) {
  return v[0].y == v[1].y && v[5].y == v[2].y && v[0].x == v[5].x && v[1].x == v[2].x;
}

inline bool Whole(float v) { return v == std::floor(v); }

// The operation itself: its key plus what carrying it out needs.
struct DrawOp {
  DrawKey key;
  Surface* target = nullptr;
  Surface* source = nullptr;
  std::array<Surface*, kShaderTextureStages> stages{};
  GLuint program = 0;
  const PixelShader* shader = nullptr;
};

class DrawList {
 public:
  // Room for a busy frame, so that the first frames need not grow it.
  void Reserve() {
    ops_.reserve(1024);
    vertices_.reserve(8192);
    constants_.reserve(16);
    held_.reserve(1024);
  }
  void Clear() {
    ops_.clear();
    vertices_.clear();
    constants_.clear();
    held_.clear();
    writesPictures_ = false;
  }
  // The list keeps `s` alive until it is cleared, so a picture deleted after
  // being drawn still exists when the frame is executed.
  Surface* Hold(const std::shared_ptr<Surface>& s) {
    if (s) held_.push_back(s);
    return s.get();
  }
  DrawOp& Add(const DrawOp& op) {
    ops_.push_back(op);
    return ops_.back();
  }
  int AddVertices(const DrawVertex* v, int count) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + count);
    return first;
  }
  int AddConstants(const ShaderConstants& c) {
    constants_.push_back(c);
    return static_cast<int>(constants_.size()) - 1;
  }
  // Once executed, the list is only compared with: its pictures may go.
  void ReleaseHeld() { held_.clear(); }
  // A draw into an off-screen screen or a picture, rather than the back buffer.
  void NoteWritesPicture() { writesPictures_ = true; }

  // The list so far as plain values, for a later frame's beginning to be
  // compared with. Its storage is kept between saves.
  struct Beginning {
    std::vector<DrawKey> keys;
    std::vector<DrawVertex> vertices;
    std::vector<ShaderConstants> constants;
  };
  void SaveTo(Beginning& b) const {
    b.keys.clear();
    for (const DrawOp& op : ops_) b.keys.push_back(op.key);
    b.vertices.assign(vertices_.begin(), vertices_.end());
    b.constants.assign(constants_.begin(), constants_.end());
  }
  bool SameAs(const Beginning& b) const {
    if (ops_.size() != b.keys.size()) return false;
    for (std::size_t i = 0; i < ops_.size(); ++i)
      if (!(ops_[i].key == b.keys[i])) return false;
    return vertices_ == b.vertices && constants_ == b.constants;
  }
  const std::vector<DrawOp>& ops() const { return ops_; }
  const DrawVertex* vertices(int first) const { return vertices_.data() + first; }
  const ShaderConstants& constants(int i) const { return constants_[static_cast<std::size_t>(i)]; }
  bool writesPictures() const { return writesPictures_; }

  // The one rule of a still frame: it may be left undrawn, the picture on
  // screen standing for it, when it changes no picture and repeats the last
  // drawn frame operation for operation, argument for argument.
  bool Repeats(const DrawList& last) const {
    if (writesPictures_ || ops_.size() != last.ops_.size()) return false;
    for (std::size_t i = 0; i < ops_.size(); ++i)
      if (!(ops_[i].key == last.ops_[i].key)) return false;
    return vertices_ == last.vertices_ && constants_ == last.constants_;
  }

 private:
  std::vector<DrawOp> ops_;
  std::vector<DrawVertex> vertices_;
  std::vector<ShaderConstants> constants_;
  std::vector<std::shared_ptr<Surface>> held_;
  bool writesPictures_ = false;
};

}  // namespace platform::sdl
