/*
 * Checks the search for the folder that holds the game's images, music and shaders, using a
 * throwaway tree under the system's temporary directory. The fixture describes the candidate
 * places once; each test then creates data in some of them and compares the folder that
 * FindDataFolder picks. EnterDataFolder changes the working directory of the whole process, so the
 * fixture notes it beforehand and restores it afterwards.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/program_path.h"

namespace {

namespace fs = std::filesystem;
using app::DataPlaces;

// A scratch tree with three candidate places: a build folder holding the
// program, an install prefix (PREFIX/games/shionagi beside
// PREFIX/share/games/shionagi) and a separate "compiled-in" folder.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("shionagi-data-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "prefix/games");
    fs::create_directories(root_ / "compiled");
    // No program file is created, only its folder: the relative place starts from there, so
    // prefix/games plus ../share/games/shionagi means prefix/share/games/shionagi.
    places_ = {root_ / "prefix/games/shionagi", "../share/games/shionagi", root_ / "compiled"};
    start_ = fs::current_path();
  }
  void TearDown() override {
    // Step out before deleting: a process left inside a removed folder would make current_path()
    // throw in the next SetUp.
    fs::current_path(start_);
    fs::remove_all(root_);
  }

  static void MakeData(const fs::path& folder,
                       std::vector<std::string> subs = {"img", "music", "ShaderFiles"}) {
    for (const auto& sub : subs) fs::create_directories(folder / sub);
  }

  fs::path installed() const { return root_ / "prefix/share/games/shionagi"; }
  fs::path programFolder() const { return root_ / "prefix/games"; }

  fs::path root_;
  fs::path start_;
  DataPlaces places_;
};

TEST_F(DataFolder, EachPlaceIsFoundInTurnAndTheEarlierOneWins) {
  EXPECT_EQ(app::FindDataFolder(places_), std::nullopt);

  // Places are filled from last to first and none is emptied, so each check has the later places
  // still competing.
  MakeData(root_ / "compiled");
  EXPECT_EQ(app::FindDataFolder(places_), root_ / "compiled");

  MakeData(installed());
  EXPECT_EQ(app::FindDataFolder(places_), installed()) << "relative install before compiled-in";

  MakeData(programFolder());
  EXPECT_EQ(app::FindDataFolder(places_), programFolder()) << "next to the program first";
}

TEST_F(DataFolder, AFolderMissingOneOfItsThreePartsDoesNotCount) {
  for (const char* missing : {"img", "music", "ShaderFiles"}) {
    SCOPED_TRACE(missing);
    // Clear the previous round's folders first. The img round leaves music behind, which would
    // make the music round's folder complete.
    fs::remove_all(programFolder() / "img");
    fs::remove_all(programFolder() / "music");
    fs::remove_all(programFolder() / "ShaderFiles");
    std::vector<std::string> subs;
    for (const char* s : {"img", "music", "ShaderFiles"}) {
      if (std::string(s) != missing) subs.push_back(s);
    }
    MakeData(programFolder(), subs);
    MakeData(root_ / "compiled");
    EXPECT_EQ(app::FindDataFolder(places_), root_ / "compiled");
  }
}

TEST_F(DataFolder, EmptyPlacesAreSkipped) {
  MakeData(installed());
  EXPECT_EQ(app::FindDataFolder({places_.program, "", ""}), std::nullopt);
  // The installed data exists here, but without a program path the relative place has nothing to
  // start from.
  EXPECT_EQ(app::FindDataFolder({"", "../share/games/shionagi", ""}), std::nullopt);
  EXPECT_EQ(app::FindDataFolder({"", "", installed()}), installed());
}

TEST_F(DataFolder, EnteringMovesIntoTheFolderFoundSoRelativeNamesWork) {
  MakeData(installed());
  std::ostringstream err;
  ASSERT_EQ(app::EnterDataFolder(places_, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(fs::is_directory("img"));
  // Both sides are resolved because paths compare as text and the temporary directory may be
  // reached through a symbolic link.
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(installed()));
}

TEST_F(DataFolder, NothingFoundGivesMinusOneAndOneLineNamingThePlaces) {
  MakeData(programFolder(), {"img"});
  std::ostringstream err;
  EXPECT_EQ(app::EnterDataFolder(places_, err), -1);
  const std::string text = err.str();
  ASSERT_FALSE(text.empty());
  // The first newline being the last character proves there is exactly one line.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
  EXPECT_NE(text.find(programFolder().string()), std::string::npos) << text;
  EXPECT_NE(text.find(installed().string()), std::string::npos) << text;
  EXPECT_NE(text.find((root_ / "compiled").string()), std::string::npos) << text;
  EXPECT_EQ(fs::current_path(), start_) << "the working directory must stay";
}

TEST(ProgramPath, IsThisRunningProgram) {
  // The argument names no real program, so a correct answer cannot have come from it.
  const fs::path self = platform::ProgramPath("ignored");
  EXPECT_TRUE(self.is_absolute());
  EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}

}  // namespace
