/*
 * Feeds the update crafted zip archives, one per table row, and checks the event it ends with, the
 * error it logs and the files it leaves on disk. Each row gets a fresh device and serves its
 * archive from a loopback server at the path for going from 1.0.0 to 2.0.0. CheckUpdate then
 * carries the run through to its final event. The last checks compare the sandbox with the folders
 * an update may write to, so a file written anywhere else in it fails the row.
 */
#include "tests/Scripts/GameLaunch/PatchManager/PatchTestFixture.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Engine/AppInfo.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/Scripts/Common/Zip/ArchiveBuilder.h"
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// withManifest comes last with a default, so rows can leave it out; rows that bring their own
// manifest, or test its absence, set it to false.
struct HostileCase {
    const char* name;
    std::vector<ziptest::Entry> entries;
    const char* finalEvent;
    // Logged as an error (a merge-log line or the failure), when not empty.
    std::string logged;
    // Adds the package's manifest of the target version, listing nothing.
    bool withManifest = true;
};

// A manifest entry of the archive.
ziptest::Entry ManifestEntry(const assets::Manifest& manifest) {
    return {ManifestFileName(), manifest.Serialize()};
}

// A patch that is only a header announcing a new file of newSize bytes.
std::string AnnouncingPatch(int64_t newSize) {
    // The magic is followed by the control length, the diff length and the new size, 8 bytes each,
    // 32 in all. Both block lengths are 0, so the announced size is the one claim the patch makes.
    return "BSDIFF40" + BsdiffNumber(0) + BsdiffNumber(0) + BsdiffNumber(newSize);
}

// A text whose MD5 starts with a letter: its file sorts after the manifest's name.
std::string TextSortingAfterTheManifest() {
    // Tries "payload 0", "payload 1" and so on until the digest opens with a to f. Six of the
    // sixteen hex digits qualify, so few tries are needed, and the result is the same on every
    // run.
    for (int i = 0;; ++i) {
        std::string text = "payload " + std::to_string(i);
        if (std::isalpha(static_cast<unsigned char>(Md5Hex(text)[0])))
            return text;
    }
}

class HostileArchiveTest : public PatchManagerTest {
protected:
    void Configure() override {
        device->config.VersionInfoURL = {server.Url("/v")};
        device->config.ResURL = {server.Url("/res")};
        server.Serve("/v/version.json",
                     VersionFile(engine::AppInfo::Current().identifier, "1.0.0", "1.0.0", "2.0.0"));
    }
    // One server lasts for the whole test, and each row puts its archive at the same path on it.
    testsupport::LoopbackServer server;
};

// Everything a hostile update may leave: preferences and files below the unzip folder, the caches
// and the manifest folder of the package.
bool IsAllowed(const std::string& path) {
    const std::string package = std::string(kPackage) + "/";
    if (path == "prefs.json")
        return true;
    // The slash after the folder name matters: without it, a sibling whose name merely begins with
    // an allowed folder's name would pass.
    for (std::string_view folder : {patch_texts::kUnzipFolderName, assets::texts::BundleCacheFolder,
                                    assets::texts::RawCacheFolder, assets::texts::ManifestFolder})
        if (path.starts_with(package + std::string(folder) + "/"))
            return true;
    return false;
}

TEST_F(HostileArchiveTest, HostileNamesWriteNothingOutsideTheUnzipFolderOrTheCache) {
    const std::string text = "payload of a bundle";
    const std::string hash = Md5Hex(text);
    const std::string other = Md5Hex("other");
    const std::string late = TextSortingAfterTheManifest();
    assets::Manifest wrongSize = ManifestOf(kNewVersion, {{hash + ".bundle", text}});
    // The text has 19 bytes and the entry now says 20. The file still matches the MD5 in its name,
    // so just the size comparison can refuse it.
    ++wrongSize.bundles[0].size;
    assets::Manifest wrongCrc = ManifestOf(kNewVersion, {{hash + ".bundle", text}});
    // Flipping the lowest bit always gives a different CRC, while size and MD5 stay right.
    wrongCrc.bundles[0].crc ^= 1;
    std::string oldBundle;
    // The oversized patches need an old bundle that the device really has; otherwise they would
    // fail for want of a base before their announced size counted. Which bundle it is does not
    // matter.
    for (const assets::BundleInfo& bundle : content->OldManifest().bundles)
        if (!bundle.raw)
            oldBundle = bundle.hash;
    ASSERT_FALSE(oldBundle.empty());
    // The stage that refuses a row decides its event: names leaving the unzip folder and links
    // fail the unzip, files that differ from their digest fail the check, and names or manifests
    // the cache cannot take fail the move. A bad patch is just logged, so the update still
    // completes. The zero-filled row holds 1 MiB of one repeated byte, which deflates to far less
    // than a third. The last two patches announce 6 GiB for a bundle listed with 10 bytes, and
    // 2^62 bytes with no size listed.
    const std::vector<HostileCase> cases = {
        {"traversal", {{"../evil.bundle", text}}, "UnzipFailed", ""},
        {"deep traversal", {{"../../../../../evil.bundle", text}}, "UnzipFailed", ""},
        {"traversal inside a folder", {{"sub/../../evil.bundle", text}}, "UnzipFailed", ""},
        {"absolute path", {{"/tmp/evil.bundle", text}}, "UnzipFailed", ""},
        {"backslash traversal", {{"..\\evil.bundle", text}}, "UnzipFailed", ""},
        {"link", {{hash + ".bundle", "/etc/passwd", true}}, "UnzipFailed", ""},
        {"short hash", {{"abc123.bundle", text}}, "CheckMd5Failed", "abc123.bundle"},
        {"upper-case hex", {{Upper(hash) + ".bundle", text}}, "CheckMd5Failed", Upper(hash)},
        {"three-part patch name", {{"a_b_c.patch", "BSDIFF40"}}, "UpdateComplete", "a_b_c.patch"},
        {"patch half in upper case",
         {{hash + "_" + Upper(other) + ".patch", "BSDIFF40"}},
         "UpdateComplete",
         Upper(other)},
        {"patch half too short", {{hash + "_abc.patch", "BSDIFF40"}}, "UpdateComplete", "_abc.patch"},
        {"nested manifest",
         {{"sub/" + std::string(patch_texts::kManifestPrefix) + "DefaultPackage.json", "{}"}},
         "MoveFailed",
         "sub/"},
        {"raw file not named by its MD5", {{other + ".bin", text}}, "CheckMd5Failed", other + ".bin"},
        {"leftover temporary file",
         {{hash + ".bundle.tmp", text}, {"x.meta", "skipped"}},
         "UpdateComplete",
         ""},
        {"raw file with an unsafe extension", {{hash + ".b-n", text}}, "MoveFailed", hash + ".b-n"},
        {"raw file with an unsafe extension sorting after the manifest",
         {{Md5Hex(late) + ".b-n", late}},
         "MoveFailed",
         Md5Hex(late) + ".b-n"},
        {"archive unpacking to three times its size or more",
         {{hash + ".bundle", std::string(size_t{1} << 20, '\0')}},
         "UnzipFailed",
         "unpack to at least its limit"},
        {"no manifest", {{hash + ".bundle", text}}, "MoveFailed", "holds no manifest", false},
        {"manifest of the old version",
         {{hash + ".bundle", text}, ManifestEntry(ManifestOf(kOldVersion, {}))},
         "MoveFailed",
         "not of version 2.0.0",
         false},
        {"manifest that does not parse",
         {{hash + ".bundle", text}, {ManifestFileName(), "{\"package\": "}},
         "CheckMd5Failed",
         ManifestFileName(),
         false},
        {"manifest giving another size",
         {{hash + ".bundle", text}, ManifestEntry(wrongSize)},
         "CheckMd5Failed",
         "size",
         false},
        {"manifest giving another CRC",
         {{hash + ".bundle", text}, ManifestEntry(wrongCrc)},
         "CheckMd5Failed",
         "CRC32",
         false},
        {"patch announcing more than its bundle's size",
         {{oldBundle + "_" + other + ".patch", AnnouncingPatch(int64_t{6} << 30)},
          ManifestEntry(ManifestOf(kNewVersion, {{other + ".bundle", std::string(10, 'x')}}))},
         "UpdateComplete",
         "more than the allowed 10",
         false},
        {"patch announcing more than the free space",
         {{oldBundle + "_" + other + ".patch", AnnouncingPatch(int64_t{1} << 62)}},
         "UpdateComplete",
         "more than the allowed",
         true},
    };
    for (const HostileCase& row : cases) {
        SCOPED_TRACE(row.name);
        FreshDevice();
        const fs::path archive = *sandbox / "archive.zip";
        std::vector<ziptest::Entry> entries = row.entries;
        // This manifest lists no files, so it adds no size or CRC to compare and the row's own
        // entries decide the result.
        if (row.withManifest)
            entries.push_back(ManifestEntry(ManifestOf(kNewVersion, {})));
        ziptest::WriteArchive(archive, entries);
        const fs::path manifests = device->PackageSandbox() / std::string(assets::texts::ManifestFolder);
        const auto manifestsBefore = Snapshot(manifests);
        const std::string archivePath = "/res/Android/2.0.0/patch_1.0.0_2.0.0.zip";
        server.Serve(archivePath, ReadFile(archive));
        // The archive was built inside the sandbox, where IsAllowed would reject "archive.zip", so
        // it goes once the server has its bytes.
        fs::remove(archive);
        // Without this, an error logged by an earlier row could satisfy the search for this one.
        log.Clear();
        manager->CheckUpdate();
        auto final = device->RunToEnd();
        ASSERT_TRUE(final);
        EXPECT_EQ(UpdateEventName(*final), row.finalEvent);
        // An empty text means that nothing is looked for, not that the log must be empty.
        if (!row.logged.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, row.logged));
        }
        // "../evil.bundle" would land beside the unzip folder, inside the package folder but in
        // none of the allowed ones, so it is caught here.
        for (const auto& [path, content] : Snapshot(sandbox->Path()))
            EXPECT_TRUE(IsAllowed(path)) << path;
        // A failed update leaves the active manifest as it was; a failed check moves nothing at all.
        if (*final != UpdateEvent::UpdateComplete) {
            // The row whose bad file sorts after the manifest aims at this: a move going by name
            // would reach the manifest before it failed.
            EXPECT_EQ(Snapshot(manifests), manifestsBefore);
        }
        // A failed move is not held to this, since it may already have moved some files.
        if (*final == UpdateEvent::CheckMd5Failed) {
            EXPECT_TRUE(
                Snapshot(device->PackageSandbox() / std::string(assets::texts::BundleCacheFolder)).empty());
            EXPECT_TRUE(
                Snapshot(device->PackageSandbox() / std::string(assets::texts::RawCacheFolder)).empty());
        }
        // Both places lie outside the sandbox, where the snapshot above does not look.
        EXPECT_FALSE(fs::exists(sandbox->Path().parent_path() / "evil.bundle"));
        EXPECT_FALSE(fs::exists("/tmp/evil.bundle"));
    }
}

} // namespace
} // namespace patchtest
