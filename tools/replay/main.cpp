// shionagi-replay: runs the real scenes frame by frame on the recording
// backend, with scripted input, and prints each frame as JSON Lines.
//
//   --input FILE|-   the input script (none when absent)
//   --frames N       stop after N frames (default: until the script closes)
//   --seed N         seed of Random (default 1)
//   --answer yes|no  the start-up question (default no)
//   --scene ID       first scene (default 0, the title menu)
//   --character N, --score N, --moves N   progress fields set before it
//   --trace state|draws|all               (default state)
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/run_game.h"
#include "game/game_progress.h"
#include "platform/recording/input_script.h"
#include "platform/recording/recording_backend.h"
#include "tools/replay/state_line.h"

namespace {

struct Options {
  std::string input;
  int frames = -1;
  unsigned seed = 1;
  bool answerYes = false;
  int scene = 0;
  std::optional<int> character, score, moves;
  bool traceState = true, traceDraws = false;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr
      << "shionagi-replay: " << problem << "\n"
      << "usage: shionagi-replay [--input FILE|-] [--frames N] [--seed N] [--answer yes|no]\n"
      << "       [--scene ID] [--character N] [--score N] [--moves N] [--trace state|draws|all]\n";
  std::exit(2);
}

int Number(const std::string& flag, const char* text) {
  int value = 0;
  const std::string s = text;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) Usage(flag + " needs a number");
  return value;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) Usage(flag + " needs a value");
    const char* value = argv[++i];
    if (flag == "--input")
      o.input = value;
    else if (flag == "--frames")
      o.frames = Number(flag, value);
    else if (flag == "--seed")
      o.seed = static_cast<unsigned>(Number(flag, value));
    else if (flag == "--answer") {
      const std::string a = value;
      if (a != "yes" && a != "no") Usage("--answer takes yes or no");
      o.answerYes = a == "yes";
    } else if (flag == "--scene")
      o.scene = Number(flag, value);
    else if (flag == "--character")
      o.character = Number(flag, value);
    else if (flag == "--score")
      o.score = Number(flag, value);
    else if (flag == "--moves")
      o.moves = Number(flag, value);
    else if (flag == "--trace") {
      const std::string t = value;
      if (t != "state" && t != "draws" && t != "all") Usage("--trace takes state, draws or all");
      o.traceState = t != "draws";
      o.traceDraws = t != "state";
    } else {
      Usage("unknown option " + flag);
    }
  }
  return o;
}

std::vector<platform::InputEvent> ReadScript(const std::string& path) {
  if (path.empty()) return {};
  try {
    if (path == "-") return platform::ParseInputScript(std::cin);
    std::ifstream in(path);
    if (!in) Usage("cannot open " + path);
    return platform::ParseInputScript(in);
  } catch (const platform::ScriptError& e) {
    std::cerr << "shionagi-replay: " << path << ": " << e.what() << "\n";
    std::exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  auto events = ReadScript(o.input);

  platform::RecordingOptions ro;
  ro.seed = o.seed;
  ro.answerYes = o.answerYes;
  ro.frameLimit = o.frames;
  auto owned = std::make_unique<platform::RecordingBackend>(ro);
  platform::RecordingBackend& backend = *owned;
  backend.SetScript(std::move(events));
  platform::InstallBackend(std::move(owned));

  app::RunOptions run;
  run.firstScene = static_cast<scene::SceneId>(o.scene);
  run.beforeFirstScene = [&] {
    game::GameProgress& p = game::Progress();
    if (o.character) p.chosenCharacter = *o.character;
    if (o.score) p.score = *o.score;
    if (o.moves) p.movesUsed = *o.moves;
  };
  std::string line;
  run.afterFrame = [&](const scene::SceneMgr& manager) {
    for (const platform::Record& r : backend.TakeRecords()) {
      if (!o.traceDraws) continue;
      line = r.ToJson();
      line += '\n';
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
    if (o.traceState) {
      line = tools::StateLine(backend.frame(), manager);
      line += '\n';
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
  };
  const int code = app::RunGame(run);
  std::fflush(stdout);
  platform::InstallBackend(nullptr);
  return code;
}
