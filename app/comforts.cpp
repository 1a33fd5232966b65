#include "app/comforts.h"

#include "input/input_state.h"
#include "platform/platform.h"
#include "scene/base_scene.h"

namespace app {
namespace {

namespace key = platform::key;

bool FullScreenKeys() {
  const bool alt = input::KeyHeld(key::kLAlt) || input::KeyHeld(key::kRAlt);
  const bool enter = input::KeyPressed(key::kReturn) || input::KeyPressed(key::kNumpadEnter);
  return input::KeyPressed(key::kF11) || (alt && enter);
}

}  // namespace

Comforts::Comforts(game::Remembered& remembered)
    : remembered_(remembered), settings_(remembered.settings()) {
  // The platform starts at full level: a run at the defaults asks nothing.
  if (settings_.musicVolume != 100 || settings_.effectVolume != 100) ApplyVolume();
}

Comforts::~Comforts() { remembered_.Save(); }

void Comforts::ApplyVolume() const {
  platform::SetSoundVolume(settings_.musicVolume, settings_.effectVolume);
}

void Comforts::ToggleFullScreen() const {
  platform::SetFullScreen(platform::IsFullScreen() == 1 ? 0 : 1);
}

void Comforts::ClosePause() {
  pause_.Close();
  remembered_.SetSettings(settings_);
  remembered_.Save();
}

bool Comforts::Update(scene::SceneId current, const scene::BaseScene& scene,
                      scene::ISceneChanger& changer) {
  const bool taken = UpdateMenus(current, scene, changer);
  FollowPointer();
  return taken;
}

// The menu button stands for the keys and the right button that a finger
// lacks; the open menu has its own way back.
void Comforts::FollowPointer() {
  const bool wanted = input::PointerIsFinger() && !pause_.open();
  if (wanted == menuButtonShown_) return;
  platform::ShowMenuButton(wanted ? 1 : 0);
  menuButtonShown_ = wanted;
}

bool Comforts::UpdateMenus(scene::SceneId current, const scene::BaseScene& scene,
                           scene::ISceneChanger& changer) {
  if (current != lastScene_) {
    // A scene ended: a good moment to keep the lines read in it.
    if (lastScene_ != scene::NoScene) remembered_.Save();
    lastScene_ = current;
    if (pause_.open()) ClosePause();
  }

  // The frame of the switch gives the scene no input: Enter is not also a click.
  if (FullScreenKeys()) {
    ToggleFullScreen();
    return true;
  }

  if (!pause_.open()) {
    const bool escape = input::KeyPressed(key::kEscape) && !scene.TakesEscape();
    if (!escape && !input::MouseRightPressed() && !input::MenuRequested()) return false;
    settings_ = remembered_.settings();
    pause_.Open(current == scene::Menu);
    return true;
  }

  switch (pause_.Update(settings_)) {
    case menu::PauseMenu::Ask::Nothing: break;
    case menu::PauseMenu::Ask::SettingsChanged:
      ApplyVolume();
      remembered_.SetSettings(settings_);  // the story asks it whether to skip unread lines
      break;
    case menu::PauseMenu::Ask::ToggleFullScreen: ToggleFullScreen(); break;
    case menu::PauseMenu::Ask::ToTitle:
      // As the E + S + C chord does.
      ClosePause();
      platform::DeleteAllSounds();
      changer.ChangeScene(scene::Menu);
      break;
    case menu::PauseMenu::Ask::Close: ClosePause(); break;
    case menu::PauseMenu::Ask::Quit:
      ClosePause();  // saves the settings
      quitAsked_ = true;
      break;
  }
  return true;
}

void Comforts::Draw() { pause_.Draw(settings_, platform::IsFullScreen() == 1); }

}  // namespace app
