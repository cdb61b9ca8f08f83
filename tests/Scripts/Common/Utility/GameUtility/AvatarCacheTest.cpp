/*
 * Checks how the size-capped folder cleanup picks its victims. Each test fills the folder "cache"
 * in the fixture's temporary directory with 100-byte files whose access times are set by hand,
 * runs the cleanup with a cap in bytes, and then looks at what is left on disk. Since the file
 * sizes are equal, the number of survivors follows from the cap, and the access times decide which
 * files they are.
 */
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AvatarCacheTest : public FileFixture {
protected:
    // A 100-byte file last accessed at the given second.
    void Put(const std::string& relative, time_t accessed) {
        Write("cache/" + relative, std::string(100, 'x'));
        // The first entry is the access time and the second the modification time; UTIME_OMIT
        // leaves the latter as the write set it.
        struct timespec times[2] = {{accessed, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(::utimensat(AT_FDCWD, PathOf("cache/" + relative).c_str(), times, 0), 0);
    }

    std::vector<std::string> Remaining() const {
        std::vector<std::string> names;
        std::vector<std::string> files = GameUtility::GetAllFilesInFolder(PathOf("cache")).value();
        for (const std::string& path : files)
            names.push_back(fs::path(path).filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Ten files f0..f9; the access order is shuffled against the name order.
    void PutTen() {
        // Entry i belongs to file i, so f1 with 10 is the oldest and f9 with 100 the newest. Files
        // 0, 3, 6 and 9 go into "sub", which makes the trimming work across folder levels.
        const time_t order[] = {50, 10, 90, 30, 70, 20, 80, 40, 60, 100};
        for (int i = 0; i < 10; ++i)
            Put((i % 3 == 0 ? "sub/f" : "f") + std::to_string(i), 1000 + order[i]);
    }
};

TEST_F(AvatarCacheTest, AFolderAtItsCapIsTrimmedToHalfOldestAccessFirst) {
    PutTen();
    GameUtility::DeleteAvatarDescending(PathOf("cache"), 1000);
    // Oldest accessed: f1 (10), f5 (20), f3 (30), f7 (40), f0 (50).
    EXPECT_THAT(Remaining(), ElementsAre("f2", "f4", "f6", "f8", "f9"));
    EXPECT_EQ(GameUtility::GetDirectorySize(PathOf("cache")), 500);
}

TEST_F(AvatarCacheTest, AFolderBelowItsCapIsLeftAlone) {
    PutTen();
    // The files add up to 1000 bytes, one byte short of this cap, so nothing is deleted.
    GameUtility::DeleteAvatarDescending(PathOf("cache"), 1001);
    EXPECT_EQ(Remaining().size(), 10u);
}

TEST_F(AvatarCacheTest, EqualAccessTimesKeepTheListingOrder) {
    for (const char* name : {"c", "a", "d", "b"})
        Put(name, 5000);
    // Four files make 400 bytes, so two must go to reach 200. With equal times the listing order
    // decides, and "a" and "b" come first in it.
    GameUtility::DeleteAvatarDescending(PathOf("cache"), 400);
    EXPECT_THAT(Remaining(), ElementsAre("c", "d"));
}

TEST_F(AvatarCacheTest, EmptiedDirectSubfoldersGoDeeperOnesStay) {
    Put("old/pic", 1);
    Put("new/pic", 9);
    fs::create_directories(PathOf("cache/new/empty/inner"));
    // Removing old/pic brings 200 bytes down to 100 and leaves "old" empty, so that folder goes
    // too. "new/empty" stays because it is not directly under the cache folder.
    GameUtility::DeleteAvatarDescending(PathOf("cache"), 200);
    EXPECT_THAT(Entries("cache"), ElementsAre("new"));
    EXPECT_THAT(Entries("cache/new"), ElementsAre("empty", "pic"));
}

TEST_F(AvatarCacheTest, AMissingFolderIsCreated) {
    GameUtility::DeleteAvatarDescending(PathOf("cache"), 10);
    EXPECT_TRUE(fs::is_directory(PathOf("cache")));
    EXPECT_THAT(Entries("cache"), IsEmpty());
}

} // namespace
