/*
 * Turns the GLSL source of a fragment shader into a linked program and later hands it the values
 * of each draw. FromSource compiles and links the two stages, then looks up the uniform locations
 * and sets the texture units and the row block's binding, which stay with the program. Apply sends
 * only what changes between draws, to whichever program is in use.
 */
#include "platform/sdl/pixel_shader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/sdl/gl_dialect.h"
#include "platform/sdl/renderer.h"

namespace platform::sdl {
namespace {

// The driver's info log of a shader or program, trimmed.
template <typename GetLength, typename GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the closing NUL and is 0 when there is no log: the one zero byte kept then
  // ends the string for strlen, and the result is empty.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  getLog(object, length, nullptr, log.data());
  log.resize(std::strlen(log.c_str()));
  while (!log.empty() && std::isspace(static_cast<unsigned char>(log.back()))) log.pop_back();
  // One line on stderr per file, however many the driver wrote.
  std::replace(log.begin(), log.end(), '\n', ' ');
  return log;
}

GlShader Compile(GLenum kind, const std::string& source, std::string& log) {
  GlShader shader(glCreateShader(kind));
  const char* text = source.c_str();
  glShaderSource(shader.get(), 1, &text, nullptr);
  glCompileShader(shader.get());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    log = "does not compile: " + InfoLog(shader.get(), glGetShaderiv, glGetShaderInfoLog);
    return {};
  }
  return shader;
}

}  // namespace

std::optional<PixelShader> PixelShader::FromSource(std::string source, std::string& log) {
  source = gl::WithHeader(source);
  GlShader vertex = Compile(GL_VERTEX_SHADER, Renderer::UserVertexShaderSource(), log);
  // Compiled even if the vertex stage failed; if both fail, `log` keeps this stage's message.
  GlShader fragment = Compile(GL_FRAGMENT_SHADER, source, log);
  if (!vertex || !fragment) return std::nullopt;

  PixelShader shader;
  shader.program_ = GlProgram(glCreateProgram());
  const GLuint p = shader.program_.get();
  glAttachShader(p, vertex.get());
  glAttachShader(p, fragment.get());
  // Locations take effect at the next link, so they are bound before it; 0 and 1 match the
  // renderer's vertex array.
  glBindAttribLocation(p, 0, "position");
  glBindAttribLocation(p, 1, "texCoord");
  glLinkProgram(p);
  GLint ok = GL_FALSE;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  // A shader still attached would outlive its deletion for as long as the program does.
  glDetachShader(p, vertex.get());
  glDetachShader(p, fragment.get());
  if (ok != GL_TRUE) {
    log = "does not link: " + InfoLog(p, glGetProgramiv, glGetProgramInfoLog);
    return std::nullopt;
  }

  shader.constantsLoc_ = glGetUniformLocation(p, "c");
  shader.targetSizeLoc_ = glGetUniformLocation(p, "targetSize");
  shader.rowScaleLoc_ = glGetUniformLocation(p, "rowScale");
  const GLuint rows = glGetUniformBlockIndex(p, "ShaderRows");
  shader.readsRows_ = rows != GL_INVALID_INDEX;
  if (shader.readsRows_) glUniformBlockBinding(p, rows, kRowsBinding);
  // glUniform1i writes to the program in use, so this one is put in use briefly and the caller's
  // restored.
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(p);
  for (int stage = 0; stage < kShaderTextureStages; ++stage) {
    const std::string name = "tex" + std::to_string(stage);
    const GLint loc = glGetUniformLocation(p, name.c_str());
    if (loc >= 0) glUniform1i(loc, stage);
  }
  glUseProgram(static_cast<GLuint>(previous));
  return shader;
}

void PixelShader::Apply(const ShaderConstants& constants, float targetWidth, float targetHeight,
                        float rowScale) const {
  // The registers lie one after another, so a single call from the first sends them all.
  if (constantsLoc_ >= 0)
    glUniform4fv(constantsLoc_, kShaderConstantCount, constants.registers[0].data());
  if (targetSizeLoc_ >= 0) glUniform2f(targetSizeLoc_, targetWidth, targetHeight);
  if (rowScaleLoc_ >= 0) glUniform1f(rowScaleLoc_, rowScale);
}

}  // namespace platform::sdl
