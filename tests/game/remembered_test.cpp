// The settings and the lines read, kept between runs: what a broken kept file
// costs, and that a write cut short leaves the previous file whole.
#include "game/remembered.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/file_store.h"

namespace fs = std::filesystem;
using platform::FileStore;
using platform::Stored;

namespace {

class KeptFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("shionagi-kept-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    folders_ = {root_ / "config" / "shionagi", root_ / "data" / "shionagi"};
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path PathOf(Stored what) { return FileStore(folders_).PathOf(what); }
  void Put(Stored what, const std::string& text) {
    fs::create_directories(PathOf(what).parent_path());
    std::ofstream(PathOf(what), std::ios::binary) << text;
  }
  std::string Get(Stored what) {
    std::ostringstream text;
    text << std::ifstream(PathOf(what), std::ios::binary).rdbuf();
    return text.str();
  }

  fs::path root_;
  platform::StoreFolders folders_;
};

game::Settings Changed() { return {.musicVolume = 30, .effectVolume = 0, .skipEveryLine = true}; }

std::string SeenText(std::initializer_list<game::LineKey> keys) {
  game::SeenLines seen;
  for (auto k : keys) seen.Add(k);
  return seen.Format();
}

TEST_F(KeptFiles, WhatIsSavedIsReadBackNextRun) {
  {
    FileStore store(folders_);
    game::Remembered kept(&store);
    kept.SetSettings(Changed());
    kept.MarkSeen(game::KeyOfText("タコすけ：おいら"));
    kept.Save();
  }
  FileStore store(folders_);
  game::Remembered kept(&store);
  EXPECT_EQ(kept.settings(), Changed());
  EXPECT_TRUE(kept.Seen(game::KeyOfText("タコすけ：おいら")));
  EXPECT_FALSE(kept.Seen(game::KeyOfText("イカクン：フッ")));
}

// The run to continue lives beside the lines read, and is cleared whole.
TEST_F(KeptFiles, TheRunIsKeptBesideTheLinesReadUntilItEnds) {
  const game::RunRecord run{scene::Story2, {game::Wooper, 7450, 6, 2345.678901234567}};
  {
    FileStore store(folders_);
    game::Remembered kept(&store);
    kept.RecordRun(run);
    kept.Save();
  }
  EXPECT_EQ(PathOf(Stored::Run).parent_path(), PathOf(Stored::SeenLines).parent_path());
  {
    FileStore store(folders_);
    game::Remembered kept(&store);
    ASSERT_TRUE(kept.run().has_value());
    EXPECT_EQ(*kept.run(), run) << "the score's base comes back to the last bit";
    kept.EndRun();
    kept.Save();
  }
  FileStore store(folders_);
  ::testing::internal::CaptureStderr();
  game::Remembered kept(&store);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(kept.run().has_value());
}

TEST_F(KeptFiles, NothingChangedWritesNothing) {
  FileStore store(folders_);
  game::Remembered kept(&store);
  kept.SetSettings(game::Settings{});  // the defaults again: no change
  kept.MarkSeen(0);                    // a step without text is no line
  kept.Save();
  EXPECT_FALSE(fs::exists(root_));
}

// Each broken file gives the defaults (or no lines read), one line on stderr
// naming it, and costs nothing of the other file.
TEST_F(KeptFiles, ABrokenFileCostsItsContentsAndOneLine) {
  const std::string goodSettings = game::FormatSettings(Changed());
  const std::string goodSeen = SeenText({0x1234, 0xabcdef0123456789});
  struct Case {
    const char* what;
    std::function<void(const fs::path&, const std::string& good)> make;
    bool said;  // a file never kept says nothing: the first run has none
  };
  const Case cases[] = {
      {"missing", [](const fs::path&, const std::string&) {}, false},
      {"empty", [](const fs::path& p, const std::string&) { std::ofstream{p}; }, true},
      {"cut short",
       [](const fs::path& p, const std::string& good) {
         std::ofstream(p, std::ios::binary) << good.substr(0, good.size() - 3);
       },
       true},
      {"garbled",
       [](const fs::path& p, const std::string& good) {
         std::string bad = good;
         bad[bad.size() / 2 + 2] = '\x7f';
         std::ofstream(p, std::ios::binary) << bad;
       },
       true},
      {"binary junk",
       [](const fs::path& p, const std::string&) {
         std::ofstream(p, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\n", 12);
       },
       true},
      {"a value out of range",
       [](const fs::path& p, const std::string& good) {
         std::string bad = good;  // a volume off its steps, or the key no line has
         if (auto at = bad.find(" 30\n"); at != std::string::npos)
           bad.replace(at, 3, " 35");
         else
           bad.replace(bad.find("0000000000001234"), 16, "0000000000000000");
         std::ofstream(p, std::ios::binary) << bad;
       },
       true},
      {"huge",
       [](const fs::path& p, const std::string& good) {
         std::ofstream out(p, std::ios::binary);
         out << good;
         out << std::string(FileStore::kMaxBytes, '#');
       },
       true},
      {"a directory", [](const fs::path& p, const std::string&) { fs::create_directories(p); },
       true},
      {"a FIFO (reading would block)",
       [](const fs::path& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, true},
  };
  for (Stored broken : {Stored::Settings, Stored::SeenLines}) {
    const Stored other = broken == Stored::Settings ? Stored::SeenLines : Stored::Settings;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(broken == Stored::Settings ? "settings " : "lines read ") + c.what);
      fs::remove_all(root_);
      Put(other, other == Stored::Settings ? goodSettings : goodSeen);
      fs::create_directories(PathOf(broken).parent_path());
      c.make(PathOf(broken), broken == Stored::Settings ? goodSettings : goodSeen);

      FileStore store(folders_);
      ::testing::internal::CaptureStderr();
      game::Remembered kept(&store);
      const std::string said = ::testing::internal::GetCapturedStderr();

      if (broken == Stored::Settings) {
        EXPECT_EQ(kept.settings(), game::Settings{});
        EXPECT_TRUE(kept.Seen(0xabcdef0123456789));
      } else {
        EXPECT_FALSE(kept.Seen(0x1234));
        EXPECT_EQ(kept.settings(), Changed());
      }
      if (c.said) {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(PathOf(broken).string()), std::string::npos) << said;
      } else {
        EXPECT_EQ(said, "");
      }
    }
  }
}

// A write cut short (here by a file-size limit, as a full disk would) leaves
// the previous file whole and readable, and is said once.
TEST_F(KeptFiles, AnInterruptedWriteLeavesThePreviousFileWhole) {
  const std::string before = game::FormatSettings(Changed());
  Put(Stored::Settings, before);
  FileStore store(folders_);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;  // room for the line on stderr, not for the text
  const std::string large(64 * 1024, '#');
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ::testing::internal::CaptureStderr();
  const bool wrote = store.Write(Stored::Settings, large);
  const bool wroteAgain = store.Write(Stored::Settings, large);
  const std::string said = ::testing::internal::GetCapturedStderr();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(wrote);
  EXPECT_FALSE(wroteAgain);
  EXPECT_EQ(Get(Stored::Settings), before);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(fs::directory_iterator(PathOf(Stored::Settings).parent_path())->path(),
            PathOf(Stored::Settings))
      << "the temporary file was left behind";
  game::Remembered kept(&store);
  EXPECT_EQ(kept.settings(), Changed());
}

// A folder that cannot be made costs the memory and one line; the game goes on.
TEST_F(KeptFiles, AnUnwritableFolderCostsOnlyTheMemory) {
  fs::create_directories(root_);
  std::ofstream(root_ / "config");  // a file where the folder should be
  FileStore store(folders_);
  game::Remembered kept(&store);
  kept.SetSettings(Changed());
  ::testing::internal::CaptureStderr();
  kept.Save();
  kept.Save();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(kept.settings(), Changed());
}

TEST(PlayerStoreFolders, FollowTheXdgVariablesAndTheirFallbacks) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* data = std::getenv("XDG_DATA_HOME");
  const std::string savedConfig = config ? config : "", savedData = data ? data : "";
  setenv("XDG_CONFIG_HOME", "/tmp/c", 1);
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/root", 1);
  const platform::StoreFolders folders = platform::PlayerStoreFolders();
  EXPECT_EQ(folders.config, fs::path("/tmp/c/shionagi"));
  EXPECT_EQ(folders.data, fs::path(getenv("HOME")) / ".local/share/shionagi");
  config ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  data ? setenv("XDG_DATA_HOME", savedData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
