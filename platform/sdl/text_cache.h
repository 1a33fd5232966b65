// Rendered text rows kept as textures. A scene draws the same rows every
// frame; rendering and uploading each of them anew would cost far more than
// the rest of the frame. Bounded: the row unused for longest goes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/platform.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_objects.h"

namespace platform::sdl {

class TextCache {
 public:
  static constexpr std::size_t kCapacity = 256;

  // Draws `text` with the top-left of its line box at device pixel (x, y)
  // of the current target, smooth (anti-aliased) or with hard edges.
  // `fontId` and `size` (the font's size in device pixels) name the font for
  // the cache; the id must change when the TTF font behind it or its
  // smoothness changes.
  void Draw(Renderer& renderer, int fontId, int size, TTF_Font* font, bool smooth, Color color,
            std::string_view text, int x, int y);
  // Forgets every row drawn with fonts for which `pred(fontId)` holds.
  void Forget(const std::function<bool(int)>& pred);
  void Clear() { rows_.clear(); }
  std::size_t size() const { return rows_.size(); }
  // Rows rendered since the start, for tests.
  std::uint64_t rendered() const { return rendered_; }

 private:
  struct KeyView {
    int font;
    int size;
    Color color;
    std::string_view text;
  };
  struct Key {
    int font;
    int size;
    Color color;
    std::string text;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const {
      std::size_t h = std::hash<std::string_view>{}(k.text);
      h ^= std::hash<std::uint64_t>{}(
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.font)) << 32) |
               (static_cast<std::uint64_t>(static_cast<std::uint8_t>(k.size)) << 24) | k.color) +
           0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
      return h;
    }
    std::size_t operator()(const Key& k) const {
      return (*this)(KeyView{k.font, k.size, k.color, k.text});
    }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.font, k.size, k.color, k.text}; }
    static KeyView View(const KeyView& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.font == y.font && x.size == y.size && x.color == y.color && x.text == y.text;
    }
  };
  struct Row {
    ImageCell cell;
    std::uint64_t lastUsed = 0;
  };

  void EvictOldest();

  std::unordered_map<Key, Row, Hash, Equal> rows_;
  std::uint64_t clock_ = 0;
  std::uint64_t rendered_ = 0;
};

}  // namespace platform::sdl
