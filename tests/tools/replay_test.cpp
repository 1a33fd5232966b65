// The replay tool's command-line contract, which other checks rely on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The outcome of one run of the tool. exitCode stays -1 when the command could not be started or
// did not exit normally.
struct Result {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
  std::string errors;              // standard error
};

std::string Tool() {
  const char* dir = std::getenv("SHIONAGI_GAME_DIR");
  return std::string(dir ? dir : ".") + "/shionagi-replay";
}

// `folder` is the working directory, the run-time folder the scenes read;
// empty for the test's own (the game's).
Result Replay(const std::string& args, const std::string& script = "",
              const std::string& folder = "") {
  // ctest runs tests in parallel processes: name the files after this one.
  const std::string stem = ::testing::TempDir() + "replay_" + std::to_string(getpid());
  // Calls within one process share these names and overwrite them, so runs must follow one
  // another. Process 1234 writes replay_1234_script.txt.
  const std::string scriptPath = stem + "_script.txt";
  const std::string errPath = stem + "_err.txt";
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the tool starts.
  std::ofstream(scriptPath) << script;
  // popen hands over standard output only, so standard error goes to a file that is read
  // afterwards. Without a script no --input is passed at all.
  const std::string cmd = (folder.empty() ? "" : "cd '" + folder + "' && ") + Tool() + " " + args +
                          (script.empty() ? "" : " --input " + scriptPath) + " 2>" + errPath;
  Result r;
  FILE* out = popen(cmd.c_str(), "r");
  if (out == nullptr) return r;
  std::string line;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), out)) {
    // A line longer than the buffer arrives in pieces, which are joined until the newline comes.
    // Text after the last newline is not added to the result.
    line += buf.data();
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      r.lines.push_back(line);
      line.clear();
    }
  }
  const int status = pclose(out);
  // pclose returns a wait status, not the exit code itself.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream err;
  err << std::ifstream(errPath).rdbuf();
  r.errors = err.str();
  return r;
}

TEST(ReplayTool, PrintsOneStateLinePerFrameAndStopsAfterTheFrameLimit) {
  Result r = Replay("--frames 3");
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_EQ(r.lines.size(), 3u);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(r.lines[0].rfind("{\"frame\":1,\"scene\":0,\"chosenCharacter\":0,\"score\":0,", 0), 0u)
      << r.lines[0];
  EXPECT_NE(r.lines[2].find("\"frame\":3,"), std::string::npos);
}

// A close in frame 5 leaves state lines for frames 1 to 4.
TEST(ReplayTool, CloseEndsTheRunBeforeThatFramesSceneWork) {
  Result r = Replay("", "5 close\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines.size(), 4u);
}

TEST(ReplayTool, ScriptedClicksDriveTheScenes) {
  // The controls button of the title, then any click back.
  Result r = Replay("--frames 6", "2 move 480 360\n2 down L\n3 up L\n4 down L\n5 up L\n");
  ASSERT_EQ(r.lines.size(), 6u);
  // lines[n] belongs to frame n + 1. The press in frame 2 still shows scene 0, scene 6 appears in
  // frame 3, and after the press in frame 4 scene 0 is back by frame 5.
  EXPECT_NE(r.lines[1].find("\"scene\":0,"), std::string::npos);
  EXPECT_NE(r.lines[2].find("\"scene\":6,"), std::string::npos);
  EXPECT_NE(r.lines[4].find("\"scene\":0,"), std::string::npos);
}

// The progress must be in place before the first scene runs, so the very first line has to show
// it.
TEST(ReplayTool, StartsInTheRequestedSceneWithTheGivenProgress) {
  Result r = Replay("--scene 12 --character 3 --score 10000 --moves 5 --frames 1");
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(
      r.lines[0].rfind(
          "{\"frame\":1,\"scene\":12,\"chosenCharacter\":3,\"score\":10000,\"movesUsed\":5,", 0),
      0u)
      << r.lines[0];
}

TEST(ReplayTool, DrawTraceNamesFilesAndAllPutsTheStateLast) {
  Result draws = Replay("--scene 1 --trace draws --frames 1", "1 move 7 9\n");
  bool cursor = false;
  for (const auto& l : draws.lines) {
    // With draws alone no state line may appear, so each line must be an operation.
    EXPECT_NE(l.find("\"op\":"), std::string::npos) << l;
    if (l.find("\"op\":\"DrawImage\",\"x\":7,\"y\":9,\"image\":\"img/cursor.png#0\"") !=
        std::string::npos)
      cursor = true;
  }
  // The cursor at 7, 9 shows that a move scripted for frame 1 already counts in that frame's
  // drawing.
  EXPECT_TRUE(cursor);

  Result all = Replay("--answer yes --trace all --frames 1");
  ASSERT_FALSE(all.lines.empty());
  EXPECT_NE(all.lines.back().find("\"scene\":0"), std::string::npos);
  bool fullScreen = false;
  for (const auto& l : all.lines)
    if (l.find("\"op\":\"SetWindowed\",\"windowed\":0") != std::string::npos) fullScreen = true;
  // Answering yes to the start-up question must lead to full screen, recorded as windowed 0.
  EXPECT_TRUE(fullScreen);
}

TEST(ReplayTool, RejectsMalformedScriptsAndOptionsWithExitCodeTwo) {
  Result bad = Replay("--frames 5", "1 move 1 2\n\n2 hop\n");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.errors.find("line 3"), std::string::npos) << bad.errors;
  EXPECT_TRUE(bad.lines.empty());

  for (const char* args :
       {"--frames x", "--answer maybe", "--trace everything", "--bogus 1", "--seed"})
    EXPECT_EQ(Replay(args).exitCode, 2) << args;
}

// The first options lack a valid backend or the SDL one they need. The last three do choose SDL,
// but ask for a draw trace, leave out the path of a shot, or leave out its frame number. Each is
// refused while the options are parsed, before a window could open.
TEST(ReplayTool, SdlOnlyOptionsAndBadBackendsAreRefused) {
  for (const char* args :
       {"--backend vulkan", "--backend", "--uncapped", "--shot 3:/tmp/x.png",
        "--timing /tmp/t.json", "--empty", "--full-redraw", "--backend sdl --trace draws",
        "--backend sdl --shot 3", "--backend sdl --shot :x.png"}) {
    Result r = Replay(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.errors.find("usage:"), std::string::npos) << args << ": " << r.errors;
  }
  // The recording backend named explicitly is the default one.
  EXPECT_EQ(Replay("--backend recording --frames 2").lines, Replay("--frames 2").lines);
}

TEST(ReplayTool, SdlBackendWithoutADisplaySaysSo) {
  // Run with DISPLAY unset: a child environment of its own.
  const std::string cmd =
      "env -u DISPLAY -u WAYLAND_DISPLAY " + Tool() + " --backend sdl --frames 2 2>&1 >/dev/null";
  // The order of the redirections matters: standard error is joined to the pipe first, then
  // standard output is discarded. The other way round both would be lost.
  FILE* out = popen(cmd.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), out)) text += buf.data();
  const int status = pclose(out);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
  EXPECT_NE(text.find("DISPLAY"), std::string::npos) << text;
}

// The game's folder with one picture taken away: the trace shows the load
// failing as the game's would, and the title drawing nothing in its place.
TEST(ReplayTool, APictureMissingFromTheRunTimeFolderFailsToLoad) {
  namespace fs = std::filesystem;
  // Symbolic links resolve a relative target from their own folder, not from the working
  // directory, so the game's path must be absolute.
  const fs::path game =
      fs::absolute(std::getenv("SHIONAGI_GAME_DIR") ? std::getenv("SHIONAGI_GAME_DIR") : ".");
  const fs::path folder = ::testing::TempDir() + "replay_missing_" + std::to_string(getpid());
  fs::create_directories(folder / "img");
  // These folders are linked whole; img is a real folder with one link per picture, so that
  // title.png can be left out without touching the game's own files.
  for (const char* shared : {"music", "ShaderFiles"})
    fs::create_directory_symlink(game / shared, folder / shared);
  for (const auto& picture : fs::directory_iterator(game / "img"))
    if (picture.path().filename() != "title.png")
      fs::create_symlink(picture.path(), folder / "img" / picture.path().filename());

  const Result r = Replay("--trace draws --frames 1", "", folder.string());
  // Removes the links, not the files they point to. It comes before the checks, as the result is
  // already in memory.
  fs::remove_all(folder);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  auto has = [&](const std::string& text) {
    return std::any_of(r.lines.begin(), r.lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  // Frame 0 holds the loads made before the first frame. The failed load gives -1 and uses up no
  // handle: the next picture gets 1.
  EXPECT_TRUE(has("{\"frame\":0,\"op\":\"LoadImage\",\"path\":\"img/title.png\",\"handle\":-1}"));
  EXPECT_TRUE(
      has("{\"frame\":0,\"op\":\"LoadImage\",\"path\":\"img/singleplay.png\",\"handle\":1}"));
  // The title is still drawn at its place, but the trace has no picture to name.
  EXPECT_TRUE(has("\"op\":\"DrawImage\",\"x\":100,\"y\":100,\"image\":null"));
  EXPECT_FALSE(has("\"image\":\"img/title.png\""));
}

// Both runs are compared line by line in full, so a difference in one printed field is enough to
// fail.
TEST(ReplayTool, SameSeedSameRun) {
  Result a = Replay("--scene 8 --character 1 --frames 2 --seed 7");
  Result b = Replay("--scene 8 --character 1 --frames 2 --seed 7");
  EXPECT_EQ(a.lines, b.lines);
}

}  // namespace
