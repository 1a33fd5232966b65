// Sound operations of the SDL backend: all handled by the sound system.
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {

// Each call goes straight to sound_ without testing running_, so sound_ itself decides what
// happens before StartUp opens it or after TearDown closes it.
SoundHandle SdlKit::LoadSound(const char* path, int buffers) { return sound_.Load(path, buffers); }
int SdlKit::PlaySound(SoundHandle s, int mode, bool fromStart) {
  return sound_.Play(s, mode, fromStart);
}
int SdlKit::StopSound(SoundHandle s) { return sound_.Stop(s); }
int SdlKit::DeleteSound(SoundHandle s) { return sound_.Delete(s); }
int SdlKit::DeleteSoundWhenDone(SoundHandle s) { return sound_.DeleteWhenDone(s); }
int SdlKit::SetSoundLoopPoint(SoundHandle s, int ms) { return sound_.SetLoopPoint(s, ms); }
int SdlKit::DeleteAllSounds() { return sound_.DeleteAll(); }
int SdlKit::PlaySoundFile(const char* path, int mode) { return sound_.PlayFile(path, mode); }
int SdlKit::StopSoundFile() { return sound_.StopFile(); }
// Returns 0 whatever SetVolume does, while the other operations here hand back the sound system's
// own result.
int SdlKit::SetSoundVolume(int musicPercent, int effectPercent) {
  sound_.SetVolume(musicPercent, effectPercent);
  return 0;
}

}  // namespace platform::sdl
