// Every dialogue row must fit between its x and the right edge of the screen
// in the font it is drawn with: no row is wrapped or clipped at run time.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/sdl/text_measure.h"
#include "story/story_script.h"

namespace {

TEST(StoryTextFit, EveryRowOfEveryScriptFitsOnTheScreen) {
  int rows = 0;
  for (const story::SceneScript* script : story::AllScripts()) {
    for (std::size_t r = 0; r < script->routes.size(); ++r) {
      const auto& steps = script->routes[r].steps;
      for (std::size_t s = 0; s < steps.size(); ++s) {
        for (const story::Item& item : steps[s].items) {
          if (item.kind != story::Item::Kind::Text) continue;
          const story::FontStyle& font = story::StyleOf(item.font);
          const std::optional<int> width =
              platform::MeasureTextWidth(font.face, font.size, font.thickness, item.text);
          ASSERT_TRUE(width.has_value()) << "no font for " << font.face;
          ++rows;
          EXPECT_LE(item.x + *width, platform::kScreenWidth)
              << script->name << " route " << r + 1 << " step " << s << ": \"" << item.text
              << "\" is " << *width << " px wide from x = " << item.x;
        }
      }
    }
  }
  // Guards against measuring an empty screenplay and passing vacuously.
  EXPECT_GT(rows, 0);
}

}  // namespace
