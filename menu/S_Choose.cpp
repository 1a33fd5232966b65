#include "menu/S_Choose.h"

#include "game/game_progress.h"
#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace {

struct SlotPlace {
  int x;
  const char* portrait;
  const char* profile;
  game::PlayerCharacter character;
};

// Left to right; each portrait's rectangle is (x, 288, 128, 192) and they
// touch, so the mouse is in one at most.
constexpr std::array<SlotPlace, 4> kSlots{{
    {110, "img/oct1.png", "img/takoex.png", game::Octopus},
    {238, "img/clione3.png", "img/clioneex.png", game::Clione},
    {366, "img/wooper1.png", "img/wooperex.png", game::Wooper},
    {494, "img/ika2.png", "img/ikaex.png", game::Squid},
}};
constexpr int kPortraitY = 288, kPortraitWidth = 128, kPortraitHeight = 192;

}  // namespace

void S_Choose::Initialize() {
  backgroundImage = resources.LoadImage("img/background_game.png");
  chooseImage = resources.LoadImage("img/choose.png");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].portrait = resources.LoadImage(kSlots[i].portrait);
    slots[i].profile = resources.LoadImage(kSlots[i].profile);
  }
  windowImage = resources.LoadImage("img/window.png");
  game::Progress().chosenCharacter = game::kNoCharacter;
  hovered.fill(false);
  cursorImages.Load(resources);
}

void S_Choose::Update() {
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    if (!input::MouseInRect(kSlots[i].x, kPortraitY, kPortraitWidth, kPortraitHeight)) continue;
    hovered.fill(false);
    hovered[i] = true;
    if (input::MouseLeftPressed()) {
      game::Progress().chosenCharacter = kSlots[i].character;
      sceneChanger->ChangeScene(scene::NextScene(scene::Choose));
    }
  }
}

void S_Choose::Draw() {
  BaseScene::Draw();
  platform::DrawImage(0, 0, backgroundImage, true);
  platform::DrawImage(160, 0, chooseImage, true);
  for (std::size_t i = 0; i < slots.size(); ++i)
    platform::DrawImage(kSlots[i].x, kPortraitY, slots[i].portrait, true);
  platform::DrawImage(0, 100, windowImage, true);
  for (std::size_t i = 0; i < hovered.size(); ++i) {
    if (!hovered[i]) continue;
    platform::DrawImage(0, 100, slots[i].profile, true);
    break;
  }
  cursorImages.DrawPointer();
}
