// The desktop's Store: the settings in $XDG_CONFIG_HOME/shionagi/settings.txt,
// the lines read in $XDG_DATA_HOME/shionagi/seen-lines.txt and the run to
// continue beside them in run.txt (with the XDG fallbacks under $HOME). A file is replaced by
// writing a temporary file beside it, flushing it to the disk and renaming it over the old one, so
// a write cut short by a crash, a full disk or a power cut leaves the previous file whole. Files
// are read through the run-time file gate: never blocking, capped, a directory or a device refused.
#pragma once

#include <filesystem>
#include <set>

#include "platform/run_time_files.h"
#include "platform/store.h"

namespace platform {

struct StoreFolders {
  std::filesystem::path config;  // .../shionagi, for the settings
  std::filesystem::path data;    // .../shionagi, for the lines read and the run
};

// The folders the XDG variables name; empty paths when neither they nor
// HOME say where (then nothing is kept).
StoreFolders PlayerStoreFolders();

class FileStore final : public Store {
 public:
  explicit FileStore(StoreFolders folders) : folders_(std::move(folders)) {}

  std::optional<std::string> Read(Stored what) override;
  bool Write(Stored what, std::string_view text) override;
  void Refuse(Stored what, std::string_view why) override;

  std::filesystem::path PathOf(Stored what) const;
  // Far above anything the game writes.
  static constexpr std::size_t kMaxBytes = 1u << 20;

 private:
  StoreFolders folders_;
  RunTimeFiles files_;
  std::set<Stored> writeFailureSaid_;
};

}  // namespace platform
