/*
 * Runs the pause menu's input and drawing and tells its owner, through an Ask, what should follow.
 * Update turns a frame of input into a chosen row, then hands that row to Change for a step left
 * or right or to Act for a press. Volumes and the skip mode are edited in place, while full
 * screen, the title, closing and quitting are only asked for: the menu stays open until the owner
 * calls Close.
 */
#include "menu/pause_menu.h"

#include <algorithm>
#include <string>

#include "game/layout.h"
#include "input/input_state.h"

namespace menu {
namespace {

namespace key = platform::key;

constexpr int kVolumeStep = 10;

// Indexed by the Row value, so the order must match the enum.
const char* const kLabels[PauseMenu::kRows] = {"音楽", "効果音",     "全画面", "既読スキップ",
                                               "操作", "タイトルへ", "戻る",   "終了"};

bool AltHeld() { return input::KeyHeld(key::kLAlt) || input::KeyHeld(key::kRAlt); }

// What a row shows beside its label ("" for a row that only acts).
std::string ValueText(PauseMenu::Row row, const game::Settings& s, bool fullScreen) {
  using Row = PauseMenu::Row;
  switch (row) {
    case Row::Music:
    case Row::Effects: {
      const int level = row == Row::Music ? s.musicVolume : s.effectVolume;
      // The number is padded with spaces to three characters, so 0, 70 and 100 all take the same
      // count.
      return "◀ " + std::string(level < 100 ? (level < 10 ? "  " : " ") : "") +
             std::to_string(level) + "% ▶";
    }
    case Row::FullScreen: return fullScreen ? "オン" : "オフ";
    case Row::SkipMode: return s.skipEveryLine ? "未読も" : "既読のみ";
    case Row::Keys:
    case Row::ToTitle:
    case Row::Back:
    case Row::Quit: break;
  }
  return "";
}

}  // namespace

void PauseMenu::Open(bool onTitle) {
  if (!loaded_) {
    panel_ = resources_.LoadImage("img/pause.png");
    selection_ = resources_.LoadImage("img/pause_select.png");
    keysPage_ = resources_.LoadImage("img/pause_keys.png");
    font_ = resources_.CreateFont(game::layout::kFontFace, 22, 5, platform::kFontTypeAntialiased);
    cursor_.Load(resources_);
    loaded_ = true;
  }
  open_ = true;
  showingKeys_ = false;
  onTitle_ = onTitle;
  // Quit's own value is 7, so without quitting the rows run from 0 to 6 and Quit is neither drawn
  // nor reached by mouse or keys.
  rowCount_ = platform::CanQuit() == 1 ? kRows : static_cast<int>(Row::Quit);
  chosen_ = static_cast<int>(Row::Back);
  // Starting from the present position keeps a resting mouse from counting as moved in the first
  // Update and pulling the choice off Back.
  lastMouseX_ = input::MouseX();
  lastMouseY_ = input::MouseY();
}

int PauseMenu::RowAtMouse() const {
  // A band starts 4 pixels above its text and is 36 high in a step of 40: row 0 covers y 108 to
  // 143, row 1 starts at 148, and the gap between belongs to no row.
  for (int i = 0; i < rowCount_; ++i)
    if (input::MouseInRect(kRowLeft, kRowTop + i * kRowStep - 4, kRowWidth, kRowHeight)) return i;
  return -1;
}

PauseMenu::Ask PauseMenu::Change(Row row, int direction, game::Settings& s) const {
  switch (row) {
    case Row::Music:
    case Row::Effects: {
      int& level = row == Row::Music ? s.musicVolume : s.effectVolume;
      const int next = std::clamp(level + direction * kVolumeStep, 0, 100);
      // At either end of the range a step changes nothing, so the owner is not told of a change.
      if (next == level) return Ask::Nothing;
      level = next;
      return Ask::SettingsChanged;
    }
    case Row::FullScreen: return Ask::ToggleFullScreen;
    // There are only two states, so Left and Right both flip it.
    case Row::SkipMode: s.skipEveryLine = !s.skipEveryLine; return Ask::SettingsChanged;
    case Row::Keys:
    case Row::ToTitle:
    case Row::Back:
    case Row::Quit: break;
  }
  return Ask::Nothing;
}

PauseMenu::Ask PauseMenu::Act(Row row, game::Settings& s) {
  switch (row) {
    case Row::Music:
    case Row::Effects: return Ask::Nothing;  // Left and Right, or a click on the arrows
    case Row::FullScreen:
    case Row::SkipMode: return Change(row, 1, s);
    case Row::Keys: showingKeys_ = true; return Ask::Nothing;
    case Row::ToTitle: return onTitle_ ? Ask::Nothing : Ask::ToTitle;
    case Row::Back: return Ask::Close;
    case Row::Quit: return Ask::Quit;
  }
  return Ask::Nothing;
}

PauseMenu::Ask PauseMenu::Update(game::Settings& s) {
  if (!open_) return Ask::Nothing;
  // Enter with Alt held is not taken as an action here.
  const bool enter =
      (input::KeyPressed(key::kReturn) || input::KeyPressed(key::kNumpadEnter)) && !AltHeld();
  // The page takes all input while it is up, so the Escape or click that leaves it neither closes
  // the menu nor acts on a row beneath.
  if (showingKeys_) {
    // Any click or the keys that close or act go back to the rows.
    if (enter || input::KeyPressed(key::kEscape) || input::KeyPressed(key::kSpace) ||
        input::MouseLeftPressed() || input::MouseRightPressed() || input::MenuRequested())
      showingKeys_ = false;
    // The last mouse position is not refreshed on this path, so a mouse moved over the page counts
    // as moved on the first frame back among the rows.
    return Ask::Nothing;
  }
  if (input::KeyPressed(key::kEscape) || input::MouseRightPressed() || input::MenuRequested())
    return Ask::Close;

  // The mouse chooses the row it moves onto; standing still it leaves the
  // keyboard's choice alone.
  const bool moved = input::MouseX() != lastMouseX_ || input::MouseY() != lastMouseY_;
  lastMouseX_ = input::MouseX();
  lastMouseY_ = input::MouseY();
  const int hovered = RowAtMouse();
  if (moved && hovered >= 0) chosen_ = hovered;

  // Adding rowCount_ first keeps the remainder from going negative: with 8 rows, Up from row 0
  // gives 7 % 8 = 7.
  if (input::KeyPressed(key::kUp)) chosen_ = (chosen_ + rowCount_ - 1) % rowCount_;
  if (input::KeyPressed(key::kDown)) chosen_ = (chosen_ + 1) % rowCount_;
  const Row row = chosen();
  // A frame returns a single Ask, so the first match wins: Left, Right, the acting keys, then a
  // click.
  if (input::KeyPressed(key::kLeft)) return Change(row, -1, s);
  if (input::KeyPressed(key::kRight)) return Change(row, 1, s);
  if (enter || input::KeyPressed(key::kSpace)) return Act(row, s);

  // A click goes to the row under the mouse, even when the keyboard has since moved the choice
  // elsewhere.
  if (input::MouseLeftPressed() && hovered >= 0) {
    chosen_ = hovered;
    const Row clicked = chosen();
    if (clicked == Row::Music || clicked == Row::Effects) {
      // On a volume row, x below 340 only chooses the row, 340 to 419 lowers the level and 420 to
      // 499 raises it.
      if (input::MouseX() < kValueLeft) return Ask::Nothing;
      return Change(clicked, input::MouseX() < kValueMiddle ? -1 : 1, s);
    }
    return Act(clicked, s);
  }
  return Ask::Nothing;
}

void PauseMenu::Draw(const game::Settings& s, bool fullScreen) const {
  if (!open_) return;
  // Opened during the title's fade, the menu still shows at full strength;
  // the scene's mode is put back for its next frame.
  int sceneMode = platform::kBlendNone, sceneParam = 0;
  platform::GetBlendMode(&sceneMode, &sceneParam);
  platform::SetBlendMode(platform::kBlendNone, 0);
  if (showingKeys_)
    platform::DrawImage(0, 0, keysPage_, true);
  else
    DrawRows(s, fullScreen);
  cursor_.DrawPointer();
  platform::SetBlendMode(sceneMode, sceneParam);
}

void PauseMenu::DrawRows(const game::Settings& s, bool fullScreen) const {
  constexpr platform::Color kInk = 0x1d2740;
  constexpr platform::Color kFaint = 0x8a93a8;
  platform::DrawImage(0, 0, panel_, true);
  // The same offset of 4 as in RowAtMouse lays the highlight on the band the mouse tests; it is
  // drawn before the labels so that they stay on top.
  platform::DrawImage(kRowLeft, kRowTop + chosen_ * kRowStep - 4, selection_, true);
  for (int i = 0; i < rowCount_; ++i) {
    const Row row = static_cast<Row>(i);
    const int y = kRowTop + i * kRowStep;
    // Matches the case in which Act answers Nothing for this row; it can still be chosen.
    const bool inert = row == Row::ToTitle && onTitle_;
    platform::DrawText(kRowLeft + 28, y, kLabels[i], inert ? kFaint : kInk, font_);
    const std::string value = ValueText(row, s, fullScreen);
    if (!value.empty()) platform::DrawText(kValueLeft + 12, y, value.c_str(), kInk, font_);
  }
}

}  // namespace menu
