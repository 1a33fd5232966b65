/*
 * Sets up the shared result screen for stage 2, with its own extra line for a clear.
 */
#include "result/S_Result2.h"

namespace {
constexpr result::StageResult kStage{
    .stage = 2,
    .scene = scene::Result2,
    .extraLine = {.text = "次のステージへ進もう！！", .size = 20, .x = 60, .y = 400},
};
}  // namespace

S_Result2::S_Result2(scene::ISceneChanger& changer, game::Remembered* remembered)
    : ResultScreen(changer, kStage, remembered) {}
