/*
 * Fetches pixels, sizes and frame reports from the SDL kit behind a generic backend. The free
 * functions look the kit up and give an empty result when there is none; pixel and size queries
 * then go to the kit's own methods, which also need it running. Saving a PNG chains both: size
 * first, then a read of that whole area.
 */
#include "platform/sdl/pixel_probe.h"

#include <SDL_image.h>

#include "platform/sdl/frame_report.h"
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {

std::optional<std::vector<Rgba>> ReadPixels(Backend& backend, ImageHandle screen, int x, int y,
                                            int w, int h) {
  auto* kit = KitIn(backend);
  if (kit == nullptr || w <= 0 || h <= 0) return std::nullopt;
  return kit->ReadPixels(screen, x, y, w, h);
}

std::optional<FrameReport> LastFrameReport(Backend& backend) {
  auto* kit = KitIn(backend);
  if (kit == nullptr || !kit->running()) return std::nullopt;
  return kit->frameReport();
}

std::optional<PixelSize> DevicePixelSize(Backend& backend, ImageHandle screen) {
  auto* kit = KitIn(backend);
  if (kit == nullptr) return std::nullopt;
  return kit->DevicePixelSize(screen);
}

// The size is that of the whole surface behind the handle, not of the cell, and needs no
// framebuffer, unlike ReadPixels.
std::optional<PixelSize> SdlKit::DevicePixelSize(ImageHandle screen) {
  if (!running_) return std::nullopt;
  if (screen == kBackBuffer)
    return PixelSize{renderer_->backBuffer().width, renderer_->backBuffer().height};
  const ImageCell* cell = FindImage(screen);
  if (cell == nullptr) return std::nullopt;
  return PixelSize{cell->surface->width, cell->surface->height};
}

std::optional<std::vector<Rgba>> SdlKit::ReadPixels(ImageHandle screen, int x, int y, int w,
                                                    int h) {
  if (!running_) return std::nullopt;
  const Surface* surface = &renderer_->backBuffer();
  if (screen != kBackBuffer) {
    const ImageCell* cell = FindImage(screen);
    if (cell == nullptr || !cell->surface->framebuffer) return std::nullopt;
    surface = cell->surface.get();
  }
  // A box partly outside is refused, not clipped: at width 640, x = 600 with w = 40 passes, w = 41
  // does not.
  if (x < 0 || y < 0 || x + w > surface->width || y + h > surface->height) return std::nullopt;
  // Draws are only recorded until carried out, so this must precede the read; it also binds
  // framebuffers itself, hence the bind after it.
  renderer_->Settle();
  std::vector<Rgba> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface->framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace platform::sdl

namespace platform::sdl {

bool SaveBackBufferPng(Backend& backend, const char* path) {
  const auto size = DevicePixelSize(backend, kBackBuffer);
  if (!size) return false;
  auto pixels = ReadPixels(backend, kBackBuffer, 0, 0, size->width, size->height);
  if (!pixels || path == nullptr) return false;
  // The surface borrows the vector's memory, so the alpha written below reaches the file, and the
  // vector must outlive it.
  SurfacePtr image(SDL_CreateRGBSurfaceWithFormatFrom(pixels->data(), size->width, size->height, 32,
                                                      size->width * 4, SDL_PIXELFORMAT_ABGR8888));
  if (!image) return false;
  // Row 0 of the buffer is its top, as in a PNG; the screen is opaque.
  for (auto& p : *pixels) p[3] = 255;
  return IMG_SavePNG(image.get(), path) == 0;
}

}  // namespace platform::sdl
