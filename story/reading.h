// How the player goes through a story scene besides clicking: Space, Enter or
// Page Down take a step like a click; holding Ctrl skips lines read in an
// earlier play (every line when the settings say so) until the first unread
// one, the scene's last step or the key's release; the wheel up or Page Up
// shows the lines of the scene so far; A lets the lines go by on their own.
// A scene played without any of these draws and loads exactly what it would
// without them.
#pragma once

#include <string>
#include <vector>

#include "game/remembered.h"
#include "platform/platform.h"
#include "scene/scene_resources.h"
#include "story/story_script.h"

namespace story {

class Reading {
 public:
  // Without a memory no line counts as read in an earlier play.
  explicit Reading(game::Remembered* remembered) : remembered_(remembered) {}

  // One frame with `step` on screen; true when the scene takes its next step.
  bool Update(const Route& route, int step, scene::SceneResources& resources);
  // The history or the mark, over the step and under the cursor.
  void Draw(platform::FontHandle font) const;

  bool historyOpen() const { return historyOpen_; }
  bool skipping() const { return skipping_; }
  bool autoAdvancing() const { return autoOn_; }

  // The frames auto-advance waits on a step: 1.5 s and 80 ms per character.
  static int AutoWaitFrames(const Step& step);
  // The text of a step, its rows joined by newlines ("" for a step without).
  static std::string TextOf(const Step& step);

  // The rows Page Up and Page Down move the history by: what shows at once.
  static constexpr int kHistoryRows = 12;

 private:
  void Show(const Route& route, int step);
  bool UpdateHistory();
  void OpenHistory(const Route& route, int step, scene::SceneResources& resources);
  void LoadMarks(scene::SceneResources& resources);

  game::Remembered* remembered_;
  int shownStep_ = -1;
  bool readBefore_ = false;  // the step on screen was read in an earlier play
  bool skipping_ = false;
  bool skipHeldBack_ = false;  // skipping stopped; it starts again with a new press of Ctrl
  bool autoOn_ = false;
  int autoWait_ = 0;
  bool historyOpen_ = false;
  int historyScroll_ = 0;  // rows hidden below the last one shown
  int historyMaxScroll_ = 0;
  std::vector<const std::string*> historyRows_;
  std::vector<bool> historyStepStarts_;
  bool marksLoaded_ = false;
  platform::ImageHandle historyPanel_ = platform::kNoHandle;
  platform::ImageHandle skipMark_ = platform::kNoHandle;
  platform::ImageHandle autoMark_ = platform::kNoHandle;
};

}  // namespace story
