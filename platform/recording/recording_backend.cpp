/*
 * Answers the game's platform calls without drawing or playing anything. Calls that change or draw
 * something mostly append a Record with their arguments, and get their results from tables of live
 * images, fonts, sounds and shaders; input queries read the scripted state and leave no record.
 * Time is counted in frames: FlipScreen advances frame_, frees sounds that have ended and applies
 * the script events now due. The caller sets a script, runs the game and collects the calls with
 * TakeRecords.
 */
#include "platform/recording/recording_backend.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/random_draw.h"
#include "platform/wav_info.h"

namespace platform {
namespace {

// A count the game reads, and clears when it asks to (the wheel's turns,
// the menu requests).
int ReadCount(int& count, int clear) { return clear ? std::exchange(count, 0) : count; }

}  // namespace

// The generator is seeded once, so equal seeds give equal draws as long as the calls come in the
// same order.
RecordingBackend::RecordingBackend(RecordingOptions options)
    : options_(options), rng_(options.seed) {}

// Events must be in ascending frame order, as ParseInputScript returns them, because FlipScreen
// stops at the first one not yet due. Only the position in the script restarts: the frame count
// and the input state stay as they are.
void RecordingBackend::SetScript(std::vector<InputEvent> events) {
  script_ = std::move(events);
  nextEvent_ = 0;
}

// Takes effect at once, whatever frame the event names.
void RecordingBackend::Apply(const InputEvent& e) { input_.Apply(e); }

// Leaves an empty list behind, so repeated calls hand out each record once.
std::vector<Record> RecordingBackend::TakeRecords() { return std::exchange(records_, {}); }

// The reference points into records_ and may dangle after the next Add, so a caller must finish
// its fields before it records anything else.
Record& RecordingBackend::Add(std::string op) {
  Record& r = records_.emplace_back();
  r.frame = frame_;
  r.op = std::move(op);
  return r;
}

// A handle that is not live gives an empty string, where AddImageField records an empty value
// instead.
std::string RecordingBackend::ImageName(ImageHandle h) const {
  const Image* img = images_.Find(h);
  return img ? img->name : std::string();
}

std::string RecordingBackend::SoundName(SoundHandle h) const {
  const Sound* s = sounds_.Find(h);
  return s ? s->name : std::string();
}

// The playing flag stays set when a sound runs out; its end follows from the frame count. A sound
// of 30 frames started in frame 10 plays through frame 39 and is over in frame 40. A looping one
// lasts until it is stopped or deleted.
bool RecordingBackend::Playing(const Sound& s) const {
  return s.playing && (s.looping || frame_ < s.startFrame + s.lengthFrames);
}

bool RecordingBackend::IsSoundPlaying(SoundHandle h) const {
  const Sound* s = sounds_.Find(h);
  return s != nullptr && Playing(*s);
}

int RecordingBackend::SoundLoopPoint(SoundHandle h) const {
  const Sound* s = sounds_.Find(h);
  return s ? s->loopPointMs : 0;
}

// Records the name rather than the handle. A dead handle still leaves the field in place, with an
// empty value, so the faulty call can be seen in the recording.
void RecordingBackend::AddImageField(Record& r, ImageHandle h) const {
  const Image* img = images_.Find(h);
  if (img)
    r.Set("image", img->name);
  else
    r.Set("image", std::monostate{});
}

// The three low bytes, highest first: 0xFF8000 is recorded as 255, 128, 0. Higher bits are
// dropped.
void RecordingBackend::AddColorField(Record& r, Color c) const {
  r.Set("color", std::vector<int>{static_cast<int>((c >> 16) & 0xff),
                                  static_cast<int>((c >> 8) & 0xff), static_cast<int>(c & 0xff)});
}

// --- Window and frame ---------------------------------------------------------

int RecordingBackend::SetWindowTitle(const char* title) {
  title_ = title;
  Add("SetWindowTitle").Set("title", title_);
  return 0;
}
int RecordingBackend::SetGraphicsMode(int w, int h, int bpp, int hz) {
  Add("SetGraphicsMode").Set("width", w).Set("height", h).Set("bits", bpp).Set("refresh", hz);
  return 0;
}
int RecordingBackend::SetWindowed(int windowed) {
  windowed_ = windowed;
  Add("SetWindowed").Set("windowed", windowed);
  return 0;
}
int RecordingBackend::SetGraphicsBackend(int backend) {
  Add("SetGraphicsBackend").Set("backend", backend);
  return 0;
}
// The options fix the answer beforehand, so no dialog holds up a run.
bool RecordingBackend::AskYesNo(const char* text, const char* caption) {
  Add("AskYesNo").Set("text", std::string(text)).Set("caption", std::string(caption));
  return options_.answerYes;
}
int RecordingBackend::PlatformInit() {
  Add("PlatformInit");
  // The order of these tests matters. A call while already running succeeds without using up a
  // planned failure, and initFails overrides the countdown. With initFails off and initFailures at
  // 2, two calls fail and the third succeeds.
  if (running_) return 0;
  if (options_.initFails) return -1;
  if (options_.initFailures > 0) {
    --options_.initFailures;
    return -1;
  }
  running_ = true;
  return 0;
}
int RecordingBackend::PlatformEnd() {
  Add("PlatformEnd");
  running_ = false;
  ended_ = true;
  // The tables are emptied, but the records and the input state stay, so the recording can still
  // be taken afterwards.
  images_.Clear();
  fonts_.Clear();
  sounds_.Clear();
  shaders_.Clear();
  fileSound_.clear();
  return 0;
}
int RecordingBackend::ProcessMessages() {
  // A negative limit means none. With a limit of 100, frame 100 still runs in full and the first
  // call in frame 101 returns -1, just as after a close request.
  if (options_.frameLimit >= 0 && frame_ > options_.frameLimit) return -1;
  return input_.closeRequested ? -1 : 0;
}
int RecordingBackend::ClearScreen() { return 0; }
int RecordingBackend::FlipScreen() {
  // A flip ends one pass of the loop and starts the next: the new frame's
  // scripted input takes effect now, before the loop refreshes its counters.
  ++frame_;
  // Frees the sounds left to DeleteSoundWhenDone that are over by the new frame, and drops entries
  // whose sound is already gone. The last entry fills the gap, so i stays put to look at that one
  // next; the list has no order to keep.
  for (std::size_t i = 0; i < freeWhenDone_.size();) {
    const Sound* s = sounds_.Find(freeWhenDone_[i]);
    if (s != nullptr && Playing(*s)) {
      ++i;
      continue;
    }
    sounds_.Remove(freeWhenDone_[i]);
    freeWhenDone_[i] = freeWhenDone_.back();
    freeWhenDone_.pop_back();
  }
  // Not only events of exactly this frame: those whose frame has passed, as when a script is set
  // late, are caught up here too.
  while (nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame_)
    Apply(script_[nextEvent_++]);
  return 0;
}
int RecordingBackend::SetDrawTarget(ScreenHandle screen) {
  // The back buffer is not in the image table, so it needs a name of its own.
  Add("SetDrawTarget")
      .Set("screen", screen == kBackBuffer ? std::string("back") : ImageName(screen));
  return 0;
}
int RecordingBackend::ShowMouseCursor(int show) {
  Add("ShowMouseCursor").Set("show", show);
  return 0;
}

int RecordingBackend::SetFullScreen(int fullScreen) {
  Add("SetFullScreen").Set("fullScreen", fullScreen);
  // Shares its flag with SetWindowed in the opposite sense: any nonzero fullScreen stores 0.
  windowed_ = fullScreen != 0 ? 0 : 1;
  return 0;
}

int RecordingBackend::IsFullScreen() { return windowed_ != 0 ? 0 : 1; }

// --- Input ----------------------------------------------------------------------

int RecordingBackend::GetKeyStates(KeyStates& out) {
  out = input_.keys;
  return 0;
}
int RecordingBackend::GetMousePosition(int* x, int* y) {
  // Either pointer may be null when the caller wants one coordinate.
  if (x) *x = input_.mouseX;
  if (y) *y = input_.mouseY;
  return 0;
}
int RecordingBackend::GetMouseButtons() { return input_.buttons; }
int RecordingBackend::GetMouseWheel(int clear) { return ReadCount(input_.wheel, clear); }
int RecordingBackend::IsKeyDown(int keyCode) {
  // The range test comes first, so a code outside 0 to 255 reads as not pressed and never indexes
  // the array.
  return keyCode >= 0 && keyCode < 256 && input_.keys[static_cast<std::size_t>(keyCode)] ? 1 : 0;
}
int RecordingBackend::GetPointerKind() { return input_.pointer; }
int RecordingBackend::GetMenuRequests(int clear) { return ReadCount(input_.menuRequests, clear); }
int RecordingBackend::ShowMenuButton(int show) {
  Add("ShowMenuButton").Set("show", show);
  return 0;
}

// --- Pictures ---------------------------------------------------------------------

ImageHandle RecordingBackend::LoadImage(const char* path) {
  // Recorded before the file is read, so a failed load appears as well, with handle -1.
  Record& r = Add("LoadImage").Set("path", std::string(path));
  ImageSize size;
  if (files_.ReadPicture(path, &size) == nullptr) {
    r.Set("handle", -1);
    return kInvalidHandle;
  }
  // The path becomes the image's name, by which later records refer to it.
  const ImageHandle h = images_.Add({path, size.width, size.height});
  r.Set("handle", h.value());
  return h;
}

int RecordingBackend::LoadImageStrip(const char* path, int count, int across, int down, int cellW,
                                     int cellH, ImageHandle* out) {
  Add("LoadImageStrip")
      .Set("path", std::string(path))
      .Set("count", count)
      .Set("across", across)
      .Set("down", down)
      .Set("cellWidth", cellW)
      .Set("cellHeight", cellH);
  // The cells must lie within the picture, as the game cuts them.
  ImageSize size;
  // A grid of 4 across and 2 down with cells of 32 x 48 needs a picture of at least 128 x 96; a
  // larger one passes. On failure out is left untouched.
  if (files_.ReadPicture(path, &size) == nullptr || size.width < across * cellW ||
      size.height < down * cellH)
    return -1;
  // Each cell is an image of its own, named by its index: "path#0", "path#1" and so on. The
  // caller's array must have room for count handles.
  for (int i = 0; i < count; ++i)
    out[i] = images_.Add({std::string(path) + "#" + std::to_string(i), cellW, cellH});
  return 0;
}

int RecordingBackend::DrawImage(int x, int y, ImageHandle image, bool transparent) {
  Record& r = Add("DrawImage").Set("x", x).Set("y", y);
  AddImageField(r, image);
  r.Set("transparent", transparent ? 1 : 0);
  // The call is recorded either way; only the result tells whether the image was live.
  return images_.Find(image) ? 0 : -1;
}

int RecordingBackend::DrawImageRotated(int cx, int cy, double scale, double angle,
                                       ImageHandle image, bool transparent, bool mirrored) {
  Record& r =
      Add("DrawImageRotated").Set("cx", cx).Set("cy", cy).Set("scale", scale).Set("angle", angle);
  AddImageField(r, image);
  r.Set("transparent", transparent ? 1 : 0).Set("mirrored", mirrored ? 1 : 0);
  return images_.Find(image) ? 0 : -1;
}

int RecordingBackend::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
  Record& r = Add("DrawBox").Set("x1", x1).Set("y1", y1).Set("x2", x2).Set("y2", y2);
  AddColorField(r, color);
  r.Set("filled", filled ? 1 : 0);
  return 0;
}

int RecordingBackend::SetBlendMode(int mode, int param) {
  blendMode_ = mode;
  blendParam_ = param;
  Add("SetBlendMode").Set("mode", mode).Set("param", param);
  return 0;
}

int RecordingBackend::DeleteImage(ImageHandle image) {
  Record& r = Add("DeleteImage");
  // The name must be looked up before Remove, after which the handle finds nothing.
  AddImageField(r, image);
  return images_.Remove(image) ? 0 : -1;
}

int RecordingBackend::GetImageSize(ImageHandle image, int* width, int* height) {
  int w = 0, h = 0;
  // The back buffer has the fixed screen size and is answered before the table is searched. For an
  // unknown handle neither output is written.
  if (image == kBackBuffer) {
    w = kScreenWidth, h = kScreenHeight;
  } else if (const Image* img = images_.Find(image)) {
    w = img->width, h = img->height;
  } else {
    return -1;
  }
  if (width) *width = w;
  if (height) *height = h;
  return 0;
}

// --- Pixel-shader effect ------------------------------------------------------------

ScreenHandle RecordingBackend::MakeScreen(int width, int height, bool withAlpha,
                                          ScreenDensity density) {
  // The final name contains the handle, which exists only after Add, so it is filled in second:
  // handle 7 gives "screen#7". Screens live in the image table, so they can be drawn, measured and
  // deleted like pictures.
  const ImageHandle h = images_.Add({"screen", width, height});
  images_.Find(h)->name = "screen#" + std::to_string(h.value());
  Add("MakeScreen")
      .Set("width", width)
      .Set("height", height)
      .Set("alpha", withAlpha ? 1 : 0)
      .Set("density", std::string(density == ScreenDensity::kLogical ? "logical" : "back buffer"));
  return ScreenHandle(h.value());
}
int RecordingBackend::CaptureScreen(int x1, int y1, int x2, int y2, ImageHandle destination) {
  Record& r = Add("CaptureScreen").Set("x1", x1).Set("y1", y1).Set("x2", x2).Set("y2", y2);
  AddImageField(r, destination);
  // No pixels are copied; the result tells only whether the destination is live.
  return images_.Find(destination) ? 0 : -1;
}
ShaderHandle RecordingBackend::LoadPixelShader(const char* path) {
  Record& r = Add("LoadPixelShader").Set("path", std::string(path));
  if (files_.ReadShader(path) == nullptr) {
    r.Set("handle", -1);
    return kInvalidHandle;
  }
  // The entry holds just the path. The file was read only to find out whether loading it succeeds.
  const ShaderHandle h = shaders_.Add(path);
  r.Set("handle", h.value());
  return h;
}
int RecordingBackend::DeleteShader(ShaderHandle shader) {
  Record& r = Add("DeleteShader");
  const std::string* name = shaders_.Find(shader);
  if (name)
    r.Set("shader", *name);
  else
    r.Set("shader", std::monostate{});
  // Comes last because name points into the table: its text has to be in the record before the
  // entry goes.
  return shaders_.Remove(shader) ? 0 : -1;
}
int RecordingBackend::SetPixelShader(ShaderHandle shader) {
  Record& r = Add("SetPixelShader");
  const std::string* name = shaders_.Find(shader);
  if (name)
    r.Set("shader", *name);
  else
    r.Set("shader", std::monostate{});
  return name ? 0 : -1;
}
int RecordingBackend::SetShaderTexture(int stage, ImageHandle image) {
  Record& r = Add("SetShaderTexture").Set("stage", stage);
  AddImageField(r, image);
  // Unlike DrawImage, this succeeds for an image that is not live; the record then has an empty
  // value.
  return 0;
}
int RecordingBackend::SetShaderConstant(int reg, const ShaderConstant& v) {
  Add("SetShaderConstant")
      .Set("register", reg)
      .Set("x", double{v[0]})
      .Set("y", double{v[1]})
      .Set("z", double{v[2]})
      .Set("w", double{v[3]});
  return 0;
}
int RecordingBackend::SetShaderRows(const float* values, int count) {
  // The range of the values stands for them: a frame's worth of numbers
  // would swamp the recording.
  const auto [low, high] = std::minmax_element(values, values + count);
  // With no values both iterators equal the end and must not be read, so 0.0 is recorded. The
  // values 0.5, -2 and 3 give min -2 and max 3.
  Add("SetShaderRows")
      .Set("count", count)
      .Set("min", count > 0 ? double{*low} : 0.0)
      .Set("max", count > 0 ? double{*high} : 0.0);
  return 0;
}
int RecordingBackend::DrawPolygonsWithShader(const ShaderVertex* vertices, int triangleCount) {
  Record& r = Add("DrawPolygonsWithShader").Set("triangles", triangleCount);
  // Three vertices to a triangle, flattened to x, y pairs: 2 triangles give 12 numbers. Fractions
  // are cut off, so 10.9 becomes 10. Without vertices the field is left out.
  if (vertices != nullptr && triangleCount > 0) {
    std::vector<int> xy;
    for (int i = 0; i < triangleCount * 3; ++i) {
      xy.push_back(static_cast<int>(vertices[i].x));
      xy.push_back(static_cast<int>(vertices[i].y));
    }
    r.Set("positions", std::move(xy));
  }
  return 0;
}

// --- Text ---------------------------------------------------------------------------------

int RecordingBackend::SetDefaultFont(const char* face, int charset) {
  defaultFace_ = face;
  Add("SetDefaultFont").Set("face", defaultFace_).Set("charset", charset);
  return 0;
}
int RecordingBackend::SetDefaultFontType(int type) {
  defaultFontType_ = type;
  Add("SetDefaultFontType").Set("type", type);
  return 0;
}
FontHandle RecordingBackend::CreateFont(const char* face, int size, int thickness, int type) {
  // The table keeps all four properties, so that DrawText can repeat them in its own record and a
  // reader need not trace the handle.
  const FontHandle h = fonts_.Add({face, size, thickness, type});
  Add("CreateFont")
      .Set("font.face", std::string(face))
      .Set("font.size", size)
      .Set("font.thickness", thickness)
      .Set("font.type", type);
  return h;
}
int RecordingBackend::DeleteFont(FontHandle font) {
  Add("DeleteFont");
  return fonts_.Remove(font) ? 0 : -1;
}
int RecordingBackend::DrawText(int x, int y, const char* text, Color color, FontHandle font) {
  Record& r = Add("DrawText").Set("x", x).Set("y", y).Set("text", std::string(text));
  AddColorField(r, color);
  if (const Font* f = fonts_.Find(font)) {
    r.Set("font.face", f->face)
        .Set("font.size", f->size)
        .Set("font.thickness", f->thickness)
        .Set("font.type", f->type);
  } else if (font == kNoHandle) {
    // No handle means the default font, of which only the current size is recorded.
    r.Set("font.size", defaultFontSize_);
  } else {
    // The text stays in the recording with an empty font, though the call fails.
    r.Set("font", std::monostate{});
    return -1;
  }
  return 0;
}
int RecordingBackend::SetFontSize(int size) {
  // Holds for later text drawn without a font handle, and for DrawFormattedText, which takes no
  // font.
  defaultFontSize_ = size;
  Add("SetFontSize").Set("size", size);
  return 0;
}
int RecordingBackend::DrawFormattedText(int x, int y, Color color, const char* text) {
  Record& r = Add("DrawFormattedText").Set("x", x).Set("y", y).Set("text", std::string(text));
  AddColorField(r, color);
  r.Set("font.size", defaultFontSize_);
  return 0;
}

// --- Sound -----------------------------------------------------------------------------------

SoundHandle RecordingBackend::LoadSound(const char* path, int buffers) {
  Record& r = Add("LoadSound").Set("sound", std::string(path)).Set("buffers", buffers);
  const FileBytes* file = files_.ReadSound(path);
  if (file == nullptr) {
    r.Set("handle", -1);
    return kInvalidHandle;
  }
  Sound sound;
  sound.name = path;
  const double seconds = WavSeconds(*file).value_or(0.0);
  // Counts 60 frames to the second and rounds a part frame up: 0.51 s is 30.6 frames and becomes
  // 31, while 0.5 s stays 30. A sound of unknown length gets 0 frames, so it is over at once
  // unless it loops.
  sound.lengthFrames = static_cast<int>(seconds * 60.0 + 0.999);
  const SoundHandle h = sounds_.Add(sound);
  r.Set("handle", h.value());
  return h;
}
int RecordingBackend::PlaySound(SoundHandle sound, int mode, bool fromStart) {
  Sound* s = sounds_.Find(sound);
  Record& r = Add("PlaySound");
  if (s)
    r.Set("sound", s->name);
  else
    r.Set("sound", std::monostate{});
  r.Set("mode", mode).Set("fromStart", fromStart ? 1 : 0);
  if (!s) return -1;
  // Must precede the two lines below, since Playing reads the flags they set. A sound still
  // playing keeps its start, and so its end, unless fromStart is set: started in frame 10 and
  // played again in frame 20, it still counts from 10.
  if (fromStart || !Playing(*s)) s->startFrame = frame_;
  s->playing = true;
  s->looping = mode == kPlayLoop;
  return 0;
}
int RecordingBackend::StopSound(SoundHandle sound) {
  Sound* s = sounds_.Find(sound);
  Record& r = Add("StopSound");
  if (s)
    r.Set("sound", s->name);
  else
    r.Set("sound", std::monostate{});
  if (!s) return -1;
  // The next PlaySound then counts the full length again, whatever its fromStart says.
  s->playing = false;
  return 0;
}
int RecordingBackend::DeleteSound(SoundHandle sound) {
  Record& r = Add("DeleteSound");
  // Looked up before Remove; a dead handle is recorded as an empty string.
  r.Set("sound", SoundName(sound));
  return sounds_.Remove(sound) ? 0 : -1;
}
int RecordingBackend::DeleteSoundWhenDone(SoundHandle sound) {
  Record& r = Add("DeleteSoundWhenDone");
  r.Set("sound", SoundName(sound));
  const Sound* s = sounds_.Find(sound);
  if (s == nullptr) return -1;
  // A sound still playing stays in the table, where it can be queried or stopped, until a
  // FlipScreen finds it over. A looping one therefore waits for StopSound.
  if (Playing(*s))
    freeWhenDone_.push_back(sound);
  else
    sounds_.Remove(sound);
  return 0;
}

int RecordingBackend::SetSoundLoopPoint(SoundHandle sound, int ms) {
  Sound* s = sounds_.Find(sound);
  Record& r = Add("SetSoundLoopPoint");
  if (s)
    r.Set("sound", s->name);
  else
    r.Set("sound", std::monostate{});
  r.Set("ms", ms);
  if (!s) return -1;
  // Kept for SoundLoopPoint to report; it has no effect on how long the sound counts as playing.
  s->loopPointMs = ms;
  return 0;
}
int RecordingBackend::DeleteAllSounds() {
  Add("DeleteAllSounds");
  sounds_.Clear();
  // Goes with the table, so that FlipScreen is not left with handles of sounds already deleted.
  freeWhenDone_.clear();
  fileSound_.clear();
  return 0;
}
int RecordingBackend::PlaySoundFile(const char* path, int mode) {
  Add("PlaySoundFile").Set("sound", std::string(path)).Set("mode", mode);
  // Read only to be judged as the game judges it; nothing plays here.
  if (FileBytes tune; !files_.ReadSoundInto(path, tune)) return -1;
  // Reached only when the file could be read; after a failure the former path stays.
  fileSound_ = path;
  return 0;
}
int RecordingBackend::StopSoundFile() {
  Add("StopSoundFile");
  fileSound_.clear();
  return 0;
}

int RecordingBackend::SetSoundVolume(int musicPercent, int effectPercent) {
  Add("SetSoundVolume").Set("music", musicPercent).Set("effects", effectPercent);
  musicVolume_ = musicPercent;
  effectVolume_ = effectPercent;
  return 0;
}

// All draws share one generator, so an added or dropped call shifts those after it. A maximum of 0
// or less returns 0 and uses up no output.
int RecordingBackend::Random(int maxInclusive) { return platform::DrawUpTo(rng_, maxInclusive); }

// Strip cells and screens count as images, one each, and sounds waiting for their end still count
// as live.
LiveCounts RecordingBackend::GetLiveCounts() const {
  return {static_cast<int>(images_.size()), static_cast<int>(fonts_.size()),
          static_cast<int>(sounds_.size()), static_cast<int>(shaders_.size())};
}

}  // namespace platform
