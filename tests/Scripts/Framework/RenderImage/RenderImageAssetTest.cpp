/*
 * Loads the render image manager from a simulated asset package and checks when it appears and how
 * images are taken from it. SetUp writes the package's source files into a temporary folder,
 * starts the package and makes it the default, where LoadManagerAsset looks up its names. Loading
 * needs the asset system to be pumped, so a test requests the manager, pumps until an instance
 * exists and only then expects images. The last test repeats this over a restart of the Lua
 * environment and the package.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/ResourcePackage.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/CameraTypes.h"
#include "Platform/UI/GGraph.h"
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Scripts/Framework/RenderImage/RenderImageManager.h"
#include "tests/support/AssetPump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Also the folder name below the content root, and spelled out again in the recipe; a change has
// to reach both.
constexpr const char* kPackage = "RenderImagePackage";
constexpr const char* kRecipe = R"({"package": "RenderImagePackage", "version": "1.0.0",
  "groups": [{"name": "ui", "folder": "UI", "pack": "file", "type": "template"}]})";
// The template is itself an asset of the package, so loading the manager brings in a second asset.
constexpr const char* kManager = R"({"name": "Loaded", "components": [{"type": "RenderImageManager",
  "fields": {"RenderImageTemplate": {"asset": "RenderImage"}}}]})";
// The child serves as a mark: finding it under the live manager would show that the older request
// won.
constexpr const char* kOtherManager = R"({"name": "Other", "components": [{"type": "RenderImageManager"}],
  "children": [{"name": "FromTheOlderRequest"}]})";
constexpr const char* kImage = R"({"components": [{"type": "Camera"}, {"type": "RenderImage"}]})";

void Write(const fs::path& path, const std::string& text) {
    // An output stream creates no folders, so the parents have to exist first.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::trunc) << text;
}

// The manager and the image template come from a package, as on a phone.
class RenderImageAssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The component types are registered before the package is used, as the templates name
        // their components by type.
        render::RegisterCameraTypes();
        RegisterRenderImageComponentTypes();
        const fs::path source = dir / "content" / kPackage;
        Write(source / "package.json", kRecipe);
        Write(source / "UI" / "RenderImageManager.json", kManager);
        Write(source / "UI" / "RenderImage.json", kImage);
        Write(source / "UI" / "OtherManager.json", kOtherManager);
        assets::AssetSystem::SetRoots(assets::AssetRoots{
            (dir / "builtin").string(), (dir / "sandbox").string(), (dir / "content").string()});
        assets::AssetSystem::Initialize();
        std::string error;
        assets::ResourcePackage* package = testsupport::StartSimulatedPackage(kPackage, error);
        ASSERT_NE(package, nullptr) << error;
        assets::AssetSystem::SetDefaultPackage(package);
    }
    void TearDown() override {
        // The world is emptied while the asset system still exists, so objects made from assets go
        // before the system does; the base fixture is taken down last.
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        EngineTest::TearDown();
    }

    testsupport::TempDir dir;
};

TEST_F(RenderImageAssetTest, ImagesComeOnlyOnceTheManagerHasLoaded) {
    auto holder = std::make_shared<ui::GGraph>();
    holder->SetSize(64, 64);
    RenderImageManager::LoadManagerAsset("RenderImageManager");
    // Nothing has been pumped since the request, so there is no manager yet; the call answers null
    // and does not wait.
    EXPECT_EQ(RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false), nullptr);
    ASSERT_TRUE(
        testsupport::PumpAssets([] { return RenderImageManager::HasInstance(); }, std::chrono::seconds(5)));
    engine::SceneObject& instance = RenderImageManager::Instance()->GetSceneObject();
    // The template calls itself "Loaded", so the instance's name comes from the requested asset.
    EXPECT_EQ(instance.GetName(), "RenderImageManager");
    RenderImage* image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSceneObject().GetTransform().GetParent(), &instance.GetTransform());
}

TEST_F(RenderImageAssetTest, OnlyTheNewestOfTwoRequestsMadeWhileLoadingBringsAManager) {
    RenderImageManager::LoadManagerAsset("OtherManager");
    // No pump in between, so the first request is still under way when the second replaces it.
    RenderImageManager::LoadManagerAsset("RenderImageManager");
    ASSERT_TRUE(
        testsupport::PumpAssets([] { return RenderImageManager::HasInstance(); }, std::chrono::seconds(5)));
    // The condition is never met, so this pumps for the whole 200 ms and gives a late result of
    // the older request time to show itself.
    testsupport::PumpAssets([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(engine::World::FindObjectsOfType<RenderImageManager>().size(), 1u);
    EXPECT_EQ(RenderImageManager::Instance()->GetSceneObject().GetTransform().Find("FromTheOlderRequest"),
              nullptr);
    // Only the newer asset sets this field.
    EXPECT_NE(RenderImageManager::Instance()->RenderImageTemplate, nullptr);
}

TEST_F(RenderImageAssetTest, AManagerAssetThatIsMissingLoadsNothing) {
    RenderImageManager::LoadManagerAsset("Nowhere");
    testsupport::PumpAssets([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(RenderImageManager::HasInstance());
}

// A restart with an image held: the environment that took it closes and the package that brought the
// manager is destroyed and made again. The image stays rendering for its holder, and the new environment
// loads the manager again and takes images from the same pool.
TEST_F(RenderImageAssetTest, ImagesHeldOverARestartStayAndTheNextEnvironmentTakesMore) {
    auto holder = std::make_shared<ui::GGraph>();
    holder->SetSize(64, 64);
    const char* script = R"(
        local M = Native.RenderImageManager
        function Take() image = M.GetRenderImage(holder, nil, false, false) return image ~= nil end
        M.LoadManagerAsset("RenderImageManager")
    )";
    // Sets the holder as a global before the script runs, since Take reads it, and hands the
    // environment to the caller. ADD_FAILURE is used because an ASSERT would return without a
    // value, which a lambda with a result cannot do.
    auto Scripts = [&holder, script] {
        auto environment = std::make_unique<lua::Environment>();
        lua::BindScene(*environment);
        BindRenderImage(*environment);
        lua::Value<ui::GGraph*>::Push(environment->State(), holder.get());
        lua_setglobal(environment->State(), "holder");
        if (auto error = environment->DoString(script, "=test"))
            ADD_FAILURE() << error->Message();
        return environment;
    };
    auto first = Scripts();
    ASSERT_TRUE(
        testsupport::PumpAssets([] { return RenderImageManager::HasInstance(); }, std::chrono::seconds(5)));
    // Take keeps the image in a Lua global, so it is still held when the environment closes.
    ASSERT_TRUE(first->Global().GetFunction({"Take"})->Call<bool>());
    first->Dispose();
    first.reset();
    ASSERT_TRUE(assets::AssetSystem::DestroyPackage(kPackage));
    std::string error;
    assets::ResourcePackage* package = testsupport::StartSimulatedPackage(kPackage, error);
    ASSERT_NE(package, nullptr) << error;
    assets::AssetSystem::SetDefaultPackage(package);
    // Cleared here so that the final count covers everything after the package was made again.
    log.Clear();
    for (int i = 0; i < 3; ++i)
        engine::World::RunFrame(0.1f);
    EXPECT_EQ(RenderImageManager::Instance()->GetActiveCount(), 1);

    auto second = Scripts();
    // The second script has requested the manager again; the wait gives a duplicate time to appear
    // before the count.
    testsupport::PumpAssets([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(engine::World::FindObjectsOfType<RenderImageManager>().size(), 1u);
    ASSERT_TRUE(second->Global().GetFunction({"Take"})->Call<bool>());
    // One image from the closed environment and one from the new, both for the same holder.
    EXPECT_EQ(RenderImageManager::Instance()->GetActiveCount(), 2);
    for (int i = 0; i < 3; ++i)
        engine::World::RunFrame(0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

} // namespace
