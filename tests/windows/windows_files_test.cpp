// Windows' own file code under the file gate and the kept files: paths by
// UTF-16 (a Japanese folder name), bytes read unchanged (no text mode), a
// kept file replaced over an existing one, and the gate's refusals as on
// Linux. Built and run only as a Windows program (under Wine here).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/remembered.h"
#include "platform/file_store.h"
#include "platform/program_path.h"
#include "platform/run_time_files.h"

namespace fs = std::filesystem;

namespace {

class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / (L"シオナギ-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Utf8(const fs::path& path) { return path.string(); }

  fs::path root_;
};

TEST_F(WindowsFiles, BytesComeBackUnchangedFromAJapaneseFolder) {
  // Carriage returns, a Ctrl-Z and a NUL: text mode would change or stop at them.
  const std::string bytes("\x89PNG\r\n\x1a\n\0\r\r\n\x1a tail", 18);
  Put(root_ / L"画像.bin", bytes);
  platform::RunTimeFiles files;
  const auto read = files.Read(Utf8(root_ / L"画像.bin").c_str(), 1024);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
}

TEST_F(WindowsFiles, TheGateRefusesAsOnLinuxAndNamesEachFileOnce) {
  fs::create_directories(root_ / "folder.png");
  Put(root_ / "empty.png", "");
  Put(root_ / "big.png", std::string(2048, 'x'));
  struct Case {
    const char* name;
    const char* said;  // nullptr: quietly nothing
  };
  const Case cases[] = {{"missing.png", nullptr},
                        {"folder.png", "a directory, not a file"},
                        {"empty.png", "the file is empty"},
                        {"big.png", "larger than 1024 bytes"}};
  for (const Case& c : cases) {
    platform::RunTimeFiles files;
    const std::string path = Utf8(root_ / c.name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.Read(path.c_str(), 1024)) << c.name;
    EXPECT_FALSE(files.Read(path.c_str(), 1024)) << c.name;
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.said == nullptr) {
      EXPECT_EQ(err, "") << c.name;
    } else {
      EXPECT_EQ(err, "shionagi: " + path + ": skipped, " + c.said + "\n") << c.name;
    }
  }
}

TEST_F(WindowsFiles, AKeptFileIsReplacedWholeAndReadBack) {
  const fs::path folder = root_ / L"設定" / "shionagi";
  platform::FileStore store({folder, folder});
  ASSERT_TRUE(store.Write(platform::Stored::Settings, "first\r\n"));
  // Over an existing file: a plain rename fails on Windows.
  ASSERT_TRUE(store.Write(platform::Stored::Settings, "second\n"));
  EXPECT_EQ(store.Read(platform::Stored::Settings), "second\n");
  EXPECT_EQ(fs::file_size(folder / "settings.txt"), 7u);
  // No temporary file left beside it.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(WindowsFiles, SettingsLiveInTheRoamingApplicationData) {
  const platform::StoreFolders folders = platform::PlayerStoreFolders();
  ASSERT_FALSE(folders.config.empty());
  EXPECT_EQ(folders.config, folders.data);
  EXPECT_EQ(folders.config.filename(), "shionagi");
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_TRUE(fs::equivalent(folders.config.parent_path(), fs::path(appData)));
}

TEST_F(WindowsFiles, TheProgramKnowsItsOwnFile) {
  const fs::path self = platform::ProgramPath(nullptr);
  ASSERT_TRUE(self.is_absolute());
  EXPECT_EQ(self.filename(), "shionagi_tests.exe");
  EXPECT_TRUE(fs::is_regular_file(self));
}

}  // namespace
