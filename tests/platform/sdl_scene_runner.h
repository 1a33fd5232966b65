// The real scenes on the real SDL backend, headless and unpaced: started as
// the game starts them, moved from scene to scene as the game moves, with
// no input. Scenes read img/, music/ and ShaderFiles/ from the working
// directory, as the game does.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/game_scenes.h"
#include "app/run_game.h"
#include "game/game_progress.h"
#include "input/input_state.h"
#include "platform/backend.h"
#include "platform/sdl/kit_files.h"
#include "platform/sdl/sdl_backend.h"
#include "scene/scene_mgr.h"
#include "support/resident_memory.h"

namespace platform::sdl {

class SdlSceneRunner {
 public:
  SdlSceneRunner() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    input::State() = {};
    game::Progress() = {};
    InstallBackend(CreateSdlBackend({.paceFrames = false}));
    started_ = platform::PlatformInit() == 0;
    platform::SetDrawTarget(kBackBuffer);
    platform::SetDefaultFontType(kFontTypeAntialiased);
    platform::SetDefaultFont("メイリオ", -1);
    manager_ = std::make_unique<scene::SceneMgr>(app::GameScenes(nullptr));
    manager_->Initialize();
  }
  ~SdlSceneRunner() {
    // The game's order: the platform ends first, then the scenes go.
    platform::PlatformEnd();
    manager_.reset();
    InstallBackend(nullptr);
  }
  SdlSceneRunner(const SdlSceneRunner&) = delete;
  SdlSceneRunner& operator=(const SdlSceneRunner&) = delete;

  bool started() const { return started_; }

  // Moves to `id` as a scene would, then runs `frames` frames there. False
  // when the game loop would have ended.
  bool Visit(scene::SceneId id, int frames) {
    static_cast<scene::ISceneChanger&>(*manager_).ChangeScene(id);
    return Stay(frames) && manager_->currentId() == id;
  }
  // Runs `frames` more frames wherever the game is.
  bool Stay(int frames) {
    for (int i = 0; i < frames; ++i) {
      if (!app::NextFrame()) return false;
      manager_->Update();
      manager_->Draw();
    }
    return true;
  }
  scene::SceneId currentId() const { return manager_->currentId(); }
  // What runs over every scene from now on (not owned).
  void SetOverlay(scene::Overlay* overlay) { manager_->SetOverlay(overlay); }

  Backend& backend() { return *CurrentBackend(); }
  FileCounts files() { return ReadFileCounts(backend()).value_or(FileCounts{-1, -1, -1, -1, -1}); }

 private:
  bool started_ = false;
  std::unique_ptr<scene::SceneMgr> manager_;
};

using testing_support::ResidentKiB;

}  // namespace platform::sdl
