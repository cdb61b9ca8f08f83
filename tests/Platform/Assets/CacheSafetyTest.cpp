/*
 * Checks what the asset cache accepts as names and what it reads back from disk. Names that are
 * not plain hashes must give no cache path, and a sandbox manifest carrying such names must stop
 * the package's start before a request is sent or a file is written. The remaining tests cover
 * refusals by the manifest parser, file digests against known values, and the small info record
 * kept with a cached file. The table of bad names is shared by the path test and the manifest
 * test.
 */
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/CacheInfo.h"
#include "Platform/Assets/FileDigest.h"
#include "Platform/Assets/Manifest.h"
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"
#include "tests/Platform/Assets/ContentFixture.h"
#include "tests/Platform/Assets/HostServices.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The two names are separate because a well-formed hash can come with a file name that leaves the
// folder.
struct HostileName {
    const char* hash;
    const char* fileName;
};

// The rows cover parent folders, upper case, 31 digits, 33 digits, and an absolute path that has
// exactly 32 characters, so a length check alone is not enough. Two rows keep a proper hash and
// spoil only the file name.
const HostileName HostileNames[] = {
    {"../../../../../../tmp/escape", "../../../../../../tmp/escape.bundle"},
    {"0123456789ABCDEF0123456789ABCDEF", "0123456789ABCDEF0123456789ABCDEF.bundle"},
    {"0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcde.bundle"},
    {"0123456789abcdef0123456789abcdef0", "0123456789abcdef0123456789abcdef0.bundle"},
    {"/etc/passwd0123456789abcdef01234", "/etc/passwd0123456789abcdef01234.bundle"},
    {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef/../../x.bundle"},
    {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef.bundle/../../x"},
    {"", ".bundle"},
    {"..", "...bundle"},
};

TEST(CacheSafety, HashNamesMustBe32LowerCaseHexDigits) {
    EXPECT_TRUE(assets::IsHashName("0123456789abcdef0123456789abcdef"));
    for (const HostileName& name : HostileNames) {
        // These rows are bad only in their file name, which the hash check does not see.
        if (std::string_view(name.hash) == "0123456789abcdef0123456789abcdef") {
            continue;
        }
        EXPECT_FALSE(assets::IsHashName(name.hash)) << name.hash;
        EXPECT_FALSE(assets::CacheDataPath("/cache", name.hash)) << name.hash;
        EXPECT_FALSE(assets::CacheInfoPath("/cache", name.hash)) << name.hash;
    }
    // The suffix is checked as well as the hash. An accepted path puts the entry in a folder named
    // after the first two digits, here 01.
    EXPECT_FALSE(assets::CacheDataPath("/cache", "0123456789abcdef0123456789abcdef", "./../x"));
    EXPECT_EQ(*assets::CacheDataPath("/cache", "0123456789abcdef0123456789abcdef", ".mp4"),
              "/cache/01/0123456789abcdef0123456789abcdef/__data.mp4");
}

// A manifest from the sandbox with a hostile name is refused before anything is fetched or written.
TEST(CacheSafety, HostileManifestNamesWriteNothingOutsideTheCache) {
    for (const HostileName& name : HostileNames) {
        // Each row gets its own fixture and server, so files, packages and request counts do not
        // carry over.
        ContentFixture content;
        testsupport::LoopbackServer server;
        server.ServeDirectory(content.RemoteFolder(), "/main/");
        assets::Manifest hostile = content.Built();
        for (assets::BundleInfo& bundle : hostile.bundles) {
            // Only the bundle of the "extra" text group is changed. The rest of the manifest stays
            // as built, so a refusal can be put down to these names.
            if (bundle.HasTag("extra") && !bundle.raw) {
                bundle.hash = name.hash;
                bundle.fileName = name.fileName;
            }
        }
        const fs::path folder = content.SandboxFolder() / ContentFixture::Package / "ManifestFiles";
        ContentFixture::Write(folder / assets::Manifest::FileName(ContentFixture::Package),
                              ContentFixture::Bytes(hostile.Serialize()));
        // Listed after the manifest is written, so that file does not count as a change.
        const std::vector<std::string> before = content.AllFiles();

        assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(ContentFixture::Package);
        assets::InitializeParameters parameters;
        parameters.playMode = static_cast<int>(assets::PlayMode::Host);
        parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
        parameters.remoteServices =
            std::make_unique<TestRemoteServices>(server.Url("/main"), server.Url("/main"));
        auto operation = package->InitializeAsync(std::move(parameters));
        ASSERT_TRUE(Pump([&] { return operation->IsDone(); }));
        EXPECT_EQ(operation->Status(), assets::OperationStatus::Failed) << name.fileName;
        // Work requested after a failed start must still finish, or the pump below would run into
        // its time limit.
        auto handle = package->LoadAssetAsync("late");
        auto downloader = package->CreateResourceDownloader("extra", 4, 0);
        downloader->BeginDownload();
        ASSERT_TRUE(Pump([&] { return handle->IsDone() && downloader->IsDone(); }));
        EXPECT_EQ(handle->Status(), assets::OperationStatus::Failed);
        EXPECT_EQ(content.AllFiles(), before) << name.fileName;
        EXPECT_EQ(server.RequestCount(), 0u);
        // This path lies outside the fixture's folder, so the file listing would not show it.
        EXPECT_FALSE(fs::exists("/tmp/escape"));
    }
}

TEST(CacheSafety, ManifestRefusesAssetsOfUnknownBundlesAndSimulatedPathsOutsideTheSource) {
    std::string error;
    EXPECT_FALSE(assets::Manifest::Parse(
        R"({"package":"P","version":"1","bundles":[],"assets":[{"location":"a","bundle":"none"}]})", error));
    EXPECT_FALSE(assets::Manifest::Parse(R"({"package":"P","version":"1","simulated":true,
        "bundles":[{"name":"b"}],"assets":[{"location":"a","bundle":"b","file":"../../secret"}]})",
                                         error));
    EXPECT_NE(error.find("outside"), std::string::npos);
    // Text that is not JSON must come back as an empty result too.
    EXPECT_FALSE(assets::Manifest::Parse("{not json", error));
}

TEST(FileDigest, Md5AndCrc32OfKnownBytes) {
    testsupport::TempDir dir;
    ContentFixture::Write(dir / "abc", ContentFixture::Bytes("abc"));
    ContentFixture::Write(dir / "digits", ContentFixture::Bytes("123456789"));
    ContentFixture::Write(dir / "empty", {});
    EXPECT_EQ(assets::FileMd5((dir / "abc").string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(assets::FileMd5((dir / "empty").string()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(assets::FileCrc32((dir / "digits").string()), 0xCBF43926u);
    EXPECT_EQ(assets::BytesCrc32("123456789", 9), 0xCBF43926u);
    // A missing file gives no digest, which keeps it apart from an empty file, whose MD5 is a real
    // value.
    EXPECT_FALSE(assets::FileMd5((dir / "missing").string()));
    EXPECT_FALSE(assets::FileCrc32((dir / "missing").string()));
}

TEST(CacheInfo, WrittenInfoReadsBackAndDamagedInfoReadsAsNone) {
    testsupport::TempDir dir;
    const std::string path = (dir / "__info").string();
    // Both values are chosen for their width: the checksum has all 32 bits set, and the size of
    // 2^40 would be lost in a 32-bit field.
    ASSERT_TRUE(assets::WriteCacheInfo(path, assets::CacheInfo{0xFFFFFFFFu, 1ull << 40}));
    const auto info = assets::ReadCacheInfo(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->crc, 0xFFFFFFFFu);
    EXPECT_EQ(info->size, 1ull << 40);
    // The same path is overwritten, so a leftover of the good record would show up here.
    ContentFixture::Write(path, ContentFixture::Bytes("garbage"));
    EXPECT_FALSE(assets::ReadCacheInfo(path));
    EXPECT_FALSE(assets::ReadCacheInfo((dir / "missing").string()));
}

} // namespace
