#include "platform/sdl/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::sdl {
namespace {

struct Source {
  std::span<const unsigned char> file;
  std::size_t at = 0;
  char message[256] = {};
};

[[noreturn]] void OnError(png_structp png, png_const_charp text) {
  auto* source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", text);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->file.size() - source->at) png_error(png, "cut short");
  std::memcpy(out, source->file.data() + source->at, count);
  source->at += count;
}

// Owns libpng's two structures; ends them however the decoding ends.
struct Reader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~Reader() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// Everything between setjmp and a longjmp back to it is plain data or lives
// outside this frame, so the jump skips no destructor.
bool Decode(Reader& r, Source& source, std::uint32_t format, SurfacePtr& out,
            std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(r.png)) != 0) return false;
  png_set_read_fn(r.png, &source, OnRead);
  png_read_info(r.png, r.info);
  // Every kind of PNG to 8-bit RGBA, the same bytes SDL_image gives.
  png_set_expand(r.png);
  png_set_strip_16(r.png);
  png_set_gray_to_rgb(r.png);
  png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);
  // Decoded straight into the order the textures want, rather than
  // converted after in a second copy of the picture.
  const bool bgra = format == SDL_PIXELFORMAT_ARGB8888;
  if (bgra) png_set_bgr(r.png);
  png_set_interlace_handling(r.png);
  png_read_update_info(r.png, r.info);
  const auto width = static_cast<int>(png_get_image_width(r.png, r.info));
  const auto height = static_cast<int>(png_get_image_height(r.png, r.info));
  out.reset(SDL_CreateRGBSurfaceWithFormat(
      0, width, height, 32, bgra ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888));
  if (!out) png_error(r.png, "out of memory");
  rows.resize(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(out->pixels) + y * out->pitch;
  png_read_image(r.png, rows.data());
  return true;
}

}  // namespace

SurfacePtr DecodePng(std::span<const unsigned char> file, std::uint32_t format,
                     std::string& whyNot) {
  Source source{file};
  Reader r;
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
  if (r.png != nullptr) r.info = png_create_info_struct(r.png);
  if (r.info == nullptr) {
    whyNot = "out of memory";
    return nullptr;
  }
  SurfacePtr out;
  std::vector<png_bytep> rows;
  if (!Decode(r, source, format, out, rows)) {
    whyNot = source.message;
    return nullptr;
  }
  return out;
}

}  // namespace platform::sdl
