#include "platform/file_store.h"

#include <string>
#include <system_error>

#include "platform/replace_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

std::filesystem::path FileStore::PathOf(Stored what) const {
  const std::filesystem::path& folder = what == Stored::Settings ? folders_.config : folders_.data;
  if (folder.empty()) return {};
  switch (what) {
    case Stored::Settings: return folder / "settings.txt";
    case Stored::SeenLines: return folder / "seen-lines.txt";
    case Stored::Run: return folder / "run.txt";
  }
  return {};
}

std::optional<std::string> FileStore::Read(Stored what) {
  const std::filesystem::path path = PathOf(what);
  if (path.empty()) return std::nullopt;
  auto bytes = files_.Read(path.string().c_str(), kMaxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void FileStore::ReportDamage(Stored what, std::string_view why) {
  const std::filesystem::path path = PathOf(what);
  if (!path.empty()) files_.Report(path.string().c_str(), why);
}

void FileStore::NoteUnkept([[maybe_unused]] Stored what, [[maybe_unused]] std::string_view text) {
#ifdef __EMSCRIPTEN__
  // What this tab holds of a file it did not find: its first save is merged
  // on its differences from it, as on the differences from a file read.
  const std::string path = PathOf(what).string();
  if (path.empty()) return;
  const std::string copy(text);
  EM_ASM({ Module['shionagiNoteUnkept'](UTF8ToString($0), UTF8ToString($1)); }, path.c_str(),
         copy.c_str());
#endif
}

bool FileStore::Write(Stored what, std::string_view text) {
  const std::filesystem::path path = PathOf(what);
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const std::string cause = error ? error.message() : ReplaceFile(path, text);
  if (!cause.empty()) {
    // Said once, like anything else about the file: the game goes on, and
    // only forgets.
    files_.Report(path.string().c_str(), "not saved, " + cause);
    return false;
  }
#ifdef __EMSCRIPTEN__
  // The browser's files are in memory: its storage keeps them
  // (platform/web/store.js).
  EM_ASM({ Module['shionagiPersist'](UTF8ToString($0)); }, path.c_str());
#endif
  return true;
}

}  // namespace platform
