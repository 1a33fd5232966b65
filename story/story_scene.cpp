#include "story/story_scene.h"

#include <algorithm>

#include "game/characters.h"
#include "game/game_progress.h"
#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace story {

namespace {

// The flight's counter stops here: the squid's left edge is then at 642 and
// the octopus's at 782, both past the right edge of the screen, so holding
// the counter changes nothing visible and it can never overflow.
constexpr int kFlightHold = 213;

// A character value that names no route (none chosen yet) plays this: no
// pictures, no rows, and the first click leaves.
const Route kNoRoute{};

// The enumerator's value is the index, so Pic::kCount must not be passed: it lies one past the end
// of the array.
platform::ImageHandle& PictureSlot(std::array<platform::ImageHandle, kPicCount>& pictures,
                                   Pic pic) {
  return pictures[static_cast<std::size_t>(pic)];
}

}  // namespace

int AdvanceCounter(const Counter& counter, int value) {
  switch (counter.form) {
    case Counter::Form::Keep: return value;
    // A counter that comes in above the cap drops to it at once: with a cap of 130, both 129 and
    // 500 give 130.
    case Counter::Form::CappedSlide: return std::min(value + 1, counter.cap);
    case Counter::Form::Reset: return 0;
    case Counter::Form::Flight: return value >= kFlightHold ? value : value + 1;
  }
  return value;
}

Point ItemPosition(const Item& item, int before, int after) {
  switch (item.motion) {
    case Motion::None: break;
    case Motion::HumanSlidesIn: return {704 - after, item.y};
    case Motion::OctopusCharges: return {520 - 3 * after, item.y};
    // While the counter moves by one this equals 3 * after. Once it is held at 213 both values are
    // the same, and the squid takes its last step from 639 to 642.
    case Motion::SquidFlies: return {3 * before + 3, item.y};
    // At the switch the octopus moves from 220 to 4 * 74 - 70 = 226, then 4 pixels a frame.
    case Motion::OctopusKnockedOff: return {after < 74 ? 220 : 4 * after - 70, item.y};
    case Motion::HumanDescends: return {item.x, after - 104};
  }
  return {item.x, item.y};
}

StoryScene::StoryScene(scene::ISceneChanger& changer, const SceneScript& sceneScript,
                       game::Remembered* memory)
    : BaseScene(changer), script(&sceneScript), remembered(memory), reading(memory) {}

void StoryScene::Initialize() {
  const int row = game::ChosenRow(game::Progress().chosenCharacter);
  // From here on route is not null; Update and CurrentStep use it without a check.
  route = row >= 0 ? &script->routes[static_cast<std::size_t>(row)] : &kNoRoute;

  auto create = [this](const FontStyle& f) {
    return resources.CreateFont(f.face, f.size, f.thickness, f.type);
  };
  textFont = create(kTextFontStyle);
  bigFont = create(kBigFontStyle);
  backgroundImage = resources.LoadImage("img/background_game.png");
  windowImage = resources.LoadImage("img/window.png");
  step = 0;

  auto load = [this](Pic pic) { PictureSlot(pictures, pic) = resources.LoadImage(PicPath(pic)); };
  for (Pic pic : kPortraits) load(pic);
  if (script->humanPortrait) load(Pic::human);
  for (Pic pic : script->sharedVariants) load(pic);
  for (Pic pic : kMarks) load(pic);
  // WithPreloads collects these from the steps. A picture in none of the five lists would leave
  // its slot unloaded.
  for (Pic pic : route->variants) load(pic);

  platform::StopSoundFile();
  platform::PlaySoundFile("music/setumei.wav", platform::kPlayLoop);
  frameCounter = 0;
  counterBefore = 0;
  cursorImages.Load(resources);
}

const Step* StoryScene::CurrentStep() const {
  return step >= 0 && static_cast<std::size_t>(step) < route->steps.size()
             ? &route->steps[static_cast<std::size_t>(step)]
             : nullptr;
}

void StoryScene::Update() {
  if (reading.Update(*route, step, resources)) {
    ++step;
    // A route without steps has an endStep of 0 and leaves on its first click.
    if (step >= route->endStep()) {
      platform::StopSoundFile();
      // The ending: nothing is left to continue.
      if (remembered != nullptr && scene::EndsRun(script->scene)) remembered->EndRun();
      sceneChanger->ChangeScene(scene::NextScene(script->scene));
    }
  }
  // The moving pictures go one frame on, in the step this frame shows.
  counterBefore = frameCounter;
  if (const Step* current = CurrentStep())
    frameCounter = AdvanceCounter(current->counter, frameCounter);
}

void StoryScene::Draw() {
  BaseScene::Draw();
  platform::DrawImage(0, 0, backgroundImage, true);
  platform::DrawImage(0, 300, windowImage, true);
  if (const Step* current = CurrentStep())
    for (const Item& item : current->items) DrawItem(item, counterBefore, frameCounter);
  reading.Draw(textFont);
  if (PointerShown()) cursorImages.DrawPointer();
}

void StoryScene::DrawItem(const Item& item, int counterBefore, int counterAfter) const {
  const Point at = ItemPosition(item, counterBefore, counterAfter);
  switch (item.kind) {
    case Item::Kind::Image:
      platform::DrawImage(at.x, at.y, pictures[static_cast<std::size_t>(item.pic)], true);
      break;
    case Item::Kind::Rotated:
      // Here x and y are the picture's centre, and the angle is in radians.
      platform::DrawImageRotated(at.x, at.y, item.scale, item.angle,
                                 pictures[static_cast<std::size_t>(item.pic)], true, false);
      break;
    case Item::Kind::Text:
      platform::DrawText(at.x, at.y, item.text.c_str(),
                         platform::MakeColor(item.color.r, item.color.g, item.color.b),
                         item.font == FontKind::Big ? bigFont : textFont);
      break;
  }
}

// Begins with a comma, so `out` must already hold a field. It may run before Initialize, when
// route is still null and endStep is given as 0.
void StoryScene::AppendStateJson(std::string& out) const {
  out += ",\"step\":" + std::to_string(step) +
         ",\"endStep\":" + std::to_string(route ? route->endStep() : 0) +
         ",\"frameCounter\":" + std::to_string(frameCounter);
}

}  // namespace story
