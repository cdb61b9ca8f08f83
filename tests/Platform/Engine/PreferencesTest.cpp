/*
 * Checks the key-value preferences store in memory and on disk: typed reads with defaults, saving
 * and reloading, and its behaviour when the file is damaged or cannot be written. The store is
 * reached through static calls, so the fixture points it at a fresh path before each test, and
 * Reload stands in for a restart of the program.
 */
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using engine::Preferences;

namespace {
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::SetEcho(false);
        // Tests run as parallel processes: each gets its own folder.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(getpid()));
        // Clears leftovers of an earlier run with the same process id. The folder and its "nested"
        // child then do not exist, so a Save that succeeds must have created them.
        std::filesystem::remove_all(folder);
        path = (folder / "nested" / "prefs.json").string();
        Preferences::SetFilePath(path);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // The echo switch is static and outlasts the fixture, so it is turned back on for whatever
        // runs next.
        engine::LogSink::SetEcho(true);
    }

    std::filesystem::path folder;
    std::string path;
    engine::LogCapture log;
};
} // namespace

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndDefaultsFillTheGaps) {
    Preferences::SetInt("level", 7);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "ada");
    EXPECT_EQ(Preferences::GetInt("level"), 7);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "ada");
    EXPECT_EQ(Preferences::GetInt("missing", 3), 3);
    // A key that holds another type counts as absent: nothing is converted, and the caller's
    // default comes back.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetString("level", "d"), "d");
    Preferences::DeleteKey("level");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_TRUE(Preferences::HasKey("name"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(PreferencesTest, SavedValuesSurviveARestartUnsavedOnesDoNot) {
    Preferences::SetInt("kept", 1);
    Preferences::SetString("text", "with \"quotes\" and \n newline");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 2);
    // Reload replaces the values in memory with those in the file, which is why "unsaved" is gone
    // afterwards.
    ASSERT_TRUE(Preferences::Reload());
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_EQ(Preferences::GetString("text"), "with \"quotes\" and \n newline");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    // No temporary file may stay beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(PreferencesTest, DamagedFileIsReportedAndLeavesAnEmptyStore) {
    // An ofstream does not create directories, so the parent must exist before the damaged file
    // can be written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "{ not json";
    EXPECT_FALSE(Preferences::Reload());
    EXPECT_FALSE(Preferences::HasKey("anything"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "preferences"));
    // A failed load must not block the store: new values can be set, saved over the damaged file
    // and read back.
    Preferences::SetInt("fresh", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::Reload());
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, UnwritableLocationFailsWithoutLosingMemoryValues) {
    std::filesystem::create_directories(folder);
    // A plain file sits where the path needs a directory, so Save cannot succeed whatever the
    // user's permissions are.
    std::ofstream(folder / "file") << "x";
    Preferences::SetFilePath((folder / "file" / "prefs.json").string());
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}
