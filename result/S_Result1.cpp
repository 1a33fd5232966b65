/*
 * Sets up the shared result screen for stage 1, with an extra line drawn only once cleared.
 */
#include "result/S_Result1.h"

namespace {
constexpr result::StageResult kStage{
    .stage = 1,
    .scene = scene::Result1,
    .extraLine = {.text = "次のステージへ進もう！", .size = 30, .x = 60, .y = 430},
};
}  // namespace

S_Result1::S_Result1(scene::ISceneChanger& changer, game::Remembered* remembered)
    : ResultScreen(changer, kStage, remembered) {}
