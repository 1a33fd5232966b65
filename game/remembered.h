// What the game remembers between runs: the settings, the lines read and
// where the last run stands.
// Loaded once from a store at start; written back only when changed, at
// moments the caller picks (a scene change, closing the menu, the end of the
// run), never per frame. A broken line of a kept text costs that line only;
// a text that cannot be read at all costs that text, and the game starts
// from the defaults for it.
#pragma once

#include "game/run_record.h"
#include "game/seen_lines.h"
#include "game/settings.h"
#include "platform/store.h"

namespace game {

class Remembered {
 public:
  // Without a store the game remembers for this run only (tests and tools).
  explicit Remembered(platform::Store* store = nullptr);

  const Settings& settings() const { return settings_; }
  void SetSettings(const Settings& settings);

  bool Seen(LineKey key) const { return seen_.Has(key); }
  void MarkSeen(LineKey key);

  // The run the title offers to continue, if any.
  const std::optional<RunRecord>& run() const { return run_; }
  // A run reached the start of a story scene or a battle.
  void RecordRun(const RunRecord& run);
  // The run is over: the ending, or a lost battle.
  void EndRun();

  // Writes what changed since the last save.
  void Save();

 private:
  platform::Store* store_;
  Settings settings_;
  SeenLines seen_;
  bool settingsChanged_ = false;
  bool seenChanged_ = false;
  std::optional<RunRecord> run_;
  bool runChanged_ = false;
};

}  // namespace game
