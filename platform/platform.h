// The game kit: every operation the scenes use to draw, play sound and read
// input. Scenes call these free functions; an installed Backend (SDL for the
// real game, recording for tests and tools) carries them out. Nothing outside
// platform/ includes SDL, OpenGL or the audio library.
//
// Handles (handles.h) are typed by kind, 32-bit signed inside: -1 is a failed
// load, 0 was never loaded, and an invalid or freed handle makes every call on
// it a quiet no-op. A freed handle is never issued again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/handles.h"
#include "platform/operations.h"

namespace platform {

using Color = std::uint32_t;  // 0x00RRGGBB, made by MakeColor
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

enum BlendMode : int { kBlendNone = 0, kBlendAlpha = 1 };
enum FontType : int { kFontTypeDefault = -1, kFontTypeNormal = 0, kFontTypeAntialiased = 2 };
enum PlayMode : int { kPlayBackground = 1, kPlayLoop = 3 };
enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };
// What moved the pointer last: a mouse (or pen, touchpad) or a finger on a
// touch screen, whose taps also arrive as the left button.
enum PointerKind : int { kPointerMouse = 0, kPointerFinger = 1 };

// Key codes (scan-code numbering). The game asks only for E, S and C.
namespace key {
constexpr int kEscape = 1, k1 = 2, k0 = 11, kBack = 14, kTab = 15, kQ = 16, kW = 17, kE = 18,
              kR = 19, kT = 20, kY = 21, kU = 22, kI = 23, kO = 24, kP = 25, kReturn = 28,
              kLControl = 29, kA = 30, kS = 31, kD = 32, kF = 33, kG = 34, kH = 35, kJ = 36,
              kK = 37, kL = 38, kLShift = 42, kZ = 44, kX = 45, kC = 46, kV = 47, kB = 48, kN = 49,
              kM = 50, kRShift = 54, kLAlt = 56, kSpace = 57, kF11 = 87, kNumpadEnter = 156,
              kRControl = 157, kRAlt = 184, kUp = 200, kPageUp = 201, kLeft = 203, kRight = 205,
              kDown = 208, kPageDown = 209;
}  // namespace key

using KeyStates = std::array<char, 256>;  // nonzero = held

// One vertex of the shader quad: position in screen pixels, colours, texture
// coordinates. All fields are filled by the caller.
struct ShaderVertex {
  float x = 0, y = 0, z = 0, rhw = 0;
  std::array<std::uint8_t, 4> diffuse{};
  std::array<std::uint8_t, 4> specular{};
  float u = 0, v = 0, su = 0, sv = 0;
};
using ShaderConstant = std::array<float, 4>;
// The shader's constant registers (c[0] to c[31]) and texture stages (0 to 3).
constexpr int kShaderConstantCount = 32;
constexpr int kShaderTextureStages = 4;
// Values a pixel shader reads by the row of the 640 x 480 screen it draws
// on: work that depends on the row alone is done once a row, not per pixel.
constexpr int kShaderRowCount = 480;

// How many pixels an off-screen screen holds for each of its logical pixels:
// as many as the back buffer (the window's own), or one, for an effect that
// a larger window would only make dearer to run, not finer.
enum class ScreenDensity : int { kBackBuffer = 0, kLogical = 1 };

// The operations of operations.h, as free functions.
PLATFORM_OPERATIONS(PLATFORM_DECLARE)

// Calls `frame` once a frame, 60 times a second, until it returns false. In
// the browser it does not return: the page goes on calling.
void RunFrames(const std::function<bool()>& frame);
// 1 where the game may end itself (a desktop), 0 where its host keeps it (a page).
int CanQuit();
// The mode and parameter last set (kBlendNone and 0 before any), so that a
// layer drawn over a scene can draw at full strength and leave the scene's
// mode as it found it.
void GetBlendMode(int* mode, int* param);
Color MakeColor(int r, int g, int b);
int DrawFormattedText(int x, int y, Color color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// --- Bookkeeping, for tests and tools -------------------------------------------
struct LiveCounts {
  int images = 0, fonts = 0, sounds = 0, shaders = 0;
};
LiveCounts GetLiveCounts();

}  // namespace platform
