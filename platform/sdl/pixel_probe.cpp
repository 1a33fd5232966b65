#include "platform/sdl/pixel_probe.h"

#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {

std::optional<std::vector<Rgba>> ReadPixels(Backend& backend, Handle screen, int x, int y, int w,
                                            int h) {
  auto* kit = dynamic_cast<SdlKit*>(&backend);
  if (kit == nullptr || w <= 0 || h <= 0) return std::nullopt;
  return kit->ReadPixels(screen, x, y, w, h);
}

std::optional<std::vector<Rgba>> SdlKit::ReadPixels(Handle screen, int x, int y, int w, int h) {
  if (!running_) return std::nullopt;
  const Surface* surface = &renderer_->backBuffer();
  if (screen != kBackBuffer) {
    const ImageCell* cell = FindImage(screen);
    if (cell == nullptr || !cell->surface->framebuffer) return std::nullopt;
    surface = cell->surface.get();
  }
  if (x < 0 || y < 0 || x + w > surface->width || y + h > surface->height) return std::nullopt;
  std::vector<Rgba> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer_->target()->framebuffer.get());
  return pixels;
}

}  // namespace platform::sdl
