#pragma once

#include <memory>

#include "scene/base_scene.h"
#include "scene/scene_id.h"

namespace scene {

// Owns the running scene, forwards the frame's calls to it and replaces it on
// request at the start of the next frame.
class SceneMgr : public ISceneChanger, public Task {
 public:
  SceneMgr();
  // Starts in another scene than the title menu (tools only).
  explicit SceneMgr(SceneId first);
  ~SceneMgr() override;

  void ChangeScene(SceneId next) override;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

  SceneId currentId() const { return currentSceneId; }
  SceneId pendingId() const { return nextScene; }
  const BaseScene& current() const { return *currentScene; }

 private:
  std::unique_ptr<BaseScene> currentScene;
  SceneId nextScene = NoScene;
  SceneId currentSceneId = Menu;
};

}  // namespace scene
