/*
 * Feeds bspath damaged patches, limits, a stop flag and unusable paths, and checks that it returns
 * a fitting error text while the target and its folder stay as they were. Small patches are put
 * together by hand from control entries, a diff block and an extra block, so that one part can be
 * made wrong while the others stay valid. ExpectRefused runs such a patch against a fixed
 * eight-byte old file; the table of bad patches and the limit tests go through it. Tests that need
 * a real patch have Debian's bsdiff build it and are skipped without it. A few valid patches show
 * that the checks do not refuse too much.
 */
#include "Platform/Patch/Bspath.h"
#include "tests/Platform/Patch/PatchFixture.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using patchtest::AssemblePatch;
using patchtest::Bytes;
using patchtest::Bzip;
using patchtest::EncodeEntries;
using patchtest::RawEntry;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// The expected texts that speak of 8 bytes depend on this length.
const Bytes kOld{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
// Stands in the target before a failing run, so any write to the target shows up as a difference.
const Bytes kKept{'k', 'e', 'p', 't'};

Bytes Filled(std::size_t size, unsigned char value) {
    return Bytes(size, value);
}

// An entry is a diff length, an extra length and a seek in the old file. Diff bytes are added to
// old bytes, so with every diff byte 1 an 'A' becomes 'B', and extra bytes show up as 'x'. The
// block sizes and the new size are given separately from the entries so that they can contradict
// them.
Bytes Crafted(const std::vector<RawEntry>& entries, std::size_t diffSize, std::size_t extraSize,
              std::int64_t newSize) {
    return AssemblePatch(Bzip(EncodeEntries(entries)), Bzip(Filled(diffSize, 1)),
                         Bzip(Filled(extraSize, 'x')), newSize);
}

Bytes RandomBytes(std::size_t size, unsigned seed) {
    // Has its own seed per call, so the data of one test does not depend on which tests ran before
    // it.
    std::mt19937 rng(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(rng());
    }
    return bytes;
}

Bytes Flipped(Bytes block) {
    // Flips one bit in the middle and keeps the length, so the damage cannot be mistaken for
    // truncation. The block must not be empty.
    block[block.size() / 2] ^= 0x10;
    return block;
}

Bytes WithHeaderValue(Bytes patch, std::size_t field, std::int64_t value) {
    const Bytes encoded = patchtest::EncodeOffset(value);
    // Three 8-byte numbers follow the 8-byte magic: field 0 is the length of the control block, 1
    // that of the diff block, 2 the new file size. Field 2 thus starts at 8 + 16 = 24. The blocks
    // themselves stay unchanged.
    std::copy(encoded.begin(), encoded.end(), patch.begin() + static_cast<long>(8 + 8 * field));
    return patch;
}

// Runs bspath on patch against kOld and checks that it failed with expected in its text and left the
// target and its folder exactly as they were.
void ExpectRefused(const Bytes& patch, const std::string& expected, const patch::Limits& limits = {}) {
    patchtest::TempFolder folder;
    const std::string oldPath = folder.Path("old.bin");
    const std::string patchPath = folder.Path("p.patch");
    const std::string target = folder.Path("target.bin");
    patchtest::WriteBytes(oldPath, kOld);
    patchtest::WriteBytes(patchPath, patch);
    patchtest::WriteBytes(target, kKept);
    const std::string error = patch::bspath(oldPath, target, patchPath, limits);
    // expected needs to be just a part of the message, so a case can name the words that matter to
    // it.
    EXPECT_NE(error.find(expected), std::string::npos) << "error: '" << error << "'";
    EXPECT_EQ(patchtest::ReadBytes(target), kKept);
    // Also catches a temporary file that was not removed after the failure.
    EXPECT_EQ(patchtest::FolderNames(folder.Root()),
              (std::vector<std::string>{"old.bin", "p.patch", "target.bin"}));
}

struct BadPatch {
    const char* name;
    // Called inside the test, so patches are not compressed while the tests are being registered.
    std::function<Bytes()> make;
    const char* expected;
};

const std::vector<BadPatch>& BadPatches() {
    static const std::vector<BadPatch> cases = {
        {"negative_diff_length",
         [] {
             return Crafted({{-1, 0, 0}}, 0, 0, 4);
         },
         "entry 0: negative diff length -1"},
        {"negative_extra_length",
         [] {
             // The diff length of 2 is fine for a new file of 4 bytes, so the check has to get as
             // far as the extra length.
             return Crafted({{2, -3, 0}}, 2, 0, 4);
         },
         "entry 0: negative extra length -3"},
        {"diff_past_new_size",
         [] {
             return Crafted({{9, 0, 0}}, 9, 0, 8);
         },
         "diff of 9 bytes at 0 runs past the new file size 8"},
        {"extra_past_new_size",
         [] {
             // Neither part is too long alone, but 4 + 5 = 9 exceeds 8.
             return Crafted({{4, 5, 0}}, 4, 5, 8);
         },
         "extra of 5 bytes at 4 runs past the new file size 8"},
        {"diff_past_old_end",
         [] {
             // Entry 0 reads old bytes 0 to 3 and seeks 2 further, to 6. Four bytes from there
             // would end at 10, past the 8 there are.
             return Crafted({{4, 0, 2}, {4, 0, 0}}, 8, 0, 8);
         },
         "entry 1: diff of 4 bytes reads old file at 6, outside its 8 bytes"},
        {"diff_before_old_start",
         [] {
             // The first entry reads no old byte and moves to -1; the error arises when entry 1
             // wants to read there.
             return Crafted({{0, 2, -1}, {4, 0, 0}}, 4, 2, 6);
         },
         "reads old file at -1, outside its 8 bytes"},
        {"seek_overflow",
         [] {
             // The first seek is allowed and leads to kMax; the second would pass the largest
             // 64-bit number. It is refused although the two extra bytes have already completed
             // the new file.
             return Crafted({{0, 1, kMax}, {0, 1, kMax}}, 0, 2, 2);
         },
         "entry 1: seek 9223372036854775807 overflows"},
        {"seek_underflow",
         [] {
             // The smallest 64-bit number is -kMax - 1, so the first seek still fits and the
             // second does not.
             return Crafted({{0, 1, -kMax}, {0, 1, -kMax}}, 0, 2, 2);
         },
         "overflows"},
        {"control_short",
         [] {
             return Crafted({{4, 0, 0}}, 4, 0, 8);
         },
         "control block ends before the new file is complete"},
        {"new_size_smaller",
         [] {
             return Crafted({{8, 0, 0}}, 8, 0, 4);
         },
         "runs past the new file size 4"},
        {"new_size_larger",
         [] {
             return Crafted({{8, 0, 0}}, 8, 0, 12);
         },
         "control block ends before"},
        {"control_entry_cut",
         [] {
             Bytes raw = EncodeEntries({{4, 0, 0}});
             // An entry takes three 8-byte numbers, 24 bytes in all, so 20 bytes end in the middle
             // of the third.
             raw.resize(20);
             return AssemblePatch(Bzip(raw), Bzip(Filled(4, 1)), Bzip({}), 4);
         },
         "control block ends inside a control entry"},
        {"control_surplus",
         [] {
             // The first entry completes the 4-byte file, which makes even an entry that does
             // nothing surplus.
             return Crafted({{4, 0, 0}, {0, 0, 0}}, 4, 0, 4);
         },
         "control block holds more data than the control block uses"},
        {"diff_short",
         [] {
             // The entry asks for 8 diff bytes and the block unpacks to 5.
             return Crafted({{8, 0, 0}}, 5, 0, 8);
         },
         "diff block ends before"},
        {"extra_short",
         [] {
             return Crafted({{0, 8, 0}}, 0, 3, 8);
         },
         "extra block ends before"},
        {"diff_surplus",
         [] {
             return Crafted({{4, 0, 0}}, 6, 0, 4);
         },
         "diff block holds more data"},
        {"extra_surplus",
         [] {
             return Crafted({{0, 4, 0}}, 0, 6, 4);
         },
         "extra block holds more data"},
        {"bad_magic",
         [] {
             Bytes patch = Crafted({{4, 0, 0}}, 4, 0, 4);
             // Alters the last byte of the magic and leaves the rest valid, so nothing else can
             // cause the refusal.
             patch[7] = '1';
             return patch;
         },
         "bad magic"},
        {"negative_control_block_length",
         [] {
             return WithHeaderValue(Crafted({{4, 0, 0}}, 4, 0, 4), 0, -5);
         },
         "negative control block length: -5"},
        {"negative_diff_block_length",
         [] {
             return WithHeaderValue(Crafted({{4, 0, 0}}, 4, 0, 4), 1, -1);
         },
         "negative diff block length"},
        {"negative_new_size",
         [] {
             return WithHeaderValue(Crafted({{4, 0, 0}}, 4, 0, 4), 2, -4);
         },
         "negative new file size: -4"},
        {"huge_block_lengths",
         [] {
             // Adding the header and the control block to this length would overflow a signed
             // 64-bit sum; the case must still be reported as a truncated patch.
             return WithHeaderValue(Crafted({{4, 0, 0}}, 4, 0, 4), 1, kMax);
         },
         "patch is truncated"},
        {"control_not_bzip2",
         [] {
             // The entries are stored without compression, so the block has the length that the
             // header states but is no bzip2 stream.
             return AssemblePatch(EncodeEntries({{4, 0, 0}}), Bzip(Filled(4, 1)), Bzip({}), 4);
         },
         "control block is not valid bzip2 data"},
        {"diff_corrupt",
         [] {
             return AssemblePatch(Bzip(EncodeEntries({{8, 0, 0}})), Flipped(Bzip(RandomBytes(8, 1))),
                                  Bzip({}), 8);
         },
         "diff block is not valid bzip2 data"},
        {"extra_corrupt",
         [] {
             // Random bytes barely compress, so the stream is long and the flipped bit in its
             // middle falls within the packed data.
             return AssemblePatch(Bzip(EncodeEntries({{0, 4000, 0}})), Bzip({}),
                                  Flipped(Bzip(RandomBytes(4000, 2))), 4000);
         },
         "extra block is not valid bzip2 data"},
        {"extra_missing",
         [] {
             // The extra block has no bytes at all, which differs from Bzip({}), a complete stream
             // that unpacks to nothing.
             return AssemblePatch(Bzip(EncodeEntries({{0, 4, 0}})), Bzip({}), {}, 4);
         },
         "extra block is truncated"},
    };
    return cases;
}

void PrintTo(const BadPatch& badPatch, std::ostream* out) {
    *out << badPatch.name;
}

class BspathRefuses : public testing::TestWithParam<BadPatch> {};

TEST_P(BspathRefuses, WithClearTextAndNothingWritten) {
    ExpectRefused(GetParam().make(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Patches, BspathRefuses, testing::ValuesIn(BadPatches()),
                         [](const testing::TestParamInfo<BadPatch>& info) {
                             return std::string(info.param.name);
                         });

TEST(BspathCrafted, AppliesValidHandMadePatch) {
    // Seeks far outside the old file are fine as long as no diff byte is read there.
    const Bytes patchBytes = Crafted({{0, 2, 1000}, {0, 0, -996}, {4, 1, 0}}, 4, 3, 7);
    patchtest::TempFolder folder;
    patchtest::WriteBytes(folder.Path("old.bin"), kOld);
    patchtest::WriteBytes(folder.Path("p.patch"), patchBytes);
    ASSERT_EQ(patch::bspath(folder.Path("old.bin"), folder.Path("new.bin"), folder.Path("p.patch")), "");
    // Entry 0 writes "xx" and seeks to 1000, and entry 1 seeks back by 996 to 4. Entry 2 reads E,
    // F, G, H from there, adds 1 to each to give F, G, H, I, and appends one more 'x'.
    EXPECT_EQ(patchtest::ReadBytes(folder.Path("new.bin")), (Bytes{'x', 'x', 'F', 'G', 'H', 'I', 'x'}));
}

TEST(BspathLimits, ALargerNewFileOrAStopIsRefusedWithNothingWritten) {
    const Bytes valid = Crafted({{0, 2, 1000}, {0, 0, -996}, {4, 1, 0}}, 4, 3, 7);
    const std::atomic<bool> stop{true};
    // The new file has 7 bytes, one more than the limit.
    ExpectRefused(valid, "more than the allowed 6", {6, nullptr});
    // The header claims 6 GiB while the blocks still hold 7 bytes, so the refusal must rest on the
    // claimed size and not on the bytes produced.
    ExpectRefused(WithHeaderValue(valid, 2, int64_t{6} << 30), "more than the allowed 7", {7, nullptr});
    // The flag is set before the call, and the limit of kMax rules out a refusal because of size.
    ExpectRefused(valid, "stopped", {kMax, &stop});

    patchtest::TempFolder folder;
    patchtest::WriteBytes(folder.Path("old.bin"), kOld);
    patchtest::WriteBytes(folder.Path("p.patch"), valid);
    // The counterpart: a size equal to the limit and a flag that is not set let the same patch
    // through.
    const std::atomic<bool> running{false};
    EXPECT_EQ(
        patch::bspath(folder.Path("old.bin"), folder.Path("new.bin"), folder.Path("p.patch"), {7, &running}),
        "");
}

TEST(BspathTruncated, EveryCutPointIsRefused) {
    if (!patchtest::PeerToolsPresent()) {
        GTEST_SKIP() << "Debian bsdiff/bspatch are not installed";
    }
    patchtest::TempFolder source;
    Bytes wanted = RandomBytes(65536, 3);
    Bytes old = wanted;
    // Inverts 14 scattered bytes, at 0, 5000 and so on up to 65000, so the diff block has
    // something to carry.
    for (std::size_t i = 0; i < old.size(); i += 5000) {
        old[i] ^= 0xFF;
    }
    // Inserted after old was copied, so these 500 bytes exist in the new file alone.
    wanted.insert(wanted.begin() + 30000, 500, 'n');
    patchtest::WriteBytes(source.Path("old.bin"), old);
    patchtest::WriteBytes(source.Path("new.bin"), wanted);
    ASSERT_EQ(patchtest::RunProgram({patchtest::kBsdiff, source.Path("old.bin"), source.Path("new.bin"),
                                     source.Path("p.patch")}),
              0);
    const Bytes full = patchtest::ReadBytes(source.Path("p.patch"));
    // Reads the lowest three bytes of the little-endian length, which covers values below 16 MiB;
    // files of about 64 KiB yield blocks far smaller than that.
    const auto control = static_cast<std::size_t>(full[8] | full[9] << 8 | full[10] << 16);
    const auto diff = static_cast<std::size_t>(full[16] | full[17] << 8 | full[18] << 16);
    const std::size_t extra = 32 + control + diff;
    // With at least three bytes in the extra block, its start, its middle and the last byte are
    // three different cut points.
    ASSERT_GT(full.size(), extra + 2);
    // Cuts within the magic, right after it, one byte short of the 32-byte header, right after the
    // header, and then in the middle and at the edge of each block. The last one drops a single
    // byte.
    const std::vector<std::size_t> cuts = {0,
                                           7,
                                           8,
                                           31,
                                           32,
                                           32 + control / 2,
                                           32 + control,
                                           32 + control + diff / 2,
                                           extra,
                                           extra + (full.size() - extra) / 2,
                                           full.size() - 1};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(full.size()));
        patchtest::TempFolder folder;
        patchtest::WriteBytes(folder.Path("old.bin"), old);
        patchtest::WriteBytes(folder.Path("p.patch"),
                              Bytes(full.begin(), full.begin() + static_cast<long>(cut)));
        patchtest::WriteBytes(folder.Path("target.bin"), kKept);
        const std::string error =
            patch::bspath(folder.Path("old.bin"), folder.Path("target.bin"), folder.Path("p.patch"));
        EXPECT_NE(error.find("truncated"), std::string::npos) << "error: '" << error << "'";
        // The target is checked after each cut, since a late cut lets much of the new file be
        // produced before the error appears.
        EXPECT_EQ(patchtest::ReadBytes(folder.Path("target.bin")), kKept);
        EXPECT_EQ(patchtest::FolderNames(folder.Root()),
                  (std::vector<std::string>{"old.bin", "p.patch", "target.bin"}));
    }
}

// The paths are relative to the temporary folder of the test, which does not exist yet when the
// cases are listed.
struct BadPaths {
    const char* name;
    const char* oldName;
    const char* targetName;
    const char* patchName;
    const char* expected;
};

void PrintTo(const BadPaths& badPaths, std::ostream* out) {
    *out << badPaths.name;
}

class BspathPaths : public testing::TestWithParam<BadPaths> {};

TEST_P(BspathPaths, ReportsFileFailures) {
    patchtest::TempFolder folder;
    patchtest::WriteBytes(folder.Path("old.bin"), kOld);
    // The patch is valid for kOld, so a failure can come from the paths alone.
    patchtest::WriteBytes(folder.Path("p.patch"), Crafted({{8, 0, 0}}, 8, 0, 8));
    // An ordinary file that one case uses as if it were the target's folder.
    patchtest::WriteBytes(folder.Path("file"), kKept);
    const BadPaths& c = GetParam();
    const std::string error =
        patch::bspath(folder.Path(c.oldName), folder.Path(c.targetName), folder.Path(c.patchName));
    EXPECT_NE(error.find(c.expected), std::string::npos) << "error: '" << error << "'";
    EXPECT_EQ(patchtest::FolderNames(folder.Root()),
              (std::vector<std::string>{"file", "old.bin", "p.patch"}));
}

// A folder can be opened for reading on Linux, but reading from it fails, so the last case expects
// "cannot read" and not "cannot open".
INSTANTIATE_TEST_SUITE_P(
    Files, BspathPaths,
    testing::Values(BadPaths{"missing_old", "nothing.bin", "new.bin", "p.patch", "cannot open old file"},
                    BadPaths{"missing_patch", "old.bin", "new.bin", "nothing.patch",
                             "cannot open patch file"},
                    BadPaths{"missing_target_folder", "old.bin", "absent/new.bin", "p.patch",
                             "cannot create temporary file in"},
                    BadPaths{"target_folder_is_a_file", "old.bin", "file/new.bin", "p.patch",
                             "cannot create temporary file in"},
                    BadPaths{"old_is_a_folder", ".", "new.bin", "p.patch", "cannot read old file"}),
    [](const testing::TestParamInfo<BadPaths>& info) { return std::string(info.param.name); });

TEST(BspathPaths, ReadOnlyTargetFolderKeepsTarget) {
    // Permission bits do not hold root back, so the call would succeed and the test would fail for
    // no good reason.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    patchtest::TempFolder folder;
    patchtest::WriteBytes(folder.Path("old.bin"), kOld);
    patchtest::WriteBytes(folder.Path("p.patch"), Crafted({{8, 0, 0}}, 8, 0, 8));
    std::filesystem::create_directory(folder.Path("locked"));
    patchtest::WriteBytes(folder.Path("locked/new.bin"), kKept);
    ::chmod(folder.Path("locked").c_str(), 0500);
    // Mode 0500 allows entering and listing the folder but not creating a file in it. Write access
    // is given back right after the call, before the checks, because the folder's contents could
    // not be deleted without it.
    const std::string error =
        patch::bspath(folder.Path("old.bin"), folder.Path("locked/new.bin"), folder.Path("p.patch"));
    ::chmod(folder.Path("locked").c_str(), 0700);
    EXPECT_NE(error.find("cannot create temporary file in"), std::string::npos) << "error: '" << error << "'";
    EXPECT_EQ(patchtest::ReadBytes(folder.Path("locked/new.bin")), kKept);
}

} // namespace

namespace {

TEST(BspathWrongOld, ShorterOldFileIsRefused) {
    if (!patchtest::PeerToolsPresent()) {
        GTEST_SKIP() << "Debian bsdiff/bspatch are not installed";
    }
    patchtest::TempFolder folder;
    Bytes old = RandomBytes(40000, 4);
    Bytes wanted = old;
    // The change lies near the end, so rebuilding the new file needs old bytes beyond 30000.
    wanted[39000] ^= 1;
    patchtest::WriteBytes(folder.Path("old.bin"), old);
    patchtest::WriteBytes(folder.Path("new.bin"), wanted);
    ASSERT_EQ(patchtest::RunProgram({patchtest::kBsdiff, folder.Path("old.bin"), folder.Path("new.bin"),
                                     folder.Path("p.patch")}),
              0);
    // The old file is shortened after the patch was made from its full 40000 bytes. The patch
    // itself is intact, so the mismatch comes to light when a diff wants to read past the new end.
    old.resize(30000);
    patchtest::WriteBytes(folder.Path("old.bin"), old);
    patchtest::WriteBytes(folder.Path("target.bin"), kKept);
    const std::string error =
        patch::bspath(folder.Path("old.bin"), folder.Path("target.bin"), folder.Path("p.patch"));
    EXPECT_NE(error.find("outside its 30000 bytes"), std::string::npos) << "error: '" << error << "'";
    EXPECT_EQ(patchtest::ReadBytes(folder.Path("target.bin")), kKept);
    EXPECT_EQ(patchtest::FolderNames(folder.Root()),
              (std::vector<std::string>{"new.bin", "old.bin", "p.patch", "target.bin"}));
}

} // namespace
