// Shader sources under the dialect's header: the desktop keeps a file's own
// version line, the browser's ES replaces it and must have it first.
#include "platform/sdl/gl_dialect.h"

#include <gtest/gtest.h>

namespace platform::sdl::gl {
namespace {

TEST(GlDialect, ShaderHeaderByDialect) {
  const std::string es = "#version 300 es\nprecision highp float;\n";
  const struct {
    const char* what;
    std::string body;
    bool replace;
    std::string expected;
  } cases[] = {
      {"no version line", "void main() {}\n", false, "#version 330 core\nvoid main() {}\n"},
      {"own line kept", "#version 330 core\nvoid main() {}\n", false,
       "#version 330 core\nvoid main() {}\n"},
      {"ES replaces it", "#version 330 core\nvoid main() {}\n", true, es + "void main() {}\n"},
      {"ES after blank lines", "\n  \n#version 330 core\nout vec4 o;", true, es + "out vec4 o;"},
      {"ES adds it", "// a comment\nvoid main() {}", true, es + "// a comment\nvoid main() {}"},
      {"version line alone", "#version 330 core", true, es},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnderHeader(c.body, c.replace ? es : "#version 330 core\n", c.replace), c.expected)
        << c.what;
}

}  // namespace
}  // namespace platform::sdl::gl
