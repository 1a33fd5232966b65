#include "result/S_Result3.h"

namespace {
constexpr result::StageResult kStage{
    .targetScore = 10000,
    .nextWhenCleared = scene::Story4,
    .extraLine = {},
};
}  // namespace

S_Result3::S_Result3(scene::ISceneChanger& changer) : ResultScreen(changer, kStage) {}
