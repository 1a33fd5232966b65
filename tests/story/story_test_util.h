// Helpers shared by the story scene tests: start a story scene on a route and
// click through it on the recording backend.
#pragma once

#include <string>
#include <vector>

#include "platform/recording/record.h"
#include "scene/scene_id.h"
#include "support/game_harness.h"

namespace story_test {

// Sets the route and runs the harness's first frame: the scene it was made
// for starts on that route.
inline std::vector<platform::Record> StartOn(testing_support::GameHarness& h, int character) {
  h.progress().chosenCharacter = character;
  return h.Step();
}

// Clicks `n` times, one whole click per two frames; returns the records of
// the frame of the last press.
inline std::vector<platform::Record> Clicks(testing_support::GameHarness& h, int n) {
  std::vector<platform::Record> last;
  for (int i = 0; i < n; ++i) {
    last = h.ClickAt(300, 200);
    if (i + 1 < n) h.Step();
  }
  return last;
}

inline std::vector<platform::Record> TextRecords(const std::vector<platform::Record>& records) {
  return testing_support::OpsNamed(records, "DrawText");
}

// The picture names of the draws of a frame, in call order ("" for a draw of
// no picture).
inline std::vector<std::string> DrawnPictures(const std::vector<platform::Record>& records) {
  std::vector<std::string> out;
  for (const auto& r : records)
    if (r.op == "DrawImage" || r.op == "DrawImageRotated") out.push_back(r.Str("image"));
  return out;
}

}  // namespace story_test
