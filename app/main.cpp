// シオナギ: the game's entry point.
#include <malloc.h>

#include <iostream>

#include "app/data_folder.h"
#include "app/run_game.h"
#include "platform/file_store.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  // Scene changes free and decode music and pictures of several megabytes.
  // glibc raises its mmap threshold after each such free, so the next ones
  // come from the heap and leave it fragmented, and resident memory creeps up
  // over a long session; a fixed threshold gives them back to the system.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  const app::DataPlaces places{app::ProgramPath(argc > 0 ? argv[0] : nullptr),
                               SHIONAGI_RELATIVE_DATA_DIR, SHIONAGI_DATA_DIR};
  if (app::EnterDataFolder(places, std::cerr) != 0) return -1;
  platform::InstallBackend(platform::CreateSdlBackend());
  platform::FileStore store(platform::PlayerStoreFolders());
  const int code = app::RunGame({.store = &store});
  platform::InstallBackend(nullptr);
  return code;
}
