/*
 * Checks the loader that brings UI descriptions, textures, audio clips, skeletons and other
 * resources out of the content package. The tests follow the package's open handles: description
 * bytes leave none behind, a texture, clip or skeleton load keeps one until its unload, and a
 * resource keeps one until the sweep or the loader's destruction. Callbacks for local textures,
 * clips and skeletons run inside the load call, while asynchronous descriptions and downloads are
 * awaited with PumpAssets.
 */
#include "Scripts/Framework/UIAssetManager/BundleUIAssetLoader.h"
#include "Platform/Assets/AssetObjects.h"
#include "Platform/Render/Texture.h"
#include "tests/Scripts/Framework/UIAssetManager/UIContentFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Loader : public testing::Test {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // against content that is not ready.
    void SetUp() override { ASSERT_TRUE(content.Ready()); }
    size_t Handles() const { return content.Package()->HandleCount(); }

    // Declared before the loader and therefore destroyed after it, so handles the loader still
    // keeps are given back while the content exists.
    UIContentFixture content;
    BundleUIAssetLoader loader;
};

} // namespace

TEST_F(Loader, ADescriptionLoadsFromItsNamePlusTheSuffixInBothForms) {
    std::optional<std::vector<uint8_t>> bytes;
    std::string prefix;
    loader.LoadUIPackageBytes("Main", bytes, prefix);
    ASSERT_TRUE(bytes);
    EXPECT_NE(std::string(bytes->begin(), bytes->end()).find("MainWindow"), std::string::npos);
    EXPECT_EQ(prefix, "Main");

    std::optional<std::vector<uint8_t>> later;
    std::string laterPrefix;
    bool called = false;
    loader.LoadUIPackageBytesAsync("Main", [&](std::optional<std::vector<uint8_t>> b, const std::string& p) {
        later = std::move(b);
        laterPrefix = p;
        called = true;
    });
    ASSERT_TRUE(PumpAssets([&] { return called; }));
    EXPECT_EQ(later, bytes);
    EXPECT_EQ(laterPrefix, "Main");
    EXPECT_EQ(Handles(), 0u);
}

TEST_F(Loader, AMissingDescriptionGivesNoBytesAndThePackageName) {
    // This loader does not find Main, which the plain one loads, so its argument changes the
    // lookup; the name it reports must still be the bare package name.
    BundleUIAssetLoader prefixed("UI");
    for (auto* each : {&loader, &prefixed}) {
        std::optional<std::vector<uint8_t>> bytes;
        std::string prefix;
        each->LoadUIPackageBytes(each == &loader ? "Nope" : "Main", bytes, prefix);
        EXPECT_FALSE(bytes);
        EXPECT_EQ(prefix, each == &loader ? "Nope" : "Main");
    }
    bool called = false;
    loader.LoadUIPackageBytesAsync("Nope", [&](std::optional<std::vector<uint8_t>> b, const std::string& p) {
        // The flag turns true just for the expected answer, so wrong bytes or a wrong name show up
        // as a failed wait.
        called = !b && p == "Nope";
    });
    ASSERT_TRUE(PumpAssets([&] { return called; }));
    EXPECT_EQ(Handles(), 0u);
}

TEST_F(Loader, ALocalTextureArrivesAtOnceAndEachLoadKeepsItsOwnHandle) {
    render::Texture* first = nullptr;
    render::Texture* second = nullptr;
    loader.LoadTextureAsync("Main", "Main_atlas0", ".png", [&](render::Texture* t) { first = t; });
    ASSERT_NE(first, nullptr);
    loader.LoadTextureAsync("Main", "Main_atlas0", ".png", [&](render::Texture* t) { second = t; });
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetWidth(), 32);
    EXPECT_EQ(loader.KeptHandleCount(), 2u);
    EXPECT_EQ(Handles(), 2u);

    // Both loads gave the same texture but hold a handle each, so one unload may release just one:
    // the count goes 2, 1, 0.
    loader.UnloadTexture(first);
    EXPECT_EQ(Handles(), 1u);
    loader.UnloadTexture(first);
    EXPECT_EQ(Handles(), 0u);
    EXPECT_EQ(loader.KeptHandleCount(), 0u);
}

TEST_F(Loader, UnloadingInsideTheCallbackReleasesTheHandle) {
    // The loader has to record the handle before it calls back. Otherwise this unload would find
    // nothing to release and the handle would stay open.
    loader.LoadTextureAsync("Main", "Main_atlas0", ".png",
                            [&](render::Texture* t) { loader.UnloadTexture(t); });
    EXPECT_EQ(Handles(), 0u);
    EXPECT_EQ(loader.KeptHandleCount(), 0u);
}

TEST_F(Loader, AnUnknownTextureIsIgnoredAndAMissingOrWrongOneReleasesItsHandle) {
    render::Texture* kept = nullptr;
    loader.LoadTextureAsync("Main", "Main_atlas0", ".png", [&](render::Texture* t) { kept = t; });
    // This handle is taken directly from the package and belongs to the test. The loader must
    // leave it alone, so the count stays at 2: one for it and one for the kept texture.
    auto stranger = content.Package()->LoadAssetSync("Common_atlas0", assets::AssetType::Texture);
    loader.UnloadTexture(stranger->GetAsset<render::Texture>());
    loader.UnloadTexture(nullptr);
    EXPECT_EQ(Handles(), 2u);
    stranger->Release();

    // Counts three kinds of failure: no such asset, JSON where a texture is wanted, and a texture
    // where a clip is wanted. Each has to call back with null and leave just the kept texture's
    // handle.
    int nones = 0;
    loader.LoadTextureAsync("Main", "Missing", ".png", [&](render::Texture* t) { nones += t == nullptr; });
    loader.LoadTextureAsync("Main", "Main_hero", ".json", [&](render::Texture* t) { nones += t == nullptr; });
    loader.LoadAudioClipAsync("Main", "Main_atlas0", ".png",
                              [&](audio::AudioClip* c) { nones += c == nullptr; });
    EXPECT_EQ(nones, 3);
    EXPECT_EQ(Handles(), 1u);
    loader.UnloadTexture(kept);
    EXPECT_EQ(Handles(), 0u);
}

TEST_F(Loader, ClipsSkeletonsAndResourcesComeFromTheAssetSystem) {
    audio::AudioClip* clip = nullptr;
    loader.LoadAudioClipAsync("Main", "Main_click", ".wav", [&](audio::AudioClip* c) { clip = c; });
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->GetLength(), 1.0f);
    engine::Object* skeleton = nullptr;
    loader.LoadSkeletonAsync("Main", "Main_hero", "json", [&](engine::Object* s) { skeleton = s; });
    ASSERT_NE(dynamic_cast<assets::JsonAsset*>(skeleton), nullptr);
    EXPECT_EQ(Handles(), 2u);
    loader.UnloadAudioClip(clip);
    loader.UnloadSkeleton(skeleton);
    EXPECT_EQ(Handles(), 0u);

    EXPECT_FALSE(loader.LoadResource("Missing", "", "json"));
    EXPECT_EQ(Handles(), 0u);
}

TEST_F(Loader, AResourceStaysLoadedUntilTheSweepOrTheLoadersEnd) {
    engine::Ref<engine::Object> mapping = loader.LoadResource("UIPackageMapping", ".json", "json");
    ASSERT_TRUE(mapping);
    ASSERT_NE(dynamic_cast<assets::JsonAsset*>(mapping.Get()), nullptr);
    EXPECT_EQ(mapping->GetName(), "UIPackageMapping");
    // A second load of the same object keeps no second handle.
    EXPECT_EQ(loader.LoadResource("UIPackageMapping", ".json", "json").Get(), mapping.Get());
    EXPECT_EQ(loader.ResourceHandleCount(), 1u);
    EXPECT_EQ(Handles(), 1u);

    // The sweep releases the handle although the test still holds a reference. That reference does
    // not keep the object alive and tests false afterwards.
    loader.UnloadUnusedAssets();
    EXPECT_FALSE(mapping);
    EXPECT_EQ(Handles(), 0u);

    {
        // Goes out of scope without a sweep, so its destructor has to release the resource.
        BundleUIAssetLoader owned;
        mapping = owned.LoadResource("UIPackageMapping", ".json", "json");
        ASSERT_TRUE(mapping);
    }
    EXPECT_FALSE(mapping);
    EXPECT_EQ(Handles(), 0u);
}

TEST(LoaderHost, ATextureThatMustBeDownloadedArrivesLater) {
    UIContentFixture content(true);
    ASSERT_TRUE(content.Ready());
    ASSERT_TRUE(content.Package()->IsNeedDownloadFromRemote("Late_atlas0"));
    BundleUIAssetLoader loader;
    render::Texture* texture = nullptr;
    // Kept apart from the texture so that a failed download, which brings null, still ends the
    // wait and then fails at the null check.
    bool called = false;
    loader.LoadTextureAsync("Late", "Late_atlas0", ".png", [&](render::Texture* t) {
        texture = t;
        called = true;
    });
    EXPECT_FALSE(called);
    ASSERT_TRUE(PumpAssets([&] { return called; }));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(content.Package()->HandleCount(), 1u);
    loader.UnloadTexture(texture);
    EXPECT_EQ(content.Package()->HandleCount(), 0u);
}
