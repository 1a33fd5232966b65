#pragma once

namespace scene {

// Anything that is updated and drawn once per frame.
class Task {
 public:
  virtual ~Task() = default;
  virtual void Initialize() {}
  virtual void Finalize() {}
  virtual void Update() = 0;
  virtual void Draw() = 0;
};

}  // namespace scene
