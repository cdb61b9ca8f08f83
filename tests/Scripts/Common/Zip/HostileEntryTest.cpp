#include "ArchiveBuilder.h"

#include "Scripts/Common/Utility/ZipUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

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

TEST(HostileTarget, ALinkAlreadyInTheTargetDoesNotCarryWritesOutside) {
    testsupport::TempDir dir;
    testsupport::TempDir outside;
    const auto target = dir / "target";
    std::filesystem::create_directories(target);
    std::filesystem::create_directory_symlink(outside.Path(), target / "out");
    const auto archive = dir / "a.zip";
    ziptest::WriteArchive(archive, {{"out/planted.txt", "x"}});
    std::atomic<float> progress{0.0f};
    EXPECT_THROW(ZipUtil::DecompressToDirectory(archive.string(), target.string(), progress, kNoLimit),
                 ZipError);
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

} // namespace
