/*
 * Checks how a try number and a stored preference choose an address from the configured lists. The
 * stored number counts from 1, and the chosen position is (try index + stored number - 1) modulo
 * the list's length. UpdatePriorityUrlIndex stores the entry that answered, which later lookups
 * then start from.
 */
#include "Scripts/GameLaunch/AppConfig.h"
#include "Scripts/GameLaunch/AppConfigTexts.h"

#include "Platform/Engine/Preferences.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

const std::string kKey(app_config_texts::kPriorityUrlIndexKey);

// The lists have 3 and 5 entries so that one sum wraps differently in each. Preferences are
// process-wide, so they are pointed at a temporary file and emptied around each test.
class UrlRotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::SetFilePath((temp / "prefs.json").string());
        engine::Preferences::DeleteAll();
        config.VersionInfoURL = {"v0", "v1", "v2"};
        config.ResURL = {"r0", "r1", "r2", "r3", "r4"};
    }
    void TearDown() override { engine::Preferences::DeleteAll(); }

    // Version addresses carry a file suffix; resource addresses come back as configured.
    static std::string Version(std::string base) {
        return base + std::string(app_config_texts::kVersionFileSuffix);
    }

    testsupport::TempDir temp;
    AppConfig config;
};

TEST_F(UrlRotationTest, WithoutAStoredNumberTriesStartAtTheFirstEntry) {
    EXPECT_EQ(config.GetVersionInfoURL(0), Version("v0"));
    EXPECT_EQ(config.GetVersionInfoURL(1), Version("v1"));
    EXPECT_EQ(config.GetVersionInfoURL(3), Version("v0"));
    EXPECT_EQ(config.GetResURL(4), "r4");
}

// The remainder must be brought into range for negative sums: stored 2 with index -7 gives -6,
// which is entry 0 of 3 and entry 4 of 5. With stored 3 and the largest index, a plain 64-bit sum
// would overflow, so the parts have to be reduced before they are added.
TEST_F(UrlRotationTest, TryIndexPlusPreferredNumberWrapsWithANonNegativeRemainder) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int stored;
        int64_t index;
        std::string version;
        std::string res;
    };
    const Case cases[] = {
        {3, 1, "v0", "r3"},
        {3, 0, "v2", "r2"},
        {7, 0, "v0", "r1"}, // stored by a longer list
        {0, 1, "v1", "r1"}, // below 1 counts as 1
        {-5, 0, "v0", "r0"},
        {std::numeric_limits<int>::min(), 2, "v2", "r2"},
        {std::numeric_limits<int>::max(), 0, "v0", "r1"},
        {1, -1, "v2", "r4"},
        {2, -7, "v0", "r4"},
        {1, kMax, "v1", "r2"}, // 2^63 - 1 = 1 mod 3, 2 mod 5
        {3, kMax, "v0", "r4"},
        {1, kMin, "v1", "r2"}, // -2^63 = 1 mod 3, 2 mod 5
    };
    for (const Case& c : cases) {
        engine::Preferences::SetInt(kKey, c.stored);
        EXPECT_EQ(config.GetVersionInfoURL(c.index), Version(c.version)) << c.stored << " " << c.index;
        EXPECT_EQ(config.GetResURL(c.index), c.res) << c.stored << " " << c.index;
    }
}

// The index is relative to the current preference and wraps by the version list: stored 3 and
// index 1 give (1 + 2) mod 3 = 0, stored as 1. From there, index -1 gives entry 2, stored as 3.
TEST_F(UrlRotationTest, AnsweringUrlBecomesThePreferredOneAcrossLaunches) {
    engine::Preferences::SetInt(kKey, 3);
    config.UpdatePriorityUrlIndex(1);
    EXPECT_EQ(engine::Preferences::GetInt(kKey), 1);
    // Reloading reads the file again, which shows that the number was saved and not just held in
    // memory.
    ASSERT_TRUE(engine::Preferences::Reload());
    EXPECT_EQ(engine::Preferences::GetInt(kKey), 1);
    EXPECT_EQ(config.GetVersionInfoURL(0), Version("v0"));

    config.UpdatePriorityUrlIndex(-1);
    EXPECT_EQ(engine::Preferences::GetInt(kKey), 3);
    config.UpdatePriorityUrlIndex(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(engine::Preferences::GetInt(kKey), 1);
}

// An empty list has no valid remainder, so lookups return an empty text without even the version
// suffix, and an update leaves the stored 2 alone.
TEST_F(UrlRotationTest, EmptyListsGiveEmptyTextsAndKeepTheNumber) {
    AppConfig empty;
    engine::Preferences::SetInt(kKey, 2);
    EXPECT_EQ(empty.GetVersionInfoURL(0), "");
    EXPECT_EQ(empty.GetResURL(5), "");
    empty.UpdatePriorityUrlIndex(1);
    EXPECT_EQ(engine::Preferences::GetInt(kKey), 2);
}

} // namespace
