#include "scene/scene_mgr.h"

#include <utility>

#include "input/input_state.h"
#include "platform/platform.h"

namespace scene {

SceneMgr::SceneMgr(SceneFactory factory, SceneId first)
    : createScene(std::move(factory)), currentSceneId(HasScene(first) ? first : Menu) {
  currentScene = createScene(currentSceneId, *this);
}

// The platform has already freed the scene's resources at shut-down; the
// scene is not finalized.
SceneMgr::~SceneMgr() = default;

void SceneMgr::ChangeScene(SceneId next) { nextScene = next; }

void SceneMgr::Initialize() { currentScene->Initialize(); }

void SceneMgr::Finalize() {
  currentScene->Finalize();
  currentScene->ReleaseResources();
}

void SceneMgr::Update() {
  if (nextScene != NoScene) {
    const SceneId requested = nextScene;
    nextScene = NoScene;
    // An id without a scene leaves the running scene in place: the manager
    // never goes without one.
    if (HasScene(requested)) {
      currentScene->Finalize();
      currentScene->ReleaseResources();
      currentScene.reset();
      currentScene = createScene(requested, *this);
      currentSceneId = requested;
      currentScene->Initialize();
    }
  }

  if (currentSceneId != Menu && input::KeyHeld(platform::key::kE) &&
      input::KeyHeld(platform::key::kS) && input::KeyHeld(platform::key::kC)) {
    platform::DeleteAllSounds();
    static_cast<ISceneChanger&>(*this).ChangeScene(Menu);
  }

  const bool held = overlay != nullptr && overlay->Update(currentSceneId, *currentScene, *this);
  currentScene->SetCovered(overlay != nullptr && overlay->CoversScene());
  if (held) return;
  currentScene->Update();
}

void SceneMgr::Draw() {
  currentScene->Draw();
  if (overlay != nullptr) overlay->Draw();
}

}  // namespace scene
