// The pause menu and the story's history are drawn over a scene full of
// text: on the real renderer none of that text may read through them. Where
// the menu's panel and the history's page stand, the screen must look as the
// same overlay looks over a blank screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/settings.h"
#include "menu/pause_menu.h"
#include "platform/sdl/pixel_probe.h"
#include "scene/overlay.h"
#include "tests/platform/sdl_scene_runner.h"

namespace platform::sdl {
namespace {

// Antialiased edges and the renderer's rounding may move a level or two.
constexpr int kFewLevels = 3;

struct Box {
  int x, y, w, h;
};
// The menu's panel inside its border and rounded corners, rows and all.
constexpr Box kMenuPanel{60, 20, 520, 440};

// The menu held open over whatever runs.
class OpenMenu final : public scene::Overlay {
 public:
  bool Update(scene::SceneId current, const scene::BaseScene&, scene::ISceneChanger&) override {
    if (!menu_.open()) menu_.Open(current == scene::Menu);
    return true;
  }
  void Draw() override { menu_.Draw(settings_, false); }
  bool CoversScene() const override { return true; }

 private:
  menu::PauseMenu menu_;
  game::Settings settings_;
};

std::vector<Rgba> Read(SdlSceneRunner& game, Box b) {
  return ReadPixels(game.backend(), kBackBuffer, b.x, b.y, b.w, b.h).value_or(std::vector<Rgba>{});
}

// The largest difference of any channel of any pixel.
int Largest(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    for (int ch = 0; ch < 3; ++ch)
      largest = std::max(largest, std::abs(int{a[i][ch]} - int{b[i][ch]}));
  return largest;
}

TEST(SdlOverlayCover, NoTextOfTheTitleStoryBattleOrResultReadsThroughTheMenu) {
  struct Case {
    scene::SceneId scene;
    int frames;
  };
  // The story's first line and its window, the battle's banner and orbs, the
  // result's score, "Bonus!!" and "STAGE CLEAR!".
  for (const Case c : {Case{scene::Menu, 5}, Case{scene::Game1, 5}, Case{scene::Action1, 200},
                       Case{scene::Result1, 5}}) {
    SCOPED_TRACE(c.scene);
    SdlSceneRunner game;
    ASSERT_TRUE(game.started());
    game::Progress().chosenCharacter = game::Octopus;
    game::Progress().score = 8000;
    if (c.scene != scene::Menu) {
      ASSERT_TRUE(game.Visit(c.scene, c.frames));
    }
    ASSERT_TRUE(game.Stay(c.frames));
    const std::vector<Rgba> bare = Read(game, kMenuPanel);
    OpenMenu menu;
    game.SetOverlay(&menu);
    ASSERT_TRUE(game.Stay(2));
    const std::vector<Rgba> covered = Read(game, kMenuPanel);
    // The same menu over a blank screen.
    ASSERT_TRUE(app::NextFrame());
    menu.Draw();
    const std::vector<Rgba> blank = Read(game, kMenuPanel);
    game.SetOverlay(nullptr);
    ASSERT_FALSE(covered.empty());
    ASSERT_EQ(covered.size(), blank.size());
    EXPECT_GT(Largest(bare, blank), 100) << "the scene drew nothing to hide";
    EXPECT_LE(Largest(covered, blank), kFewLevels);
  }
}

TEST(SdlOverlayCover, TheLineOnScreenDoesNotReadThroughTheHistory) {
  SdlSceneRunner game;
  ASSERT_TRUE(game.started());
  game::Progress().chosenCharacter = game::Octopus;
  ASSERT_TRUE(game.Visit(scene::Game1, 3));
  // The prologue's first line stands at y 350; the history of one step
  // shows its row at the bottom of the page, below this band.
  constexpr Box kLineBand{40, 336, 560, 60};
  const std::vector<Rgba> bare = Read(game, kLineBand);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  wheel.wheel.y = 1;
  ASSERT_EQ(SDL_PushEvent(&wheel), 1);
  ASSERT_TRUE(game.Stay(2));
  const std::vector<Rgba> covered = Read(game, kLineBand);
  // The history's page alone over a blank screen.
  ASSERT_TRUE(app::NextFrame());
  const ImageHandle page = platform::LoadImage("img/history.png");
  ASSERT_TRUE(page.valid());
  platform::DrawImage(0, 0, page, true);
  const std::vector<Rgba> blank = Read(game, kLineBand);
  ASSERT_FALSE(covered.empty());
  EXPECT_GT(Largest(bare, blank), 100) << "the history did not open over the line";
  EXPECT_LE(Largest(covered, blank), kFewLevels);
}

}  // namespace
}  // namespace platform::sdl
