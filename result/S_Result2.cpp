#include "result/S_Result2.h"

namespace {
constexpr result::StageResult kStage{
    .targetScore = 10000,
    .nextWhenCleared = scene::Story3,
    .extraLine = {.text = "次のステージへ進もう！！", .size = 20, .x = 60, .y = 400},
};
}  // namespace

S_Result2::S_Result2(scene::ISceneChanger& changer) : ResultScreen(changer, kStage) {}
