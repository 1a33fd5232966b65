#include "platform/sdl/question_box.h"

#include <SDL.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform::sdl {
namespace {

// The X11 message box draws its text through the C library's multibyte
// functions, which read UTF-8 only under a UTF-8 character-type locale;
// under "C" or a locale that is not installed the box came up empty. SDL
// takes the locale from the environment while the box is up, so both the
// locale and LC_ALL are switched, and put back once the box has closed.
class Utf8CharacterTypes {
 public:
  Utf8CharacterTypes() {
    if (const char* current = std::setlocale(LC_CTYPE, nullptr)) previousLocale_ = current;
    if (const char* all = std::getenv("LC_ALL")) previousAll_ = all;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
      if (std::setlocale(LC_CTYPE, name) != nullptr) {
        setenv("LC_ALL", name, 1);
        break;
      }
  }
  ~Utf8CharacterTypes() {
    std::setlocale(LC_CTYPE, previousLocale_.c_str());
    if (previousAll_)
      setenv("LC_ALL", previousAll_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  Utf8CharacterTypes(const Utf8CharacterTypes&) = delete;
  Utf8CharacterTypes& operator=(const Utf8CharacterTypes&) = delete;

 private:
  std::string previousLocale_ = "C";
  std::optional<std::string> previousAll_;
};

}  // namespace

bool AskInMessageBox(const char* utf8Text, const char* utf8Caption) {
  // SDL can show a message box before (and without) initialising video; if
  // it cannot show one at all, there is no display and the answer is No.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "はい"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "いいえ"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               nullptr,
                               utf8Caption,
                               utf8Text,
                               SDL_arraysize(buttons),
                               buttons,
                               nullptr};
  int answer = 0;
  const Utf8CharacterTypes utf8;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return false;
  return answer == 1;
}

}  // namespace platform::sdl
