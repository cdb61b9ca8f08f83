#include "tests/Scripts/GameLaunch/PatchManager/PatchTestFixture.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Engine/AppInfo.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerTexts.h"
#include "tests/Scripts/Common/Zip/ArchiveBuilder.h"
#include "tests/support/LoopbackServer.h"

#include <openssl/evp.h>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace patchtest {
namespace {

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct HostileCase {
    const char* name;
    std::vector<ziptest::Entry> entries;
    const char* finalEvent;
    // Logged as an error (a merge-log line or the failure), when not empty.
    std::string logged;
};

class HostileArchiveTest : public PatchManagerTest {
protected:
    void Configure() override {
        device->config.VersionInfoURL = {server.Url("/v")};
        device->config.ResURL = {server.Url("/res")};
        server.Serve("/v/version.json",
                     VersionFile(engine::AppInfo::Current().identifier, "1.0.0", "1.0.0", "2.0.0"));
    }
    testsupport::LoopbackServer server;
};

// Everything a hostile update may leave: preferences and files below the unzip folder, the caches
// and the manifest folder of the package.
bool IsAllowed(const std::string& path) {
    const std::string package = std::string(kPackage) + "/";
    if (path == "prefs.json")
        return true;
    for (std::string_view folder :
         {patch_texts::kUnzipFolderName, assets::texts::BundleCacheFolder, assets::texts::RawCacheFolder})
        if (path.starts_with(package + std::string(folder) + "/"))
            return true;
    return false;
}

TEST_F(HostileArchiveTest, HostileNamesWriteNothingOutsideTheUnzipFolderOrTheCache) {
    const std::string text = "payload of a bundle";
    const std::string hash = Md5Hex(text);
    const std::string other = Md5Hex("other");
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
    };
    for (const HostileCase& row : cases) {
        SCOPED_TRACE(row.name);
        FreshDevice();
        const fs::path archive = *sandbox / "archive.zip";
        ziptest::WriteArchive(archive, row.entries);
        const std::string archivePath = "/res/Android/2.0.0/patch_1.0.0_2.0.0.zip";
        server.Serve(archivePath, ReadFile(archive));
        fs::remove(archive);
        log.Clear();
        manager->CheckUpdate();
        auto final = device->RunToEnd();
        ASSERT_TRUE(final);
        EXPECT_EQ(UpdateEventName(*final), row.finalEvent);
        if (!row.logged.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, row.logged));
        }
        for (const auto& [path, content] : Snapshot(sandbox->Path()))
            EXPECT_TRUE(IsAllowed(path)) << path;
        EXPECT_FALSE(fs::exists(sandbox->Path().parent_path() / "evil.bundle"));
        EXPECT_FALSE(fs::exists("/tmp/evil.bundle"));
    }
}

} // namespace
} // namespace patchtest
