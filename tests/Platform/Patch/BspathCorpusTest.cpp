/*
 * Patches many pairs of files with bspath and checks the output against both the wanted bytes and
 * the result of Debian's bspatch. Corpus holds a name and a generator for each pair; the
 * parameterised test runs the generator, obtains a patch, applies it with both programs and
 * compares. Generators draw from a generator with a fixed seed, so a failing pair can be rebuilt
 * byte for byte. A separate test covers a target that already exists and a target that is the old
 * file itself. Both tests are skipped where the Debian tools are not installed.
 */
#include "Platform/Patch/Bspath.h"
#include "tests/Platform/Patch/PatchFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

using patchtest::Bytes;

// The bytes are made when the test runs, not when the list is built, so the pairs cost little
// until used. make receives two empty buffers, first old and then new, and may leave either empty.
struct FilePair {
    const char* name;
    std::function<void(std::mt19937&, Bytes&, Bytes&)> make;
};

Bytes RandomBytes(std::mt19937& rng, std::size_t size) {
    Bytes bytes(size);
    for (auto& byte : bytes) {
        // A draw has 32 bits and the cast keeps the lowest eight.
        byte = static_cast<unsigned char>(rng());
    }
    return bytes;
}

// Changes, inserts and deletes short runs every few kilobytes, the shape of a typical asset update.
Bytes ScatteredEdits(std::mt19937& rng, const Bytes& old, std::size_t spacing) {
    Bytes result;
    std::size_t position = 0;
    while (position < old.size()) {
        // Copies between spacing / 2 and just under 1.5 * spacing bytes, less at the end of the
        // old data. With a spacing of 2048 that is 1024 to 3071. The spacing must not be 0 because
        // of the remainder.
        const std::size_t keep = std::min(old.size() - position, spacing / 2 + rng() % spacing);
        result.insert(result.end(), old.begin() + static_cast<long>(position),
                      old.begin() + static_cast<long>(position + keep));
        position += keep;
        // An edit covers 1 to 40 bytes.
        const std::size_t run = 1 + rng() % 40;
        switch (rng() % 3) {
        // An insertion leaves position alone, so no old byte is lost. It can also follow the last
        // old byte and lengthen the end.
        case 0: {
            const Bytes inserted = RandomBytes(rng, run);
            result.insert(result.end(), inserted.begin(), inserted.end());
            break;
        }
        case 1:
            // This may step past the end of the old data. The loop condition then ends the loop
            // before old.size() - position could wrap around.
            position += run;
            break;
        default:
            for (std::size_t i = 0; i < run && position < old.size(); ++i, ++position) {
                // XOR with a nonzero mask changes the byte whatever its value, so the run really
                // differs from the old data.
                result.push_back(static_cast<unsigned char>(old[position] ^ 0x5A));
            }
        }
    }
    return result;
}

Bytes TextLines(std::mt19937& rng, std::size_t lines) {
    Bytes text;
    for (std::size_t i = 0; i < lines; ++i) {
        // The item numbers repeat but the cost is the line's index, so lines look much alike
        // without being equal. That gives a matcher many near misses, unlike random bytes.
        const std::string line =
            "item_" + std::to_string(rng() % 500) + " = { cost = " + std::to_string(i) + " }\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    return text;
}

// Built once, on the first call, and then shared. The names become test names, so they must be
// unique and consist of letters, digits and underscores.
const std::vector<FilePair>& Corpus() {
    static const std::vector<FilePair> pairs = {
        {"both_empty", [](std::mt19937&, Bytes&, Bytes&) {}},
        {"empty_old", [](std::mt19937& r, Bytes&, Bytes& n) { n = RandomBytes(r, 1000); }},
        {"empty_new", [](std::mt19937& r, Bytes& o, Bytes&) { o = RandomBytes(r, 1000); }},
        {"one_byte_each",
         [](std::mt19937&, Bytes& o, Bytes& n) {
             o = {7};
             n = {9};
         }},
        {"identical", [](std::mt19937& r, Bytes& o, Bytes& n) { n = o = RandomBytes(r, 10000); }},
        {"unrelated",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 5000);
             n = RandomBytes(r, 7000);
         }},
        {"single_change",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             n = o = RandomBytes(r, 20000);
             // Flips one bit in a file that is otherwise equal.
             n[12345] ^= 1;
         }},
        {"scattered_edits",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 65536);
             n = ScatteredEdits(r, o, 2048);
         }},
        {"insert_front",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 30000);
             n = RandomBytes(r, 100);
             n.insert(n.end(), o.begin(), o.end());
         }},
        {"insert_middle",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 30000);
             n = o;
             const Bytes add = RandomBytes(r, 777);
             n.insert(n.begin() + 15000, add.begin(), add.end());
         }},
        {"append",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 30000);
             n = o;
             const Bytes add = RandomBytes(r, 5000);
             n.insert(n.end(), add.begin(), add.end());
         }},
        {"delete_front",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 30000);
             n.assign(o.begin() + 999, o.end());
         }},
        {"delete_middle",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 30000);
             n = o;
             n.erase(n.begin() + 10000, n.begin() + 14000);
         }},
        {"truncate_end",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 30000);
             n.assign(o.begin(), o.begin() + 21000);
         }},
        {"sparse_zeros",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             // Long runs of equal bytes match at many offsets. The 200 writes may hit the same
             // place twice or write a zero, so the number of nonzero bytes is at most 200.
             o.assign(50000, 0);
             for (int i = 0; i < 200; ++i)
                 o[r() % o.size()] = static_cast<unsigned char>(r());
             n = o;
             for (int i = 0; i < 50; ++i)
                 n[r() % n.size()] = 0;
             n.insert(n.begin() + 100, 3000, 0);
         }},
        {"zeros_to_ones",
         [](std::mt19937&, Bytes& o, Bytes& n) {
             // No byte matches, yet the difference is the same everywhere.
             o.assign(40000, 0);
             n.assign(40000, 0xFF);
         }},
        {"text_edit",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = TextLines(r, 2000);
             n = o;
             const std::string add = "patched = true\n";
             n.insert(n.begin() + 5000, add.begin(), add.end());
             // Lies before the insertion at 5000, so it changes the byte at the same offset in the
             // old text.
             n[100] = 'X';
         }},
        {"halves_swapped",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             // The second half comes first in the new file, so reusing both halves means moving
             // backwards in the old file.
             o = RandomBytes(r, 40000);
             n.assign(o.begin() + 20000, o.end());
             n.insert(n.end(), o.begin(), o.begin() + 20000);
         }},
        {"reversed",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 20000);
             n.assign(o.rbegin(), o.rend());
         }},
        {"period_change",
         [](std::mt19937&, Bytes& o, Bytes& n) {
             // The files agree up to offset 250 and part at 251, where the old one restarts at 0
             // and the new one goes on to 251. After that, equal stretches sit at shifting
             // distances.
             for (int i = 0; i < 30000; ++i) {
                 o.push_back(static_cast<unsigned char>(i % 251));
                 n.push_back(static_cast<unsigned char>(i % 253));
             }
         }},
        {"large_insert",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 1 << 20);
             n = o;
             const Bytes add = RandomBytes(r, 300000);
             n.insert(n.begin() + 500000, add.begin(), add.end());
         }},
        {"large_4mib",
         [](std::mt19937& r, Bytes& o, Bytes& n) {
             o = RandomBytes(r, 4 << 20);
             // The wide spacing leaves some 64 edits in 4 MiB.
             n = ScatteredEdits(r, o, 65536);
         }},
    };
    return pairs;
}

// GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the raw
// bytes of the struct.
void PrintTo(const FilePair& pair, std::ostream* out) {
    *out << pair.name;
}

class BspathCorpus : public testing::TestWithParam<FilePair> {};

TEST_P(BspathCorpus, MatchesDebianBspatch) {
    if (!patchtest::PeerToolsPresent()) {
        GTEST_SKIP() << "Debian bsdiff/bspatch are not installed";
    }
    // The standard fixes the output of mt19937 for a given seed, so the pair is the same on every
    // run and machine.
    std::mt19937 rng(20261230);
    Bytes old;
    Bytes wanted;
    GetParam().make(rng, old, wanted);
    patchtest::TempFolder folder;
    const std::string oldPath = folder.Path("old.bin");
    const std::string newPath = folder.Path("new.bin");
    const std::string patchPath = folder.Path("a_b.patch");
    patchtest::WriteBytes(oldPath, old);
    patchtest::WriteBytes(newPath, wanted);
    if (old.empty() || wanted.empty()) {
        // Debian's bsdiff cannot map an empty file, so these patches are built the way it would build them.
        const std::vector<patchtest::RawEntry> entries =
            wanted.empty()
                ? std::vector<patchtest::RawEntry>{}
                : std::vector<patchtest::RawEntry>{{0, static_cast<std::int64_t>(wanted.size()), 0}};
        patchtest::WriteBytes(patchPath,
                              patchtest::AssemblePatch(patchtest::Bzip(patchtest::EncodeEntries(entries)),
                                                       patchtest::Bzip({}), patchtest::Bzip(wanted),
                                                       static_cast<std::int64_t>(wanted.size())));
    } else {
        ASSERT_EQ(patchtest::RunProgram({patchtest::kBsdiff, oldPath, newPath, patchPath}), 0);
    }
    const std::string peerPath = folder.Path("peer.bin");
    ASSERT_EQ(patchtest::RunProgram({patchtest::kBspatch, oldPath, peerPath, patchPath}), 0);

    const std::string oursPath = folder.Path("ours.bin");
    ASSERT_EQ(patch::bspath(oldPath, oursPath, patchPath), "");
    const Bytes ours = patchtest::ReadBytes(oursPath);
    // Comparing with the wanted bytes as well keeps the two programs from agreeing on a wrong
    // result.
    EXPECT_EQ(ours, patchtest::ReadBytes(peerPath));
    EXPECT_EQ(ours, wanted);
    // The full listing would reveal a temporary file left behind.
    EXPECT_EQ(patchtest::FolderNames(folder.Root()),
              (std::vector<std::string>{"a_b.patch", "new.bin", "old.bin", "ours.bin", "peer.bin"}));
}

INSTANTIATE_TEST_SUITE_P(Pairs, BspathCorpus, testing::ValuesIn(Corpus()),
                         [](const testing::TestParamInfo<FilePair>& info) {
                             return std::string(info.param.name);
                         });

TEST(BspathOutput, ReplacesExistingTargetAndPatchesInPlace) {
    if (!patchtest::PeerToolsPresent()) {
        GTEST_SKIP() << "Debian bsdiff/bspatch are not installed";
    }
    std::mt19937 rng(7);
    const Bytes old = RandomBytes(rng, 50000);
    const Bytes wanted = ScatteredEdits(rng, old, 4096);
    patchtest::TempFolder folder;
    const std::string oldPath = folder.Path("old.bin");
    const std::string patchPath = folder.Path("p.patch");
    patchtest::WriteBytes(oldPath, old);
    patchtest::WriteBytes(folder.Path("wanted.bin"), wanted);
    ASSERT_EQ(patchtest::RunProgram({patchtest::kBsdiff, oldPath, folder.Path("wanted.bin"), patchPath}), 0);

    const std::string target = folder.Path("target.bin");
    // The existing target is far shorter than the result and holds other bytes, so any remainder
    // of it would show in the comparison.
    patchtest::WriteBytes(target, Bytes(123, 'x'));
    ASSERT_EQ(patch::bspath(oldPath, target, patchPath), "");
    EXPECT_EQ(patchtest::ReadBytes(target), wanted);

    // Old file and target are now the same path, so the old bytes must not be overwritten while
    // they are still needed. This step destroys the old file's content and therefore comes last.
    ASSERT_EQ(patch::bspath(oldPath, oldPath, patchPath), "");
    EXPECT_EQ(patchtest::ReadBytes(oldPath), wanted);
}

} // namespace
