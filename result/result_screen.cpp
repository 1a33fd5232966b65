#include "result/result_screen.h"

#include "game/game_progress.h"
#include "game/stages.h"
#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace result {

ResultScreen::ResultScreen(scene::ISceneChanger& changer, const StageResult& stageResult,
                           game::Remembered* memory)
    : BaseScene(changer), stage(stageResult), remembered(memory) {}

void ResultScreen::Initialize() {
  resultImage = resources.LoadImage("img/result1.png");
  resultBackImage = resources.LoadImage("img/result_back.png");
  cursorImages.Load(resources);
}

void ResultScreen::Update() {
  // Decided before the first Draw, so a cleared stage never shows
  // "GAMEOVER..." even for one frame.
  const bool reached = game::Progress().score >= game::TargetScore(stage.stage);
  if (reached) cleared = true;
  // Only the first frame of a press counts: the click that ended the battle
  // belonged to the battle's frame and does not leave this screen too.
  if (!input::MouseLeftPressed()) return;
  // Ends the defeat jingle if it still plays.
  platform::StopSoundFile();
  const scene::Exit exit = reached ? scene::Exit::Done : scene::Exit::Lost;
  if (remembered != nullptr && scene::EndsRun(stage.scene, exit)) remembered->EndRun();
  sceneChanger->ChangeScene(scene::NextScene(stage.scene, exit));
}

void ResultScreen::Draw() {
  BaseScene::Draw();
  platform::DrawImage(0, 0, resultImage, true);
  platform::DrawImage(0, 0, resultBackImage, false);

  const game::GameProgress& progress = game::Progress();
  const int bonus = game::MoveBonus(progress.movesUsed);
  const platform::Color black = platform::MakeColor(0, 0, 0);

  platform::SetFontSize(40);
  platform::DrawFormattedText(60, 220, black, "score:%d+%d", progress.score, bonus);
  platform::DrawFormattedText(330, 150, black, "Bonus!!");

  platform::SetFontSize(50);
  platform::DrawFormattedText(100, 270, platform::MakeColor(255, 0, 0), "=%d",
                              progress.score + bonus);

  if (cleared) {
    platform::DrawFormattedText(60, 350, black, "STAGE CLEAR!");
    const ExtraLine& extra = stage.extraLine;
    if (extra.text != nullptr) {
      platform::SetFontSize(extra.size);
      platform::DrawFormattedText(extra.x, extra.y, black, "%s", extra.text);
    }
  } else {
    platform::DrawFormattedText(60, 350, black, "GAMEOVER...");
  }

  if (PointerShown()) cursorImages.DrawPointer();
}

void ResultScreen::AppendStateJson(std::string& out) const {
  out += cleared ? ",\"cleared\":true" : ",\"cleared\":false";
}

}  // namespace result
