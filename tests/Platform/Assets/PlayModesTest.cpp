/*
 * Runs a package through its play modes against real files and a local HTTP server. Each test
 * takes parameters for a mode, starts the package, and pumps the dispatcher and asset system until
 * the operation is done. The tests then follow assets from the built-in folder, the cache, a
 * download or a delivered file up to the handle that holds them. Others cover cache cleaning, the
 * release of handles, destruction with work still pending, refused starts and damaged bundles. The
 * fixture owns the content and the server, and the asset system owns the package.
 */
#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/CacheInfo.h"
#include "Platform/Assets/ResourceDownloader.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/World.h"
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"
#include "tests/Platform/Assets/ContentFixture.h"
#include "tests/Platform/Assets/HostServices.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using assets::AssetType;
using assets::OperationStatus;

namespace {

class PlayModes : public testing::Test {
protected:
    // Failures are recorded with EXPECT, because fatal assertions need a function that returns
    // void. The caller gets the package even when the start has failed.
    assets::ResourcePackage* Start(assets::InitializeParameters parameters) {
        assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(ContentFixture::Package);
        EXPECT_NE(package, nullptr);
        auto operation = package->InitializeAsync(std::move(parameters));
        EXPECT_TRUE(Pump([&] { return operation->IsDone(); }));
        EXPECT_EQ(operation->Status(), OperationStatus::Succeed) << operation->Error();
        return package;
    }

    // The two arguments are path prefixes on the local server. What is built in is answered from
    // the list that the content builder wrote.
    assets::InitializeParameters HostParameters(const std::string& main, const std::string& fallback) {
        assets::InitializeParameters parameters;
        parameters.playMode = static_cast<int>(assets::PlayMode::Host);
        parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
        parameters.buildinQueryServices =
            std::make_unique<ListBuildinQuery>(content.BuiltinFolder() / "BuildinFiles.txt");
        parameters.remoteServices =
            std::make_unique<TestRemoteServices>(server.Url(main), server.Url(fallback));
        // Four more tries after the first one make five requests in all, which the CRC test
        // counts.
        parameters.downloadFailedTryAgain = 4;
        parameters.downloadTimeoutSeconds = 5;
        return parameters;
    }

    std::string LoadText(assets::ResourcePackage& package, const std::string& location) {
        auto handle = package.LoadAssetSync(location, AssetType::Text);
        const auto* text = handle->GetAsset<assets::TextAsset>();
        // The text is copied before the release, which may destroy the asset. An error is put in
        // angle brackets, so a failed load does not look like the expected text and can still be
        // searched for a message.
        std::string result = text ? text->Text() : "<" + handle->LastError() + ">";
        handle->Release();
        return result;
    }

    ContentFixture content;
    testsupport::LoopbackServer server;
};

TEST_F(PlayModes, EditorSimulationLoadsTheLooseFiles) {
    std::string error;
    // The simulated build needs no encoded bundles. It gives the path of a manifest, and the
    // package then reads the source files.
    const auto manifestPath = assets::AssetSystem::SimulateBuild(ContentFixture::Package, error);
    ASSERT_TRUE(manifestPath) << error;
    assets::InitializeParameters parameters;
    parameters.simulatedManifestPath = *manifestPath;
    assets::ResourcePackage* package = Start(std::move(parameters));

    EXPECT_EQ(package->GetPackageVersion(), "1.2.3");
    EXPECT_EQ(LoadText(*package, "Game/main"), "return 'main'");
    auto json = package->LoadAssetSync("AppConfig", AssetType::Json);
    ASSERT_NE(json->GetAsset<assets::JsonAsset>(), nullptr) << json->LastError();
    EXPECT_EQ(json->GetAsset<assets::JsonAsset>()->Data()["urls"][1], "b");
    auto sprite = package->LoadAssetSync("logo", AssetType::Sprite);
    ASSERT_NE(sprite->GetAsset<assets::Sprite>(), nullptr) << sprite->LastError();
    EXPECT_EQ(sprite->GetAsset<assets::Sprite>()->GetRect().width, 8);
    auto raw = package->LoadRawFileSync("intro");
    EXPECT_EQ(raw->GetRawFileText(), std::string(3000, 'v'));
    // In this mode even a group that is not built in has nothing to download.
    EXPECT_FALSE(package->IsNeedDownloadFromRemote("late"));
    // The JSON, sprite and raw file handles are still held, while LoadText has already released
    // its own.
    EXPECT_EQ(package->HandleCount(), 3u);
    json->Release();
    sprite->Release();
    raw->Release();
    EXPECT_EQ(package->HandleCount(), 0u);
}

TEST_F(PlayModes, OfflineLoadsBuiltInBundlesOnly) {
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
    assets::ResourcePackage* package = Start(std::move(parameters));

    // Makes sure that the load below really goes through decryption.
    EXPECT_TRUE(content.BundleOfLocation("Game/main").encoded);
    EXPECT_EQ(LoadText(*package, "Game/main"), "return 'main'");
    EXPECT_EQ(LoadText(*package, "Game/util"), "--" + std::string(4998, 'u'));
    EXPECT_NE(LoadText(*package, "late").find("not on this device"), std::string::npos);
    // A location is valid when the manifest knows it, even if its bundle is not on the device.
    EXPECT_TRUE(package->CheckLocationValid("late"));
    EXPECT_FALSE(package->CheckLocationValid("Game/none"));
    // The failed load of "late" must not leave a handle behind either.
    EXPECT_EQ(package->HandleCount(), 0u);
}

TEST_F(PlayModes, HostDownloadsMissingBundlesIntoTheCache) {
    server.ServeDirectory(content.RemoteFolder(), "/main/");
    assets::ResourcePackage* package = Start(HostParameters("/main", "/fallback"));

    // This text is built in, so it loads at once with no need to pump a download.
    EXPECT_EQ(LoadText(*package, "Game/main"), "return 'main'");
    ASSERT_TRUE(package->IsNeedDownloadFromRemote("late"));
    auto handle = package->LoadAssetAsync("late", AssetType::Text);
    bool called = false;
    // The status is read inside the callback, which shows that the result is already final when
    // the callback runs.
    handle->Completed([&](assets::AssetHandle& done) { called = done.Status() == OperationStatus::Succeed; });
    ASSERT_TRUE(Pump([&] { return handle->IsDone(); }));
    ASSERT_EQ(handle->Status(), OperationStatus::Succeed) << handle->LastError();
    EXPECT_TRUE(called);
    EXPECT_EQ(handle->GetAsset<assets::TextAsset>()->Text(), "downloaded later");
    // The answer changes after the download, because the bundle is now found in the cache.
    EXPECT_FALSE(package->IsNeedDownloadFromRemote("late"));

    const assets::BundleInfo& bundle = content.BundleOfLocation("late");
    // The info record must hold the manifest's checksum and size, which describe the file as it
    // was downloaded.
    const auto info =
        assets::ReadCacheInfo(*assets::CacheInfoPath(package->GetBundleCacheRoot(), bundle.hash));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->crc, bundle.crc);
    EXPECT_EQ(info->size, bundle.size);
    // One request only: loading from the cache does not fetch the file again.
    EXPECT_EQ(server.RequestCount("/main/" + bundle.fileName), 1u);
    handle->Release();
    EXPECT_EQ(package->HandleCount(), 0u);
}

TEST_F(PlayModes, HostFallsBackWhenTheMainHostFails) {
    server.ServeDirectory(content.RemoteFolder(), "/main/");
    server.ServeDirectory(content.RemoteFolder(), "/fallback/");
    const assets::BundleInfo& bundle = content.BundleOfLocation("late");
    testsupport::Fault fault;
    fault.status = 500;
    fault.count = 0;
    // Only this bundle fails on the main host; the same file is still served under the fallback
    // prefix.
    server.InjectFault("/main/" + bundle.fileName, fault);
    assets::ResourcePackage* package = Start(HostParameters("/main", "/fallback"));

    auto handle = package->LoadAssetAsync("late", AssetType::Text);
    ASSERT_TRUE(Pump([&] { return handle->IsDone(); }));
    ASSERT_EQ(handle->Status(), OperationStatus::Succeed) << handle->LastError();
    EXPECT_EQ(handle->GetAsset<assets::TextAsset>()->Text(), "downloaded later");
    // One request to each host: after the failure the next try goes to the fallback and does not
    // repeat the main host.
    EXPECT_EQ(server.RequestCount("/main/" + bundle.fileName), 1u);
    EXPECT_EQ(server.RequestCount("/fallback/" + bundle.fileName), 1u);
}

TEST_F(PlayModes, HostRefusesAFileWithTheWrongCrc) {
    const assets::BundleInfo& bundle = content.BundleOfLocation("late");
    const fs::path bad = content.Root() / "bad";
    std::vector<uint8_t> bytes = ContentFixture::Read(content.RemoteFolder() / bundle.fileName);
    // Inverting the last byte keeps the length, so a size check would pass and only the checksum
    // can tell the difference.
    bytes.back() ^= 0xFF;
    ContentFixture::Write(bad / bundle.fileName, bytes);
    server.ServeDirectory(bad, "/bad/");
    // Both hosts serve the damaged copy, so no try can succeed.
    assets::ResourcePackage* package = Start(HostParameters("/bad", "/bad"));

    auto handle = package->LoadAssetAsync("late", AssetType::Text);
    ASSERT_TRUE(Pump([&] { return handle->IsDone(); }));
    EXPECT_EQ(handle->Status(), OperationStatus::Failed);
    EXPECT_NE(handle->LastError().find("CRC32"), std::string::npos) << handle->LastError();
    // One first request and four retries.
    EXPECT_EQ(server.RequestCount("/bad/" + bundle.fileName), 5u);
    // The refused bytes must not leave a cache entry, or a later load could take them for a
    // finished download.
    EXPECT_FALSE(fs::exists(*assets::CacheEntryFolder(package->GetBundleCacheRoot(), bundle.hash)));
    EXPECT_TRUE(package->IsNeedDownloadFromRemote("late"));
}

TEST_F(PlayModes, DownloaderFetchesEveryTaggedFile) {
    server.ServeDirectory(content.RemoteFolder(), "/main/");
    assets::ResourcePackage* package = Start(HostParameters("/main", "/fallback"));

    auto downloader = package->CreateResourceDownloader("extra", 10, 4);
    // The tag covers the "late" text bundle and the raw "intro" file, so the totals are two files
    // and the sum of their sizes.
    const uint64_t expectedBytes =
        content.BundleOfLocation("late").size + content.BundleOfLocation("intro").size;
    ASSERT_EQ(downloader->TotalDownloadCount(), 2);
    EXPECT_EQ(downloader->TotalDownloadBytes(), expectedBytes);
    int lastCount = 0;
    bool over = false;
    // The callbacks are set before the download begins, so that no report is missed.
    downloader->OnDownloadProgress = [&](int, int current, uint64_t, uint64_t) { lastCount = current; };
    downloader->OnDownloadOver = [&](bool ok) { over = ok; };
    downloader->BeginDownload();
    ASSERT_TRUE(Pump([&] { return downloader->IsDone(); }));
    EXPECT_EQ(downloader->Status(), OperationStatus::Succeed) << downloader->Error();
    EXPECT_TRUE(over);
    EXPECT_EQ(lastCount, 2);
    EXPECT_EQ(downloader->CurrentDownloadBytes(), expectedBytes);
    // A new downloader lists only what is still missing, so it is empty after the first one has
    // finished.
    EXPECT_EQ(package->CreateResourceDownloader("extra", 10, 4)->TotalDownloadCount(), 0);

    auto raw = package->LoadRawFileSync("intro");
    ASSERT_EQ(raw->Status(), OperationStatus::Succeed) << raw->LastError();
    // Raw files have a cache root of their own and keep their extension, so code that goes by the
    // file name can open them.
    EXPECT_TRUE(raw->GetRawFilePath().starts_with(package->GetRawCacheRoot()));
    EXPECT_TRUE(raw->GetRawFilePath().ends_with(".mp4"));
    EXPECT_EQ(raw->GetRawFileText(), std::string(3000, 'v'));
}

TEST_F(PlayModes, ClearingUnusedCacheFilesKeepsWhatTheManifestNames) {
    server.ServeDirectory(content.RemoteFolder(), "/main/");
    assets::ResourcePackage* package = Start(HostParameters("/main", "/fallback"));
    auto downloader = package->CreateResourceDownloader("extra", 2, 0);
    downloader->BeginDownload();
    ASSERT_TRUE(Pump([&] { return downloader->IsDone(); }));

    // Thirty-two times "c" is a well-formed hash, so the cache accepts it as an entry, but the
    // manifest has no bundle of that name.
    const std::string stray(32, 'c');
    ContentFixture::Write(*assets::CacheDataPath(package->GetBundleCacheRoot(), stray), {1, 2, 3});
    auto clear = package->ClearUnusedCacheFilesAsync();
    ASSERT_TRUE(Pump([&] { return clear->IsDone(); }));
    EXPECT_EQ(clear->Status(), OperationStatus::Succeed);
    EXPECT_FALSE(fs::exists(*assets::CacheEntryFolder(package->GetBundleCacheRoot(), stray)));
    // Both downloads are named by the manifest and must survive the cleaning.
    EXPECT_FALSE(package->IsNeedDownloadFromRemote("late"));
    EXPECT_FALSE(package->IsNeedDownloadFromRemote("intro"));

    // This removes the whole sandbox of the package, used files included, so "late" has to be
    // downloaded again.
    EXPECT_TRUE(package->ClearPackageSandbox());
    EXPECT_FALSE(fs::exists(package->GetSandboxRoot()));
    EXPECT_TRUE(package->IsNeedDownloadFromRemote("late"));
}

TEST_F(PlayModes, HostPrefersTheSandboxManifest) {
    // A copy of the built manifest that differs only in its version. The built-in one says 1.2.3,
    // so the version tells which of the two was read.
    assets::Manifest newer = content.Built();
    newer.version = "2.0.0";
    const fs::path folder = content.SandboxFolder() / ContentFixture::Package / "ManifestFiles";
    const std::string text = newer.Serialize();
    ContentFixture::Write(folder / assets::Manifest::FileName(ContentFixture::Package),
                          ContentFixture::Bytes(text));
    // The server has no folder to serve here, so the start has to manage with the manifests on
    // disk.
    assets::ResourcePackage* package = Start(HostParameters("/main", "/fallback"));
    EXPECT_EQ(package->GetPackageVersion(), "2.0.0");
}

// Files delivered by other means are taken from where the delivery service says, without a download.
class OneFileDelivery : public assets::IDeliveryQueryServices {
public:
    OneFileDelivery(std::string fileName, std::string path)
        : fileName(std::move(fileName)), path(std::move(path)) {}
    // Matches on the file name alone. The path below is returned for any name, so the query has to
    // be asked first.
    bool QueryDeliveryFiles(const std::string&, const std::string& name) override { return name == fileName; }
    std::string GetDeliveryFileInfo(const std::string&, const std::string&) override { return path; }

private:
    std::string fileName;
    std::string path;
};

TEST_F(PlayModes, HostTakesDeliveredFilesAndCompletesAsyncLoadsInFrames) {
    const assets::BundleInfo& bundle = content.BundleOfLocation("late");
    auto parameters = HostParameters("/main", "/fallback");
    parameters.deliveryQueryServices = std::make_unique<OneFileDelivery>(
        bundle.fileName, (content.RemoteFolder() / bundle.fileName).string());
    assets::ResourcePackage* package = Start(std::move(parameters));
    EXPECT_FALSE(package->IsNeedDownloadFromRemote("late"));

    auto handle = package->LoadAssetAsync("late", AssetType::Text);
    // An asynchronous load is not finished inside the call, even when its file is already on the
    // device. One frame is enough to complete it.
    EXPECT_FALSE(handle->IsDone());
    engine::World::RunFrame(0.016f);
    ASSERT_TRUE(handle->IsDone());
    EXPECT_EQ(handle->GetAsset<assets::TextAsset>()->Text(), "downloaded later");
    // The server serves nothing in this test, and no request is made to it either.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PlayModes, HandlesOutliveTheirPackage) {
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
    assets::ResourcePackage* package = Start(std::move(parameters));
    auto first = package->LoadAssetSync("Game/main", AssetType::Text);
    auto second = package->LoadAssetSync("Game/main", AssetType::Text);
    // Two loads of one location share a single asset object but have separate handles.
    ASSERT_EQ(first->AssetObject(), second->AssetObject());
    // This reference does not keep the asset alive. It turns false once the object is destroyed,
    // which lets the test see the moment.
    engine::Ref<engine::Object> ref(first->AssetObject());
    first->Release();
    // The second handle still holds the asset, so the first release must not destroy it.
    EXPECT_TRUE(ref);
    EXPECT_EQ(package->HandleCount(), 1u);
    EXPECT_TRUE(assets::AssetSystem::DestroyPackage(ContentFixture::Package));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(second->IsValid());
    // Releasing after the package is gone, and doing so twice, must have no effect.
    second->Release();
    second->Release();
    EXPECT_EQ(second->AssetObject(), nullptr);
}

TEST_F(PlayModes, DestroyingAPackageEndsItsPendingWork) {
    server.ServeDirectory(content.RemoteFolder(), "/main/");
    assets::ResourcePackage* package = Start(HostParameters("/main", "/fallback"));
    // Nothing is pumped between these calls and the destruction, so the load, the cleaning and the
    // second package's start are all still pending.
    auto load = package->LoadAssetAsync("late", AssetType::Text);
    auto clear = package->ClearUnusedCacheFilesAsync();
    assets::ResourcePackage* second = assets::AssetSystem::CreatePackage("Second");
    auto init = second->InitializeAsync(assets::InitializeParameters{});
    std::string error;
    // The callback must run when the package is destroyed, or code waiting for the load would wait
    // forever.
    load->Completed([&](assets::AssetHandle& done) { error = done.LastError(); });
    ASSERT_TRUE(assets::AssetSystem::DestroyPackage(ContentFixture::Package));
    ASSERT_TRUE(assets::AssetSystem::DestroyPackage("Second"));
    EXPECT_EQ(load->Status(), OperationStatus::Failed);
    EXPECT_EQ(error, "The package was destroyed");
    EXPECT_EQ(clear->Status(), OperationStatus::Failed);
    EXPECT_EQ(init->Status(), OperationStatus::Failed);
    load->Release();
    // Waits until the tasks still queued in the dispatcher have run, as they must cope with their
    // package being gone.
    ASSERT_TRUE(Pump([] { return engine::Dispatcher::Pending() == 0; }));
}

TEST_F(PlayModes, LastReleaseDestroysTheAsset) {
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
    assets::ResourcePackage* package = Start(std::move(parameters));
    auto handle = package->LoadAssetSync("AppConfig", AssetType::Json);
    engine::Ref<engine::Object> ref(handle->AssetObject());
    ASSERT_TRUE(ref);
    // This was the only handle, so the asset goes at once, without a frame or a pump.
    handle->Release();
    EXPECT_FALSE(ref);
    EXPECT_EQ(package->HandleCount(), 0u);
}

TEST_F(PlayModes, StartFailures) {
    assets::ResourcePackage* package = assets::AssetSystem::CreatePackage(ContentFixture::Package);
    assets::InitializeParameters web;
    // A mode the package does not run ends as a failed operation whose message names the number.
    web.playMode = 3;
    auto operation = package->InitializeAsync(std::move(web));
    ASSERT_TRUE(Pump([&] { return operation->IsDone(); }));
    EXPECT_EQ(operation->Status(), OperationStatus::Failed);
    EXPECT_NE(operation->Error().find("Play mode 3"), std::string::npos);
    // A failed start leaves the package registered, so its name is still taken. It is fetched by
    // name below and started again.
    EXPECT_EQ(assets::AssetSystem::CreatePackage(ContentFixture::Package), nullptr);

    assets::ResourcePackage* other = assets::AssetSystem::GetPackage(ContentFixture::Package);
    assets::InitializeParameters offline;
    offline.playMode = static_cast<int>(assets::PlayMode::Offline);
    auto first = other->InitializeAsync(std::move(offline));
    // A second start while the first is under way fails without pumping and leaves the first one
    // to finish.
    auto second = other->InitializeAsync(assets::InitializeParameters{});
    EXPECT_EQ(second->Status(), OperationStatus::Failed);
    ASSERT_TRUE(Pump([&] { return first->IsDone(); }));
    EXPECT_EQ(first->Status(), OperationStatus::Succeed) << first->Error();
    // The start does not need a decryption service. Its absence shows only when an encoded bundle
    // is loaded.
    auto encoded = other->LoadAssetSync("Game/main", AssetType::Text);
    EXPECT_NE(encoded->LastError().find("no decryption service"), std::string::npos) << encoded->LastError();
    // The location is valid but holds JSON, so asking for an audio clip must fail.
    auto wrongType = other->LoadAssetSync("AppConfig", AssetType::AudioClip);
    EXPECT_EQ(wrongType->Status(), OperationStatus::Failed);
}

TEST_F(PlayModes, DamagedBuiltInBundleFailsTheLoad) {
    const assets::BundleInfo& bundle = content.BundleOfLocation("Game/main");
    const fs::path path = content.BuiltinFolder() / ContentFixture::Package / bundle.fileName;
    std::vector<uint8_t> bytes = ContentFixture::Read(path);
    // The file is cut after the build, so the manifest still describes the full bundle. The start
    // must succeed all the same, and the damage is reported by the load.
    bytes.resize(140);
    ContentFixture::Write(path, bytes);
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    parameters.decryptionServices = std::make_unique<GameDecryptionServices>();
    assets::ResourcePackage* package = Start(std::move(parameters));
    EXPECT_NE(LoadText(*package, "Game/main").find("damaged"), std::string::npos);
}

} // namespace
