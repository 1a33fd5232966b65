// The desktop's Store: the settings in $XDG_CONFIG_HOME/shionagi/settings.txt,
// the lines read in $XDG_DATA_HOME/shionagi/seen-lines.txt and the run to
// continue beside them in run.txt (with the XDG fallbacks under $HOME); on
// Windows all three in %APPDATA%\shionagi. A file
// is replaced whole (replace_file.h), so a write cut short, or two games
// saving at once, leave a whole file. Files are read through the run-time
// file gate: never blocking, capped, a directory or a device refused; and the
// gate says at most one line about each per run, whether it could not be
// read, was damaged or could not be written.
#pragma once

#include <filesystem>

#include "platform/run_time_files.h"
#include "platform/store.h"

namespace platform {

struct StoreFolders {
  std::filesystem::path config;  // .../shionagi, for the settings
  std::filesystem::path data;    // .../shionagi, for the lines read and the run
};

// The folders the XDG variables name (store_folders_posix.cpp), or the
// roaming application data folder on Windows (store_folders_windows.cpp);
// empty paths when the system does not say where (then nothing is kept).
StoreFolders PlayerStoreFolders();

class FileStore final : public Store {
 public:
  explicit FileStore(StoreFolders folders) : folders_(std::move(folders)) {}

  std::optional<std::string> Read(Stored what) override;
  bool Write(Stored what, std::string_view text) override;
  void ReportDamage(Stored what, std::string_view why) override;
  // The browser's storage is shared by the game's tabs (platform/web/store.js).
  void NoteUnkept(Stored what, std::string_view text) override;

  std::filesystem::path PathOf(Stored what) const;
  // Far above anything the game writes.
  static constexpr std::size_t kMaxBytes = 1u << 20;

 private:
  StoreFolders folders_;
  RunTimeFiles files_;
};

}  // namespace platform
