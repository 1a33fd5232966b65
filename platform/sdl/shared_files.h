// Decoded files shared by path. Scenes load the same files again and again
// (every scene its cursor, every return to the title the title's pictures);
// while any handle still holds a file's decoded form, loading the file again
// hands out that form instead of decoding it anew. The handles own the
// decoded data; this keeps weak references, and for the rest of the frame
// the files whose last handle was deleted in it: a scene change ends one
// scene and loads the next within one frame, and what both use (the
// cursor, the background) is then not decoded again.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

template <typename T>
class SharedFiles {
 public:
  // The live decoded form of the file at `path`, or what `decode()` makes of
  // it (null when the file cannot be decoded; failures are not remembered,
  // so a file that appears later loads then).
  template <typename Decode>
  std::shared_ptr<T> Get(const char* path, Decode&& decode) {
    Prune();
    const std::string key = Key(path);
    if (auto it = live_.find(key); it != live_.end())
      if (std::shared_ptr<T> kept = it->second.lock()) return kept;
    ++decodes_;
    std::shared_ptr<T> made = decode();
    if (made) live_[key] = made;
    return made;
  }

  // The handle holding `object` is being deleted: if it came from a file,
  // keep it decoded until the frame ends.
  void Linger(const std::shared_ptr<T>& object) {
    if (object == nullptr) return;
    for (const auto& entry : live_)
      if (entry.second.lock() == object) {
        lingering_.push_back(object);
        return;
      }
  }
  // Frees what no handle took up again during the frame.
  void EndFrame() { lingering_.clear(); }

  // The object no longer matches its file (it was drawn into): later loads
  // decode the file again.
  void Forget(const T* object) {
    std::erase_if(live_, [&](const auto& entry) {
      const std::shared_ptr<T> kept = entry.second.lock();
      return !kept || kept.get() == object;
    });
    std::erase_if(lingering_, [&](const auto& kept) { return kept.get() == object; });
  }

  void Clear() {
    lingering_.clear();
    live_.clear();
  }

  // Files decoded and still held by some handle, or let go during this frame.
  int live() const {
    int n = 0;
    for (const auto& entry : live_) n += entry.second.expired() ? 0 : 1;
    return n;
  }
  // Decodes attempted since the start, for tests.
  int decodes() const { return decodes_; }

 private:
  // One file under any of its names (relative, absolute, through links) is
  // one file; relative names stay right if the working directory changes.
  static std::string Key(const char* path) {
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::string(path) : resolved.string();
  }
  void Prune() {
    std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
  }

  std::unordered_map<std::string, std::weak_ptr<T>> live_;
  std::vector<std::shared_ptr<T>> lingering_;
  int decodes_ = 0;
};

}  // namespace platform::sdl
