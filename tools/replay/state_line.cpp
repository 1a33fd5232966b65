/*
 * Builds one JSON object per call from the frame number, the shared game progress and the running
 * scene, which appends its own fields before the closing brace.
 */
#include "tools/replay/state_line.h"

#include <cstdio>

#include "game/game_progress.h"

namespace tools {

std::string StateLine(int frame, const scene::SceneMgr& manager) {
  const game::GameProgress& p = game::Progress();
  char head[256];
  // Seventeen significant digits let a double be read back exactly.
  std::snprintf(head, sizeof head,
                "{\"frame\":%d,\"scene\":%d,\"chosenCharacter\":%d,\"score\":%d,\"movesUsed\":%d,"
                "\"scoreBase\":%.17g",
                frame, static_cast<int>(manager.currentId()), p.chosenCharacter, p.score,
                p.movesUsed, p.scoreBase);
  std::string out = head;
  // The object is still open here, so appended fields need a leading comma.
  manager.current().AppendStateJson(out);
  return out + "}";
}

}  // namespace tools
