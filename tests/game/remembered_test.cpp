// The settings and the lines read, kept between runs: what a broken kept file
// costs, and that a write cut short leaves the previous file whole.
#include "game/remembered.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_store.h"

namespace fs = std::filesystem;
using platform::FileStore;
using platform::Stored;

namespace {

// Gives each test a private pair of folders under the system's temporary directory. The process id
// and the test name in the path keep tests apart when several processes run them at once.
class KeptFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("shionagi-kept-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what a run with the same process id may have left. The folder is not made again
    // here, since NothingChangedWritesNothing needs it to be absent.
    fs::remove_all(root_);
    folders_ = {root_ / "config" / "shionagi", root_ / "data" / "shionagi"};
  }
  void TearDown() override { fs::remove_all(root_); }

  // Asks a short-lived FileStore for the path, so the tests use the store's own file names instead
  // of repeating them.
  fs::path PathOf(Stored what) { return FileStore(folders_).PathOf(what); }
  // Writes past FileStore, so any text reaches the disk as given. The unnamed stream closes at the
  // end of its statement, so the file is complete when Put returns.
  void Put(Stored what, const std::string& text) {
    fs::create_directories(PathOf(what).parent_path());
    std::ofstream(PathOf(what), std::ios::binary) << text;
  }
  // A missing file and an empty one both come back as "", since nothing is copied from the stream
  // in either case.
  std::string Get(Stored what) {
    std::ostringstream text;
    text << std::ifstream(PathOf(what), std::ios::binary).rdbuf();
    return text.str();
  }

  fs::path root_;
  platform::StoreFolders folders_;
};

// All three values differ from the defaults, so falling back to the defaults cannot pass for a
// successful read.
game::Settings Changed() { return {.musicVolume = 30, .effectVolume = 0, .skipEveryLine = true}; }

std::string SeenText(std::initializer_list<game::LineKey> keys) {
  game::SeenLines seen;
  for (auto k : keys) seen.Add(k);
  return seen.Format();
}

TEST_F(KeptFiles, WhatIsSavedIsReadBackNextRun) {
  {
    // The inner scope ends the first store and its Remembered before the second pair is made, so
    // the values can only come back through the files.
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
  // Even an empty folder would fail this check, because SetUp leaves root_ unmade.
  EXPECT_FALSE(fs::exists(root_));
}

// A file that cannot be read at all gives the defaults (or no lines read),
// one line on stderr naming it, and costs nothing of the other file.
TEST_F(KeptFiles, AnUnreadableFileCostsItsContentsAndOneLine) {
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

// A seen-lines file keeps every line it can read; a damaged one is named
// once with what was lost, and the next save writes back all that was kept,
// whole. CRLF, a byte order mark or blanks around a line are read as meant.
TEST_F(KeptFiles, DamagedLinesReadCostOnlyThemselves) {
  const std::string header = "# シオナギ lines read";
  const struct {
    const char* what;
    std::string text;
    std::vector<game::LineKey> kept;
    const char* said;  // part of the one line said, or nullptr for none
  } cases[] = {
      {"whole", SeenText({0x1234, 0x42}), {0x1234, 0x42}, nullptr},
      {"with CRLF line ends",
       header + "\r\n0000000000001234\r\n0000000000000042\r\nend\r\n",
       {0x1234, 0x42},
       nullptr},
      {"with a byte order mark and blanks",
       "\xEF\xBB\xBF" + header + "\n  0000000000001234 \t\n\n0000000000000042  \nend \n",
       {0x1234, 0x42},
       nullptr},
      {"without a newline after its end", header + "\n0000000000001234\nend", {0x1234}, nullptr},
      {"with one garbled line",
       header + "\n0000000000001234\n00000000\x7f"
                "0000042\nabcdef0123456789\nend\n",
       {0x1234, 0xabcdef0123456789},
       "dropped 1 line it could not read, kept 2"},
      {"with junk lines, a key of 0 and a garbled header",
       "# シオナギ lines rea\n0000000000001234\n???\n0000000000000000\n0000000000000042\nend\n",
       {0x1234, 0x42},
       "dropped 3 lines it could not read, kept 2"},
      {"cut short in a key",
       header + "\n0000000000001234\n00000000000000",
       {0x1234},
       "cut short; dropped 1 line it could not read, kept 1"},
      {"cut short after a key", header + "\n0000000000001234\n", {0x1234}, "cut short, kept 1"},
      {"of binary junk",
       std::string("\x89PNG\r\n\x1a\n\0\0\n", 12),
       {},
       "cut short; dropped 4 lines it could not read, kept 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("a lines-read file ") + c.what);
    fs::remove_all(root_);
    Put(Stored::SeenLines, c.text);
    FileStore store(folders_);
    ::testing::internal::CaptureStderr();
    game::Remembered kept(&store);
    kept.Save();
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.said == nullptr) {
      EXPECT_EQ(said, "");
      EXPECT_EQ(Get(Stored::SeenLines), c.text) << "a whole file is left as it is";
    } else {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find(PathOf(Stored::SeenLines).string() + ": " + c.said), std::string::npos)
          << said;
      std::string why;
      const game::SeenLines saved = game::SeenLines::Parse(Get(Stored::SeenLines), why);
      EXPECT_EQ(why, "") << "the save writes what was kept, whole";
      EXPECT_EQ(saved.size(), c.kept.size());
    }
    std::size_t seen = 0;
    for (game::LineKey k : c.kept) seen += kept.Seen(k) ? 1 : 0;
    EXPECT_EQ(seen, c.kept.size());

    FileStore again(folders_);
    ::testing::internal::CaptureStderr();
    game::Remembered next(&again);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the damage is said once, then gone";
    for (game::LineKey k : c.kept) EXPECT_TRUE(next.Seen(k)) << std::hex << k;
  }
}

// A settings file keeps every setting it can read, the defaults standing in
// for the rest; the same rules for line ends, marks, blanks and saving.
TEST_F(KeptFiles, DamagedSettingsCostOnlyTheirOwnLines) {
  const std::string header = "# シオナギ settings";
  const game::Settings changed = Changed(), defaults{};
  const struct {
    const char* what;
    std::string text;
    game::Settings kept;
    const char* said;
  } cases[] = {
      {"with CRLF line ends",
       header + "\r\nmusic-volume 30\r\neffect-volume 0\r\nskip-every-line 1\r\n", changed,
       nullptr},
      {"with a byte order mark, blanks and tabs",
       "\xEF\xBB\xBF" + header + "\n music-volume\t30 \neffect-volume  0\t\n\nskip-every-line 1 \n",
       changed, nullptr},
      {"without its last newline", header + "\nmusic-volume 30\neffect-volume 0\nskip-every-line 1",
       changed, nullptr},
      {"with a name of a later version and a setting given twice",
       header + "\nmusic-volume 70\nmusic-volume 30\nwave-speed 3\neffect-volume 0\n"
                "skip-every-line 1\n",
       changed, nullptr},
      {"with a volume off its steps",
       header + "\nmusic-volume 35\neffect-volume 0\nskip-every-line 1\n",
       {.musicVolume = defaults.musicVolume, .effectVolume = 0, .skipEveryLine = true},
       "dropped 1 line it could not read; using the default for music-volume"},
      {"with a line of junk among them",
       header + "\nmusic-volume 30\n\x7f\x7f\neffect-volume 0\nskip-every-line 1\n", changed,
       "dropped 1 line it could not read"},
      {"cut short in its last line",
       header + "\nmusic-volume 30\neffect-volume 0\nskip-every-li",
       {.musicVolume = 30, .effectVolume = 0, .skipEveryLine = defaults.skipEveryLine},
       "dropped 1 line it could not read; using the default for skip-every-line"},
      {"with garbled values",
       header + "\nmusic-volume 3O\neffect-volume 0\nskip-every-line yes\n",
       {.musicVolume = defaults.musicVolume,
        .effectVolume = 0,
        .skipEveryLine = defaults.skipEveryLine},
       "dropped 2 lines it could not read; using the default for music-volume, skip-every-line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("a settings file ") + c.what);
    fs::remove_all(root_);
    Put(Stored::Settings, c.text);
    FileStore store(folders_);
    ::testing::internal::CaptureStderr();
    game::Remembered kept(&store);
    kept.Save();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(kept.settings(), c.kept);
    if (c.said == nullptr) {
      EXPECT_EQ(said, "");
      EXPECT_EQ(Get(Stored::Settings), c.text) << "a whole file is left as it is";
    } else {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find(PathOf(Stored::Settings).string() + ": " + c.said), std::string::npos)
          << said;
      EXPECT_EQ(Get(Stored::Settings), game::FormatSettings(c.kept))
          << "the save writes what was kept";
    }
    FileStore again(folders_);
    ::testing::internal::CaptureStderr();
    game::Remembered next(&again);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the damage is said once, then gone";
    EXPECT_EQ(next.settings(), c.kept);
  }
}

// Something in the way of a kept file (a directory where it should be) is
// named once per run: when it is read, not again at each save after.
TEST_F(KeptFiles, AFileInTheWayIsNamedOncePerRun) {
  for (Stored what : {Stored::Settings, Stored::SeenLines}) {
    SCOPED_TRACE(what == Stored::Settings ? "settings" : "lines read");
    fs::remove_all(root_);
    fs::create_directories(PathOf(what));
    FileStore store(folders_);
    ::testing::internal::CaptureStderr();
    game::Remembered kept(&store);
    for (int change = 0; change < 3; ++change) {
      kept.SetSettings({.musicVolume = 10 * change, .effectVolume = 0, .skipEveryLine = true});
      kept.MarkSeen(game::KeyOfText("line " + std::to_string(change)));
      kept.Save();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(PathOf(what).string()), std::string::npos) << said;
    EXPECT_TRUE(fs::is_directory(PathOf(what)));
  }
}

// Two games saving the same file at the same moment: each save is
// published whole (the file is always one of the two texts, never a mix or
// a part), none fails for the other's sake, and the last save wins.
TEST_F(KeptFiles, TwoGamesSavingAtOnceNeverTearTheFile) {
  // Long enough that a write takes many system calls.
  const std::string texts[] = {std::string(256 << 10, 'a') + "\n",
                               std::string(192 << 10, 'b') + "\n"};
  Put(Stored::SeenLines, texts[0]);
  std::atomic<bool> writing{true};
  std::atomic<int> failed{0};
  const auto game = [&](const std::string& text) {
    FileStore store(folders_);  // a game of its own, with its own state
    for (int save = 0; save < 150; ++save)
      if (!store.Write(Stored::SeenLines, text)) ++failed;
  };
  int torn = 0, reads = 0;
  ::testing::internal::CaptureStderr();
  std::thread first(game, texts[0]), second(game, texts[1]);
  std::thread reader([&] {
    while (writing) {
      const std::string now = Get(Stored::SeenLines);
      ++reads;
      if (now != texts[0] && now != texts[1]) ++torn;
    }
  });
  first.join();
  second.join();
  writing = false;
  reader.join();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(failed, 0) << said;
  EXPECT_EQ(said, "");
  const std::string text = Get(Stored::SeenLines);
  EXPECT_TRUE(text == texts[0] || text == texts[1]);
  ASSERT_TRUE(FileStore(folders_).Write(Stored::SeenLines, texts[1]));
  EXPECT_EQ(Get(Stored::SeenLines), texts[1]) << "the last save wins";
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(PathOf(Stored::SeenLines).parent_path()))
    left.push_back(entry.path());
  EXPECT_EQ(left, std::vector<fs::path>{PathOf(Stored::SeenLines)}) << "temporary files left";
}

// A write cut short (here by a file-size limit, as a full disk would) leaves
// the previous file whole and readable, and is said once.
TEST_F(KeptFiles, AnInterruptedWriteLeavesThePreviousFileWhole) {
  const std::string before = game::FormatSettings(Changed());
  Put(Stored::Settings, before);
  FileStore store(folders_);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The limit also holds for the file that captured stderr goes to. Only the soft limit is
  // lowered, so it can be raised again without special rights.
  small.rlim_cur = 4096;  // room for the line on stderr, not for the text
  const std::string large(64 * 1024, '#');
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ::testing::internal::CaptureStderr();
  const bool wrote = store.Write(Stored::Settings, large);
  // Goes through the same store as the first write: it fails too, but must not add a second line
  // to the count below.
  const bool wroteAgain = store.Write(Stored::Settings, large);
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Both are put back before the checks, so the limit cannot cut short the output of a failing
  // test.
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
  // A plain file in the way stops the folder from being made even for root, which removed
  // permissions would not do.
  std::ofstream(root_ / "config");  // a file where the folder should be
  FileStore store(folders_);
  game::Remembered kept(&store);
  kept.SetSettings(Changed());
  ::testing::internal::CaptureStderr();
  // The capture starts after the constructor, so only what the two saves say is counted.
  kept.Save();
  kept.Save();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(kept.settings(), Changed());
}

TEST(PlayerStoreFolders, FollowTheXdgVariablesAndTheirFallbacks) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* data = std::getenv("XDG_DATA_HOME");
  // Copies the values before setenv can invalidate the pointers. From then on the pointers only
  // tell whether a variable was set.
  const std::string savedConfig = config ? config : "", savedData = data ? data : "";
  setenv("XDG_CONFIG_HOME", "/tmp/c", 1);
  // A relative path in an XDG variable does not count, so the data folder must fall back to
  // .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/root", 1);
  const platform::StoreFolders folders = platform::PlayerStoreFolders();
  EXPECT_EQ(folders.config, fs::path("/tmp/c/shionagi"));
  EXPECT_EQ(folders.data, fs::path(getenv("HOME")) / ".local/share/shionagi");
  // A variable that was unset before is removed again, not left behind as an empty one.
  config ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  data ? setenv("XDG_DATA_HOME", savedData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
