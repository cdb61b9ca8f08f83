/*
 * Builds the world the map tests run in: files written below the test directory, a simulated asset
 * package made from them, and a camera that looks straight down. A test adds its files and maps
 * first and then calls StartPackage, after which Load and LookAt drive the manager.
 */
#include "MapFixture.h"

#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/Screen.h"
#include "Scripts/WorldMap/BlockObjectMgr.h"
#include "Scripts/WorldMap/DecorationObjectMgr.h"
#include "tests/support/AssetPump.h"

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPackage = "MapPackage";
// Assets are addressed by file name, so "map" finds Maps/map.json and "map_blocks" finds
// Tables/map_blocks.bytes.
constexpr const char* kRecipe = R"({
  "package": "MapPackage",
  "version": "1.0.0",
  "groups": [
    {"name": "maps", "folder": "Maps", "pack": "file", "address": "file", "type": "worldmap"},
    {"name": "tables", "folder": "Tables", "pack": "file", "address": "file", "type": "text"}
  ]
})";

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void MapTest::SetUp() {
    EngineTest::SetUp();
    // An aspect of 2 makes the visible width twice the visible height, on which the expected cell
    // counts depend.
    render::Screen::SetResolution(200, 100, false);
    AddFile("package.json", kRecipe);
    engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
    object->SetTag(std::string(render::camera_texts::MainCameraTag));
    camera = object->AddComponent<render::Camera>();
    camera->SetOrthographic(true);
    LookAt(50.0f, 50.0f, 5.0f);
}

void MapTest::TearDown() {
    // The scene goes first, so that objects using loaded assets are gone before the asset system
    // is destroyed.
    engine::World::Reset();
    assets::AssetSystem::Destroy();
    package = nullptr;
    EngineTest::TearDown();
}

void MapTest::AddFile(const std::string& relative, const std::string& text) {
    Write(dir / "content" / kPackage / relative, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Takes the settings by value, so adding the two table references leaves the caller's JSON as it
// was.
void MapTest::AddMap(const std::string& name, nlohmann::json settings, const MapTableBuilder& blocks,
                     const MapTableBuilder& decorations) {
    settings["BlocksAsset"] = {{"asset", name + "_blocks"}};
    settings["DecorationsAsset"] = {{"asset", name + "_decorations"}};
    AddFile("Maps/" + name + ".json", settings.dump());
    Write(dir / "content" / kPackage / "Tables" / (name + "_blocks.bytes"), blocks.bytes);
    Write(dir / "content" / kPackage / "Tables" / (name + "_decorations.bytes"), decorations.bytes);
}

void MapTest::StartPackage() {
    assets::AssetSystem::SetRoots(assets::AssetRoots{(dir / "builtin").string(), (dir / "sandbox").string(),
                                                     (dir / "content").string()});
    assets::AssetSystem::Initialize();
    std::string error;
    package = testsupport::StartSimulatedPackage(kPackage, error);
    // A failed ASSERT returns from this function only, so the default package stays unset while
    // the calling SetUp carries on.
    ASSERT_NE(package, nullptr) << error;
    assets::AssetSystem::SetDefaultPackage(package);
}

bool MapTest::Load(const std::string& name) {
    auto handle = Manager().LoadMapData(name);
    if (!handle)
        return false;
    testsupport::PumpAssets([&] { return handle->IsDone(); }, std::chrono::seconds(5));
    // Reports whether the manager holds map data after the wait, not the status of the handle, so
    // a timeout without data counts as a failure.
    return Manager().GetMapData() != nullptr;
}

// Pitched by 90 degrees, the camera sees the ground plane, with size as half the visible height
// along z. The height of 20 does not affect the extent of an orthographic view.
void MapTest::LookAt(float x, float z, float size) {
    engine::Transform& transform = camera->GetSceneObject().GetTransform();
    transform.SetPosition({x, 20.0f, z});
    transform.SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera->SetOrthographicSize(size);
}
