// Where the game keeps what it remembers between runs: the player's settings,
// the lines already read and where the last run stands. Each is one small text, replaced whole. The
// desktop keeps them as files (file_store.h); another target may keep them in
// its own storage behind the same two calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Stored { Settings, SeenLines, Run };

class Store {
 public:
  virtual ~Store() = default;
  // Of each kept text, at most one line is said on stderr per run, naming
  // where it is kept, whatever went wrong with it and however often.
  // The kept text, or nothing when none is kept or it cannot be read (said,
  // but a text never kept says nothing).
  virtual std::optional<std::string> Read(Stored what) = 0;
  // Replaces the kept text whole, or keeps the previous one whole: false when
  // it could not be written (said).
  virtual bool Write(Stored what, std::string_view text) = 0;
  // The kept text was damaged: `why` says what was lost and what was kept.
  virtual void ReportDamage(Stored what, std::string_view why) = 0;
  // None was kept, and the game starts from `text` (its defaults): what it
  // writes later differs from this only where the player changed something.
  // A store that other copies of the game write too (the browser's tabs)
  // merges a write on that difference; a store of one copy needs nothing.
  virtual void NoteUnkept(Stored /*what*/, std::string_view /*text*/) {}
};

}  // namespace platform
