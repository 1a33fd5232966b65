// Replacing a small file whole, so that whoever reads it finds either the
// old text or the new one, never a part: after a crash, a full disk or a
// power cut, and when two running games save the same file at once (the last
// rename wins). The system's own calls for this live in one file per system
// (replace_file_posix.cpp); the rules of what is kept where live above them,
// in the stores.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `text` to a temporary file of this write's own beside `path`,
// flushes it to the disk and renames it over `path`. Empty when done, else
// why not, in the system's words; then `path` is as it was and no temporary
// file is left.
std::string ReplaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace platform
