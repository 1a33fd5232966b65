// shionagi-replay: runs the real scenes frame by frame on the recording
// backend, with scripted input, and prints each frame as JSON Lines. On the
// SDL backend the same run happens in a real window, and can be timed.
//
//   --input FILE|-   the input script (none when absent)
//   --frames N       stop after N frames (default: until the script closes)
//   --seed N         seed of Random (default 1)
//   --answer yes|no  the start-up question (default no)
//   --scene ID       first scene (default 0, the title menu)
//   --character N, --score N, --moves N   progress fields set before it
//   --trace state|draws|all               (default state; draws needs recording)
//   --backend recording|sdl                (default recording)
//   --uncapped       no pacing to 60 frames per second (sdl)
//   --shot FRAME:PATH  the back buffer after that frame's drawing, as PNG (sdl; repeatable)
//   --timing PATH    frame timing as JSON (sdl)
//   --empty          no scenes: a loop that only clears and presents (sdl)
//   --store DIR      the settings, the lines read and a kept run in DIR, read
//                    and written as the game keeps them (default: none kept)
//   --full-redraw    draw and present every frame, also one that repeats the
//                    last, to compare with the usual drawing (sdl)
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/run_game.h"
#include "game/game_progress.h"
#include "platform/allocator.h"
#include "platform/file_store.h"
#include "platform/recording/input_script.h"
#include "platform/recording/recording_backend.h"
#include "platform/sdl/frame_report.h"
#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/sdl_backend.h"
#include "tools/replay/frame_timing.h"
#include "tools/replay/scripted_sdl.h"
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
  bool sdl = false, uncapped = false, empty = false, fullRedraw = false;
  std::vector<std::pair<int, std::string>> shots;
  std::string timing;
  std::string store;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr
      << "shionagi-replay: " << problem << "\n"
      << "usage: shionagi-replay [--input FILE|-] [--frames N] [--seed N] [--answer yes|no]\n"
      << "       [--scene ID] [--character N] [--score N] [--moves N] [--trace state|draws|all]\n"
      << "       [--backend recording|sdl] [--uncapped] [--shot FRAME:PATH]... [--timing PATH]\n"
      << "       [--empty] [--store DIR]\n";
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
    if (flag == "--uncapped" || flag == "--empty" || flag == "--full-redraw") {
      (flag == "--uncapped" ? o.uncapped : flag == "--empty" ? o.empty : o.fullRedraw) = true;
      continue;
    }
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
    } else if (flag == "--backend") {
      const std::string b = value;
      if (b != "recording" && b != "sdl") Usage("--backend takes recording or sdl");
      o.sdl = b == "sdl";
    } else if (flag == "--shot") {
      const std::string shot = value;
      const auto colon = shot.find(':');
      if (colon == std::string::npos || colon + 1 == shot.size()) Usage("--shot takes FRAME:PATH");
      o.shots.emplace_back(Number(flag, shot.substr(0, colon).c_str()), shot.substr(colon + 1));
    } else if (flag == "--timing") {
      o.timing = value;
    } else if (flag == "--store") {
      o.store = value;
    } else {
      Usage("unknown option " + flag);
    }
  }
  if (!o.sdl) {
    if (o.uncapped || !o.shots.empty() || !o.timing.empty() || o.empty || o.fullRedraw)
      Usage("--uncapped, --shot, --timing, --empty and --full-redraw need --backend sdl");
  } else if (o.traceDraws) {
    Usage("--trace draws and all need the recording backend");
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

void ApplyProgress(const Options& o) {
  game::GameProgress& p = game::Progress();
  if (o.character) p.chosenCharacter = *o.character;
  if (o.score) p.score = *o.score;
  if (o.moves) p.movesUsed = *o.moves;
}

// What every run starts from: its first scene, the progress set before it,
// and the store --store names (`kept` holds it for the run).
app::RunOptions StartOf(const Options& o, std::optional<platform::FileStore>& kept) {
  app::RunOptions run;
  run.firstScene = static_cast<scene::SceneId>(o.scene);
  run.beforeFirstScene = [&o] { ApplyProgress(o); };
  if (!o.store.empty()) run.store = &kept.emplace(platform::StoreFolders{o.store, o.store});
  return run;
}

void WriteLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// Clears and presents, nothing else: what a frame costs on this machine
// before any scene draws. Every frame is presented.
int RunEmpty(tools::ScriptedSdl& backend) {
  backend.SetWindowed(backend.AskYesNo("", "") ? 0 : 1);
  if (backend.PlatformInit() != 0) return -1;
  while (backend.FlipScreen() == 0 && backend.ProcessMessages() == 0 &&
         backend.ClearScreen() == 0) {
  }
  backend.PlatformEnd();
  return 0;
}

int RunOnSdl(const Options& o, std::vector<platform::InputEvent> events) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::cerr << "shionagi-replay: --backend sdl needs a display (DISPLAY is not set)\n";
    return 2;
  }
  auto sdl = platform::CreateSdlBackend(
      {.paceFrames = !o.uncapped, .redrawEveryFrame = o.empty || o.fullRedraw});
  auto owned = std::make_unique<tools::ScriptedSdl>(std::move(sdl), o.seed, o.answerYes, o.frames);
  tools::ScriptedSdl& backend = *owned;
  backend.SetScript(std::move(events));
  tools::FrameTiming timing;
  backend.OnAnswer([&] { timing.Answered(); });
  backend.OnFlip([&] {
    if (auto r = platform::sdl::LastFrameReport(backend.inner())) {
      timing.Flipped(r->presented, r->shownAt);
      if (o.empty && backend.frame() > 0) timing.Frame(-1);
    }
  });
  platform::InstallBackend(std::move(owned));

  int code = 0;
  bool shotFailed = false;
  if (o.empty) {
    code = RunEmpty(backend);
  } else {
    std::optional<platform::FileStore> kept;
    app::RunOptions run = StartOf(o, kept);
    run.afterFrame = [&](const scene::SceneMgr& manager) {
      timing.Frame(static_cast<int>(manager.currentId()));
      for (const auto& [frame, path] : o.shots)
        if (frame == backend.frame() &&
            !platform::sdl::SaveBackBufferPng(backend.inner(), path.c_str())) {
          std::cerr << "shionagi-replay: cannot write " << path << "\n";
          shotFailed = true;
        }
      if (o.traceState) WriteLine(tools::StateLine(backend.frame(), manager));
    };
    code = app::RunGame(run);
  }
  std::fflush(stdout);
  platform::InstallBackend(nullptr);
  if (!o.timing.empty()) {
    std::ofstream out(o.timing);
    out << timing.Json();
    if (!out) {
      std::cerr << "shionagi-replay: cannot write " << o.timing << "\n";
      return 1;
    }
  }
  return shotFailed ? 1 : code;
}

}  // namespace

int main(int argc, char** argv) {
  // Memory as the game uses it, so that the timing's peak is the game's.
  platform::TuneAllocator();
  const Options o = Parse(argc, argv);
  auto events = ReadScript(o.input);
  if (o.sdl) return RunOnSdl(o, std::move(events));

  platform::RecordingOptions ro;
  ro.seed = o.seed;
  ro.answerYes = o.answerYes;
  ro.frameLimit = o.frames;
  auto owned = std::make_unique<platform::RecordingBackend>(ro);
  platform::RecordingBackend& backend = *owned;
  backend.SetScript(std::move(events));
  platform::InstallBackend(std::move(owned));

  std::optional<platform::FileStore> kept;
  app::RunOptions run = StartOf(o, kept);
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
