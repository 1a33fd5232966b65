#include "story/reading.h"

#include <algorithm>

#include "input/input_state.h"

namespace story {
namespace {

namespace key = platform::key;

constexpr int kFramesPerSecond = 60;
constexpr int kAutoBaseFrames = 90;  // 1.5 s
constexpr int kAutoMsPerCharacter = 80;
constexpr int kWheelRows = 3;  // history rows per wheel notch
constexpr int kHistoryTop = 70, kHistoryBottom = 440, kHistoryRowHeight = 26, kHistoryStepGap = 8,
              kHistoryX = 40;

bool CtrlHeld() { return input::KeyHeld(key::kLControl) || input::KeyHeld(key::kRControl); }
bool AltHeld() { return input::KeyHeld(key::kLAlt) || input::KeyHeld(key::kRAlt); }

// A hold count of 1 is the first frame of a press, so a key kept down does not count again.
bool AnyKeyPressed() {
  const auto& keys = input::State().keyHoldFrames;
  return std::any_of(keys.begin(), keys.end(), [](std::int32_t frames) { return frames == 1; });
}

// A step the player takes: a click, or the keys that stand for one.
bool StepAsked() {
  const bool enter =
      (input::KeyPressed(key::kReturn) || input::KeyPressed(key::kNumpadEnter)) && !AltHeld();
  return input::MouseLeftPressed() || input::KeyPressed(key::kSpace) || enter ||
         input::KeyPressed(key::kPageDown);
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so a three-byte kana counts
// once.
int Characters(const std::string& utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string Reading::TextOf(const Step& step) {
  std::string text;
  for (const Item& item : step.items) {
    if (item.kind != Item::Kind::Text) continue;
    if (!text.empty()) text += '\n';
    text += item.text;
  }
  return text;
}

int Reading::AutoWaitFrames(const Step& step) {
  int characters = 0;
  for (const Item& item : step.items)
    if (item.kind == Item::Kind::Text) characters += Characters(item.text);
  // The 999 rounds the division up to a whole frame: one character takes 4.8 frames, counted as 5,
  // which makes 95 in all; ten take 48, which makes 138.
  return kAutoBaseFrames + (characters * kAutoMsPerCharacter * kFramesPerSecond + 999) / 1000;
}

void Reading::Show(const Route& route, int step) {
  shownStep_ = step;
  // Stands for a step outside the route, which returns early and so never holds skipping back.
  readBefore_ = true;
  if (step < 0 || static_cast<std::size_t>(step) >= route.steps.size()) return;
  const Step& shown = route.steps[static_cast<std::size_t>(step)];
  const game::LineKey key = game::KeyOfText(TextOf(shown));
  // A step without text has nothing to read: it counts as read.
  readBefore_ = key == 0 || (remembered_ != nullptr && remembered_->Seen(key));
  // Marked only after Seen was asked; the other way round, every line would count as read in an
  // earlier play.
  if (remembered_ != nullptr) remembered_->MarkSeen(key);
  autoWait_ = AutoWaitFrames(shown);
}

void Reading::LoadMarks(scene::SceneResources& resources) {
  if (marksLoaded_) return;
  historyPanel_ = resources.LoadImage("img/history.png");
  skipMark_ = resources.LoadImage("img/mark_skip.png");
  autoMark_ = resources.LoadImage("img/mark_auto.png");
  marksLoaded_ = true;
}

void Reading::OpenHistory(const Route& route, int step, scene::SceneResources& resources) {
  LoadMarks(resources);
  historyRows_.clear();
  historyStepStarts_.clear();
  // A negative step becomes 0 and one past the end becomes the last. For an empty route the
  // subtraction wraps to a huge value, and the loop's second condition keeps it from being used.
  const auto last = std::min(static_cast<std::size_t>(std::max(step, 0)), route.steps.size() - 1);
  for (std::size_t s = 0; s <= last && !route.steps.empty(); ++s) {
    bool first = true;
    for (const Item& item : route.steps[s].items) {
      if (item.kind != Item::Kind::Text) continue;
      // A pointer into the route, not a copy: the route's steps must not move or change while the
      // history is open.
      historyRows_.push_back(&item.text);
      historyStepStarts_.push_back(first);
      first = false;
    }
  }
  // Scrolled all the way, the first row stands at the top.
  int y = kHistoryTop, fit = 0;
  // Counts the rows that fit from the top, with the same gaps Draw leaves. The 370 pixels hold 14
  // rows of a single step, but only 11 when each row begins its own step (11 * 26 + 10 * 8 = 366).
  for (std::size_t i = 0; i < historyRows_.size(); ++i) {
    if (i > 0 && historyStepStarts_[i]) y += kHistoryStepGap;
    if (y + kHistoryRowHeight > kHistoryBottom) break;
    y += kHistoryRowHeight;
    ++fit;
  }
  historyMaxScroll_ = static_cast<int>(historyRows_.size()) - fit;
  historyOpen_ = true;
  historyScroll_ = 0;
  autoOn_ = false;
  skipping_ = false;
}

// Positive rows go back to older lines. The result is false even on the frame that closes the
// history, so the closing click does not also take a step.
bool Reading::UpdateHistory() {
  int rows = input::WheelDelta() * kWheelRows;
  if (input::KeyPressed(key::kPageUp)) rows += kHistoryRows;
  if (input::KeyPressed(key::kPageDown)) rows -= kHistoryRows;
  if (input::KeyPressed(key::kUp)) rows += 1;
  if (input::KeyPressed(key::kDown)) rows -= 1;
  // Going on down past the latest line goes back to the scene.
  const bool pastTheEnd = rows < 0 && historyScroll_ == 0;
  historyScroll_ = std::clamp(historyScroll_ + rows, 0, historyMaxScroll_);
  if (pastTheEnd || input::MouseLeftPressed() || input::KeyPressed(key::kEscape))
    historyOpen_ = false;
  return false;
}

bool Reading::Update(const Route& route, int step, scene::SceneResources& resources) {
  if (step != shownStep_) Show(route, step);
  // The scene's last step leaves it (for a battle, or the title): only the
  // player takes that one.
  const bool lastStep = step + 1 >= route.endStep();

  if (historyOpen_) return UpdateHistory();

  // The input that stops auto-advance is used up here: a click takes no step, the wheel opens no
  // history, and A switches off instead of starting again.
  if (autoOn_ &&
      (StepAsked() || AnyKeyPressed() || input::MouseRightPressed() || input::WheelDelta() != 0)) {
    autoOn_ = false;
    return false;
  }
  if (input::KeyPressed(key::kA)) {
    LoadMarks(resources);
    autoOn_ = true;
    // The wait starts afresh from the key press, however long the step has been on screen.
    autoWait_ = AutoWaitFrames(
        route.steps.empty() ? Step{}
                            : route.steps[std::min(static_cast<std::size_t>(std::max(step, 0)),
                                                   route.steps.size() - 1)]);
    return false;
  }
  if (input::WheelDelta() > 0 || input::KeyPressed(key::kPageUp)) {
    OpenHistory(route, step, resources);
    return false;
  }

  // Once skipping has stopped at an unread line or the last step, Ctrl must be released before it
  // can go on; otherwise a key still held would run on past the line after the player's next
  // click.
  if (!CtrlHeld()) skipHeldBack_ = false;
  skipping_ = false;
  if (CtrlHeld() && !skipHeldBack_) {
    const bool everyLine = remembered_ != nullptr && remembered_->settings().skipEveryLine;
    if (lastStep || !(readBefore_ || everyLine)) {
      skipHeldBack_ = true;
    } else {
      LoadMarks(resources);
      skipping_ = true;
      return true;
    }
  }

  if (StepAsked()) return true;
  // Counts down only on frames where nothing above returned, so the wait stands still while the
  // history is open.
  if (autoOn_ && --autoWait_ <= 0) {
    if (!lastStep) return true;
    autoOn_ = false;  // the last step waits for the player
  }
  return false;
}

void Reading::Draw(platform::FontHandle font) const {
  if (historyOpen_) {
    platform::DrawImage(0, 0, historyPanel_, true);
    const platform::Color ink = platform::MakeColor(0x1d, 0x27, 0x40);
    int y = kHistoryBottom;
    for (int i = static_cast<int>(historyRows_.size()) - 1 - historyScroll_; i >= 0; --i) {
      y -= kHistoryRowHeight;
      if (y < kHistoryTop) break;
      platform::DrawText(kHistoryX, y, historyRows_[static_cast<std::size_t>(i)]->c_str(), ink,
                         font);
      if (historyStepStarts_[static_cast<std::size_t>(i)]) y -= kHistoryStepGap;
    }
    return;
  }
  constexpr int kMarkX = 512, kMarkY = 8;
  if (skipping_)
    platform::DrawImage(kMarkX, kMarkY, skipMark_, true);
  else if (autoOn_)
    platform::DrawImage(kMarkX, kMarkY, autoMark_, true);
}

}  // namespace story
