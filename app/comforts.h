// What works over every scene: the pause menu (Escape, the right button, or
// for a finger a two-finger tap or the platform's menu button, shown while a
// finger is the pointer), full screen on F11 or Alt + Enter, the sound levels, and saving what the
// game remembers when a scene ends or the menu closes.
#pragma once

#include "game/remembered.h"
#include "menu/pause_menu.h"
#include "scene/overlay.h"

namespace app {

class Comforts final : public scene::Overlay {
 public:
  // Applies the remembered sound levels (the platform must be running).
  explicit Comforts(game::Remembered& remembered);
  // Saves what changed.
  ~Comforts() override;

  bool Update(scene::SceneId current, const scene::BaseScene& scene,
              scene::ISceneChanger& changer) override;
  void Draw() override;
  bool CoversScene() const override { return pause_.open(); }

  bool paused() const { return pause_.open(); }
  // The player chose 終了: the frame loop is to end.
  bool quitAsked() const { return quitAsked_; }

 private:
  void ApplyVolume() const;
  void ToggleFullScreen() const;
  void ClosePause();
  bool UpdateMenus(scene::SceneId current, const scene::BaseScene& scene,
                   scene::ISceneChanger& changer);
  void FollowPointer();

  game::Remembered& remembered_;
  menu::PauseMenu pause_;
  game::Settings settings_;  // as the menu shows them; remembered when it closes
  scene::SceneId lastScene_ = scene::NoScene;
  bool menuButtonShown_ = false;
  bool quitAsked_ = false;
};

}  // namespace app
