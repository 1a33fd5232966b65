#pragma once

#include <string>

#include "platform/platform.h"
#include "scene/scene_changer.h"
#include "scene/scene_resources.h"
#include "scene/task.h"

namespace scene {

// The base of every screen. Fields of derived scenes start at zero: give each
// one a default member initialiser, as if the storage were zero-filled.
class BaseScene : public Task {
 public:
  explicit BaseScene(ISceneChanger& changer) : sceneChanger(&changer) {}
  void Initialize() override {}
  void Finalize() override;
  void Update() override {}
  void Draw() override;

  // For tools and tests: extra fields of the frame's state line, as JSON
  // members starting with a comma. Scenes with board state override it.
  virtual void AppendStateJson(std::string& out) const { (void)out; }

  // True while the scene itself answers Escape (the story's history closes
  // with it), so that it does not open the pause menu.
  virtual bool TakesEscape() const { return false; }

  // While something covers the scene (the pause menu, which draws its own
  // pointer), the scene draws no pointer of its own. The manager sets it
  // each frame before the scene's Update.
  void SetCovered(bool covered) { covered_ = covered; }

  // Gives back what the scene loaded through `resources`; the scene manager
  // calls it right after Finalize.
  void ReleaseResources() { resources.ReleaseAll(); }

 protected:
  platform::ImageHandle baseImage = platform::kNoHandle;
  SceneResources resources;
  ISceneChanger* sceneChanger;

  bool PointerShown() const { return !covered_; }

 private:
  bool covered_ = false;
};

}  // namespace scene
