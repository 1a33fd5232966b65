// On Windows the game's face, Meiryo, is a file of the system's fonts folder
// on every Japanese installation and on most others since Vista; where it is
// not (Wine has none), the face the game carries stands in.
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/sdl/bundled_font.h"
#include "platform/sdl/font_finder.h"
#include "platform/wide_text.h"

namespace platform::sdl {
namespace {

std::filesystem::path SystemFontsFolder() {
  wchar_t folder[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  return std::filesystem::path(std::wstring(folder, n)) / L"Fonts";
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string&, bool bold) {
  const std::filesystem::path fonts = SystemFontsFolder();
  std::error_code ec;
  if (!fonts.empty()) {
    const std::filesystem::path boldFace = fonts / L"meiryob.ttc";
    if (bold && std::filesystem::is_regular_file(boldFace, ec))
      return FontFile{windows::Utf8(boldFace.native()), 0, true};
    const std::filesystem::path regular = fonts / L"meiryo.ttc";
    if (std::filesystem::is_regular_file(regular, ec))
      return FontFile{windows::Utf8(regular.native()), 0, false};
  }
  return BundledFontFile(bold);
}

}  // namespace platform::sdl
