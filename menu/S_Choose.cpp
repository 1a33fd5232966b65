#include "menu/S_Choose.h"

#include "game/characters.h"
#include "game/game_progress.h"
#include "game/layout.h"
#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace {

// The playable characters left to right in cast order; each portrait's
// rectangle is (x, 288, 128, 192) and they touch, so the mouse is in one at
// most.
constexpr int kFirstPortraitX = 110;
constexpr int kPortraitY = 288, kPortraitWidth = 128, kPortraitHeight = 192;

// The left edges are 110, 238, 366 and 494; at x = 238 only the second portrait matches, as the
// rectangles are half-open.
int SlotX(std::size_t slot) { return kFirstPortraitX + static_cast<int>(slot) * kPortraitWidth; }

}  // namespace

void S_Choose::Initialize() {
  backgroundImage = resources.LoadImage(game::layout::kBackdrop);
  chooseImage = resources.LoadImage("img/choose.png");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].portrait = resources.LoadImage(game::kCast[i].portrait);
    slots[i].profile = resources.LoadImage(game::kCast[i].profile);
  }
  windowImage = resources.LoadImage("img/window.png");
  game::Progress().chosenCharacter = game::kNoCharacter;
  hovered.fill(false);
  cursorImages.Load(resources);
}

void S_Choose::Update() {
  // A finger points only while it touches, and its first tap on a portrait
  // shows the profile as the mouse's hover does; the next tap on the same
  // portrait picks it.
  const bool hovers = input::PointerHovers();
  if (!hovers && !input::MouseLeftHeld()) return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!input::MouseInRect(SlotX(i), kPortraitY, kPortraitWidth, kPortraitHeight)) continue;
    const bool shownBefore = hovered[i];
    hovered.fill(false);
    hovered[i] = true;
    if (input::MouseLeftPressed() && (hovers || shownBefore)) {
      game::Progress().chosenCharacter = game::kCast[i].chosenAs;
      sceneChanger->ChangeScene(scene::NextScene(scene::Choose));
    }
  }
}

void S_Choose::Draw() {
  BaseScene::Draw();
  platform::DrawImage(0, 0, backgroundImage, true);
  platform::DrawImage(160, 0, chooseImage, true);
  for (std::size_t i = 0; i < slots.size(); ++i)
    platform::DrawImage(SlotX(i), kPortraitY, slots[i].portrait, true);
  platform::DrawImage(0, 100, windowImage, true);
  for (std::size_t i = 0; i < hovered.size(); ++i) {
    if (!hovered[i]) continue;
    platform::DrawImage(0, 100, slots[i].profile, true);
    break;
  }
  if (PointerShown()) cursorImages.DrawPointer();
}
