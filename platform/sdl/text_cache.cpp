/*
 * Draws a text row from a cached texture, rendering and uploading it only on a miss. Each draw
 * advances a counter and stamps its row with it; when the cache is full, the row with the smallest
 * stamp makes room.
 */
#include "platform/sdl/text_cache.h"

#include "platform/sdl/font_open.h"

namespace platform::sdl {

void TextCache::Draw(Renderer& renderer, int fontId, int size, TTF_Font* font, bool smooth,
                     Color color, std::string_view text, int x, int y) {
  if (font == nullptr || text.empty()) return;
  ++clock_;
  // Looking up by a view copies no string on a hit; the owned copy the key needs is made on a
  // miss.
  auto it = rows_.find(KeyView{fontId, size, color, text});
  if (it == rows_.end()) {
    const std::string owned(text);
    const SDL_Color c{static_cast<Uint8>((color >> 16) & 0xff),
                      static_cast<Uint8>((color >> 8) & 0xff), static_cast<Uint8>(color & 0xff),
                      255};
    SurfacePtr pixels = RenderRow(font, smooth, owned.c_str(), c);
    ++rendered_;
    auto surface = renderer.Upload(pixels.get());
    if (!surface) return;
    // Evicts only once the upload has succeeded, so a row that fails costs no cached one.
    if (rows_.size() >= kCapacity) EvictOldest();
    const int w = surface->width, h = surface->height;
    it = rows_
             .emplace(Key{fontId, size, color, owned},
                      Row{ImageCell{std::move(surface), 0, 0, w, h}, 0})
             .first;
  }
  it->second.lastUsed = clock_;
  renderer.DrawCellOnPixels(it->second.cell, x, y);
}

void TextCache::Forget(const std::function<bool(int)>& pred) {
  std::erase_if(rows_, [&](const auto& entry) { return pred(entry.first.font); });
}

void TextCache::EvictOldest() {
  auto oldest = rows_.begin();
  for (auto it = rows_.begin(); it != rows_.end(); ++it)
    if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
  if (oldest != rows_.end()) rows_.erase(oldest);
}

}  // namespace platform::sdl
