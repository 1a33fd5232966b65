#include "menu/S_Menu.h"

#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace {

// The buttons are 1152 x 648 pictures drawn at 0.2 around their centres.
constexpr double kButtonScale = 0.2;
// Their rectangles are the drawn areas.
constexpr int kSinglePlayX = 160, kControlsX = 480, kButtonY = 360;
constexpr double kSinglePlayLeft = 44.8, kControlsLeft = 364.8, kButtonTop = 295.2;
constexpr double kButtonWidth = 230.4, kButtonHeight = 129.6;

bool MouseOnButton(double left) {
  return input::MouseInRect(left, kButtonTop, kButtonWidth, kButtonHeight);
}

}  // namespace

void S_Menu::Initialize() {
  singlePlayImage = resources.LoadImage("img/singleplay.png");
  singlePlayHoverImage = resources.LoadImage("img/singleplay1.png");
  controlsButtonImage = resources.LoadImage("img/sousasetumei.png");
  backgroundImage = resources.LoadImage("img/background_game.png");
  titleImage = resources.LoadImage("img/title.png");
  fadeImage = resources.LoadImage("img/black.png");
  platform::StopSoundFile();
  platform::PlaySoundFile("music/mode.wav", platform::kPlayLoop);
  fadeFrames = 0;
  cursorImages.Load(resources);
  wave.Load();
}

void S_Menu::Update() {
  if (input::MouseLeftPressed()) {
    if (MouseOnButton(kSinglePlayLeft)) {
      starting = true;
    } else if (MouseOnButton(kControlsLeft)) {
      sceneChanger->ChangeScene(scene::NextScene(scene::Menu, scene::Exit::Controls));
    }
  }
  if (fadeFrames == kFadeFrames) {
    fadeFrames = 0;
    sceneChanger->ChangeScene(scene::NextScene(scene::Menu));
  }
  if (starting) ++fadeFrames;
  // The ripple's clock runs whether or not a frame is drawn.
  if (++waveFrames > kWavePeriodMax) waveFrames = 0;
  wave.waveParams = {5.0f, static_cast<float>(waveFrames) / 60.0f, 1.0f, 64.0f};
}

void S_Menu::Draw() {
  BaseScene::Draw();
  platform::DrawImage(0, 0, backgroundImage, true);
  wave.Draw();
  platform::DrawImage(100, 100, titleImage, true);
  platform::DrawImageRotated(kSinglePlayX, kButtonY, kButtonScale, 0.0, singlePlayImage, true);
  if (MouseOnButton(kSinglePlayLeft))
    platform::DrawImageRotated(kSinglePlayX, kButtonY, kButtonScale, 0.0, singlePlayHoverImage,
                               true);
  platform::DrawImageRotated(kControlsX, kButtonY, kButtonScale, 0.0, controlsButtonImage, true);
  if (starting) {
    // Left in effect on purpose: the next scenes draw under it until the
    // controls explanation resets the mode.
    platform::SetBlendMode(platform::kBlendAlpha, 255 - (fadeFrames * 255) / kFadeFrames);
    platform::DrawImage(0, 0, fadeImage, true);
  }
  if (PointerShown()) cursorImages.DrawPointer();
}

// The title music plays on into the next scene; the pictures go with the
// scene's resources.
void S_Menu::Finalize() { wave.Release(); }
