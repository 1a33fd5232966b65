// The cost of the battle: one whole frame of the scene on the recording
// backend, and one resolution step of the board alone.
#include <benchmark/benchmark.h>

#include "app/run_game.h"
#include "battle/board.h"
#include "support/game_harness.h"

namespace {

// A battle mid-play: the countdown is over and a drag keeps the pointer busy,
// so each frame runs the play step and draws the whole board.
void BM_BattleFrame(benchmark::State& state) {
  testing_support::GameHarness h(scene::Action2, platform::RecordingOptions{.seed = 7});
  h.progress().chosenCharacter = 3;
  h.Run(181);
  int x = 0;
  h.PressLeft();
  for (auto _ : state) {
    x = (x + 37) % 300;
    h.MoveMouse(30 + x, 150 + (x * 7) % 300);
    auto records = h.Step();
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(BM_BattleFrame);

// Mark, collapse and refill a checkerboard: every orb lone, the worst case.
void BM_MarkCollapseRefill(benchmark::State& state) {
  testing_support::GameHarness h;  // installs the seeded backend for Random
  battle::Board board{50, 50};
  for (auto _ : state) {
    state.PauseTiming();
    for (int col = 0; col < battle::kColumns; ++col)
      for (int row = 0; row < battle::kRows; ++row)
        board.board[col][row] = static_cast<battle::OrbKind>((col + row) % 2);
    h.backend().TakeRecords();
    state.ResumeTiming();
    board.MarkIsolatedOrbs();
    benchmark::DoNotOptimize(board.CollapseAndRefill(3, 4));
  }
}
BENCHMARK(BM_MarkCollapseRefill);

}  // namespace
