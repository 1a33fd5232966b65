#pragma once

#include <functional>
#include <memory>

#include "scene/base_scene.h"
#include "scene/overlay.h"
#include "scene/scene_id.h"

namespace scene {

// Builds the scene class of an id (one with HasScene true), freshly
// constructed and not yet initialized. The game's own lives in app/.
using SceneFactory = std::function<std::unique_ptr<BaseScene>(SceneId, ISceneChanger&)>;

// Owns the running scene, forwards the frame's calls to it and replaces it on
// request at the start of the next frame.
class SceneMgr : public ISceneChanger, public Task {
 public:
  // Starts in the title menu, or in another scene for tools and tests.
  explicit SceneMgr(SceneFactory factory, SceneId first = Menu);
  ~SceneMgr() override;

  void ChangeScene(SceneId next) override;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

  // What runs over every scene (not owned; null for none).
  void SetOverlay(Overlay* over) { overlay = over; }

  SceneId currentId() const { return currentSceneId; }
  SceneId pendingId() const { return nextScene; }
  const BaseScene& current() const { return *currentScene; }

 private:
  SceneFactory createScene;
  std::unique_ptr<BaseScene> currentScene;
  SceneId nextScene = NoScene;
  SceneId currentSceneId = Menu;
  Overlay* overlay = nullptr;
};

}  // namespace scene
