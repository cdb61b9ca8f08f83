/*
 * Runs the merge and MD5 stages directly on temporary folders, without a manager or a download.
 * SetUp creates an old and a new bundle, stores the old one among the built-in files under its MD5
 * and makes a real patch between them. Each test fills the unzip folder, runs a stage and reads
 * its StageOutcome. A patch that fails on its own shows up in mergeLog while error stays empty; a
 * stage that is stopped or finds a bad file sets error.
 */
#include "Platform/Assets/FileDigest.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchStages.h"
#include "tests/Scripts/GameLaunch/PatchManager/PatchContent.h"
#include "tests/support/TempDir.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

std::string Bzip(const std::string& bytes) {
    // bzip2 asks for one percent plus 600 bytes of spare room to hold any result, so 24 bytes of
    // input get a buffer of 624. The call then sets length to the size really used.
    std::string out(bytes.size() + bytes.size() / 100 + 600, '\0');
    unsigned int length = static_cast<unsigned int>(out.size());
    BZ2_bzBuffToBuffCompress(out.data(), &length, const_cast<char*>(bytes.data()),
                             static_cast<unsigned int>(bytes.size()), 9, 0, 0);
    out.resize(length);
    return out;
}

// A BSDIFF40 patch with one control triple and the given blocks.
std::string CraftPatch(int64_t newSize, int64_t diffLength, int64_t extraLength, int64_t seek,
                       const std::string& diff, const std::string& extra) {
    // The header holds the compressed lengths of the control and diff blocks, so both are
    // compressed before it is put together. The extra block has no length and runs to the end. The
    // numbers in the triple are not checked against diff and extra, which lets a caller make them
    // disagree.
    const std::string control =
        Bzip(BsdiffNumber(diffLength) + BsdiffNumber(extraLength) + BsdiffNumber(seek));
    const std::string diffBlock = Bzip(diff);
    return "BSDIFF40" + BsdiffNumber(static_cast<int64_t>(control.size())) +
           BsdiffNumber(static_cast<int64_t>(diffBlock.size())) + BsdiffNumber(newSize) + control +
           diffBlock + Bzip(extra);
}

class MergeLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.unzipFolder = (dir / "unzip").string();
        folders.builtinRoot = (dir / "builtin").string();
        folders.bundleCacheRoot = (dir / "cache").string();
        folders.rawCacheRoot = (dir / "raw").string();
        folders.manifestFolder = (dir / "manifests").string();
        folders.manifestFileName = ManifestFileName();
        // The old text has 4008 bytes and the new one 4012; they share their first 4000, so the
        // patch has both common and changed data.
        oldText = std::string(4000, 'a') + "old tail";
        newText = std::string(4000, 'a') + "a newer tail";
        WriteFile(dir / "old.bin", oldText);
        WriteFile(dir / "new.bin", newText);
        // The digests are read from the files just written, so the writes must come first.
        oldHash = *assets::FileMd5((dir / "old.bin").string());
        newHash = *assets::FileMd5((dir / "new.bin").string());
        WriteFile(fs::path(folders.builtinRoot) / (oldHash + ".bundle"), oldText);
        ASSERT_TRUE(Bsdiff(dir / "old.bin", dir / "new.bin", dir / "good.patch"));
        goodPatch = ReadFile(dir / "good.patch");
    }

    // The first half names the bundle the patch applies to, the second the bundle it produces.
    std::string PatchName() const { return oldHash + "_" + newHash + ".patch"; }

    void WriteManifest(const std::string& text) const {
        WriteFile(fs::path(folders.unzipFolder) / folders.manifestFileName, text);
    }
    StageOutcome CheckMd5() {
        std::atomic<float> progress{0.0f};
        std::atomic<bool> stop{false};
        return patch_stages::CheckMd5(folders, StageControl{progress, stop});
    }

    StageOutcome Merge() {
        std::atomic<float> progress{0.0f};
        std::atomic<bool> stop{false};
        // The URL and version are recognisable values that the test without an old bundle looks
        // for in the log.
        return patch_stages::Merge(folders, StageControl{progress, stop}, "http://host/patch.zip", "1.0.0");
    }

    testsupport::TempDir dir;
    PatchFolders folders;
    std::string oldText, newText, oldHash, newHash, goodPatch;
};

TEST_F(MergeLogTest, AGoodPatchWritesTheNewBundle) {
    WriteFile(fs::path(folders.unzipFolder) / PatchName(), goodPatch);
    const StageOutcome outcome = Merge();
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_TRUE(outcome.mergeLog.empty()) << outcome.mergeLog;
    EXPECT_EQ(ReadFile(fs::path(folders.unzipFolder) / (newHash + ".bundle")), newText);
    // A merged patch is removed, leaving just its result for the next stage.
    EXPECT_FALSE(fs::exists(fs::path(folders.unzipFolder) / PatchName()));
}

TEST_F(MergeLogTest, TheCachedOldBundleComesFirst) {
    // The built-in copy is spoiled and the right bytes are in the cache, so the merge can succeed
    // only if it takes the cached copy. That copy lies below a folder named by the first two
    // digits of its hash.
    WriteFile(fs::path(folders.builtinRoot) / (oldHash + ".bundle"), "not the old bundle");
    WriteFile(fs::path(folders.bundleCacheRoot) / oldHash.substr(0, 2) / oldHash / "__data", oldText);
    WriteFile(fs::path(folders.unzipFolder) / PatchName(), goodPatch);
    const StageOutcome outcome = Merge();
    EXPECT_TRUE(outcome.mergeLog.empty()) << outcome.mergeLog;
    EXPECT_EQ(ReadFile(fs::path(folders.unzipFolder) / (newHash + ".bundle")), newText);
}

struct BadPatch {
    const char* name;
    std::string bytes;
};

TEST_F(MergeLogTest, BrokenPatchesFailWithAClearLine) {
    std::string badHeader = goodPatch;
    std::memcpy(badHeader.data(), "BSDIFF41", 8);
    std::string lyingSize = goodPatch;
    // The new size is at offset 24, after the 8-byte magic and two 8-byte lengths. It now says 10
    // while the control data still describes 4012 bytes.
    lyingSize.replace(24, 8, BsdiffNumber(10));
    // The crafted rows all announce 10 bytes and break one rule each. A diff of 20 is too long, 5
    // + 50 runs to 55, and the seek goes far before the start of the old file. In the last crafted
    // row -5 + 15 still adds up to 10, so the total looks right and the negative length itself has
    // to be refused.
    const std::vector<BadPatch> cases = {
        {"truncated", goodPatch.substr(0, goodPatch.size() / 2)},
        {"header only", goodPatch.substr(0, 32)},
        {"bad magic", badHeader},
        {"new size smaller than the controls", lyingSize},
        {"diff longer than the new file", CraftPatch(10, 20, 0, 0, std::string(20, '\0'), "")},
        {"extra past the new file", CraftPatch(10, 5, 50, 0, std::string(5, '\0'), std::string(50, 'x'))},
        {"seek before the old file", CraftPatch(10, 5, 0, -100000, std::string(5, '\0'), "")},
        {"negative lengths", CraftPatch(10, -5, 15, 0, "", std::string(15, 'x'))},
        {"empty file", ""},
    };
    for (const BadPatch& row : cases) {
        SCOPED_TRACE(row.name);
        // Written anew for each row, because a failed patch is deleted too.
        WriteFile(fs::path(folders.unzipFolder) / PatchName(), row.bytes);
        const StageOutcome outcome = Merge();
        // One broken patch does not fail the stage; it just adds a line to the log.
        EXPECT_TRUE(outcome.error.empty());
        const std::string prefix = "patch " + PatchName() + " failed: ";
        ASSERT_TRUE(outcome.mergeLog.starts_with(prefix)) << outcome.mergeLog;
        // Something must follow the prefix, so the line gives a reason as well as the patch's
        // name.
        EXPECT_GT(outcome.mergeLog.size(), prefix.size());
        EXPECT_EQ(outcome.mergeLog.find('\n'), std::string::npos);
        EXPECT_FALSE(fs::exists(fs::path(folders.unzipFolder) / (newHash + ".bundle")));
        EXPECT_FALSE(fs::exists(fs::path(folders.unzipFolder) / PatchName()));
    }
}

TEST_F(MergeLogTest, AMissingOldBundleNamesThePatchUrlAndVersion) {
    // The cache folder was never filled, so this leaves no copy of the old bundle in either place.
    fs::remove_all(folders.builtinRoot);
    WriteFile(fs::path(folders.unzipFolder) / PatchName(), goodPatch);
    const StageOutcome outcome = Merge();
    EXPECT_TRUE(outcome.error.empty());
    EXPECT_NE(outcome.mergeLog.find(oldHash), std::string::npos);
    EXPECT_NE(outcome.mergeLog.find("http://host/patch.zip"), std::string::npos);
    EXPECT_NE(outcome.mergeLog.find("1.0.0"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(folders.unzipFolder) / PatchName()));
}

TEST_F(MergeLogTest, AStopRequestEndsTheStageBetweenFiles) {
    WriteFile(fs::path(folders.unzipFolder) / PatchName(), goodPatch);
    std::atomic<float> progress{0.0f};
    // The stop is set before the stage starts, so it ends before taking a file and the patch stays
    // for a later run.
    std::atomic<bool> stop{true};
    const StageOutcome outcome = patch_stages::Merge(folders, StageControl{progress, stop}, "", "");
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_TRUE(fs::exists(fs::path(folders.unzipFolder) / PatchName()));
}

TEST_F(MergeLogTest, EachPatchWritesNoMoreThanTheNewManifestGivesForItsBundle) {
    const std::string bundle = newHash + ".bundle";
    const struct {
        const char* name;
        // An empty value means that no manifest is written for the row.
        std::optional<size_t> listedSize;
        bool merged;
    } cases[] = {{"the true size", newText.size(), true},
                 {"a smaller size", newText.size() - 1, false},
                 {"no manifest: the free space", std::nullopt, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the bundle or manifest of the row before, which would otherwise affect this one.
        fs::remove_all(folders.unzipFolder);
        // The filler has the listed length but not the bundle's bytes: the merge takes just the
        // size from the manifest. The true size is 4012, so the smaller row allows 4011 and the
        // patch is refused by one byte.
        if (row.listedSize)
            WriteManifest(ManifestOf(kNewVersion, {{bundle, std::string(*row.listedSize, 'x')}}).Serialize());
        WriteFile(fs::path(folders.unzipFolder) / PatchName(), goodPatch);
        const StageOutcome outcome = Merge();
        EXPECT_TRUE(outcome.error.empty());
        EXPECT_EQ(fs::exists(fs::path(folders.unzipFolder) / bundle), row.merged);
        if (!row.merged) {
            EXPECT_NE(outcome.mergeLog.find("more than the allowed " + std::to_string(*row.listedSize)),
                      std::string::npos)
                << outcome.mergeLog;
        }
    }
}

TEST_F(MergeLogTest, AStopDuringAPatchKeepsThePatchAndWritesNothing) {
    WriteFile(fs::path(folders.unzipFolder) / PatchName(), goodPatch);
    std::atomic<float> progress{0.0f};
    std::atomic<bool> stop{true};
    const StageOutcome outcome = patch_stages::Merge(folders, StageControl{progress, stop}, "", "");
    EXPECT_EQ(outcome.error, patch_texts::kErrStopped);
    // Comparing the whole folder also rules out a partial or temporary output beside the untouched
    // patch.
    EXPECT_EQ(Snapshot(folders.unzipFolder), (std::map<std::string, std::string>{{PatchName(), goodPatch}}));
}

TEST_F(MergeLogTest, TheMd5StageChecksTheNewManifestAgainstTheFilesItLists) {
    const std::string bundle = newHash + ".bundle";
    assets::Manifest wrongSize = ManifestOf(kNewVersion, {{bundle, newText}});
    // The bundle still matches the MD5 in its name, so the error can come only from comparing it
    // with the manifest.
    ++wrongSize.bundles[0].size;
    assets::Manifest wrongCrc = ManifestOf(kNewVersion, {{bundle, newText}});
    wrongCrc.bundles[0].crc ^= 1;
    // A manifest may list a file that is not in the unzip folder, and the folder may hold a bundle
    // the manifest does not list; neither is an error.
    const std::string unlisted = Md5Hex("unlisted") + ".bundle";
    const struct {
        const char* name;
        std::string manifest;
        std::string error;
    } cases[] = {
        {"agrees", ManifestOf(kNewVersion, {{bundle, newText}}).Serialize(), ""},
        {"lists only other files", ManifestOf(kNewVersion, {{unlisted, "elsewhere"}}).Serialize(), ""},
        {"does not parse", "{\"package\": ", "is not usable"},
        {"another size", wrongSize.Serialize(), "size"},
        {"another CRC", wrongCrc.Serialize(), "CRC32"},
    };
    // The bundle is written once and kept, while each row overwrites the manifest beside it.
    WriteFile(fs::path(folders.unzipFolder) / bundle, newText);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WriteManifest(row.manifest);
        const StageOutcome outcome = CheckMd5();
        if (row.error.empty()) {
            EXPECT_EQ(outcome.error, "");
        } else {
            EXPECT_NE(outcome.error.find(row.error), std::string::npos) << outcome.error;
            // The message names the manifest, so a disagreement with it can be told from a file
            // that fails its own digest.
            EXPECT_NE(outcome.error.find(folders.manifestFileName), std::string::npos) << outcome.error;
        }
    }
}

TEST_F(MergeLogTest, TheMd5StageNamesTheFirstFileThatIsNotItsDigest) {
    WriteFile(fs::path(folders.unzipFolder) / (newHash + ".bundle"), newText);
    WriteFile(fs::path(folders.unzipFolder) / (oldHash + ".bundle"), "tampered");
    // Its name is no digest either, but the stage passes over .tmp files, so the tampered bundle
    // is the one reported.
    WriteFile(fs::path(folders.unzipFolder) / "leftover.tmp", "skipped");
    std::atomic<float> progress{0.0f};
    std::atomic<bool> stop{false};
    const StageOutcome outcome = patch_stages::CheckMd5(folders, StageControl{progress, stop});
    EXPECT_EQ(outcome.error, std::string(patch_texts::kErrMd5Prefix) +
                                 (fs::path(folders.unzipFolder) / (oldHash + ".bundle")).string());
}

} // namespace
} // namespace patchtest
