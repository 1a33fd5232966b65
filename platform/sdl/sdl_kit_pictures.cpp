// Pictures, off-screen screens and the pixel-shader pass of the SDL backend.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/png_decode.h"
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {
namespace {

// The density whose file is tried when the one at `d` cannot be read: the
// next one towards the picture's own file.
std::size_t TowardsOwn(std::size_t d) { return d < kOwnDensity ? d + 1 : d - 1; }

}  // namespace

const ImageCell* SdlKit::FindImage(ImageHandle h) const { return images_.Find(h); }

std::shared_ptr<Surface> SdlKit::LoadPicture(const char* path) {
  return pictures_.Get(path, [&]() -> std::shared_ptr<Surface> {
    const FileBytes* file = files_.ReadPicture(path);
    if (file == nullptr) return nullptr;
    std::string whyNot;
    SurfacePtr pixels = DecodePng(*file, Renderer::PictureFormat(), whyNot);
    if (!pixels) files_.Reject(path, whyNot);
    return renderer_->Upload(pixels.get());
  });
}

DensitySet SdlKit::DensitiesOf(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(DensePath(path, kHalfDensity), ec) ? kShrunkPicture
                                                                             : kUsualPicture;
}

std::shared_ptr<Surface> SdlKit::LoadDensePicture(const std::string& path, std::size_t density,
                                                  ImageSize base) {
  const std::string dense = DensePath(path, density);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(dense, ec)) {
    // The build makes every density, so this is a damaged installation:
    // said once, and the draw takes the next density towards the 1x file.
    files_.Reject(dense.c_str(), "missing; another density is drawn instead");
    return nullptr;
  }
  auto surface = LoadPicture(dense.c_str());
  if (!surface) return nullptr;  // the file gate has named it
  // A fractional density's size is rounded to whole texels.
  const double texels = kDensities[density].texels;
  const auto within = [](int side, int baseSide, double d) {
    return std::abs(side - baseSide * d) < 1.0;
  };
  if (!within(surface->width, base.width, texels) ||
      !within(surface->height, base.height, texels)) {
    files_.Reject(dense.c_str(), "not the picture's size at its density; another is drawn instead");
    return nullptr;
  }
  surface->scale = {static_cast<float>(surface->width) / static_cast<float>(base.width),
                    static_cast<float>(surface->height) / static_cast<float>(base.height)};
  return surface;
}

const ImageCell* SdlKit::CellFor(ImageHandle image, const ImageCell* cell, double need,
                                 ImageCell& scratch) {
  // Faded, a picture of one colour is filled in with that colour at any
  // density (the renderer): no other file is read for it, which would be a
  // decode mid-fade for a picture whose every texel is the same.
  if (fastPaths_.on(FastPath::OneColour) && cell->surface->colour && opacity_ < 1.0f) return cell;
  const auto it = denser_.find(image);
  if (it == denser_.end()) return cell;
  DenserFiles& files = it->second;
  for (std::size_t density = DensityFor(need, files.has); density != kOwnDensity;
       density = TowardsOwn(density)) {
    if ((files.has & DensityBit(density)) == 0) continue;
    if (!files.tried[density]) {
      files.tried[density] = true;
      files.surfaces[density] = LoadDensePicture(files.path, density, files.own);
    }
    if (files.surfaces[density]) {
      scratch = ImageCell{files.surfaces[density], cell->x, cell->y, cell->width, cell->height};
      return &scratch;
    }
  }
  if (files.standIn) {
    if (!files.tried[kOwnDensity]) {
      files.tried[kOwnDensity] = true;
      files.surfaces[kOwnDensity] = LoadPicture(files.path.c_str());
    }
    if (files.surfaces[kOwnDensity]) {
      scratch = ImageCell{files.surfaces[kOwnDensity], cell->x, cell->y, cell->width, cell->height};
      return &scratch;
    }
  }
  return cell;
}

std::shared_ptr<Surface> SdlKit::LoadStandIn(const char* path, ImageSize& own) {
  // The own file is read whole and judged, but not decoded.
  if (files_.ReadPicture(path, &own) == nullptr) return nullptr;
  return LoadDensePicture(path, kHalfDensity, own);
}

ImageHandle SdlKit::LoadImage(const char* path) {
  const bool png = std::string_view(path).ends_with(".png");
  const DensitySet has = png ? DensitiesOf(path) : kUsualPicture;
  // A picture drawn only shrunk is never read at its own density in a
  // window of usual size: its half stands in, and no texture as large as
  // the whole picture is held for draws that read a quarter of it.
  ImageSize own;
  std::shared_ptr<Surface> surface = has == kShrunkPicture ? LoadStandIn(path, own) : nullptr;
  const bool standIn = surface != nullptr;
  if (!standIn) {
    surface = LoadPicture(path);
    if (!surface) return kInvalidHandle;
    own = {surface->width, surface->height};
  }
  std::shared_ptr<Surface> half = standIn ? surface : nullptr;
  const ImageHandle image = images_.Add(ImageCell{std::move(surface), 0, 0, own.width, own.height});
  if (image.valid() && png) {
    DenserFiles& files = denser_[image];
    files.path = path;
    files.has = has;
    files.own = own;
    files.standIn = standIn;
    files.surfaces[kHalfDensity] = std::move(half);
    files.tried[kHalfDensity] = standIn;
  }
  return image;
}

int SdlKit::LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                           ImageHandle* out) {
  auto surface = LoadPicture(path);
  if (!surface || surface->width < across * cellW || surface->height < down * cellH) return -1;
  const bool dense = std::string_view(path).ends_with(".png");
  for (int i = 0; i < count; ++i) {
    out[i] =
        images_.Add(ImageCell{surface, (i % across) * cellW, (i / across) * cellH, cellW, cellH});
    if (dense && out[i].valid()) {  // drawn at their own size
      DenserFiles& files = denser_[out[i]];
      files.path = path;
      files.own = {surface->width, surface->height};
    }
  }
  return 0;
}

int SdlKit::DrawImage(int x, int y, ImageHandle image, bool transparent) {
  const ImageCell* cell = FindImage(image);
  if (cell == nullptr || cell->surface.get() == renderer_->target()) return -1;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float fr = fx + static_cast<float>(cell->width), fb = fy + static_cast<float>(cell->height);
  ImageCell dense;
  cell = CellFor(image, cell, renderer_->TargetScale(), dense);
  renderer_->DrawCell(*cell, {{{fx, fy}, {fr, fy}, {fr, fb}, {fx, fb}}}, transparent, false);
  return 0;
}

int SdlKit::DrawImageRotated(int cx, int cy, double scale, double angle, ImageHandle image,
                             bool transparent, bool mirrored) {
  const ImageCell* cell = FindImage(image);
  if (cell == nullptr || cell->surface.get() == renderer_->target()) return -1;
  const double hw = cell->width * scale / 2.0, hh = cell->height * scale / 2.0;
  ImageCell dense;
  cell = CellFor(image, cell, renderer_->TargetScale() * std::abs(scale), dense);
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

// CheckedBackend passes a stopped platform's draws on, for the recording to
// show them: here they draw nothing.
int SdlKit::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
  if (!running_) return -1;
  // The corners may come in either order. Right and bottom are exclusive: x from 10 to 14 covers
  // columns 10 to 13.
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int w = right - left, h = bottom - top;
  // An outline at most two pixels wide or high has no inside, so filling it gives the same
  // picture.
  if (filled || w <= 2 || h <= 2) {
    renderer_->FillRect(left, top, w, h, color);
    return 0;
  }
  // Four one-pixel sides that never overlap, so a faded outline stays even.
  renderer_->FillRect(left, top, w, 1, color);
  renderer_->FillRect(left, bottom - 1, w, 1, color);
  // The sides leave out the two rows already drawn: in a box 5 high they are 3 high.
  renderer_->FillRect(left, top + 1, 1, h - 2, color);
  renderer_->FillRect(right - 1, top + 1, 1, h - 2, color);
  return 0;
}

// The opacity is recorded even without a renderer. An unknown mode changes nothing.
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
  // The renderer must stop drawing into the surface before the handle lets go of it.
  if (renderer_ && cell->surface.get() == renderer_->target()) renderer_->SetTarget(nullptr);
  pictures_.Linger(cell->surface);
  if (auto it = denser_.find(image); it != denser_.end()) {
    for (const auto& surface : it->second.surfaces) pictures_.Linger(surface);
    denser_.erase(it);
  }
  // Comes last, since `cell` points into this table and is used above.
  images_.Remove(image);
  return 0;
}

int SdlKit::GetImageSize(ImageHandle image, int* width, int* height) {
  int w = 0, h = 0;
  if (image == kBackBuffer) {
    // The back buffer reports the game's fixed screen size, however large the window has made it.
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

ScreenHandle SdlKit::MakeScreen(int width, int height, bool withAlpha, ScreenDensity density) {
  auto surface = renderer_->MakeScreen(width, height, withAlpha, density);
  if (!surface) return kInvalidHandle;
  return ScreenHandle(images_.Add(ImageCell{std::move(surface), 0, 0, width, height}).value());
}

int SdlKit::CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) {
  ImageCell* cell = images_.Find(destination);
  if (cell == nullptr) return -1;
  if (!cell->surface->framebuffer) {
    // A picture from a file: once drawn into it no longer matches the file,
    // and the other handles of that file must not see the change.
    pictures_.Forget(cell->surface.get());
    denser_.erase(destination);  // no longer the same picture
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
  // An unknown handle is recorded as well: the previous shader is then off, and
  // DrawPolygonsWithShader returns -1 until a known one is set.
  currentShader_ = shader;
  return shaders_.Find(shader) ? 0 : -1;
}

int SdlKit::SetShaderTexture(int stage, ImageHandle image) {
  stageImages_[static_cast<std::size_t>(stage)] = image;
  return 0;
}

int SdlKit::SetShaderConstant(int reg, const ShaderConstant& value) {
  constants_.registers[static_cast<std::size_t>(reg)] = value;
  return 0;
}

int SdlKit::SetShaderRows(const float* values, int count) {
  auto& rows = constants_.rows;
  std::fill(std::copy(values, values + count, rows.begin()), rows.end(), 0.0f);
  return 0;
}

int SdlKit::DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) {
  const PixelShader* shader = shaders_.Find(currentShader_);
  if (!running_ || shader == nullptr) return -1;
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
