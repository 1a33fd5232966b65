// User pixel shaders: the ".pso" files under ShaderFiles/ hold GLSL source
// of a fragment shader, which is linked here with the kit's own vertex stage.
//
// The contract a ".pso" file is written against:
//   - GLSL "#version 330 core" (added when the file has no #version line; in
//     the browser the file's version line gives way to "#version 300 es"
//     with float precision high, see gl_dialect.h);
//   - `in vec2 uv;` the texture coordinate (u, v) of the vertex, interpolated;
//     (0, 0) is the top-left of a texture, as the game's vertices give it;
//   - `uniform sampler2D tex0;` the image set for texture stage 0 (tex1 to
//     tex3 for stages 1 to 3); pictures and off-screen screens are stored top
//     row first, so texture(tex0, uv) samples what the game expects;
//   - `uniform vec4 c[32];` the constant registers: SetShaderConstant(N, v)
//     sets c[N] (the title ripple uses c[22] and c[23]);
//   - `layout(std140) uniform ShaderRows { vec4 rows[480]; };` and
//     `uniform float rowScale;` the row values: rows[r].x is value r of
//     SetShaderRows, where r = int(gl_FragCoord.y * rowScale) is the row of
//     the 640 x 480 screen being drawn, top row first, at any window size;
//   - one `out vec4` colour output. Its alpha is not used for blending:
//     the kit fades the result by the current blend opacity instead.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/gl_objects.h"

namespace platform::sdl {

// What a shader draw hands its program besides textures.
struct ShaderConstants {
  std::array<ShaderConstant, kShaderConstantCount> registers{};
  std::array<float, kShaderRowCount> rows{};
  bool operator==(const ShaderConstants&) const = default;
};

class PixelShader {
 public:
  // Empty when the source does not compile or link; `log` then holds the
  // driver's words on why (the game shows its backdrop without the effect).
  static std::optional<PixelShader> FromSource(std::string source, std::string& log);

  GLuint program() const { return program_.get(); }
  // Whether the program reads the row values (they go in a buffer of their
  // own, bound at kRowsBinding).
  bool readsRows() const { return readsRows_; }
  static constexpr GLuint kRowsBinding = 0;
  // Sets the uniforms that change between draws; the program must be in use.
  // `rowScale`: rows of the screen per pixel row of the target.
  void Apply(const ShaderConstants& constants, float targetWidth, float targetHeight,
             float rowScale) const;

 private:
  GlProgram program_;
  GLint constantsLoc_ = -1;
  GLint targetSizeLoc_ = -1;
  GLint rowScaleLoc_ = -1;
  bool readsRows_ = false;
};

}  // namespace platform::sdl
