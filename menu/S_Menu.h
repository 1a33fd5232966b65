#pragma once

#include "menu/wave_effect.h"
#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The title menu: the rippling sea, the logo, single play (which fades into
// the character introduction) and the controls explanation.
class S_Menu : public scene::BaseScene {
 public:
  explicit S_Menu(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Menu() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

  static constexpr int kFadeFrames = 100;
  static constexpr int kWavePeriodMax = 640;

 private:
  platform::ImageHandle singlePlayImage = platform::kNoHandle;
  platform::ImageHandle singlePlayHoverImage = platform::kNoHandle;
  platform::ImageHandle controlsButtonImage = platform::kNoHandle;
  platform::ImageHandle titleImage = platform::kNoHandle;
  platform::ImageHandle fadeImage = platform::kNoHandle;
  platform::ImageHandle backgroundImage = platform::kNoHandle;
  int fadeFrames = 0;
  int waveFrames = 0;
  bool starting = false;
  WaveEffect wave;
  scene::CursorImages cursorImages;
};
