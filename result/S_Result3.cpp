/*
 * Sets up the shared result screen for stage 3; its null extra text draws nothing.
 */
#include "result/S_Result3.h"

namespace {
constexpr result::StageResult kStage{
    .stage = 3,
    .scene = scene::Result3,
    .extraLine = {},
};
}  // namespace

S_Result3::S_Result3(scene::ISceneChanger& changer, game::Remembered* remembered)
    : ResultScreen(changer, kStage, remembered) {}
