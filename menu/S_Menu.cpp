#include "menu/S_Menu.h"

#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace {

// The buttons are 1152 x 648 pictures drawn scaled around their centres;
// their rectangles are the drawn areas.
constexpr double kButtonWidth = 1152, kButtonHeight = 648;
constexpr int kButtonY = 360;

struct ButtonPlace {
  int centreX = 0;
  double scale = 0.0;

  double Left() const { return centreX - kButtonWidth * scale / 2; }
  double Top() const { return kButtonY - kButtonHeight * scale / 2; }
  bool MouseOn() const {
    return input::MouseInRect(Left(), Top(), kButtonWidth * scale, kButtonHeight * scale);
  }
  void Draw(platform::ImageHandle picture) const {
    platform::DrawImageRotated(centreX, kButtonY, scale, 0.0, picture, true);
  }
};

struct Buttons {
  ButtonPlace singlePlay, resume, controls;
};
// Two buttons, or three a little smaller while a run is kept.
constexpr Buttons kTwoButtons{{160, 0.2}, {}, {480, 0.2}};
constexpr Buttons kThreeButtons{{110, 0.16}, {320, 0.16}, {530, 0.16}};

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
  if (remembered != nullptr) run = remembered->run();
  if (run) continueImage = resources.LoadImage("img/tsuzukikara.png");
}

void S_Menu::Update() {
  const Buttons& buttons = run ? kThreeButtons : kTwoButtons;
  if (input::MouseLeftPressed()) {
    // Once a fade has begun, the other fade's button changes nothing.
    if (buttons.singlePlay.MouseOn()) {
      if (!starting) continuing = false;
      starting = true;
    } else if (run && buttons.resume.MouseOn()) {
      if (!starting) continuing = true;
      starting = true;
    } else if (buttons.controls.MouseOn()) {
      sceneChanger->ChangeScene(scene::NextScene(scene::Menu, scene::Exit::Controls));
    }
  }
  if (fadeFrames == kFadeFrames) {
    fadeFrames = 0;
    LeaveAfterFade();
  }
  if (starting) ++fadeFrames;
  // The ripple's clock runs whether or not a frame is drawn.
  if (++waveFrames > kWavePeriodMax) waveFrames = 0;
  wave.waveParams = {5.0f, static_cast<float>(waveFrames) / 60.0f, 1.0f, 64.0f};
}

void S_Menu::LeaveAfterFade() {
  if (!continuing || !run) {
    sceneChanger->ChangeScene(scene::NextScene(scene::Menu));
    return;
  }
  // As if the run had come to its scene by play: the progress it started
  // from, and the title's music ended as the scene before would end its own.
  game::Progress() = run->progress;
  platform::StopSoundFile();
  sceneChanger->ChangeScene(run->scene);
}

void S_Menu::Draw() {
  BaseScene::Draw();
  platform::DrawImage(0, 0, backgroundImage, true);
  wave.Draw();
  platform::DrawImage(100, 100, titleImage, true);
  const Buttons& buttons = run ? kThreeButtons : kTwoButtons;
  buttons.singlePlay.Draw(singlePlayImage);
  if (buttons.singlePlay.MouseOn()) buttons.singlePlay.Draw(singlePlayHoverImage);
  if (run) {
    // The same plate as single play: its glow fits this button too.
    buttons.resume.Draw(continueImage);
    if (buttons.resume.MouseOn()) buttons.resume.Draw(singlePlayHoverImage);
  }
  buttons.controls.Draw(controlsButtonImage);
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
