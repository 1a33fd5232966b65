#pragma once

#include <functional>

#include "platform/store.h"
#include "scene/scene_id.h"
#include "scene/scene_mgr.h"

namespace app {

// One pass of the frame loop before the scene runs: present, pump messages,
// clear, refresh keyboard and mouse. False once the loop is to end.
bool NextFrame();

struct RunOptions {
  scene::SceneId firstScene = scene::Menu;  // tools start elsewhere
  // Called after each frame's Draw, with the frame's scene manager.
  std::function<void(const scene::SceneMgr&)> afterFrame;
  // Called once the scene manager exists, before its Initialize.
  std::function<void()> beforeFirstScene;
  // Where the settings and the lines read are kept between runs; without one
  // they last for this run only (tools, which must not touch the player's).
  platform::Store* store = nullptr;
};

// One frame: NextFrame, then the scenes' Update and Draw. False once the loop
// is to end. The desktop calls it in a loop, the browser once per frame due.
bool RunFrame(scene::SceneMgr& manager, const RunOptions& options);

// The whole game on the installed platform backend: configure, ask for full
// screen, start, run the frame loop until the window closes, shut down.
// Returns the process exit code: 0, or -1 when the platform cannot start.
int RunGame(const RunOptions& options = {});

}  // namespace app
