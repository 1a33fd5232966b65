// The story scenes as data: for every scene and route the steps, each step a
// list of pictures and text rows in drawing order. The engine (story_scene.h)
// only plays these lists back; the scripts write them as screenplays
// (screenplay.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/layout.h"
#include "platform/platform.h"
#include "scene/scene_id.h"

namespace story {

// Every picture a story scene can show, named by its file stem.
enum class Pic : std::uint8_t {
  oct1,
  clione3,
  wooper1,
  ika2,
  human,
  clione6,
  ika6,
  clione7,
  wooper6,
  oct7,
  ika7,
  oct4,
  ika3,
  ikari,
  sweat,
  shock,
  kCount,
};
inline constexpr std::size_t kPicCount = static_cast<std::size_t>(Pic::kCount);

// "img/<stem>.png"
const char* PicPath(Pic pic);

// Loaded on every route of every scene: the standard portraits in cast
// order (game/characters.h), and the emotion marks.
inline constexpr std::array kPortraits{Pic::oct1, Pic::clione3, Pic::wooper1, Pic::ika2};
inline constexpr std::array kMarks{Pic::ikari, Pic::sweat, Pic::shock};

enum class FontKind : std::uint8_t { Text, Big };

// How the scene creates each font.
struct FontStyle {
  const char* face;
  int size, thickness, type;
};
inline constexpr FontStyle kTextFontStyle{game::layout::kFontFace, 20, 5,
                                          platform::kFontTypeAntialiased};
inline constexpr FontStyle kBigFontStyle{game::layout::kFontFace, 50, 8, platform::kFontTypeNormal};
inline constexpr const FontStyle& StyleOf(FontKind kind) {
  return kind == FontKind::Big ? kBigFontStyle : kTextFontStyle;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kThanksGreen{7, 231, 10};
inline constexpr Rgb kThanksRed{255, 0, 0};

// How a moving picture's position follows the scene's frame counter. Each
// frame the counter goes from `before` to `after` (see Counter).
enum class Motion : std::uint8_t {
  None,
  HumanSlidesIn,      // centre x = 704 - after
  OctopusCharges,     // x = 520 - 3 * after
  SquidFlies,         // x = 3 * before + 3
  OctopusKnockedOff,  // x = 220 until after reaches 74, then 4 * after - 70
  HumanDescends,      // centre y = after - 104
};

struct Item {
  enum class Kind : std::uint8_t { Image, Rotated, Text };
  Kind kind = Kind::Image;
  Pic pic = Pic::oct1;
  int x = 0, y = 0;
  double scale = 1.0, angle = 0.0;  // Rotated only
  Motion motion = Motion::None;
  std::string text{};  // Text only; UTF-8
  FontKind font = FontKind::Text;
  Rgb color = kBlack;
};

// What a step does to the frame counter in each drawn frame.
struct Counter {
  enum class Form : std::uint8_t {
    Keep,         // untouched
    CappedSlide,  // +1 up to `cap`
    Reset,        // set to 0
    Flight,       // +1, held once everything in flight is off screen
  };
  Form form = Form::Keep;
  int cap = 0;
};

struct Step {
  std::vector<Item> items;
  Counter counter;
};

struct Route {
  // Loaded only on this route: the pictures its steps show beyond those every
  // route of the scene loads, in order of appearance, then `alsoLoaded`.
  // Filled in by WithPreloads.
  std::vector<Pic> variants;
  std::vector<Pic> alsoLoaded;  // loaded though no step shows it
  std::vector<Step> steps;      // steps 0 .. endStep; the last one holds pictures only

  int endStep() const { return steps.empty() ? 0 : static_cast<int>(steps.size()) - 1; }
};

struct SceneScript {
  const char* name = "";               // the scene class, for messages
  scene::SceneId scene = scene::Menu;  // which scene class plays it
  bool humanPortrait = false;          // the Human joins the portraits
  std::vector<Pic> sharedVariants;     // loaded on every route
  std::array<Route, 4> routes;         // in cast order (game::ChosenRow)
};

const SceneScript& Game1Script();
const SceneScript& Story2Script();
const SceneScript& Story3Script();
const SceneScript& Story4Script();
// The four scenes in play order.
std::array<const SceneScript*, 4> AllScripts();

// The script with each route's `variants` filled in from its steps.
SceneScript WithPreloads(SceneScript script);

// A portrait or pose with its top edge at y = 120.
inline Item Img(Pic pic, int x) {
  return {.kind = Item::Kind::Image, .pic = pic, .x = x, .y = 120};
}
// A picture centred at (cx, cy) at twice its size.
inline Item Big2x(Pic pic, int cx, int cy, double angle = 0.0) {
  return {.kind = Item::Kind::Rotated, .pic = pic, .x = cx, .y = cy, .scale = 2.0, .angle = angle};
}

inline constexpr Counter CappedSlide(int cap) { return {Counter::Form::CappedSlide, cap}; }
inline constexpr Counter ResetCounter() { return {Counter::Form::Reset, 0}; }
inline constexpr Counter Flight() { return {Counter::Form::Flight, 0}; }

}  // namespace story
