// The start-up Yes/No question in the system's own message box, before the
// window opens: SDL's box on Linux (question_box.cpp), Win32's MessageBoxW on
// Windows (question_box_windows.cpp). True only for Yes; a box that cannot be
// shown, or closes without an answer, is No.
#pragma once

namespace platform::sdl {

bool AskInMessageBox(const char* utf8Text, const char* utf8Caption);

}  // namespace platform::sdl
