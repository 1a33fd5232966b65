#include "platform/sdl/sound_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/ogg_check.h"

namespace platform::sdl {
namespace {

SDL_RWops* BytesSource(const FileBytes& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool IsPlainSamples(const WavLayout& layout) { return layout.tag == 1 || layout.tag == 3; }

// What the mixer's music reader takes as it is: plain samples, or Ogg
// Vorbis, which it decodes as it plays.
bool MusicReaderTakes(const WavLayout& layout) {
  return IsPlainSamples(layout) || layout.tag == kOggVorbisTag;
}

void PutLittleEndian(FileBytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Replaces a WAV file's bytes with the same sound as 16-bit PCM (what SDL
// decodes compressed WAV data to), under a plain 44-byte header.
bool DecodeToPlainWav(FileBytes& bytes) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(BytesSource(bytes), 1, &spec, &samples, &length) == nullptr) return false;
  const std::uint32_t bits = SDL_AUDIO_BITSIZE(spec.format);
  const std::uint32_t frameBytes = spec.channels * bits / 8;
  FileBytes wav;
  wav.reserve(44 + length);
  const auto tag = [&wav](const char* four) { wav.insert(wav.end(), four, four + 4); };
  tag("RIFF");
  PutLittleEndian(wav, 36 + length, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, spec.channels, 2);
  PutLittleEndian(wav, static_cast<std::uint32_t>(spec.freq), 4);
  PutLittleEndian(wav, static_cast<std::uint32_t>(spec.freq) * frameBytes, 4);
  PutLittleEndian(wav, frameBytes, 2);
  PutLittleEndian(wav, bits, 2);
  tag("data");
  PutLittleEndian(wav, length, 4);
  wav.insert(wav.end(), samples, samples + length);
  SDL_FreeWAV(samples);
  bytes = std::move(wav);
  return true;
}

}  // namespace

bool SoundSystem::Open() {
  if (open_) return true;
  // A compressed sound's last block is padded; its "fact" chunk tells the
  // true length, which a loop needs to close without a gap.
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&frequency_, &deviceFormat_, &deviceChannels_);
  loopVoices_.Attach(deviceFormat_,
                     deviceChannels_ * static_cast<int>(SDL_AUDIO_BITSIZE(deviceFormat_) / 8));
  channelCount_ = 0;
  Mix_AllocateChannels(0);
  Mix_VolumeMusic(musicVolume_);
  open_ = true;
  return true;
}

void SoundSystem::Close() {
  if (!open_) return;
  DeleteAll();
  chunks_.Clear();  // the samples go before the device
  loopVoices_.Detach();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  freeChannels_.clear();
  channelCount_ = 0;
  open_ = false;
}

bool SoundSystem::PlaysAsIs(const WavLayout& layout) const {
  return deviceFormat_ == AUDIO_S16LSB && layout.tag == 1 && layout.bits == 16 &&
         layout.channels == deviceChannels_ && static_cast<int>(layout.rate) == frequency_ &&
         WholeFrames(layout) > 0;
}

std::uint32_t SoundSystem::WholeFrames(const WavLayout& layout) const {
  const auto frameBytes =
      static_cast<std::uint32_t>(2 * std::max(layout.channels, std::uint16_t{1}));
  return layout.dataLength - layout.dataLength % frameBytes;
}

int SoundSystem::TakeChannel() {
  if (!freeChannels_.empty()) {
    const int c = freeChannels_.back();
    freeChannels_.pop_back();
    return c;
  }
  Mix_AllocateChannels(channelCount_ + 1);
  Mix_Volume(channelCount_, effectVolume_);  // a new channel starts at full level
  return channelCount_++;
}

float SoundSystem::GainOf(int percent) {
  const float level = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  return level * level;
}

void SoundSystem::SetVolume(int musicPercent, int effectPercent) {
  const auto mixerLevel = [](float gain) {
    return static_cast<int>(std::lround(gain * static_cast<float>(MIX_MAX_VOLUME)));
  };
  effectVolume_ = mixerLevel(GainOf(effectPercent));
  musicVolume_ = mixerLevel(GainOf(musicPercent));
  loopVoices_.SetGain(GainOf(musicPercent), GainOf(effectPercent));
  if (!open_) return;
  if (channelCount_ > 0) Mix_Volume(-1, effectVolume_);
  Mix_VolumeMusic(musicVolume_);
}

SoundHandle SoundSystem::Load(const char* path, int buffers) {
  if (!open_ || path == nullptr) return kInvalidHandle;
  WavLayout layout;
  if (!files_.OpenSound(path, &layout)) return kInvalidHandle;
  if (PlaysAsIs(layout) && WholeFrames(layout) > heldSoundBytes_) {
    Sound sound;
    sound.path = path;
    sound.layout = layout;
    return sounds_.Add(std::move(sound));
  }
  auto chunk = chunks_.Get(path, [&]() -> std::shared_ptr<Mix_Chunk> {
    WavLayout layout;
    FileBytes* file = files_.ReadSound(path, &layout);
    if (file == nullptr) return nullptr;
    // Samples that are already what the mixer plays are played from the
    // file's own bytes, which the chunk keeps: a decoded copy would hold a
    // tune of several megabytes twice. The gate's decoding memory starts
    // afresh.
    if (PlaysAsIs(layout)) {
      auto bytes = std::make_shared<FileBytes>(std::move(*file));
      file->clear();
      Mix_Chunk* raw = Mix_QuickLoad_RAW(bytes->data() + layout.dataOffset, WholeFrames(layout));
      if (raw == nullptr) {
        files_.Reject(path, Mix_GetError());
        return nullptr;
      }
      return std::shared_ptr<Mix_Chunk>(raw, [bytes](Mix_Chunk* c) { Mix_FreeChunk(c); });
    }
    // The mixer converts the samples into a buffer of its own (an Ogg
    // Vorbis sound it decodes whole).
    ChunkPtr decoded(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1));
    if (!decoded) {
      files_.Reject(path, Mix_GetError());
      return nullptr;
    }
    return std::shared_ptr<Mix_Chunk>(std::move(decoded));
  });
  if (!chunk) return kInvalidHandle;
  Sound sound;
  sound.chunk = std::move(chunk);
  const int count = std::clamp(buffers, 1, kMaxBuffers);
  for (int i = 0; i < count; ++i) sound.channels.push_back(TakeChannel());
  return sounds_.Add(std::move(sound));
}

int SoundSystem::Play(SoundHandle handle, int mode, bool fromStart) {
  Sound* s = sounds_.Find(handle);
  if (s == nullptr) return -1;
  const bool loop = mode == kPlayLoop;
  if (!fromStart && IsPlaying(handle)) return 0;
  if (!s->chunk) return PlayFromFile(handle, *s, loop);
  // Loops play as loop voices, which return to the loop point seamlessly and
  // fade in and out where they start and stop.
  if (loop) {
    loopVoices_.Start(handle, s->chunk->abuf, s->chunk->alen,
                      loopVoices_.BytesFor(s->loopPointMs, frequency_));
    return 0;
  }
  // Prefer a buffer that is idle; when all play, the next in turn restarts.
  std::size_t pick = s->next;
  for (std::size_t i = 0; i < s->channels.size(); ++i) {
    const std::size_t k = (s->next + i) % s->channels.size();
    if (!Mix_Playing(s->channels[k])) {
      pick = k;
      break;
    }
  }
  s->next = (pick + 1) % s->channels.size();
  return Mix_PlayChannel(s->channels[pick], s->chunk.get(), loop ? -1 : 0) < 0 ? -1 : 0;
}

int SoundSystem::PlayFromFile(SoundHandle handle, Sound& sound, bool loop) {
  std::optional<SoundFile> file = files_.ReopenSound(sound.path.c_str(), sound.layout);
  if (!file) return -1;
  const std::optional<std::uint32_t> loopStart =
      loop ? std::optional(loopVoices_.BytesFor(sound.loopPointMs, frequency_)) : std::nullopt;
  auto stream = std::make_unique<TuneStream>(std::move(*file), WholeFrames(sound.layout), loopStart,
                                             static_cast<std::uint32_t>(deviceChannels_ * 2),
                                             tuneBufferBytes_);
  // A pass still playing fades out, its tail copied: its tune may go.
  loopVoices_.Start(handle, *stream, !loop);
  sound.stream = std::move(stream);
  return 0;
}

void SoundSystem::Halt(SoundHandle handle, Sound& sound) {
  for (int c : sound.channels) Mix_HaltChannel(c);
  loopVoices_.Stop(handle);
  sound.stream.reset();  // the fading tail is a copy
}

int SoundSystem::Stop(SoundHandle handle) {
  Sound* s = sounds_.Find(handle);
  if (s == nullptr) return -1;
  Halt(handle, *s);
  return 0;
}

int SoundSystem::Delete(SoundHandle handle) {
  Sound* s = sounds_.Find(handle);
  if (s == nullptr) return -1;
  Halt(handle, *s);
  freeChannels_.insert(freeChannels_.end(), s->channels.begin(), s->channels.end());
  chunks_.Linger(s->chunk);
  sounds_.Remove(handle);
  return 0;
}

int SoundSystem::DeleteWhenDone(SoundHandle handle) {
  if (sounds_.Find(handle) == nullptr) return -1;
  if (!IsPlaying(handle)) return Delete(handle);
  freeWhenDone_.push_back(handle);
  return 0;
}

void SoundSystem::FreeFinished() {
  for (std::size_t i = 0; i < freeWhenDone_.size();) {
    const SoundHandle h = freeWhenDone_[i];
    if (sounds_.Find(h) != nullptr && IsPlaying(h)) {
      ++i;
      continue;
    }
    Delete(h);
    freeWhenDone_[i] = freeWhenDone_.back();
    freeWhenDone_.pop_back();
  }
}

int SoundSystem::SetLoopPoint(SoundHandle handle, int milliseconds) {
  Sound* s = sounds_.Find(handle);
  if (s == nullptr) return -1;
  s->loopPointMs = std::max(milliseconds, 0);
  const std::uint32_t loopStart = loopVoices_.BytesFor(s->loopPointMs, frequency_);
  loopVoices_.SetLoopStart(handle, loopStart);
  if (s->stream) s->stream->SetLoopStart(loopStart);
  return 0;
}

int SoundSystem::DeleteAll() {
  if (!open_) return 0;
  sounds_.ForEach([&](SoundHandle h, Sound& s) {
    Halt(h, s);
    freeChannels_.insert(freeChannels_.end(), s.channels.begin(), s.channels.end());
    chunks_.Linger(s.chunk);
  });
  loopVoices_.StopAll();
  sounds_.Clear();
  freeWhenDone_.clear();
  StopFile();
  return 0;
}

int SoundSystem::PlayFile(const char* path, int mode) {
  if (!open_ || path == nullptr) return -1;
  if (mode == kPlayLoop) {
    WavLayout layout;
    std::optional<SoundFile> file = files_.OpenSound(path, &layout);
    if (!file) return -1;
    // A looping tune whose samples are what the mixer plays is read from its
    // file as it plays, a piece ahead; its loop voice fades it in and out.
    if (PlaysAsIs(layout)) {
      auto tune = std::make_unique<TuneStream>(std::move(*file), WholeFrames(layout), 0,
                                               static_cast<std::uint32_t>(deviceChannels_ * 2),
                                               tuneBufferBytes_);
      StopFile();
      tuneStream_ = std::move(tune);
      loopVoices_.Start(kFileOwner, *tuneStream_);
      return 0;
    }
  }
  WavLayout layout;
  if (!files_.ReadSoundInto(path, nextMusicBytes_, &layout)) return -1;
  // Any other looping tune is converted by the mixer into a buffer of its own
  // (the Ogg Vorbis of the browser's and Windows' music decoded whole).
  if (mode == kPlayLoop) {
    ChunkPtr tune(Mix_LoadWAV_RW(BytesSource(nextMusicBytes_), 1));
    if (!tune) {
      files_.Reject(path, Mix_GetError());
      return -1;
    }
    StopFile();
    fileTune_ = std::move(tune);
    loopVoices_.Start(kFileOwner, fileTune_->abuf, fileTune_->alen, 0);
    return 0;
  }
  // A one-shot (a jingle, silent at both ends) streams as music, reading
  // from the bytes as it plays. The mixer's music reader takes plain samples
  // and Ogg Vorbis only: compressed WAV data (IMA ADPCM) is decoded into a
  // plain WAV first.
  if (!MusicReaderTakes(layout) && !DecodeToPlainWav(nextMusicBytes_)) {
    files_.Reject(path, SDL_GetError());
    return -1;
  }
  MusicPtr music(Mix_LoadMUS_RW(BytesSource(nextMusicBytes_), 1));
  if (!music) {
    files_.Reject(path, Mix_GetError());
    return -1;
  }
  StopFile();
  music_ = std::move(music);
  // Swapping moves no bytes: the music keeps reading where it was loaded,
  // and the old music's memory takes the next file.
  std::swap(musicBytes_, nextMusicBytes_);
  return Mix_PlayMusic(music_.get(), 1) == 0 ? 0 : -1;
}

int SoundSystem::StopFile() {
  if (!open_) return 0;
  Mix_HaltMusic();
  music_.reset();
  // The fading tail is a copy: the samples may go.
  loopVoices_.Stop(kFileOwner);
  fileTune_.reset();
  tuneStream_.reset();
  return 0;
}

void SoundSystem::EndFrame() {
  chunks_.EndFrame();
  if (tuneStream_) tuneStream_->Poll();
  sounds_.ForEach([&](SoundHandle h, Sound& s) {
    if (!s.stream) return;
    s.stream->Poll();
    // A sound played once to its end lets go of its buffer.
    if (s.stream->ended() && !loopVoices_.IsPlaying(h)) s.stream.reset();
  });
}

std::size_t SoundSystem::fileMusicBytes() {
  std::size_t bytes = musicBytes_.capacity() + nextMusicBytes_.capacity() +
                      (fileTune_ ? fileTune_->alen : 0u) +
                      (tuneStream_ ? tuneStream_->heldBytes() : 0u);
  sounds_.ForEach([&](SoundHandle, const Sound& s) {
    if (s.stream) bytes += s.stream->heldBytes();
  });
  return bytes;
}

bool SoundSystem::IsPlaying(SoundHandle handle) {
  Sound* s = sounds_.Find(handle);
  if (s == nullptr) return false;
  if (loopVoices_.IsPlaying(handle)) return true;
  return std::any_of(s->channels.begin(), s->channels.end(),
                     [](int c) { return Mix_Playing(c) != 0; });
}

}  // namespace platform::sdl
