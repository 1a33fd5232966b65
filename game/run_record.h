// Where a run stands, kept between runs as run.txt so that the title can
// offer つづきから: the scene the run last started (a story scene or a
// battle) and the progress that scene started from. Written whole at the
// start of each of those scenes, cleared at the ending and when a lost
// battle leads back to the title.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_progress.h"
#include "scene/scene_id.h"

namespace game {

struct RunRecord {
  scene::SceneId scene = scene::Game1;
  GameProgress progress;
  friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

// The scenes a run is taken up again at: every story scene and battle.
constexpr bool ResumesAt(scene::SceneId id) {
  return (id >= scene::Game1 && id <= scene::Story4) ||
         (id >= scene::Action1 && id <= scene::Action3);
}

// The text kept for a run, or for none (after the ending).
std::string FormatRun(const std::optional<RunRecord>& run);

struct ParsedRun {
  bool usable = false;           // false: `why` says what is wrong with the text
  std::optional<RunRecord> run;  // when usable: the run, or none kept
  std::string why;
};
// A text cut short, garbled, out of range or written by a later version is
// not half believed.
ParsedRun ParseRun(std::string_view text);

}  // namespace game
