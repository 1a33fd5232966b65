#version 330 core
// The title backdrop's ripple: every row of the screen copy slides sideways
// along a sine that moves with time, so the sea seems to sway.
//   c[22] = (width, height, 1/width, 1/height) of the screen
//   c[23] = (amplitude in pixels, phase 2*pi*t, strength, 2*pi / wavelength in pixels)
in vec2 uv;
out vec4 fragColor;
uniform sampler2D tex0;
uniform vec4 c[32];

void main() {
  vec4 screen = c[22];
  vec4 wave = c[23];
  float row = uv.y * screen.y;
  float shift = wave.x * wave.z * sin(row * wave.w + wave.y);
  // A second, slower swell keeps the motion from looking mechanical.
  shift += 0.5 * wave.x * wave.z * sin(row * wave.w * 0.37 - wave.y * 0.5);
  vec2 p = vec2(uv.x + shift * screen.z, uv.y);
  p.x = clamp(p.x, 0.5 * screen.z, 1.0 - 0.5 * screen.z);
  fragColor = vec4(texture(tex0, p).rgb, 1.0);
}
