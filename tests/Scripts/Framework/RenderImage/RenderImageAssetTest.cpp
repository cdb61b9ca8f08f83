#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Assets/AssetSystem.h"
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

constexpr const char* kPackage = "RenderImagePackage";
constexpr const char* kRecipe = R"({"package": "RenderImagePackage", "version": "1.0.0",
  "groups": [{"name": "ui", "folder": "UI", "pack": "file", "type": "template"}]})";
constexpr const char* kManager = R"({"name": "Loaded", "components": [{"type": "RenderImageManager",
  "fields": {"RenderImageTemplate": {"asset": "RenderImage"}}}]})";
constexpr const char* kOtherManager = R"({"name": "Other", "components": [{"type": "RenderImageManager"}],
  "children": [{"name": "FromTheOlderRequest"}]})";
constexpr const char* kImage = R"({"components": [{"type": "Camera"}, {"type": "RenderImage"}]})";

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::trunc) << text;
}

// The manager and the image template come from a package, as on a phone.
class RenderImageAssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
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
    EXPECT_EQ(RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false), nullptr);
    ASSERT_TRUE(
        testsupport::PumpAssets([] { return RenderImageManager::HasInstance(); }, std::chrono::seconds(5)));
    engine::SceneObject& instance = RenderImageManager::Instance()->GetSceneObject();
    EXPECT_EQ(instance.GetName(), "RenderImageManager");
    RenderImage* image = RenderImageManager::GetRenderImage(holder.get(), nullptr, false, false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSceneObject().GetTransform().GetParent(), &instance.GetTransform());
}

TEST_F(RenderImageAssetTest, OnlyTheNewestOfTwoRequestsMadeWhileLoadingBringsAManager) {
    RenderImageManager::LoadManagerAsset("OtherManager");
    RenderImageManager::LoadManagerAsset("RenderImageManager");
    ASSERT_TRUE(
        testsupport::PumpAssets([] { return RenderImageManager::HasInstance(); }, std::chrono::seconds(5)));
    testsupport::PumpAssets([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(engine::World::FindObjectsOfType<RenderImageManager>().size(), 1u);
    EXPECT_EQ(RenderImageManager::Instance()->GetSceneObject().GetTransform().Find("FromTheOlderRequest"),
              nullptr);
    EXPECT_NE(RenderImageManager::Instance()->RenderImageTemplate, nullptr);
}

TEST_F(RenderImageAssetTest, AManagerAssetThatIsMissingLoadsNothing) {
    RenderImageManager::LoadManagerAsset("Nowhere");
    testsupport::PumpAssets([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(RenderImageManager::HasInstance());
}

} // namespace
