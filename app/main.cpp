// シオナギ: the game's entry point.
#include <iostream>

#include "app/data_folder.h"
#include "app/run_game.h"
#include "platform/allocator.h"
#include "platform/file_store.h"
#include "platform/program_path.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  platform::TuneAllocator();
  const app::DataPlaces places{platform::ProgramPath(argc > 0 ? argv[0] : nullptr),
                               SHIONAGI_RELATIVE_DATA_DIR, SHIONAGI_DATA_DIR};
  if (app::EnterDataFolder(places, std::cerr) != 0) return -1;
  // RunGame calls the platform from its start, so the backend goes in before it and comes out only
  // after it returns.
  platform::InstallBackend(platform::CreateSdlBackend());
  platform::FileStore store(platform::PlayerStoreFolders());
  app::RunOptions options;
  // Comforts saves during its destruction inside RunGame, so the store must outlive that call.
  options.store = &store;
  const int code = app::RunGame(options);
  platform::InstallBackend(nullptr);
  return code;
}
