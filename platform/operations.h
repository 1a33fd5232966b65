// Every operation of the game kit, listed once. Each entry is
//
//   X(result, Name, (parameters), (arguments), result when no backend is installed)
//
// and the list is expanded into the free functions of platform.h, their
// forwarding to the installed backend (platform.cpp), the Backend interface,
// and the declarations of every backend (CheckedBackend, the SDL kit, the
// recording backend), each of which defines them all. A parameter's default
// is written PLATFORM_DEFAULT(value): kept where an operation is declared,
// dropped where it is defined. A new operation is one line here, then its
// body in each backend; the compiler names any backend that lacks it.
//
// Not listed, since they differ between the free function and the backend:
// RunFrames (a loop of its own without a backend), DrawFormattedText (formats
// its text before the backend sees it) and GetLiveCounts (const).
#pragma once

// --- Window and frame --------------------------------------------------------
#define PLATFORM_WINDOW_OPERATIONS(X)                                                         \
  X(int, SetWindowTitle, (const char* utf8Title), (utf8Title), -1)                            \
  X(int, SetGraphicsMode, (int width, int height, int bitsPerPixel, int refreshRate),         \
    (width, height, bitsPerPixel, refreshRate), -1)                                           \
  X(int, SetWindowed, (int windowed), (windowed), -1)                                         \
  X(int, SetGraphicsBackend, (int backend), (backend), -1)                                    \
  /* The operating system's Yes/No question; true when answered Yes. */                       \
  X(bool, AskYesNo, (const char* utf8Text, const char* utf8Caption), (utf8Text, utf8Caption), \
    false)                                                                                    \
  /* 0 when running (also when already running), -1 on failure. */                            \
  X(int, PlatformInit, (), (), -1)                                                            \
  X(int, PlatformEnd, (), (), -1)                                                             \
  /* Nonzero once the window was closed or the platform failed. */                            \
  X(int, ProcessMessages, (), (), -1)                                                         \
  X(int, ClearScreen, (), (), -1)                                                             \
  /* Presents the back buffer, paced to 60 frames per second. */                              \
  X(int, FlipScreen, (), (), -1)                                                              \
  X(int, SetDrawTarget, (ScreenHandle screen), (screen), -1)                                  \
  X(int, ShowMouseCursor, (int show), (show), -1)                                             \
  /* Switches the running window to full screen (1) or back to a window (0). */               \
  X(int, SetFullScreen, (int fullScreen), (fullScreen), -1)                                   \
  /* 1 full screen, 0 a window, -1 when not running. */                                       \
  X(int, IsFullScreen, (), (), -1)

// --- Input -------------------------------------------------------------------
#define PLATFORM_INPUT_OPERATIONS(X)                                           \
  X(int, GetKeyStates, (KeyStates & out), (out), -1)                           \
  /* Back-buffer pixels. */                                                    \
  X(int, GetMousePosition, (int* x, int* y), (x, y), -1)                       \
  /* MouseButton bits. */                                                      \
  X(int, GetMouseButtons, (), (), 0)                                           \
  /* Notches since the last clearing call. */                                  \
  X(int, GetMouseWheel, (int clear), (clear), 0)                               \
  X(int, IsKeyDown, (int keyCode), (keyCode), 0)                               \
  /* PointerKind of the last pointer input. */                                 \
  X(int, GetPointerKind, (), (), kPointerMouse)                                \
  /* Times a finger asked for the menu (a two-finger tap, or the page's menu   \
     button in the browser) since the last clearing call. */                   \
  X(int, GetMenuRequests, (int clear), (clear), 0)                             \
  /* Shows or hides the platform's own menu button for fingers (the page's, in \
     the browser); -1 where the platform has none. */                          \
  X(int, ShowMenuButton, (int show), (show), -1)

// --- Pictures ----------------------------------------------------------------
#define PLATFORM_PICTURE_OPERATIONS(X)                                                           \
  X(ImageHandle, LoadImage, (const char* path), (path), kInvalidHandle)                          \
  /* Cuts `count` cells of cellW x cellH, `across` per row, `down` rows, left to right then      \
     top to bottom. Writes `count` handles to `out`; 0 or -1. */                                 \
  X(int, LoadImageStrip,                                                                         \
    (const char* path, int count, int across, int down, int cellW, int cellH, ImageHandle* out), \
    (path, count, across, down, cellW, cellH, out), -1)                                          \
  X(int, DrawImage, (int x, int y, ImageHandle image, bool transparent),                         \
    (x, y, image, transparent), -1)                                                              \
  /* Centred at (cx, cy), scaled, turned clockwise by `angle` radians. */                        \
  X(int, DrawImageRotated,                                                                       \
    (int cx, int cy, double scale, double angle, ImageHandle image, bool transparent,            \
     bool mirrored PLATFORM_DEFAULT(false)),                                                     \
    (cx, cy, scale, angle, image, transparent, mirrored), -1)                                    \
  X(int, DrawBox, (int x1, int y1, int x2, int y2, Color color, bool filled),                    \
    (x1, y1, x2, y2, color, filled), -1)                                                         \
  X(int, SetBlendMode, (int mode, int param), (mode, param), -1)                                 \
  X(int, DeleteImage, (ImageHandle image), (image), -1)                                          \
  X(int, GetImageSize, (ImageHandle image, int* width, int* height), (image, width, height), -1)

// --- Pixel-shader effect -------------------------------------------------------
#define PLATFORM_SHADER_OPERATIONS(X)                                                 \
  X(ScreenHandle, MakeScreen,                                                         \
    (int width, int height, bool withAlpha,                                           \
     ScreenDensity density PLATFORM_DEFAULT(ScreenDensity::kBackBuffer)),             \
    (width, height, withAlpha, density), kInvalidHandle)                              \
  X(int, CaptureScreen, (int x1, int y1, int x2, int y2, ImageHandle destination),    \
    (x1, y1, x2, y2, destination), -1)                                                \
  X(ShaderHandle, LoadPixelShader, (const char* path), (path), kInvalidHandle)        \
  X(int, DeleteShader, (ShaderHandle shader), (shader), -1)                           \
  X(int, SetPixelShader, (ShaderHandle shader), (shader), -1)                         \
  X(int, SetShaderTexture, (int stage, ImageHandle image), (stage, image), -1)        \
  X(int, SetShaderConstant, (int reg, const ShaderConstant& value), (reg, value), -1) \
  /* Sets the row values, top row first (`count` of them; the rows below read 0). */  \
  X(int, SetShaderRows, (const float* values, int count), (values, count), -1)        \
  X(int, DrawPolygonsWithShader, (const ShaderVertex* vertices, int triangleCount),   \
    (vertices, triangleCount), -1)

// --- Text --------------------------------------------------------------------
#define PLATFORM_TEXT_OPERATIONS(X)                                                \
  X(int, SetDefaultFont, (const char* face, int charset), (face, charset), -1)     \
  X(int, SetDefaultFontType, (int type), (type), -1)                               \
  X(FontHandle, CreateFont, (const char* face, int size, int thickness, int type), \
    (face, size, thickness, type), kInvalidHandle)                                 \
  X(int, DeleteFont, (FontHandle font), (font), -1)                                \
  /* Font kNoHandle: the default font at the size set by SetFontSize. */           \
  X(int, DrawText, (int x, int y, const char* utf8, Color color, FontHandle font), \
    (x, y, utf8, color, font), -1)                                                 \
  X(int, SetFontSize, (int size), (size), -1)

// --- Sound -------------------------------------------------------------------
#define PLATFORM_SOUND_OPERATIONS(X)                                                               \
  X(SoundHandle, LoadSound, (const char* path, int buffers), (path, buffers), kInvalidHandle)      \
  X(int, PlaySound, (SoundHandle sound, int mode, bool fromStart PLATFORM_DEFAULT(true)),          \
    (sound, mode, fromStart), -1)                                                                  \
  X(int, StopSound, (SoundHandle sound), (sound), -1)                                              \
  X(int, DeleteSound, (SoundHandle sound), (sound), -1)                                            \
  /* Frees the sound once it has played out (at once when it is not playing): a jingle may         \
     outlive the scene that started it. */                                                         \
  X(int, DeleteSoundWhenDone, (SoundHandle sound), (sound), -1)                                    \
  X(int, SetSoundLoopPoint, (SoundHandle sound, int milliseconds), (sound, milliseconds), -1)      \
  /* Also stops the file sound. */                                                                 \
  X(int, DeleteAllSounds, (), (), -1)                                                              \
  X(int, PlaySoundFile, (const char* path, int mode), (path, mode), -1)                            \
  X(int, StopSoundFile, (), (), -1)                                                                \
  /* Levels of the music (looping sounds and sound files) and of the other sounds, in percent      \
     (0 silent, 100 the sounds as they are); at once, also for what is playing. */                 \
  X(int, SetSoundVolume, (int musicPercent, int effectPercent), (musicPercent, effectPercent), -1) \
  /* Uniform 0..maxInclusive. */                                                                   \
  X(int, Random, (int maxInclusive), (maxInclusive), 0)

#define PLATFORM_OPERATIONS(X)   \
  PLATFORM_WINDOW_OPERATIONS(X)  \
  PLATFORM_INPUT_OPERATIONS(X)   \
  PLATFORM_PICTURE_OPERATIONS(X) \
  PLATFORM_SHADER_OPERATIONS(X)  \
  PLATFORM_TEXT_OPERATIONS(X)    \
  PLATFORM_SOUND_OPERATIONS(X)

// Declarations keep a parameter's default; definitions drop it.
#define PLATFORM_DEFAULT(value) = value

// A free function's declaration (platform.h).
#define PLATFORM_DECLARE(result, name, params, args, fallback) result name params;
// The Backend interface's pure operation (backend.h).
#define PLATFORM_PURE(result, name, params, args, fallback) virtual result name params = 0;
// A backend's declaration of its own operation.
#define PLATFORM_OVERRIDE(result, name, params, args, fallback) result name params override;
