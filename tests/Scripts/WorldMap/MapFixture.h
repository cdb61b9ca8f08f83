#pragma once

#include "MapTableBuilder.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Render/Camera.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

#include <string>

// A clean world, a top-down orthographic main camera and an editor-simulation package holding map
// assets ("worldmap" kind) and table byte assets; the screen is 200 x 100 pixels.
class MapTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a map asset and its two tables into the package; call before StartPackage.
    void AddMap(const std::string& name, nlohmann::json settings, const MapTableBuilder& blocks,
                const MapTableBuilder& decorations);
    void AddFile(const std::string& relative, const std::string& text);
    void StartPackage();
    // Loads and waits for the completion; true when the map is ready.
    bool Load(const std::string& name);
    void Frame() { engine::World::RunFrame(kFrame); }
    // Places the camera over (x, z) looking straight down.
    void LookAt(float x, float z, float size);

    static constexpr float kFrame = 0.125f;
    WorldMapManager& Manager() { return *WorldMapManager::Instance(); }

    testsupport::TempDir dir;
    assets::ResourcePackage* package = nullptr;
    render::Camera* camera = nullptr;
};
