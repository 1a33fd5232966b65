#version 330 core
// The title backdrop's ripple: every row of the screen copy slides sideways
// by its own amount, which the game works out once a row and hands over as
// the row values, so the sea seems to sway.
//   c[22] = (width, height, 1/width, 1/height) of the screen
//   rows[r].x = how far row r of the screen slides, in pixels
in vec2 uv;
out vec4 fragColor;
uniform sampler2D tex0;
uniform vec4 c[32];
layout(std140) uniform ShaderRows {
  vec4 rows[480];
};
uniform float rowScale;

void main() {
  vec4 screen = c[22];
  int row = clamp(int(gl_FragCoord.y * rowScale), 0, 479);
  vec2 p = vec2(uv.x + rows[row].x * screen.z, uv.y);
  p.x = clamp(p.x, 0.5 * screen.z, 1.0 - 0.5 * screen.z);
  fragColor = vec4(texture(tex0, p).rgb, 1.0);
}
