#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/e2e/DemoContent.h"
#include "tests/support/Files.h"
#include "tests/support/RandomBytes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchive = "Android/2.0.0/patch_1.0.0_2.0.0.zip";
constexpr const char* kBundles = "Android/Bundles";
constexpr const char* kManifest = "PackageManifest_DefaultPackage.json";
constexpr size_t kPatchHeaderSize = 32;

// The text of a format up to its first placeholder.
std::string Prefix(std::string_view format) {
    return std::string(format.substr(0, format.find('{')));
}

// A copy of the demo's CDN whose archive holds the script bundle's patch with its header intact and
// every byte after it spoilt: the archive itself is sound, only that patch no longer applies.
class CdnWithCorruptPatch {
public:
    explicit CdnWithCorruptPatch(const fs::path& original) {
        fs::copy(original, Path(), fs::copy_options::recursive);
        int code = 0;
        zip_t* archive = zip_open((Path() / kArchive).c_str(), 0, &code);
        if (archive == nullptr)
            return;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            const std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
            if (name.ends_with(patch_texts::kPatchExtension))
                Spoil(archive, static_cast<zip_uint64_t>(i), name);
        }
        if (zip_close(archive) != 0) {
            zip_discard(archive);
            patchName.clear();
        }
    }

    fs::path Path() const { return dir / "cdn"; }
    // The spoilt patch; empty when the archive could not be rewritten.
    const std::string& PatchName() const { return patchName; }

private:
    void Spoil(zip_t* archive, zip_uint64_t index, const std::string& name) {
        zip_stat_t stat;
        zip_file_t* file =
            zip_stat_index(archive, index, 0, &stat) == 0 ? zip_fopen_index(archive, index, 0) : nullptr;
        if (file == nullptr)
            return;
        bytes.resize(stat.size);
        const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(bytes.size()) || bytes.size() <= kPatchHeaderSize)
            return;
        // Noise, not a constant: the archive must not compress far below what it unpacks to.
        const std::vector<uint8_t> noise = testsupport::RandomBytes(bytes.size() - kPatchHeaderSize, 7);
        std::copy(noise.begin(), noise.end(), bytes.begin() + kPatchHeaderSize);
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (source != nullptr && zip_file_replace(archive, index, source, 0) == 0)
            patchName = name;
        else if (source != nullptr)
            zip_source_free(source);
    }

    testsupport::TempDir dir;
    // Read by libzip when the archive is closed.
    std::vector<char> bytes;
    std::string patchName;
};

// The script bundle of version 2, as the manifest of the CDN names it.
nlohmann::json NewScriptBundle(const fs::path& cdn) {
    const nlohmann::json manifest = nlohmann::json::parse(testsupport::ReadFile(cdn / kBundles / kManifest));
    for (const nlohmann::json& bundle : manifest.at("bundles"))
        if (bundle.at("name") == "lua")
            return bundle;
    return {};
}

TEST(FailedMergeTest, TheScriptBundleThatFailedToMergeIsFetchedWholeOnRestartAndVersion2Runs) {
    const DemoContent& content = DemoContent::Shared();
    ASSERT_TRUE(content.Built()) << content.BuildOutput();
    const CdnWithCorruptPatch cdn(content.Cdn());
    ASSERT_FALSE(cdn.PatchName().empty());
    const nlohmann::json scripts = NewScriptBundle(cdn.Path());
    ASSERT_TRUE(scripts.is_object());
    const std::string hash = scripts.at("hash");
    ASSERT_TRUE(cdn.PatchName().ends_with(hash + std::string(patch_texts::kPatchExtension)))
        << cdn.PatchName();

    ClientRun client;
    const std::vector<std::string> arguments{"--content", content.Version1().string(), "--serve",
                                             cdn.Path().string()};
    const ProgramRun first = client.Run(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    ExpectStory(first, {
                           "game scripts of version 1 started (resource version 1.0.0",
                           "stage: merge",
                           Prefix(patch_texts::kLogMergeProblems),
                           fmt::format(fmt::runtime(patch_texts::kMergeFailed), cdn.PatchName(), ""),
                           "stage: MD5 check",
                           "stage: move into the cache",
                           "UpdateComplete",
                           "update complete: restarting on the new content",
                           Prefix(game_launch_texts::kRestartDownloadSize),
                           "game scripts of version 2 started (resource version 2.0.0, balance table 2)",
                           "the content is up to date (resource version 2.0.0)",
                           "the sound Click finished; the treasury closes with 405 gold",
                           "the day is over",
                       });
    EXPECT_FALSE(first.Contains(Prefix(game_launch_texts::kRestartDownloadFailed))) << first.output;
    // The restart fetched the whole bundle from the hosts into the cache.
    const fs::path entry =
        client.DataFolder() / "Sandbox" / "DefaultPackage" / "CacheBundleFiles" / hash.substr(0, 2) / hash;
    EXPECT_EQ(testsupport::ReadFile(entry / "__data"),
              testsupport::ReadFile(cdn.Path() / kBundles / scripts.at("fileName").get<std::string>()));
    EXPECT_EQ(testsupport::ReadFile(entry / "__info"),
              fmt::format("{}\n{}\n", scripts.at("crc").get<uint32_t>(), scripts.at("size").get<uint64_t>()));

    // Nothing is left to fetch: the next run starts on version 2 and finds it up to date.
    const ProgramRun second = client.Run(arguments);
    ASSERT_EQ(second.status, 0) << second.output;
    ExpectStory(second, {
                            "game scripts of version 2 started (resource version 2.0.0, balance table 2)",
                            "the content is up to date (resource version 2.0.0)",
                            "the sound Click finished; the treasury closes with 405 gold",
                            "the day is over",
                        });
    EXPECT_FALSE(second.Contains("stage: merge")) << second.output;
    EXPECT_TRUE(client.WorkingFolderFiles().empty());
}

} // namespace
