// Sound effects and music on SDL_mixer. Without an audio device every call
// quietly does nothing, and the game runs silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/handle_table.h"
#include "platform/platform.h"
#include "platform/run_time_files.h"
#include "platform/sdl/loop_voices.h"
#include "platform/sdl/sdl_objects.h"
#include "platform/sdl/shared_files.h"
#include "platform/sdl/tune_stream.h"

namespace platform::sdl {

class SoundSystem {
 public:
  // Sound files are read through `files`, which must outlive this. A
  // looping tune is read as it plays into a buffer of `tuneBufferBytes`.
  explicit SoundSystem(RunTimeFiles& files, std::size_t tuneBufferBytes = TuneStream::kBufferBytes)
      : files_(files), tuneBufferBytes_(tuneBufferBytes) {}
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;
  ~SoundSystem() { Close(); }

  // Opens the audio device; false (and silence) when there is none.
  bool Open();
  void Close();
  bool open() const { return open_; }

  SoundHandle Load(const char* path, int buffers);
  int Play(SoundHandle sound, int mode, bool fromStart);
  int Stop(SoundHandle sound);
  int Delete(SoundHandle sound);
  // Frees the sound once none of its buffers plays any more.
  int DeleteWhenDone(SoundHandle sound);
  // Frees the sounds waiting for their end that have ended; once a frame.
  void FreeFinished();
  // Frees the sound files whose last handle went during the frame; reads
  // ahead in the looping tune where it has no reader of its own.
  void EndFrame();
  int SetLoopPoint(SoundHandle sound, int milliseconds);
  int DeleteAll();
  int PlayFile(const char* path, int mode);
  int StopFile();
  // Percent levels of the music (loops and sound files) and of the effects.
  void SetVolume(int musicPercent, int effectPercent);
  // The amplitude factor of a percent level: loudness follows the square, so
  // the steps of 10 sound even rather than bunched at the top.
  static float GainOf(int percent);

  int liveCount() const { return static_cast<int>(sounds_.size()); }
  // Sound files decoded and still held by a handle; decodes since the start.
  int liveFiles() const { return chunks_.live(); }
  int fileDecodes() const { return chunks_.decodes(); }
  // Memory held for the music played from files (PlayFile), in bytes.
  std::size_t fileMusicBytes() const;
  // Whether any of the sound's buffers (or its loop voice) is playing.
  bool IsPlaying(SoundHandle sound);

 private:
  // Overlapping plays of one sound get a mixer channel each, up to this.
  static constexpr int kMaxBuffers = 16;
  // Handles of one file share its decoded samples, nothing else: each has
  // its own channels and loop point, so both may play at once.
  struct Sound {
    std::shared_ptr<Mix_Chunk> chunk;
    std::vector<int> channels;
    std::size_t next = 0;
    int loopPointMs = 0;
  };

  void Halt(SoundHandle handle, Sound& sound);
  int TakeChannel();
  // Whether samples laid out so are what the mixer plays, byte for byte;
  // their length in whole frames.
  bool PlaysAsIs(const WavLayout& layout) const;
  std::uint32_t WholeFrames(const WavLayout& layout) const;

  bool open_ = false;
  int frequency_ = 44100;
  Uint16 deviceFormat_ = AUDIO_S16SYS;
  int deviceChannels_ = 2;
  int channelCount_ = 0;
  std::vector<int> freeChannels_;
  int effectVolume_ = MIX_MAX_VOLUME;  // for channels made later
  int musicVolume_ = MIX_MAX_VOLUME;
  SharedFiles<Mix_Chunk> chunks_;
  HandleTable<SoundHandle, Sound> sounds_;
  std::vector<SoundHandle> freeWhenDone_;
  RunTimeFiles& files_;
  // The streamed music reads its file from memory while it plays; the bytes
  // are declared first so that they go after the music.
  FileBytes musicBytes_;
  FileBytes nextMusicBytes_;  // the next music is read here, then the two swap
  MusicPtr music_;
  // The looping file tune, played by the loop voice of kFileOwner, which no
  // sound handle can be: read from its file as it plays when its samples are
  // in the mixer's format, else decoded whole.
  static constexpr SoundHandle kFileOwner{-2};
  std::size_t tuneBufferBytes_;
  std::unique_ptr<TuneStream> tuneStream_;
  ChunkPtr fileTune_;
  LoopVoices loopVoices_;
};

}  // namespace platform::sdl
