// The pause menu over any scene: the music and effect levels, full screen,
// whether Ctrl skips unread lines too, a page of every key and gesture, back
// to the title, back to the game, and quitting where the platform lets the
// game end itself. Mouse, finger and keyboard all work: Up and Down choose a
// row (round from the last to the first), Left and Right change its value,
// Enter or Space or a click or tap acts, Escape or the right button or a
// finger's menu request closes. Its pictures are loaded the first time it
// opens and kept.
#pragma once

#include <array>

#include "game/settings.h"
#include "platform/platform.h"
#include "scene/cursor_images.h"
#include "scene/scene_resources.h"

namespace menu {

class PauseMenu {
 public:
  // In the order shown. Quit stays last: where the game cannot end itself
  // it is left off the end.
  enum class Row { Music, Effects, FullScreen, SkipMode, Keys, ToTitle, Back, Quit };
  static constexpr int kRows = 8;

  // What a frame of the menu asks of its owner.
  enum class Ask { Nothing, SettingsChanged, ToggleFullScreen, ToTitle, Close, Quit };

  void Open(bool onTitle);
  bool open() const { return open_; }
  void Close() {
    open_ = false;
    showingKeys_ = false;
  }
  // The page of keys and gestures stands in the rows' place.
  bool showingKeys() const { return showingKeys_; }
  Row chosen() const { return static_cast<Row>(chosen_); }
  int rowCount() const { return rowCount_; }

  // One frame of input; the settings change in place.
  Ask Update(game::Settings& settings);
  void Draw(const game::Settings& settings, bool fullScreen) const;

  // Where row `i` is on the screen (its band, for the mouse).
  static constexpr int kRowTop = 112, kRowStep = 40, kRowLeft = 140, kRowWidth = 360,
                       kRowHeight = 36, kValueLeft = 340, kValueMiddle = 420;

 private:
  Ask Change(Row row, int direction, game::Settings& settings) const;
  Ask Act(Row row, game::Settings& settings);
  int RowAtMouse() const;
  void DrawRows(const game::Settings& settings, bool fullScreen) const;

  bool open_ = false;
  bool onTitle_ = false;
  bool showingKeys_ = false;  // the title is where "back to the title" leads: it does nothing there
  int chosen_ = 0;
  int rowCount_ = kRows;
  int lastMouseX_ = -1, lastMouseY_ = -1;
  bool loaded_ = false;
  scene::SceneResources resources_;
  platform::ImageHandle panel_ = platform::kNoHandle;
  platform::ImageHandle selection_ = platform::kNoHandle;
  platform::ImageHandle keysPage_ = platform::kNoHandle;
  platform::FontHandle font_ = platform::kNoHandle;
  scene::CursorImages cursor_;
};

}  // namespace menu
