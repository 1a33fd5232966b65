// Shared helpers of the battle tests: boards written as pictures, and a
// battle scene run by the real scene manager with its state reachable.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "support/game_harness.h"

namespace battle {

// The tests' door into the scene: the manager hands out its scene as const,
// but the object itself is not.
struct BattleTestAccess {
  static BattleScene& Scene(testing_support::GameHarness& h) {
    return const_cast<BattleScene&>(dynamic_cast<const BattleScene&>(h.manager().current()));
  }
  static BattleState& State(testing_support::GameHarness& h) { return Scene(h).state_; }
  static const BattleSounds& Sounds(testing_support::GameHarness& h) { return Scene(h).sounds_; }
};

// Six rows, top to bottom, one digit (the kind) per column.
inline Grid<OrbKind> BoardFromRows(const std::array<const char*, kRows>& rows) {
  Grid<OrbKind> board{};
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col)
      board[col][row] = static_cast<OrbKind>(rows[row][col] - '0');
  return board;
}

inline Grid<OrbKind> UniformBoard(OrbKind kind) {
  Grid<OrbKind> board{};
  for (auto& column : board) column.fill(kind);
  return board;
}

// The centre pixel of a cell.
inline int CellCentreX(int col) { return kBoardLeft + col * kCellPixels + kCellPixels / 2; }
inline int CellCentreY(int row) { return kBoardTop + row * kCellPixels + kCellPixels / 2; }

inline scene::SceneId StageScene(int stage) {
  return static_cast<scene::SceneId>(scene::Action1 + stage - 1);
}

// A battle of one stage, started and run through its 180-frame countdown.
class BattleFixture {
 public:
  explicit BattleFixture(int stage = 1, int character = 1, std::uint32_t seed = 1)
      : h(StageScene(stage), platform::RecordingOptions{.seed = seed}) {
    h.progress().chosenCharacter = character;
  }

  // Runs the countdown; the next Step is the first play step.
  void SkipCountdown() { h.Run(kReadyFrames + kGoFrames); }

  BattleState& state() { return BattleTestAccess::State(h); }
  BattleScene& scene() { return BattleTestAccess::Scene(h); }
  Board& board() { return state().board; }
  std::string SoundName(platform::SoundHandle sound) { return h.backend().SoundName(sound); }

  // Grabs the orb of one cell and drops it on another, one frame each:
  // press over `from`, move to `to`, release. Returns the release frame.
  std::vector<platform::Record> Drag(int fromCol, int fromRow, int toCol, int toRow) {
    h.MoveMouse(CellCentreX(fromCol), CellCentreY(fromRow));
    h.PressLeft();
    h.Step();
    h.MoveMouse(CellCentreX(toCol), CellCentreY(toRow));
    h.Step();
    h.ReleaseLeft();
    return h.Step();
  }

  // Steps until `done` holds after a frame, at most `limit` frames; returns
  // the frames taken, or -1.
  template <typename Done>
  int StepUntil(Done done, int limit = 5000) {
    for (int n = 1; n <= limit; ++n) {
      h.Step();
      if (done()) return n;
    }
    return -1;
  }

  testing_support::GameHarness h;
};

// Calls to PlaySound of one sound file in a frame's records.
inline int PlaysOf(const std::vector<platform::Record>& records, const std::string& sound) {
  int n = 0;
  for (const auto& r : testing_support::OpsNamed(records, "PlaySound"))
    if (r.Str("sound") == sound) ++n;
  return n;
}

}  // namespace battle
