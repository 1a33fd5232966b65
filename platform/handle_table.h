// Owns the resources of one kind behind 32-bit handles. Handles count up and
// are never reused, so a stale handle finds nothing instead of someone else's
// resource.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

#include "platform/platform.h"

namespace platform {

template <typename T>
class HandleTable {
 public:
  Handle Add(T value) {
    const Handle h = next_++;
    items_.emplace(h, std::move(value));
    return h;
  }
  T* Find(Handle h) {
    auto it = items_.find(h);
    return it == items_.end() ? nullptr : &it->second;
  }
  const T* Find(Handle h) const {
    auto it = items_.find(h);
    return it == items_.end() ? nullptr : &it->second;
  }
  bool Remove(Handle h) { return items_.erase(h) > 0; }
  void Clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  template <typename F>
  void ForEach(F&& f) {
    for (auto& [h, item] : items_) f(h, item);
  }

 private:
  Handle next_ = 1;
  std::unordered_map<Handle, T> items_;
};

}  // namespace platform
