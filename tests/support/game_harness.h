// Runs the real scenes frame by frame on a fresh recording backend, with
// input steered from the test. Each test gets zeroed input and progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/comforts.h"
#include "game/game_progress.h"
#include "game/remembered.h"
#include "platform/recording/recording_backend.h"
#include "scene/scene_mgr.h"

namespace testing_support {

class GameHarness {
 public:
  // The manager and its first scene are built at Start() or the first Step(),
  // so a test can set progress fields (the chosen character) before.
  explicit GameHarness(scene::SceneId first = scene::Menu, platform::RecordingOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Before the first frame: the game's comforts as the game runs them (the
  // pause menu over every scene, the story's memory of lines read).
  void UseComforts(game::Remembered& remembered);
  app::Comforts* comforts() { return comforts_.get(); }

  void Start();
  // One frame as the game loop runs it; returns the records of that frame
  // (on the first frame also those of the first scene's Initialize).
  std::vector<platform::Record> Step();
  // Runs n frames; returns the records of the last one.
  std::vector<platform::Record> Run(int n);
  // From now on only every nth frame is drawn, as when a hidden window or a
  // slow browser skips drawing; the others run Update alone.
  void DrawEvery(int n) { drawEvery_ = n; }
  // The game's state after each frame since this call, one line a frame:
  // scene, progress, the scene's own state (and a battle's animations).
  void KeepStateLines() { keepStateLines_ = true; }
  const std::vector<std::string>& stateLines() const { return stateLines_; }

  // Input takes effect in the next Step.
  void MoveMouse(int x, int y);
  void PressLeft();
  void ReleaseLeft();
  // Press in the next frame, release in the one after: one whole click.
  std::vector<platform::Record> ClickAt(int x, int y);
  void SetKey(int code, bool down);
  // From now on, keep the input given as a replay script (platform/
  // recording/input_script.h), to play the same run in another build.
  void KeepInputScript() { keepInput_ = true; }
  const std::string& inputScript() const { return inputScript_; }

  platform::RecordingBackend& backend() { return *backend_; }
  // Both build the first scene if no frame has run yet.
  scene::SceneMgr& manager() {
    Start();
    return *manager_;
  }
  scene::SceneId sceneId() { return manager().currentId(); }
  game::GameProgress& progress() { return game::Progress(); }

 private:
  std::string StateLine() const;

  platform::RecordingBackend* backend_;
  scene::SceneId first_;
  game::Remembered* remembered_ = nullptr;
  std::unique_ptr<app::Comforts> comforts_;
  std::unique_ptr<scene::SceneMgr> manager_;
  int frames_ = 0;
  bool keepInput_ = false;
  std::string inputScript_;
  void Log(const std::string& event);
  int drawEvery_ = 1;
  bool keepStateLines_ = false;
  std::vector<std::string> stateLines_;
};

// Records of one operation, in call order.
std::vector<platform::Record> OpsNamed(const std::vector<platform::Record>& records,
                                       const std::string& op);
// Draw records (DrawImage or DrawImageRotated) of one picture.
std::vector<platform::Record> DrawsOf(const std::vector<platform::Record>& records,
                                      const std::string& image);
// Text rows drawn (DrawText and DrawFormattedText), in call order.
std::vector<std::string> TextsOf(const std::vector<platform::Record>& records);

}  // namespace testing_support
