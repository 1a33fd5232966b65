/*
 * Owns a scene manager and steps it against a recording backend, collecting what each frame
 * recorded. Input calls go straight to the backend and are seen by the next Step, which updates,
 * perhaps draws, and takes the records. Input state, progress and the installed backend are
 * global, so two harnesses must not be alive at once. The free functions at the end filter the
 * records that Step returns.
 */
#include "support/game_harness.h"

#include "app/game_scenes.h"
#include "app/run_game.h"
#include "battle/battle_scene.h"
#include "input/input_state.h"

namespace testing_support {

using platform::InputEvent;
using Kind = platform::InputEvent::Kind;

GameHarness::GameHarness(scene::SceneId first, platform::RecordingOptions options) : first_(first) {
  input::State() = {};
  game::Progress() = {};
  auto backend = std::make_unique<platform::RecordingBackend>(options);
  // Ownership moves to the platform below; this plain pointer stays valid until the destructor
  // installs nullptr.
  backend_ = backend.get();
  platform::InstallBackend(std::move(backend));
  platform::PlatformInit();
  // Drops the records of PlatformInit, so the first Step returns only what the scenes caused.
  backend_->TakeRecords();
}

GameHarness::~GameHarness() {
  // The scenes go first, while the overlay they point to and the backend still exist. Left to the
  // member destructors, they would outlive the backend.
  manager_.reset();
  comforts_.reset();
  platform::InstallBackend(nullptr);
}

void GameHarness::Start() {
  // Step and manager() both call this, so later calls must do nothing.
  if (manager_) return;
  manager_ = std::make_unique<scene::SceneMgr>(app::GameScenes(remembered_), first_);
  if (remembered_ != nullptr) {
    comforts_ = std::make_unique<app::Comforts>(*remembered_);
    manager_->SetOverlay(comforts_.get());
  }
  manager_->Initialize();
}

std::vector<platform::Record> GameHarness::Step() {
  Start();
  app::NextFrame();
  manager_->Update();
  // The count rises before the test: with drawEvery_ at 3, frames 3, 6 and 9 are drawn. It must
  // not be 0.
  if (++frames_ % drawEvery_ == 0) manager_->Draw();
  if (keepStateLines_) stateLines_.push_back(StateLine());
  return backend_->TakeRecords();
}

std::string GameHarness::StateLine() const {
  const game::GameProgress& p = game::Progress();
  std::string line = std::to_string(manager_->currentId()) + " " +
                     std::to_string(p.chosenCharacter) + " " + std::to_string(p.score) + " " +
                     std::to_string(p.movesUsed);
  manager_->current().AppendStateJson(line);
  if (const auto* battle = dynamic_cast<const battle::BattleScene*>(&manager_->current())) {
    const battle::BattleState& s = battle->state();
    for (int value : {s.burstTimer, s.fallingCells, s.enemyHitTimer, int{s.enemyHitBlink},
                      static_cast<int>(s.opponentPose), int{s.dropShown}})
      line += " " + std::to_string(value);
    for (const auto& column : s.board.dropPixels)
      for (int drop : column) line += " " + std::to_string(drop);
  }
  return line;
}

std::vector<platform::Record> GameHarness::Run(int n) {
  std::vector<platform::Record> last;
  // Records of earlier frames are dropped; with n at 0 no frame runs and the result is empty.
  for (int i = 0; i < n; ++i) last = Step();
  return last;
}

// Only the address is kept, so the object must outlive the harness. Start reads it once; setting
// it later adds no overlay.
void GameHarness::UseComforts(game::Remembered& remembered) { remembered_ = &remembered; }

// Input takes effect in the next frame: the script names that one.
void GameHarness::Log(const std::string& event) {
  if (keepInput_) inputScript_ += std::to_string(frames_ + 1) + " " + event + "\n";
}
void GameHarness::MoveMouse(int x, int y) {
  backend_->Apply({0, Kind::Move, x, y});
  Log("move " + std::to_string(x) + " " + std::to_string(y));
}
void GameHarness::PressLeft() {
  backend_->Apply({0, Kind::Down, platform::kMouseLeft, 0});
  Log("down L");
}
void GameHarness::ReleaseLeft() {
  backend_->Apply({0, Kind::Up, platform::kMouseLeft, 0});
  Log("up L");
}
void GameHarness::SetKey(int code, bool down) {
  backend_->Apply({0, down ? Kind::KeyDown : Kind::KeyUp, code, 0});
  Log("key " + std::to_string(code) + (down ? " down" : " up"));
}

std::vector<platform::Record> GameHarness::ClickAt(int x, int y) {
  MoveMouse(x, y);
  PressLeft();
  auto records = Step();
  // Applied after the press frame, so the release is seen only when the caller runs another Step.
  ReleaseLeft();
  return records;
}

std::vector<platform::Record> OpsNamed(const std::vector<platform::Record>& records,
                                       const std::string& op) {
  std::vector<platform::Record> out;
  for (const auto& r : records)
    if (r.op == op) out.push_back(r);
  return out;
}

std::vector<platform::Record> DrawsOf(const std::vector<platform::Record>& records,
                                      const std::string& image) {
  std::vector<platform::Record> out;
  for (const auto& r : records)
    if ((r.op == "DrawImage" || r.op == "DrawImageRotated") && r.Str("image") == image)
      out.push_back(r);
  return out;
}

std::vector<std::string> TextsOf(const std::vector<platform::Record>& records) {
  std::vector<std::string> out;
  for (const auto& r : records)
    if (r.op == "DrawText" || r.op == "DrawFormattedText") out.push_back(r.Str("text"));
  return out;
}

}  // namespace testing_support
