#include "app/run_game.h"

#include <memory>

#include "app/comforts.h"
#include "app/game_scenes.h"
#include "input/input_state.h"
#include "platform/platform.h"

namespace app {
namespace {

// What the game sets once the platform runs; lost if it did not.
void SetUpScreen() {
  constexpr int kDefaultCharset = -1;
  platform::SetDrawTarget(platform::kBackBuffer);
  platform::SetDefaultFontType(platform::kFontTypeAntialiased);
  platform::SetDefaultFont("メイリオ", kDefaultCharset);
  platform::ShowMouseCursor(0);
}

}  // namespace

bool NextFrame() {
  return platform::FlipScreen() == 0 && platform::ProcessMessages() == 0 &&
         platform::ClearScreen() == 0 && input::UpdateKeyboard() == 0 && input::UpdateMouse() == 0;
}

bool RunFrame(scene::SceneMgr& manager, const RunOptions& options) {
  if (!NextFrame()) return false;
  manager.Update();
  manager.Draw();
  if (options.afterFrame) options.afterFrame(manager);
  return true;
}

int RunGame(const RunOptions& options) {
  constexpr int kDirect3D9Ex = 2;

  platform::SetWindowTitle("シオナギ");
  platform::SetGraphicsMode(platform::kScreenWidth, platform::kScreenHeight, 16, 60);
  platform::SetWindowed(1);
  platform::SetGraphicsBackend(kDirect3D9Ex);
  const bool fullScreen = platform::AskYesNo("フルスクリーンで起動しますか？", "起動オプション");
  platform::SetWindowed(fullScreen ? 0 : 1);
  const bool startedFirstTime = platform::PlatformInit() == 0;
  SetUpScreen();

  game::Remembered remembered(options.store);
  Comforts comforts(remembered);
  const scene::SceneFactory createScene = GameScenes(&remembered);

  if (options.beforeFirstScene) options.beforeFirstScene();
  auto manager = std::make_unique<scene::SceneMgr>(createScene, options.firstScene);
  manager->SetOverlay(&comforts);
  manager->Initialize();

  // Only this second start counts: it returns at once when the first worked.
  platform::SetGraphicsBackend(kDirect3D9Ex);
  if (platform::PlatformInit() == -1) return -1;
  if (!startedFirstTime) {
    // A late start (the display came back in between): the first scene
    // loaded its pictures and sounds from no platform, so it starts again.
    SetUpScreen();
    manager = std::make_unique<scene::SceneMgr>(createScene, options.firstScene);
    manager->SetOverlay(&comforts);
    manager->Initialize();
  }

  // Ends as a closed window does: the platform shut down, what the game
  // remembers saved.
  platform::RunFrames([&] { return !comforts.quitAsked() && RunFrame(*manager, options); });

  platform::PlatformEnd();
  manager.reset();
  return 0;
}

}  // namespace app
