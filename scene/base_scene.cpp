/*
 * Draws the background and frees it separately from the scene's `resources`.
 */
#include "scene/base_scene.h"

namespace scene {

void BaseScene::Finalize() { platform::DeleteImage(baseImage); }

void BaseScene::Draw() { platform::DrawImage(0, 0, baseImage, false); }

}  // namespace scene
