#include "scene/cursor_images.h"

#include "input/input_state.h"

namespace scene {

void CursorImages::Load(SceneResources& resources) {
  resources.LoadImageStrip("img/cursor.png", 3, 3, 1, 32, 32, cells.data());
}

void CursorImages::DrawPointer() const {
  if (!input::PointerDrawn()) return;
  platform::DrawImage(input::MouseX(), input::MouseY(), cells[0], true);
}

}  // namespace scene
