#pragma once

#include "game/remembered.h"
#include "menu/wave_effect.h"
#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The title menu: the rippling sea, the logo, single play (which fades into
// the character introduction), the controls explanation, and while a run is
// kept つづきから, which fades into the scene where that run stands.
class S_Menu : public scene::BaseScene {
 public:
  // The run to continue comes from `remembered` (none without one).
  explicit S_Menu(scene::ISceneChanger& changer, const game::Remembered* remembered = nullptr)
      : BaseScene(changer), remembered(remembered) {}
  ~S_Menu() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

  static constexpr int kFadeFrames = 100;
  static constexpr int kWavePeriodMax = 640;

 private:
  // Where the fade leads once it is over.
  void LeaveAfterFade();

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
  const game::Remembered* remembered;
  std::optional<game::RunRecord> run;  // the run つづきから takes up; none: two buttons
  platform::ImageHandle continueImage = platform::kNoHandle;
  bool continuing = false;  // the fade leads to `run`
};
