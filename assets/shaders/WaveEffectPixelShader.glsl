#version 330 core
// The title backdrop's ripple: every row of the screen copy slides sideways
// along a sine that moves with time, so the sea seems to sway.
//   c[22] = (width, height, 1/width, 1/height) of the screen
//   c[23] = (amplitude in pixels, phase 2*pi*t, strength, 2*pi / wavelength in pixels)
in vec2 uv;
out vec4 fragColor;
uniform sampler2D tex0;
uniform vec4 c[32];

// The title's wave counter starts over every 641 frames (t = 0 to 640/60 s),
// so both waves run whole cycles over that period: 11 and 5 of them, close to
// one cycle a second and half that. At t's own rate the phase would jump at
// the wrap and every row would leap sideways in one frame.
const float kPeriodSeconds = 641.0 / 60.0;
const float kFastCycles = 11.0;
const float kSlowCycles = 5.0;

// sin(x) within 0.0011 for any x, so that a row sits within 0.01 px of
// where the true sine puts it: a parabola through each half-wave, then a
// correction of its shape. A few operations, where a software renderer
// evaluates the built-in sin in full for every pixel.
float fastSin(float x) {
  float t = x * 0.15915494 + 0.5;
  t = 2.0 * (t - floor(t)) - 1.0;  // x in half-turns, wrapped to -1 to 1
  float y = 4.0 * t * (1.0 - abs(t));
  return y + 0.225 * y * (abs(y) - 1.0);
}

void main() {
  vec4 screen = c[22];
  vec4 wave = c[23];
  float row = uv.y * screen.y;
  // wave.y = 2*pi*t; scaled to whole cycles per period.
  float fast = wave.y * (kFastCycles / kPeriodSeconds);
  float slow = wave.y * (kSlowCycles / kPeriodSeconds);
  float shift = wave.x * wave.z * fastSin(row * wave.w + fast);
  // A second, slower swell keeps the motion from looking mechanical.
  shift += 0.5 * wave.x * wave.z * fastSin(row * wave.w * 0.37 - slow);
  vec2 p = vec2(uv.x + shift * screen.z, uv.y);
  p.x = clamp(p.x, 0.5 * screen.z, 1.0 - 0.5 * screen.z);
  fragColor = vec4(texture(tex0, p).rgb, 1.0);
}
