// Text operations of the SDL backend: fonts through fontconfig and SDL_ttf,
// rows drawn from the text cache.
#include "platform/sdl/font_open.h"
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {
namespace {

// Cache ids of the default font: negative, apart from created font handles.
int DefaultFontId(int size) { return -1 - size; }

}  // namespace

int SdlKit::SetDefaultFont(const char* face, int) {
  defaultFace_ = face ? face : "";
  defaultFonts_.clear();
  textCache_.Forget([](int id) { return id < 0; });
  return 0;
}

int SdlKit::SetDefaultFontType(int type) {
  if (type == defaultFontType_) return 0;
  defaultFontType_ = type;
  defaultFonts_.clear();
  textCache_.Forget([](int id) { return id < 0; });
  return 0;
}

FontHandle SdlKit::CreateFont(const char* face, int size, int thickness, int type) {
  if (!ttfStarted_) return kInvalidHandle;
  const std::string name = (face != nullptr && *face != '\0') ? face : defaultFace_;
  const int pixels = size > 0 ? size : defaultFontSize_;
  Face opened = OpenFace(name, pixels, thickness, emAscents_);
  if (!opened.font) return kInvalidHandle;
  // The default type is the default font's type at the time of creation.
  const bool smooth = IsSmoothType(type == kFontTypeDefault ? defaultFontType_ : type);
  return fonts_.Add(Font{std::move(opened), smooth, name, pixels, thickness, {}, 0});
}

int SdlKit::DeleteFont(FontHandle font) {
  if (!fonts_.Remove(font)) return -1;
  textCache_.Forget([font](int id) { return id == font.value(); });
  return 0;
}

SdlKit::Font* SdlKit::ResolveFont(FontHandle font, int& cacheId) {
  if (font != kNoHandle) {
    cacheId = font.value();
    return fonts_.Find(font);
  }
  if (!ttfStarted_ || defaultFontSize_ <= 0) return nullptr;
  cacheId = DefaultFontId(defaultFontSize_);
  auto it = defaultFonts_.find(defaultFontSize_);
  // A face that cannot be opened is remembered as null, not retried each frame.
  if (it == defaultFonts_.end()) {
    Font opened{OpenFace(defaultFace_, defaultFontSize_, 0, emAscents_),
                IsSmoothType(defaultFontType_),
                defaultFace_,
                defaultFontSize_,
                0,
                {},
                0};
    it = defaultFonts_.emplace(defaultFontSize_, std::move(opened)).first;
  }
  return &it->second;
}

const Face& SdlKit::FaceAt(Font& font, int size) {
  if (size == font.size) return font.face;
  if (size != font.scaledSize) {
    font.scaled = OpenFace(font.name, size, font.thickness, emAscents_);
    font.scaledSize = size;
  }
  return font.scaled.font ? font.scaled : font.face;
}

int SdlKit::DrawRow(int x, int y, std::string_view text, Color color, FontHandle font) {
  if (!running_) return -1;  // a stopped platform's draws reach the kit too
  int cacheId = 0;
  Font* f = ResolveFont(font, cacheId);
  if (f == nullptr || !f->face.font) return -1;
  // Rendered at the size the row spans on the target, and placed by its em
  // box there: the row's y is the em box's top, on a whole device pixel.
  const ViewScale scale = renderer_->target()->scale;
  const int size = DeviceLength(f->size, scale.larger());
  const Face& face = FaceAt(*f, size);
  const ViewRect at = RectOnDevice(x, y, 0, 0, scale);
  textCache_.Draw(*renderer_, cacheId, size, face.font.get(), f->smooth, color & 0xffffff, text,
                  at.x, at.y - face.emTop);
  return 0;
}

int SdlKit::DrawText(int x, int y, const char* text, Color color, FontHandle font) {
  return DrawRow(x, y, text, color, font);
}

int SdlKit::SetFontSize(int size) {
  defaultFontSize_ = size;
  return 0;
}

int SdlKit::DrawFormattedText(int x, int y, Color color, const char* text) {
  return DrawRow(x, y, text, color, kNoHandle);
}

}  // namespace platform::sdl
