// The game with parts of its run-time folder broken: a picture missing, one
// cut short, music that is not a sound file, a shader that does not compile.
// It must keep running, both the real program and its scenes one by one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/platform/sdl_scene_runner.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path GameDir() {
  const char* env = std::getenv("SHIONAGI_GAME_DIR");
  return env != nullptr ? fs::path(env) : fs::current_path();
}

// A copy of the run-time folder with its broken parts.
class BrokenGameFolder {
 public:
  BrokenGameFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("shionagi-broken-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* part : {"img", "music", "ShaderFiles"})
      fs::copy(GameDir() / part, dir_ / part, fs::copy_options::recursive);
    if (fs::exists(GameDir() / "shionagi"))
      fs::copy_file(GameDir() / "shionagi", dir_ / "shionagi");

    fs::remove(dir_ / "img" / "title.png");
    const fs::path board = dir_ / "img" / "board.png";
    fs::resize_file(board, fs::file_size(board) / 2);
    std::ofstream(dir_ / "music" / "mode.wav") << "this is not a sound file\n";
    std::ofstream(dir_ / "ShaderFiles" / "WaveEffectPixelShader.pso")
        << "#version 330 core\nvoid main() { this does not compile }\n";
  }
  ~BrokenGameFolder() { fs::remove_all(dir_); }
  BrokenGameFolder(const BrokenGameFolder&) = delete;
  BrokenGameFolder& operator=(const BrokenGameFolder&) = delete;

  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

class InDirectory {
 public:
  explicit InDirectory(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~InDirectory() { fs::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  fs::path previous_;
};

TEST(SdlBrokenGame, EveryScenePlaysOnWithTheBrokenParts) {
  BrokenGameFolder folder;
  const InDirectory inside(folder.dir());
  SdlSceneRunner game;
  ASSERT_TRUE(game.started()) << "the offscreen video driver did not start";
  ASSERT_TRUE(game.Visit(scene::Menu, 30));  // no title, no music, no ripple
  const LiveCounts title = game.backend().GetLiveCounts();
  EXPECT_EQ(title.shaders, 0);
  for (scene::SceneId id : {scene::Choose, scene::Game1, scene::Action1, scene::Result1,
                            scene::Action3, scene::Menu})  // the battles: no board
    ASSERT_TRUE(game.Visit(id, 30)) << "scene " << id;
  const LiveCounts back = game.backend().GetLiveCounts();
  EXPECT_EQ(back.images, title.images);
  EXPECT_EQ(back.sounds, title.sounds);
  EXPECT_EQ(back.fonts, title.fonts);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real program, headless: with no display the start-up question cannot
// be shown and counts as No. It runs its frames until told to stop, then
// ends cleanly, having named on stderr the one broken file the title reads
// (the missing picture is quietly absent, as optional parts are).
TEST(SdlBrokenGame, TheProgramRunsAndEndsCleanlyOnSigterm) {
  BrokenGameFolder folder;
  const fs::path program = folder.dir() / "shionagi";
  ASSERT_TRUE(fs::exists(program)) << "no game program in " << GameDir();
  const fs::path errors = folder.dir() / "stderr.txt";

  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Started from elsewhere, as a player might: the game finds its folder.
    const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, STDERR_FILENO) < 0 || chdir("/") != 0) _exit(120);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(121);
  }

  auto waitFor = [pid](std::chrono::milliseconds limit, int& status) {
    for (auto waited = 0ms; waited < limit; waited += 50ms) {
      if (waitpid(pid, &status, WNOHANG) == pid) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  };
  int status = 0;
  const bool endedEarly = waitFor(2000ms, status);
  if (!endedEarly) {
    kill(pid, SIGTERM);
    if (!waitFor(20000ms, status)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "the game did not end within 20 s of SIGTERM";
    }
  }
  const std::string said = ReadAll(errors);
  EXPECT_FALSE(endedEarly) << "the game stopped on its own; stderr:\n" << said;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "; stderr:\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  // One line for each broken part the title reads, each naming its file.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_NE(said.find("shionagi: music/mode.wav: skipped, not a RIFF WAVE sound\n"),
            std::string::npos)
      << said;
  EXPECT_NE(
      said.find("shionagi: ShaderFiles/WaveEffectPixelShader.pso: skipped, does not compile: "),
      std::string::npos)
      << said;
}

}  // namespace
}  // namespace platform::sdl
