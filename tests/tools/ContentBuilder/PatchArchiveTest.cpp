/*
 * Builds an old and a new package, has the patch archive made from them and checks its contents
 * entry by entry. The first test applies the shipped diff with the client's own patch code and
 * compares the result with the new bundle. The parameterised test spoils one thing per case, after
 * the builds have succeeded, and expects the matching reason and no output folder.
 */
#include "tools/ContentBuilder/PatchArchive.h"
#include "Platform/Patch/Bspath.h"
#include "tests/support/Files.h"
#include "tests/tools/ContentBuilder/BuiltPair.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <set>

namespace fs = std::filesystem;

namespace buildertest {
namespace {

std::string Words(size_t count, size_t shift) {
    static const char* words[] = {"castle ", "mine ", "gold ", "tower ", "march ", "army ", "road "};
    std::string text;
    // With shift 0 the text starts castle, tower, road, gold, army, gold. The i / 5 term moves the
    // cycle on every five words, so the sequence repeats after 35 words instead of 7.
    for (size_t i = 0; i < count; ++i)
        text += words[(i * 3 + i / 5 + shift) % 7];
    return text;
}

const Files kOld = {
    {"Code/big.txt", Words(4000, 0)},
    {"Code/small.txt", "the old advisor"},
    {"Code/keep.txt", "never changes"},
    {"Media/intro.bin", std::string(300, '\x01')},
};

Files NewFiles() {
    Files files = kOld;
    // The replacement is as long as the 12 bytes it replaces, so what follows does not move; only
    // the appended ending changes the length. Code/keep.txt stays as it was and must therefore be
    // absent from the archive.
    files["Code/big.txt"].replace(9000, 12, "the new day ");
    files["Code/big.txt"] += "and a new ending";
    files["Code/small.txt"] = "the new advisor";
    files["Code/fresh.txt"] = "only in version 2";
    files["Media/intro.bin"] = std::string(400, '\x02');
    return files;
}

contentbuilder::PatchOptions OptionsFor(const BuiltPair& pair) {
    contentbuilder::PatchOptions options;
    options.oldFolder = pair.Old().string();
    options.newFolder = pair.New().string();
    options.cdnFolder = pair.Cdn().string();
    options.diffBundles = {"code/big"};
    return options;
}

TEST(PatchArchiveTest, ShipsDiffsForTheBundlesAskedForWholeFilesForTheRestAndTheNewManifest) {
    const BuiltPair pair(kOld, NewFiles());
    ASSERT_TRUE(pair.Built()) << pair.Error();
    std::string error;
    const auto archive = contentbuilder::BuildPatchArchive(OptionsFor(pair), error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->path, pair.Cdn() / "Android" / "2.0.0" / "patch_1.0.0_2.0.0.zip");
    // One diff, three whole files and the manifest.
    EXPECT_EQ(archive->contents.size(), 5u);

    const assets::Manifest& from = pair.OldManifest();
    const assets::Manifest& to = pair.NewManifest();
    const fs::path oldRemote = pair.Old() / "Remote";
    const fs::path newRemote = pair.New() / "Remote";
    const std::string patchName =
        from.FindBundle("code/big")->hash + "_" + to.FindBundle("code/big")->hash + ".patch";
    const Files entries = ReadArchive(archive->path);
    std::set<std::string> names;
    for (const auto& [name, bytes] : entries)
        names.insert(name);
    const std::set<std::string> expected{
        patchName, to.FindBundle("code/small")->fileName, to.FindBundle("code/fresh")->fileName,
        to.FindBundle("media/intro")->fileName, "PackageManifest_DefaultPackage.json"};
    // Stops the test on a mismatch, because the at calls below would throw for a missing entry.
    ASSERT_EQ(names, expected);
    for (const char* whole : {"code/small", "code/fresh", "media/intro"}) {
        const std::string fileName = to.FindBundle(whole)->fileName;
        EXPECT_EQ(entries.at(fileName), testsupport::ReadFile(newRemote / fileName)) << whole;
    }
    EXPECT_EQ(entries.at("PackageManifest_DefaultPackage.json"),
              testsupport::ReadFile(newRemote / "PackageManifest_DefaultPackage.json"));

    // The client's patch reader rebuilds the new bundle from the old one.
    testsupport::WriteFile(pair.Scratch() / patchName, entries.at(patchName));
    const fs::path rebuilt = pair.Scratch() / "big.bundle";
    // An empty string is the success result here; any other text is shown by the failed
    // comparison.
    EXPECT_EQ(patch::bspath((oldRemote / from.FindBundle("code/big")->fileName).string(), rebuilt.string(),
                            (pair.Scratch() / patchName).string()),
              "");
    EXPECT_EQ(testsupport::ReadFile(rebuilt),
              testsupport::ReadFile(newRemote / to.FindBundle("code/big")->fileName));
    // A correct rebuild alone would also pass with a diff as large as the bundle, so the size is
    // bounded too.
    EXPECT_LT(entries.at(patchName).size(), to.FindBundle("code/big")->size / 4);
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. The
        // optional tells a variable that was unset, and is unset again later, from one that was
        // empty.
        if (const char* old = std::getenv(name))
            saved = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> saved;
};

// One way to make the archive fail, with the version given to the second build and a part of the
// expected error text.
struct Refusal {
    std::string name;
    std::string newVersion;
    // Spoils the pair or the options; may hand back an object that undoes itself.
    std::function<std::shared_ptr<void>(const BuiltPair&, contentbuilder::PatchOptions&)> spoil;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const std::vector<Refusal> kRefusals = {
    {"a diff of a raw file", "2.0.0",
     [](const BuiltPair&, contentbuilder::PatchOptions& options) {
         options.diffBundles = {"media/intro"};
         return nullptr;
     },
     "--diff media/intro: a raw file is always shipped whole"},
    {"a diff of no bundle", "2.0.0",
     [](const BuiltPair&, contentbuilder::PatchOptions& options) {
         options.diffBundles = {"code/nothing"};
         return nullptr;
     },
     "--diff code/nothing: the new version has no bundle of that name"},
    {"a new version that is not newer", "1.0.0", [](const BuiltPair&, auto&) { return nullptr; },
     "The new version 1.0.0 is not newer than the old version 1.0.0"},
    {"a folder that is no build", "2.0.0",
     [](const BuiltPair& pair, contentbuilder::PatchOptions& options) {
         // The scratch folder exists but holds no build, so the failure comes from reading it.
         options.oldFolder = pair.Scratch().string();
         return nullptr;
     },
     "Cannot read"},
    {"a built file that is not what its manifest says", "2.0.0",
     [](const BuiltPair& pair, contentbuilder::PatchOptions&) {
         // Replaces a bundle after its manifest was written, so the file and its entry no longer
         // agree.
         testsupport::WriteFile(pair.New() / "Remote" / pair.NewManifest().FindBundle("code/small")->fileName,
                                "changed after the build");
         return nullptr;
     },
     "does not match its manifest entry"},
    {"no diff program", "2.0.0",
     [](const BuiltPair&, contentbuilder::PatchOptions&) {
         // The shared_ptr<void> still runs the ScopedEnvironment destructor, which restores PATH.
         return std::make_shared<ScopedEnvironment>("PATH", "/nonexistent");
     },
     "Cannot run bsdiff"},
};

class PatchArchiveRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(PatchArchiveRefusalTest, FailsWithItsReasonAndWritesNoArchive) {
    const BuiltPair pair(kOld, NewFiles(), "1.0.0", GetParam().newVersion);
    ASSERT_TRUE(pair.Built()) << pair.Error();
    contentbuilder::PatchOptions options = OptionsFor(pair);
    // Held until the test ends, so the change is in force during BuildPatchArchive and undone
    // before the next case. It is null when there is nothing to undo.
    const std::shared_ptr<void> undo = GetParam().spoil(pair, options);
    std::string error;
    EXPECT_FALSE(contentbuilder::BuildPatchArchive(options, error));
    // A substring search, since some expected texts are only the fixed part of a longer message.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // The fixture does not create this folder, so finding it would mean the failed call had
    // written there.
    EXPECT_FALSE(fs::exists(pair.Cdn()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchArchiveRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace buildertest
