// Every route of every story scene, drawn step by step, against the draws
// recorded in tests/story/route_draws.golden: the pictures each route loads,
// then for each step what its first frame draws, in call order, and what it
// draws once its animation (if any) has run its course. The screenplay may be
// written any way that keeps these calls byte for byte.
//
// After a deliberate change to a script, write the file anew with
// SHIONAGI_WRITE_ROUTE_DRAWS=1 and read the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/remembered.h"
#include "platform/recording/record.h"
#include "story_test_util.h"
#include "support/game_harness.h"

using platform::Record;
using testing_support::GameHarness;

namespace {

const char* const kGoldenPath = SHIONAGI_TESTS_DIR "/story/route_draws.golden";

// Long enough for the longest animation (the Human's descent, 320 frames)
// to reach its end position.
constexpr int kFramesPerStep = 330;

struct Route {
  scene::SceneId scene;
  int character;
  int endStep;
};

const Route kRoutes[] = {
    {scene::Game1, 1, 10},  {scene::Game1, 2, 6},  {scene::Game1, 3, 10},  {scene::Game1, 4, 15},
    {scene::Story2, 1, 12}, {scene::Story2, 2, 8}, {scene::Story2, 3, 9},  {scene::Story2, 4, 18},
    {scene::Story3, 1, 13}, {scene::Story3, 2, 8}, {scene::Story3, 3, 20}, {scene::Story3, 4, 18},
    {scene::Story4, 1, 2},  {scene::Story4, 2, 7}, {scene::Story4, 3, 12}, {scene::Story4, 4, 9},
};

// The calls of a frame as the replay tool writes them, less the frame
// number: its loads or its draws.
enum class Kind { Loads, Draws };
std::string Calls(const std::vector<Record>& records, Kind kind) {
  std::string out;
  for (const Record& r : records) {
    const bool load = r.op == "LoadImage" || r.op == "LoadImageStrip" || r.op == "CreateFont";
    const bool draw = r.op.rfind("Draw", 0) == 0;
    if (kind == Kind::Loads ? !load : !draw) continue;
    // Which handle a load gives is the backend's business; the order of the
    // loads is the script's.
    Record call = r;
    std::erase_if(call.fields, [](const auto& field) { return field.first == "handle"; });
    std::string json = call.ToJson();
    json.erase(1, json.find(','));  // "frame":N,
    out += json + "\n";
  }
  return out;
}

std::string Play(const Route& route) {
  std::ostringstream out;
  out << "# scene " << route.scene << " route " << route.character << "\n";
  // With the comforts the game runs: unused, they add nothing to a frame.
  game::Remembered remembered;
  GameHarness h(route.scene);
  h.UseComforts(remembered);
  std::vector<Record> first = story_test::StartOn(h, route.character);
  out << "loads\n" << Calls(first, Kind::Loads);
  for (int step = 0;; ++step) {
    const std::string opening = Calls(first, Kind::Draws);
    out << "step " << step << "\n" << opening;
    if (step == route.endStep) break;  // the next frame belongs to the next scene
    const std::string settled = Calls(h.Run(kFramesPerStep - 1), Kind::Draws);
    if (settled == opening)
      out << "step " << step << " settled: unchanged\n";
    else
      out << "step " << step << " settled\n" << settled;
    first = h.ClickAt(300, 200);
  }
  EXPECT_NE(h.manager().pendingId(), scene::NoScene)
      << "scene " << route.scene << " route " << route.character << " goes on after its last step";
  return out.str();
}

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// The first line where two texts differ, with the route and step it lies in.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string la, lb, route, part;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "";
    if (!moreA) la = "(end)";
    if (!moreB) lb = "(end)";
    if (la != lb)
      return "line " + std::to_string(line) + " (" + route + ", " + part + ")\n  expected: " + la +
             "\n  drawn:    " + lb;
    if (la.rfind("# ", 0) == 0) route = la.substr(2);
    if (la == "loads" || la.rfind("step ", 0) == 0) part = la;
  }
}

TEST(StoryRouteDraws, EveryStepOfEveryRouteDrawsExactlyAsRecorded) {
  std::string actual;
  for (const Route& route : kRoutes) actual += Play(route);

  if (std::getenv("SHIONAGI_WRITE_ROUTE_DRAWS") != nullptr) {
    std::ofstream(kGoldenPath) << actual;
    GTEST_SKIP() << "wrote " << kGoldenPath;
  }
  const std::string expected = ReadFile(kGoldenPath);
  ASSERT_FALSE(expected.empty()) << "cannot read " << kGoldenPath;
  EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
}

}  // namespace
