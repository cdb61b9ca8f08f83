#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/BundleFile.h"
#include "Platform/Assets/FileDigest.h"
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"
#include "tests/Platform/Assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The game's service, counting which operation the system asked for.
class CountingDecryption : public GameDecryptionServices {
public:
    explicit CountingDecryption(std::map<std::string, int>& calls) : calls(calls) {}
    uint64_t LoadFromFileOffset(const assets::DecryptFileInfo& info) override {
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

// Adds a built-in bundle of one text entry, written with the given load method, to a manifest.
void AddBundle(assets::Manifest& manifest, const fs::path& folder, const std::string& name,
               assets::BundleLoadMethod method) {
    const std::vector<uint8_t> image =
        assets::BuildBundleImage({{name, ContentFixture::Bytes("hello " + name)}}, method);
    const fs::path temp = folder / "temp";
    ContentFixture::Write(temp, image);
    assets::BundleInfo bundle;
    bundle.name = name;
    bundle.hash = *assets::FileMd5(temp.string());
    bundle.fileName = bundle.hash + ".bundle";
    bundle.crc = assets::BytesCrc32(image.data(), image.size());
    bundle.size = image.size();
    bundle.encoded = method != assets::BundleLoadMethod::Plain;
    fs::rename(temp, folder / bundle.fileName);
    manifest.bundles.push_back(bundle);
    manifest.assets.push_back(assets::AssetInfo{name, name, assets::AssetType::Text, {}});
}

TEST(DecryptionHooks, TheHeaderChoosesTheServiceOperation) {
    ContentFixture content;
    const std::string packageName = "Hooks";
    const fs::path folder = content.BuiltinFolder() / packageName;
    fs::create_directories(folder);
    assets::Manifest manifest;
    manifest.package = packageName;
    manifest.version = "1";
    AddBundle(manifest, folder, "offset", assets::BundleLoadMethod::FileOffset);
    AddBundle(manifest, folder, "memory", assets::BundleLoadMethod::Memory);
    AddBundle(manifest, folder, "plain", assets::BundleLoadMethod::Plain);
    manifest.Index();
    ContentFixture::Write(folder / assets::Manifest::FileName(packageName),
                          ContentFixture::Bytes(manifest.Serialize()));

    std::map<std::string, int> calls;
    assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(packageName);
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    parameters.decryptionServices = std::make_unique<CountingDecryption>(calls);
    auto operation = package->InitializeAsync(std::move(parameters));
    ASSERT_TRUE(Pump([&] { return operation->IsDone(); }));
    ASSERT_EQ(operation->Status(), assets::OperationStatus::Succeed) << operation->Error();

    auto offset = package->LoadAssetSync("offset", assets::AssetType::Text);
    ASSERT_NE(offset->GetAsset<assets::TextAsset>(), nullptr) << offset->LastError();
    EXPECT_EQ(offset->GetAsset<assets::TextAsset>()->Text(), "hello offset");
    auto memory = package->LoadAssetSync("memory", assets::AssetType::Text);
    EXPECT_EQ(memory->Status(), assets::OperationStatus::Failed);
    EXPECT_NE(memory->LastError().find("not supported"), std::string::npos) << memory->LastError();
    auto plain = package->LoadAssetSync("plain", assets::AssetType::Text);
    EXPECT_EQ(plain->GetAsset<assets::TextAsset>()->Text(), "hello plain");
    EXPECT_EQ(calls, (std::map<std::string, int>{{"memory", 1}, {"offset", 1}}));
}

} // namespace
