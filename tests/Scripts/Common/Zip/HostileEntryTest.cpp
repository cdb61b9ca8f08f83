#include "ArchiveBuilder.h"

#include "Scripts/Common/Utility/ZipUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <thread>

namespace {

constexpr uint64_t kNoLimit = UINT64_MAX;

struct Hostile {
    const char* label;
    ziptest::Entry entry;
};

const Hostile kHostile[] = {
    {"AbsoluteFile", {"/tmp/gc-zip-escape.txt", "x"}},
    {"AbsoluteFolder", {"/tmp/gc-zip-escape/", ""}},
    {"Root", {"/", ""}},
    {"ParentFile", {"../escape.txt", "x"}},
    {"ParentFolder", {"../", ""}},
    {"ParentOnly", {"..", "x"}},
    {"ParentAfterFolder", {"a/../../escape.txt", "x"}},
    {"DeepParent", {"a/b/../../../escape.txt", "x"}},
    {"TrailingParent", {"a/..", "x"}},
    {"EmptyComponent", {"a//b.txt", "x"}},
    {"UncPath", {"//server/share.txt", "x"}},
    {"DoubleTrailingSlash", {"a/b//", ""}},
    {"BackslashAbsolute", {"\\tmp\\gc-zip-escape.txt", "x"}},
    {"BackslashParent", {"..\\escape.txt", "x"}},
    {"BackslashDeepParent", {"a\\..\\..\\escape.txt", "x"}},
    {"MixedSeparators", {"a/..\\..\\escape.txt", "x"}},
    {"DotThenBackslashParent", {".\\..\\escape.txt", "x"}},
    {"DoubleBackslash", {"a\\\\b.txt", "x"}},
    {"DriveBackslash", {"C:\\Windows\\escape.txt", "x"}},
    {"DriveSlash", {"C:/escape.txt", "x"}},
    {"DriveRelative", {"c:escape.txt", "x"}},
    {"LinkToAbsolute", {"link", "/tmp", true}},
    {"LinkToParent", {"dir/up", "../../..", true}},
    {"LinkToSelf", {"self", ".", true}},
};

class HostileEntries : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileEntries, RefuseTheArchiveBeforeWritingAnything) {
    const Hostile& row = GetParam();
    testsupport::TempDir dir;
    const auto archive = dir / "hostile.zip";
    // A harmless entry first: it must not be written either.
    ziptest::WriteArchive(archive, {{"safe.txt", "safe"}, row.entry});
    const auto target = dir / "nested" / "target";

    std::atomic<float> progress{0.5f};
    try {
        ZipUtil::DecompressToDirectory(archive.string(), target.string(), progress, kNoLimit);
        FAIL() << "extracted a hostile entry";
    } catch (const ZipError& error) {
        EXPECT_NE(std::string(error.what()).find("Refused archive entry"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ziptest::ListTree(dir.Path()), std::vector<std::string>{"hostile.zip"});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("/tmp/gc-zip-escape.txt")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path("/tmp/gc-zip-escape")));
    EXPECT_FLOAT_EQ(progress.load(), 0.0f);
}

void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.label;
}

INSTANTIATE_TEST_SUITE_P(Names, HostileEntries, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.label); });

// What stands in the target folder before the extraction, planted by a test case.
struct Planted {
    const char* label;
    const char* entry;
    std::function<void(const std::filesystem::path& target, const std::filesystem::path& outside)> plant;
};

TEST(HostileTarget, LinksAndSpecialFilesInTheTargetRefuseTheirEntryAndNothingOutsideChanges) {
    namespace fs = std::filesystem;
    const Planted cases[] = {
        {"file link", "victim.txt",
         [](const fs::path& target, const fs::path& outside) {
             fs::create_symlink(outside / "victim.txt", target / "victim.txt");
         }},
        {"folder link", "out/planted.txt",
         [](const fs::path& target, const fs::path& outside) {
             fs::create_directory_symlink(outside, target / "out");
         }},
        {"folder link above a new folder", "out/sub/planted.txt",
         [](const fs::path& target, const fs::path& outside) {
             fs::create_directory_symlink(outside, target / "out");
         }},
        {"dangling file link", "dangling.txt",
         [](const fs::path& target, const fs::path& outside) {
             fs::create_symlink(outside / "created.txt", target / "dangling.txt");
         }},
        {"file where a folder belongs", "plain/planted.txt",
         [](const fs::path& target, const fs::path&) { ziptest::WriteFile(target / "plain", "file"); }},
        {"named pipe", "pipe",
         [](const fs::path& target, const fs::path&) {
             ASSERT_EQ(::mkfifo((target / "pipe").c_str(), 0600), 0);
         }},
    };
    for (const Planted& row : cases) {
        SCOPED_TRACE(row.label);
        testsupport::TempDir dir;
        testsupport::TempDir outside;
        ziptest::WriteFile(outside / "victim.txt", "untouched");
        const auto before = ziptest::ListTree(outside.Path());
        const auto target = dir / "target";
        std::filesystem::create_directories(target);
        row.plant(target, outside.Path());
        const auto archive = dir / "a.zip";
        ziptest::WriteArchive(archive, {{row.entry, "planted"}});
        std::atomic<float> progress{0.0f};
        EXPECT_THROW(ZipUtil::DecompressToDirectory(archive.string(), target.string(), progress, kNoLimit),
                     ZipError);
        EXPECT_EQ(ziptest::ListTree(outside.Path()), before);
        EXPECT_EQ(ziptest::ReadFile(outside / "victim.txt"), "untouched");
    }
}

TEST(StoppedExtraction, AStopBeforeTheFirstEntryWritesNothing) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    ziptest::WriteArchive(archive, {{"a.txt", "a"}, {"sub/b.txt", "b"}});
    std::atomic<float> progress{0.0f};
    const std::atomic<bool> stop{true};
    EXPECT_THROW(
        ZipUtil::DecompressToDirectory(archive.string(), (dir / "t").string(), progress, kNoLimit, &stop),
        ZipError);
    EXPECT_TRUE(ziptest::ListTree(dir / "t").empty());
}

TEST(StoppedExtraction, AStopInsideAnEntryEndsItAndRemovesThePartFile) {
    testsupport::TempDir dir;
    const auto archive = dir / "a.zip";
    ziptest::WriteArchive(archive, {{"big.bin", std::string(size_t{96} << 20, '\0')}});
    const auto part = dir / "t" / "big.bin";
    std::atomic<float> progress{0.0f};
    std::atomic<bool> stop{false};
    std::atomic<bool> raised{false};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        try {
            ZipUtil::DecompressToDirectory(archive.string(), (dir / "t").string(), progress, kNoLimit, &stop);
        } catch (const ZipError&) {
            raised = true;
        }
        finished = true;
    });
    std::error_code ignored;
    while (!finished && (std::filesystem::file_size(part, ignored) == 0 || ignored)) {
    }
    stop = true;
    worker.join();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(std::filesystem::exists(part));
}

} // namespace
