/*
 * Puts scripted input and seeded random numbers in front of a real backend, which still flips the
 * screen and handles window messages. Each flip advances the frame number and applies the events
 * now due; the input getters then answer from that state.
 */
#include "tools/replay/scripted_sdl.h"

#include "platform/random_draw.h"
#include "platform/sdl/sdl_backend.h"

namespace tools {

using platform::InputEvent;

ScriptedSdl::ScriptedSdl(std::unique_ptr<platform::Backend> inner, unsigned seed, bool answerYes,
                         int frameLimit)
    : inner_(std::move(inner)), rng_(seed), answerYes_(answerYes), frameLimit_(frameLimit) {}

bool ScriptedSdl::AskYesNo(const char*, const char*) {
  // As the kit does before it shows the question.
  platform::sdl::PrepareStart(*inner_);
  // Called after the preparation, so a start time measured from here excludes it.
  if (onAnswer_) onAnswer_();
  return answerYes_;
}

// The same rules as the recording backend's: a frame limit ends the run
// after that many frames, a scripted close at its frame.
int ScriptedSdl::ProcessMessages() {
  // Called even when the run is about to end. With a limit of 3, frame 3 still passes and frame 4
  // returns -1.
  const int real = inner_->ProcessMessages();
  if (frameLimit_ >= 0 && frame_ > frameLimit_) return -1;
  return input_.closeRequested ? -1 : real;
}

int ScriptedSdl::FlipScreen() {
  const int result = inner_->FlipScreen();
  // Runs before the increment, so the callback sees the number of the frame just ended.
  if (onFlip_) onFlip_();
  ++frame_;
  // Stops at the first later event, so the script must be ordered by frame.
  while (nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame_)
    Apply(script_[nextEvent_++]);
  return result;
}

void ScriptedSdl::Apply(const InputEvent& e) { input_.Apply(e); }

int ScriptedSdl::GetKeyStates(platform::KeyStates& out) {
  out = input_.keys;
  return 0;
}

int ScriptedSdl::GetMousePosition(int* x, int* y) {
  if (x) *x = input_.mouseX;
  if (y) *y = input_.mouseY;
  return 0;
}

int ScriptedSdl::GetMouseWheel(int clear) {
  const int w = input_.wheel;
  if (clear) input_.wheel = 0;
  return w;
}

int ScriptedSdl::GetMenuRequests(int clear) {
  const int n = input_.menuRequests;
  if (clear) input_.menuRequests = 0;
  return n;
}

int ScriptedSdl::IsKeyDown(int keyCode) {
  return keyCode >= 0 && keyCode < 256 && input_.keys[static_cast<std::size_t>(keyCode)] ? 1 : 0;
}

int ScriptedSdl::Random(int maxInclusive) { return platform::DrawUpTo(rng_, maxInclusive); }

}  // namespace tools
