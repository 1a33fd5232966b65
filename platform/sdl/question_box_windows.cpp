// The start-up question in Windows' own message box, as the game has always
// asked it there: no owner window, Yes and No. Only Yes counts as Yes: the
// box can also be closed (Escape, its close button) without either.
#include <windows.h>

#include "platform/sdl/question_box.h"
#include "platform/wide_text.h"

namespace platform::sdl {

bool AskInMessageBox(const char* utf8Text, const char* utf8Caption) {
  const std::wstring text = windows::Utf16(utf8Text);
  const std::wstring caption = windows::Utf16(utf8Caption);
  return MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_YESNO) == IDYES;
}

}  // namespace platform::sdl
