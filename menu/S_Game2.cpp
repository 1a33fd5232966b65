/*
 * Shows one page under a pulsing marker, with looping music, until a left click asks for the next
 * scene. Update moves the pulse before it looks at the click, and Draw uses the alpha that Update
 * left.
 */
#include "menu/S_Game2.h"

#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace {
constexpr int kBlinkStep = 3;
}

void S_Game2::Initialize() {
  pageImages[0] = resources.LoadImage("img/setumei1.png");
  backImage = resources.LoadImage("img/back.png");
  page = 0;
  backAlpha = 0;
  backRising = true;
  platform::StopSoundFile();
  platform::PlaySoundFile("music/setumei.wav", platform::kPlayLoop);
  cursorImages.Load(resources);
}

void S_Game2::Update() {
  if (backRising) {
    backAlpha += kBlinkStep;
    // From 0 the alpha reaches 255 after 85 steps; the next gives 258, which is cut back to 255
    // and turns the pulse round.
    if (backAlpha > 255) {
      backAlpha = 255;
      backRising = false;
    }
  } else {
    backAlpha -= kBlinkStep;
    if (backAlpha < 0) {
      backAlpha = 0;
      backRising = true;
    }
  }
  if (input::MouseLeftPressed()) {
    ++page;
    // Tested for equality, so a further click before the scene is gone does not ask for the change
    // again.
    if (page == 1) {
      platform::StopSoundFile();
      sceneChanger->ChangeScene(scene::NextScene(scene::Game2));
    }
  }
}

void S_Game2::Draw() {
  BaseScene::Draw();
  // After the first click the page index points past the only page: the
  // screen shows just the marker until the title takes over.
  if (page >= 0 && page < static_cast<int>(pageImages.size()))
    platform::DrawImage(0, 0, pageImages[static_cast<std::size_t>(page)], true);
  platform::SetBlendMode(platform::kBlendAlpha, backAlpha);
  platform::DrawImageRotated(525, 430, 1.0, 0.0, backImage, true);
  // Without this the pointer would fade along with the marker.
  platform::SetBlendMode(platform::kBlendNone, 0);
  if (PointerShown()) cursorImages.DrawPointer();
}
