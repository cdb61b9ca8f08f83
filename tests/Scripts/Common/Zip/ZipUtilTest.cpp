#include "ArchiveBuilder.h"

#include "Platform/Engine/LogSink.h"
#include "Scripts/Common/Utility/ZipUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <cmath>
#include <fstream>

namespace {

constexpr uint64_t kNoLimit = UINT64_MAX;

using ziptest::ReadFile;
using ziptest::WriteFile;

void Extract(const std::filesystem::path& archive, const std::filesystem::path& target,
             std::atomic<float>& progress, uint64_t limit = kNoLimit) {
    ZipUtil::DecompressToDirectory(archive.string(), target.string(), progress, limit);
}

TEST(ZipUtil, PacksAFolderWithRelativeSlashNamesAndExtractsItBack) {
    testsupport::TempDir dir;
    const auto source = dir / "source";
    WriteFile(source / "root.txt", "root");
    WriteFile(source / "sub" / "deeper" / "leaf.bin", std::string(100000, '\x7f'));
    WriteFile(source / "sub" / u8"日本語.txt", "utf-8");
    const auto archive = dir / "packed.zip";
    ZipUtil::CompressFolderOrFile(source.string(), archive.string());

    EXPECT_EQ(ziptest::EntryNames(archive),
              (std::vector<std::string>{"root.txt", "sub/deeper/leaf.bin",
                                        reinterpret_cast<const char*>(u8"sub/日本語.txt")}));
    EXPECT_EQ(ZipUtil::GetZippedFileCount(archive.string()), 3);

    std::atomic<float> progress{0.0f};
    const auto target = dir / "target";
    Extract(archive, target, progress);
    EXPECT_FLOAT_EQ(progress.load(), 1.0f);
    EXPECT_EQ(ziptest::ListTree(target), ziptest::ListTree(source));
    EXPECT_EQ(ReadFile(target / "sub" / "deeper" / "leaf.bin"), std::string(100000, '\x7f'));
    EXPECT_EQ(ReadFile(target / "sub" / u8"日本語.txt"), "utf-8");
}

TEST(ZipUtil, PackingFailsWithoutLeavingAnArchiveWhenAFileCannotBeCopied) {
    testsupport::TempDir dir;
    const auto source = dir / "source";
    WriteFile(source / "fine.txt", "fine");
    std::filesystem::create_symlink(dir / "nowhere", source / "broken");
    const auto archive = dir / "packed.zip";
    engine::LogCapture capture;
    EXPECT_THROW(ZipUtil::CompressFolderOrFile(source.string(), archive.string()), ZipError);
    EXPECT_FALSE(std::filesystem::exists(archive));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 1u);
    EXPECT_THROW(ZipUtil::CompressFolderOrFile((source / "fine.txt").string(), archive.string()), ZipError);
}

TEST(ZipUtil, ExtractsFolderEntriesRootFilesAndBackslashNames) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    ziptest::WriteArchive(archive, {{"empty/", ""},
                                    {"nested/folder/", ""},
                                    {"top.txt", "top"},
                                    {"win\\style\\file.txt", "win"},
                                    {"./dot.txt", "dot"}});
    // The replacement applies to entry names only: a backslash in the target stays as it is.
    const auto target = dir / "odd\\target";
    std::atomic<float> progress{0.0f};
    Extract(archive, target, progress);
    EXPECT_EQ(ziptest::ListTree(target),
              (std::vector<std::string>{"dot.txt", "empty", "nested", "nested/folder", "top.txt", "win",
                                        "win/style", "win/style/file.txt"}));
    EXPECT_EQ(ReadFile(target / "win" / "style" / "file.txt"), "win");
    EXPECT_FLOAT_EQ(progress.load(), 1.0f);
}

TEST(ZipUtil, AnArchiveOfOnlyFoldersEndsWithProgressOne) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    ziptest::WriteArchive(archive, {{"a/", ""}, {"a/b/", ""}});
    std::atomic<float> progress{0.0f};
    Extract(archive, dir / "t", progress);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "t" / "a" / "b"));
    EXPECT_FLOAT_EQ(progress.load(), 1.0f);
}

TEST(ZipUtil, AnEmptyArchiveLeavesProgressInRange) {
    testsupport::TempDir dir;
    const auto archive = dir / "empty.zip";
    // libzip writes nothing for an archive without entries; this is the empty central directory.
    std::ofstream(archive, std::ios::binary) << std::string("PK\x05\x06", 4) << std::string(18, '\0');
    std::atomic<float> progress{0.0f};
    Extract(archive, dir / "t", progress);
    EXPECT_FALSE(std::isnan(progress.load()));
    EXPECT_GE(progress.load(), 0.0f);
    EXPECT_LE(progress.load(), 1.0f);
    EXPECT_EQ(ZipUtil::GetZippedFileCount(archive.string()), 0);
}

TEST(ZipUtil, OverwritesExistingFiles) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    ziptest::WriteArchive(archive, {{"f.txt", "new"}});
    WriteFile(dir / "t" / "f.txt", "old and longer");
    std::atomic<float> progress{0.0f};
    Extract(archive, dir / "t", progress);
    EXPECT_EQ(ReadFile(dir / "t" / "f.txt"), "new");
}

TEST(ZipUtil, ACrcMismatchFailsAndLeavesNoDamagedFile) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    const std::string content = "0123456789abcdefghijklmnopqrstuvwxyz";
    ziptest::WriteArchive(archive, {{"data.txt", content, false, true}});
    std::string bytes = ReadFile(archive);
    const size_t at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 5] ^= 0x20;
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;

    std::atomic<float> progress{0.0f};
    try {
        Extract(archive, dir / "t", progress);
        FAIL() << "a damaged entry was accepted";
    } catch (const ZipError& error) {
        EXPECT_NE(std::string(error.what()).find("data.txt"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "t" / "data.txt"));
}

TEST(ZipUtil, TheSummedSizeMustStayBelowTheLimitBeforeAnythingIsWritten) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    // Highly compressible, as an archive bomb would be.
    ziptest::WriteArchive(
        archive,
        {{"a", std::string(1000, 'a')}, {"b", std::string(1000, 'b')}, {"c", std::string(1000, 'c')}});
    std::atomic<float> progress{0.0f};
    for (uint64_t limit : {2999u, 3000u}) {
        EXPECT_THROW(Extract(archive, dir / "refused", progress, limit), ZipError) << limit;
        EXPECT_FALSE(std::filesystem::exists(dir / "refused"));
    }
    Extract(archive, dir / "accepted", progress, 3001);
    EXPECT_EQ(ReadFile(dir / "accepted" / "c"), std::string(1000, 'c'));
}

TEST(ZipUtil, AMissingOrBrokenArchiveFailsToCountAndToExtract) {
    testsupport::TempDir dir;
    WriteFile(dir / "junk.zip", "this is not an archive");
    engine::LogCapture capture;
    EXPECT_EQ(ZipUtil::GetZippedFileCount((dir / "missing.zip").string()), -1);
    EXPECT_EQ(ZipUtil::GetZippedFileCount((dir / "junk.zip").string()), -1);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
    std::atomic<float> progress{0.0f};
    EXPECT_THROW(Extract(dir / "missing.zip", dir / "t", progress), ZipError);
    EXPECT_THROW(Extract(dir / "junk.zip", dir / "t", progress), ZipError);
    EXPECT_FALSE(std::filesystem::exists(dir / "t"));
}

} // namespace

namespace {

void PatchSize(std::string& bytes, const std::string& signature, size_t fieldOffset, uint32_t size) {
    for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + fieldOffset + i] = static_cast<char>((size >> (8 * i)) & 0xff);
        }
    }
}

TEST(ZipUtil, AnEntryThatUnpacksToMoreThanItDeclaresFails) {
    testsupport::TempDir dir;
    const auto archive = dir / "bomb.zip";
    ziptest::WriteArchive(archive, {{"bomb.bin", std::string(100000, 'b')}});
    std::string bytes = ReadFile(archive);
    // The uncompressed size in the local header and in the central directory.
    PatchSize(bytes, std::string("PK\x03\x04", 4), 22, 10);
    PatchSize(bytes, std::string("PK\x01\x02", 4), 24, 10);
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;

    std::atomic<float> progress{0.0f};
    EXPECT_THROW(Extract(archive, dir / "t", progress, 1000), ZipError);
    EXPECT_FALSE(std::filesystem::exists(dir / "t" / "bomb.bin"));
}

} // namespace
