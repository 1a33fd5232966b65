#include "scene/cursor_images.h"

#include "input/input_state.h"
#include "scene/release_images.h"

namespace scene {

void CursorImages::Load() {
  platform::LoadImageStrip("img/cursor.png", 3, 3, 1, 32, 32, cells.data());
}

void CursorImages::DrawPointer() const {
  platform::DrawImage(input::MouseX(), input::MouseY(), cells[0], true);
}

void CursorImages::Release() { ReleaseImages(cells); }

}  // namespace scene
