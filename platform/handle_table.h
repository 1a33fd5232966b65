// Owns the resources of one kind behind their handles. Handles count up and
// are never reused, so a stale handle finds nothing instead of someone else's
// resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/handles.h"

namespace platform {

template <typename H, typename T>
class HandleTable {
 public:
  H Add(T value) {
    const H h(next_++);
    items_.emplace(h.value(), std::move(value));
    return h;
  }
  T* Find(H h) {
    auto it = items_.find(h.value());
    return it == items_.end() ? nullptr : &it->second;
  }
  const T* Find(H h) const {
    auto it = items_.find(h.value());
    return it == items_.end() ? nullptr : &it->second;
  }
  bool Remove(H h) { return items_.erase(h.value()) > 0; }
  void Clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  template <typename F>
  void ForEach(F&& f) {
    for (auto& [value, item] : items_) f(H(value), item);
  }

 private:
  std::int32_t next_ = 1;
  std::unordered_map<std::int32_t, T> items_;
};

}  // namespace platform
