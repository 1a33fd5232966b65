// Sound operations of the SDL backend: all handled by the sound system.
#include "platform/sdl/sdl_kit.h"

namespace platform::sdl {

Handle SdlKit::LoadSound(const char* path, int buffers) { return sound_.Load(path, buffers); }
int SdlKit::PlaySound(Handle s, int mode, bool fromStart) {
  return sound_.Play(s, mode, fromStart);
}
int SdlKit::StopSound(Handle s) { return sound_.Stop(s); }
int SdlKit::DeleteSound(Handle s) { return sound_.Delete(s); }
int SdlKit::DeleteSoundWhenDone(Handle s) { return sound_.DeleteWhenDone(s); }
int SdlKit::SetSoundLoopPoint(Handle s, int ms) { return sound_.SetLoopPoint(s, ms); }
int SdlKit::DeleteAllSounds() { return sound_.DeleteAll(); }
int SdlKit::PlaySoundFile(const char* path, int mode) { return sound_.PlayFile(path, mode); }
int SdlKit::StopSoundFile() { return sound_.StopFile(); }

}  // namespace platform::sdl
