/*
 * Shows that the load method stored in a bundle decides which operation of the decryption service
 * is called. Three built-in bundles, one each for file offset, memory and plain, are loaded
 * offline through a service that counts its calls and then passes them on. The counts and the
 * loaded texts are compared at the end.
 */
#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/BundleFile.h"
#include "Platform/Assets/FileDigest.h"
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"
#include "tests/Platform/Assets/BuiltinBundles.h"
#include "tests/Platform/Assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The game's service, counting which operation the system asked for.
class CountingDecryption : public GameDecryptionServices {
public:
    // The package takes ownership of the service, so the counts live in the test's map, which must
    // outlast the loads.
    explicit CountingDecryption(std::map<std::string, int>& calls) : calls(calls) {}
    uint64_t LoadFromFileOffset(const assets::DecryptFileInfo& info) override {
        // Indexing creates the key at zero on first use, so an operation that was not asked for
        // leaves no key behind.
        ++calls["offset"];
        return GameDecryptionServices::LoadFromFileOffset(info);
    }
    std::vector<uint8_t> LoadFromMemory(const assets::DecryptFileInfo& info) override {
        ++calls["memory"];
        return GameDecryptionServices::LoadFromMemory(info);
    }
    std::unique_ptr<assets::BundleReadStream> LoadFromStream(const assets::DecryptFileInfo& info) override {
        ++calls["stream"];
        return GameDecryptionServices::LoadFromStream(info);
    }

private:
    std::map<std::string, int>& calls;
};

TEST(DecryptionHooks, TheHeaderChoosesTheServiceOperation) {
    ContentFixture content;
    const std::string packageName = "Hooks";
    const fs::path folder = content.BuiltinFolder() / packageName;
    fs::create_directories(folder);
    assets::Manifest manifest;
    manifest.package = packageName;
    manifest.version = "1";
    AddBuiltinBundle(manifest, folder, "offset", assets::BundleLoadMethod::FileOffset);
    AddBuiltinBundle(manifest, folder, "memory", assets::BundleLoadMethod::Memory);
    AddBuiltinBundle(manifest, folder, "plain", assets::BundleLoadMethod::Plain);

    std::map<std::string, int> calls;
    assets::ResourcePackage* package =
        StartOffline(manifest, folder, std::make_unique<CountingDecryption>(calls));
    ASSERT_NE(package, nullptr);

    auto offset = package->LoadAssetSync("offset", assets::AssetType::Text);
    ASSERT_NE(offset->GetAsset<assets::TextAsset>(), nullptr) << offset->LastError();
    EXPECT_EQ(offset->GetAsset<assets::TextAsset>()->Text(), "hello offset");
    // The game's service gets the call and it is counted, yet the load ends as a failure with a
    // message and not with an exception.
    auto memory = package->LoadAssetSync("memory", assets::AssetType::Text);
    EXPECT_EQ(memory->Status(), assets::OperationStatus::Failed);
    EXPECT_NE(memory->LastError().find("not supported"), std::string::npos) << memory->LastError();
    auto plain = package->LoadAssetSync("plain", assets::AssetType::Text);
    EXPECT_EQ(plain->GetAsset<assets::TextAsset>()->Text(), "hello plain");
    // Comparing the whole map also proves that the plain bundle reached no operation and that
    // "stream" was not used.
    EXPECT_EQ(calls, (std::map<std::string, int>{{"memory", 1}, {"offset", 1}}));
}

} // namespace
