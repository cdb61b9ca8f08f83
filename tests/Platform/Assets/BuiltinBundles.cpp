/*
 * Builds a package on disk and starts it in offline mode. AddBuiltinBundle writes one bundle file
 * and records it in the manifest; StartOffline then indexes and saves that manifest and starts the
 * package, so bundles have to be added before it.
 */
#include "tests/Platform/Assets/BuiltinBundles.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/FileDigest.h"
#include "tests/Platform/Assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

void AddBuiltinBundle(assets::Manifest& manifest, const fs::path& folder, const std::string& name,
                      assets::BundleLoadMethod method,
                      const std::function<void(std::vector<uint8_t>&)>& damage) {
    std::vector<uint8_t> image =
        assets::BuildBundleImage({{name, ContentFixture::Bytes("hello " + name)}}, method);
    // Done before the hash, checksum and size are taken, so the manifest agrees with the damaged
    // file and a failure has to come from reading the bundle itself.
    if (damage) {
        damage(image);
    }
    // The final name contains the file's MD5, so the image is written under a passing name, hashed
    // and then renamed.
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

assets::ResourcePackage* StartOffline(assets::Manifest& manifest, const fs::path& folder,
                                      std::unique_ptr<assets::IDecryptionServices> decryption) {
    manifest.Index();
    ContentFixture::Write(folder / assets::Manifest::FileName(manifest.package),
                          ContentFixture::Bytes(manifest.Serialize()));
    assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(manifest.package);
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    parameters.decryptionServices = std::move(decryption);
    auto operation = package->InitializeAsync(std::move(parameters));
    // A start that does not end or does not succeed fails the test and gives null, which callers
    // have to check.
    if (!Pump([&] { return operation->IsDone(); })) {
        ADD_FAILURE() << "start-up did not end";
        return nullptr;
    }
    if (operation->Status() != assets::OperationStatus::Succeed) {
        ADD_FAILURE() << operation->Error();
        return nullptr;
    }
    return package;
}
