// Pictures, off-screen screens and the pixel-shader pass of the SDL backend.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/png_decode.h"
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {

const ImageCell* SdlKit::FindImage(ImageHandle h) const { return images_.Find(h); }

std::shared_ptr<Surface> SdlKit::LoadPicture(const char* path) {
  return pictures_.Get(path, [&]() -> std::shared_ptr<Surface> {
    const FileBytes* file = files_.ReadPicture(path);
    if (file == nullptr) return nullptr;
    std::string whyNot;
    SurfacePtr pixels = DecodePng(*file, whyNot);
    if (!pixels) files_.Reject(path, whyNot);
    return renderer_->Upload(pixels.get());
  });
}

std::shared_ptr<Surface> SdlKit::LoadSharpPicture(const char* path, int width, int height) {
  // "img/NAME.png" may come with "img/NAME@2x.png", the same picture at
  // twice the size; most pictures have none, so look before loading.
  const std::string_view name(path);
  if (!name.ends_with(".png")) return nullptr;
  const std::string twice = std::string(name.substr(0, name.size() - 4)) + "@2x.png";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(twice, ec)) return nullptr;
  auto surface = LoadPicture(twice.c_str());
  if (!surface || surface->width != 2 * width || surface->height != 2 * height) return nullptr;
  return surface;
}

ImageHandle SdlKit::LoadImage(const char* path) {
  if (!running_ || path == nullptr) return kInvalidHandle;
  auto surface = LoadPicture(path);
  if (!surface) return kInvalidHandle;
  const int w = surface->width, h = surface->height;
  auto sharp = LoadSharpPicture(path, w, h);
  const ImageHandle image = images_.Add(ImageCell{std::move(surface), 0, 0, w, h});
  if (sharp && image.valid()) sharpPictures_[image] = std::move(sharp);
  return image;
}

int SdlKit::LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                           ImageHandle* out) {
  if (out == nullptr || count <= 0) return -1;
  std::fill(out, out + count, kInvalidHandle);
  if (!running_ || path == nullptr || across <= 0 || down <= 0 || count > across * down ||
      cellW <= 0 || cellH <= 0)
    return -1;
  auto surface = LoadPicture(path);
  if (!surface || surface->width < across * cellW || surface->height < down * cellH) return -1;
  for (int i = 0; i < count; ++i)
    out[i] =
        images_.Add(ImageCell{surface, (i % across) * cellW, (i / across) * cellH, cellW, cellH});
  return 0;
}

int SdlKit::DrawImage(int x, int y, ImageHandle image, bool transparent) {
  const ImageCell* cell = FindImage(image);
  if (!running_ || cell == nullptr || cell->surface.get() == renderer_->target()) return -1;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float fr = fx + static_cast<float>(cell->width), fb = fy + static_cast<float>(cell->height);
  renderer_->DrawCell(*cell, {{{fx, fy}, {fr, fy}, {fr, fb}, {fx, fb}}}, transparent, false);
  return 0;
}

int SdlKit::DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                             bool transparent, bool mirrored) {
  const ImageCell* cell = FindImage(image);
  if (!running_ || cell == nullptr || cell->surface.get() == renderer_->target()) return -1;
  const double hw = cell->width * scale / 2.0, hh = cell->height * scale / 2.0;
  // Enlarged, a picture with a twice-sized version draws from that one.
  ImageCell enlarged;
  if (scale >= kSharpPictureScale) {
    if (auto it = sharpPictures_.find(image); it != sharpPictures_.end()) {
      const Surface& twice = *it->second;
      enlarged = ImageCell{it->second, 0, 0, twice.width, twice.height};
      cell = &enlarged;
    }
  }
  // With y pointing down, this rotation turns clockwise on screen.
  const double c = std::cos(angle), s = std::sin(angle);
  auto corner = [&](double dx, double dy) {
    return Point2{static_cast<float>(cx + dx * c - dy * s),
                  static_cast<float>(cy + dx * s + dy * c)};
  };
  renderer_->DrawCell(*cell, {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)},
                      transparent, mirrored);
  return 0;
}

int SdlKit::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
  if (!running_) return -1;
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int w = right - left, h = bottom - top;
  if (filled || w <= 2 || h <= 2) {
    renderer_->FillRect(left, top, w, h, color);
    return 0;
  }
  // Four one-pixel sides that never overlap, so a faded outline stays even.
  renderer_->FillRect(left, top, w, 1, color);
  renderer_->FillRect(left, bottom - 1, w, 1, color);
  renderer_->FillRect(left, top + 1, 1, h - 2, color);
  renderer_->FillRect(right - 1, top + 1, 1, h - 2, color);
  return 0;
}

int SdlKit::SetBlendMode(int mode, int param) {
  if (mode == kBlendNone) {
    opacity_ = 1.0f;
  } else if (mode == kBlendAlpha) {
    opacity_ = static_cast<float>(std::clamp(param, 0, 255)) / 255.0f;
  } else {
    return -1;
  }
  if (renderer_) renderer_->SetOpacity(opacity_);
  return 0;
}

int SdlKit::DeleteImage(ImageHandle image) {
  const ImageCell* cell = FindImage(image);
  if (cell == nullptr) return -1;
  if (renderer_ && cell->surface.get() == renderer_->target()) renderer_->SetTarget(nullptr);
  pictures_.Linger(cell->surface);
  if (auto it = sharpPictures_.find(image); it != sharpPictures_.end()) {
    pictures_.Linger(it->second);
    sharpPictures_.erase(it);
  }
  images_.Remove(image);
  return 0;
}

int SdlKit::GetImageSize(ImageHandle image, int* width, int* height) {
  int w = 0, h = 0;
  if (image == kBackBuffer) {
    w = kScreenWidth;
    h = kScreenHeight;
  } else if (const ImageCell* cell = FindImage(image)) {
    w = cell->width;
    h = cell->height;
  } else {
    return -1;
  }
  if (width) *width = w;
  if (height) *height = h;
  return 0;
}

ScreenHandle SdlKit::MakeScreen(int width, int height, bool withAlpha) {
  if (!running_) return kInvalidHandle;
  auto surface = renderer_->MakeScreen(width, height, withAlpha);
  if (!surface) return kInvalidHandle;
  return ScreenHandle(images_.Add(ImageCell{std::move(surface), 0, 0, width, height}).value());
}

int SdlKit::CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) {
  ImageCell* cell = images_.Find(destination);
  if (!running_ || cell == nullptr) return -1;
  if (!cell->surface->framebuffer) {
    // A picture from a file: once drawn into it no longer matches the file,
    // and the other handles of that file must not see the change.
    pictures_.Forget(cell->surface.get());
    sharpPictures_.erase(destination);  // no longer the same picture
    if (cell->surface.use_count() > 1) {
      auto own = renderer_->Duplicate(*cell->surface);
      if (!own) return -1;
      cell->surface = std::move(own);
    }
  }
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  return renderer_->CopyToCell(left, top, std::abs(x2 - x1), std::abs(y2 - y1), *cell) ? 0 : -1;
}

ShaderHandle SdlKit::LoadPixelShader(const char* path) {
  if (!running_ || path == nullptr) return kInvalidHandle;
  const FileBytes* file = files_.ReadShader(path);
  if (file == nullptr) return kInvalidHandle;
  std::string log;
  auto shader = PixelShader::FromSource(std::string(file->begin(), file->end()), log);
  if (!shader) {
    files_.Reject(path, log);
    return kInvalidHandle;
  }
  return shaders_.Add(std::move(*shader));
}

int SdlKit::DeleteShader(ShaderHandle shader) {
  // The frame drawn so far may still use the program.
  if (renderer_ && shaders_.Find(shader)) renderer_->Flush();
  if (shader == currentShader_) currentShader_ = kNoHandle;
  return shaders_.Remove(shader) ? 0 : -1;
}

int SdlKit::SetPixelShader(ShaderHandle shader) {
  currentShader_ = shader;
  return shaders_.Find(shader) ? 0 : -1;
}

int SdlKit::SetShaderTexture(int stage, ImageHandle image) {
  if (stage < 0 || stage >= kShaderTextureStages) return -1;
  stageImages_[static_cast<std::size_t>(stage)] = image;
  return 0;
}

int SdlKit::SetShaderConstant(int reg, const ShaderConstant& value) {
  if (reg < 0 || reg >= kShaderConstantCount) return -1;
  constants_[static_cast<std::size_t>(reg)] = value;
  return 0;
}

int SdlKit::DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) {
  const PixelShader* shader = shaders_.Find(currentShader_);
  if (!running_ || shader == nullptr || vertices == nullptr || triangleCount <= 0) return -1;
  std::array<std::shared_ptr<Surface>, kShaderTextureStages> stages{};
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const ImageCell* cell = FindImage(stageImages_[i]);
    // A texture cannot be read while it is being drawn into.
    if (cell != nullptr && cell->surface.get() != renderer_->target()) stages[i] = cell->surface;
  }
  renderer_->DrawWithShader(*shader, currentShader_, constants_, stages, vertices, triangleCount);
  return 0;
}

}  // namespace platform::sdl
