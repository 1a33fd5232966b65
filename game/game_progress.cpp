/*
 * Builds the shared record on first use; later calls return that same object.
 */
#include "game/game_progress.h"

namespace game {

GameProgress& Progress() {
  static GameProgress progress;
  return progress;
}

}  // namespace game
