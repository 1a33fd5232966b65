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

namespace platform {

using Color = std::uint32_t;  // 0x00RRGGBB, made by MakeColor
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

enum BlendMode : int { kBlendNone = 0, kBlendAlpha = 1 };
enum FontType : int { kFontTypeDefault = -1, kFontTypeNormal = 0, kFontTypeAntialiased = 2 };
enum PlayMode : int { kPlayBackground = 1, kPlayLoop = 3 };
enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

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

// --- Window and frame ------------------------------------------------------
int SetWindowTitle(const char* utf8Title);
int SetGraphicsMode(int width, int height, int bitsPerPixel, int refreshRate);
int SetWindowed(int windowed);
int SetGraphicsBackend(int backend);
// The operating system's Yes/No question; true when answered Yes.
bool AskYesNo(const char* utf8Text, const char* utf8Caption);
int PlatformInit();  // 0 when running (also when already running), -1 on failure
int PlatformEnd();
int ProcessMessages();  // nonzero once the window was closed or the platform failed
int ClearScreen();
int FlipScreen();  // presents the back buffer, paced to 60 frames per second
// Calls `frame` once a frame, 60 times a second, until it returns false. In
// the browser it does not return: the page goes on calling.
void RunFrames(const std::function<bool()>& frame);
int SetDrawTarget(ScreenHandle screen);
int ShowMouseCursor(int show);
// Switches the running window to full screen (1) or back to a window (0).
int SetFullScreen(int fullScreen);
int IsFullScreen();  // 1 full screen, 0 a window, -1 when not running
// 1 where the game may end itself (a desktop), 0 where its host keeps it (a page).
int CanQuit();

// --- Input -------------------------------------------------------------------
int GetKeyStates(KeyStates& out);
int GetMousePosition(int* x, int* y);  // back-buffer pixels
int GetMouseButtons();                 // MouseButton bits
int GetMouseWheel(int clear);          // notches since the last clearing call
int IsKeyDown(int keyCode);

// --- Pictures ----------------------------------------------------------------
ImageHandle LoadImage(const char* path);
// Cuts `count` cells of cellW x cellH, `across` per row, `down` rows, left to
// right then top to bottom. Writes `count` handles to `out`; 0 or -1.
int LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                   ImageHandle* out);
int DrawImage(int x, int y, ImageHandle image, bool transparent);
// Centred at (cx, cy), scaled, turned clockwise by `angle` radians.
int DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                     bool transparent, bool mirrored = false);
int DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled);
int SetBlendMode(int mode, int param);
// The mode and parameter last set (kBlendNone and 0 before any), so that a
// layer drawn over a scene can draw at full strength and leave the scene's
// mode as it found it.
void GetBlendMode(int* mode, int* param);
int DeleteImage(ImageHandle image);
int GetImageSize(ImageHandle image, int* width, int* height);

// --- Pixel-shader effect -------------------------------------------------------
ScreenHandle MakeScreen(int width, int height, bool withAlpha);
int CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination);
ShaderHandle LoadPixelShader(const char* path);
int DeleteShader(ShaderHandle shader);
int SetPixelShader(ShaderHandle shader);
int SetShaderTexture(int stage, ImageHandle image);
int SetShaderConstant(int reg, const ShaderConstant& value);
// Sets the row values, top row first (`count` of them; the rows below read 0).
int SetShaderRows(const float* values, int count);
int DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount);

// --- Text --------------------------------------------------------------------
int SetDefaultFont(const char* face, int charset);
int SetDefaultFontType(int type);
FontHandle CreateFont(const char* face, int size, int thickness, int type);
int DeleteFont(FontHandle font);
Color MakeColor(int r, int g, int b);
int DrawText(int x, int y, const char* utf8, Color color, FontHandle font);
int SetFontSize(int size);
int DrawFormattedText(int x, int y, Color color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// --- Sound -------------------------------------------------------------------
SoundHandle LoadSound(const char* path, int buffers);
int PlaySound(SoundHandle sound, int mode, bool fromStart = true);
int StopSound(SoundHandle sound);
int DeleteSound(SoundHandle sound);
// Frees the sound once it has played out (at once when it is not playing):
// a jingle may outlive the scene that started it.
int DeleteSoundWhenDone(SoundHandle sound);
int SetSoundLoopPoint(SoundHandle sound, int milliseconds);
int DeleteAllSounds();  // also stops the file sound
int PlaySoundFile(const char* path, int mode);
int StopSoundFile();
// Levels of the music (looping sounds and sound files) and of the other
// sounds, in percent (0 silent, 100 the sounds as they are); at once, also
// for what is playing.
int SetSoundVolume(int musicPercent, int effectPercent);

// --- Random ------------------------------------------------------------------
int Random(int maxInclusive);  // uniform 0..maxInclusive

// --- Bookkeeping, for tests and tools -------------------------------------------
struct LiveCounts {
  int images = 0, fonts = 0, sounds = 0, shaders = 0;
};
LiveCounts GetLiveCounts();

}  // namespace platform
