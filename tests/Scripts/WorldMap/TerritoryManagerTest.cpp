/*
 * Checks the territory overlays from the stored cells to the texels. The fixture packs a 300-cell
 * map, the overlay templates and their material; Start then loads the map and waits for the
 * manager to finish its initialisation. Adding or removing territories changes the shared cells,
 * showing an overlay creates its texture, a frame writes it around the camera, and hiding it lets
 * the texture go. Texels are compared as bytes, in the territory texture red for the colour slot
 * and green for the guild index. The last two tests leave the templates out and drive the manager
 * from a script.
 */
#include "MapFixture.h"

#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/TextureFormat.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "Scripts/WorldMap/TerritoryManager.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "tests/support/AssetPump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

constexpr std::int64_t kSelf = 7;

// Each group maps a folder to an asset type, and an asset is addressed by its file name without
// the extension: Shaders/shaders.json is loaded as "shaders". Templates are therefore found when
// their files are named after the manager's constants.
constexpr const char* kRecipe = R"({
  "package": "MapPackage",
  "version": "1.0.0",
  "groups": [
    {"name": "maps", "folder": "Maps", "pack": "file", "address": "file", "type": "worldmap"},
    {"name": "tables", "folder": "Tables", "pack": "file", "address": "file", "type": "text"},
    {"name": "templates", "folder": "Templates", "pack": "file", "address": "file", "type": "template"},
    {"name": "materials", "folder": "Materials", "pack": "file", "address": "file", "type": "material"},
    {"name": "shaders", "folder": "Shaders", "pack": "file", "address": "file", "type": "shaders"}
  ]
})";

// All templates share the one material asset "overlay", so a material of its own for a station
// copy has to come from the manager, as the station test checks.
std::string Overlay(const std::string& name) {
    return nlohmann::json{
        {"name", name},
        {"components",
         {{{"type", "MeshFilter"}},
          {{"type", "MeshRenderer"}, {"fields", {{"sharedMaterials", {{{"asset", "overlay"}}}}}}}}}}
        .dump();
}

// A 300-cell map and, unless a test leaves them out, the four overlay templates.
class TerritoryManagerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        render::RegisterRenderComponents();
        AddFile("package.json", kRecipe);
        AddMap("map", {{"MapWidth", 300}, {"LayerInfos", {{{"cameraSize", {0, 300}}}}}},
               MapTableBuilder().Int16(1).Int32(0), MapTableBuilder().Int16(1).Int32(0));
        AddFile("Shaders/shaders.json", R"({"shaders": [{"name": "Overlay"}]})");
        AddFile("Materials/overlay.json", R"({"shader": "Overlay"})");
    }

    void AddTemplates() {
        for (std::string_view name :
             {TerritoryManager::kTerritoryTemplate, TerritoryManager::kPreviewTemplate,
              TerritoryManager::kCanPlaceTemplate, TerritoryManager::kStationTemplate})
            AddFile("Templates/" + std::string(name) + ".json", Overlay(std::string(name)));
    }

    // Order matters: the templates are written before the package starts, and the shader is loaded
    // before Initialize because the overlay material names it. The guild id is set before a test
    // adds territories.
    void Start(bool withTemplates = true) {
        if (withTemplates)
            AddTemplates();
        StartPackage();
        ASSERT_TRUE(package->LoadAssetSync("shaders", assets::AssetType::Shaders)->IsDone());
        ASSERT_TRUE(Load("map"));
        Territories().Initialize();
        Territories().SetSelfGuildId(kSelf);
        // Without templates the completion never comes, so no time is spent waiting for it.
        testsupport::PumpAssets([&] { return Territories().HasInitializeCompleted(); },
                                std::chrono::seconds(withTemplates ? 5 : 0));
    }

    static TerritoryManager& Territories() { return *TerritoryManager::Instance(); }

    // The red and green bytes of an uploaded texel.
    static std::pair<int, int> Texel(const render::Texture2D& texture, int x, int y) {
        const glm::vec4 texel = texture.SampleTexel(x, y);
        // Texels come back as fractions of 1; rounding rather than truncating restores the byte,
        // since 9 / 255 * 255 can land just below 9.
        return {static_cast<int>(std::lround(texel.r * 255.0f)),
                static_cast<int>(std::lround(texel.g * 255.0f))};
    }
};

TEST(TerritoryColorCode, SlotsSpreadOverTheByte) {
    // The first four follow 4 * slot + 1, so slot 0 gives 1 and stays distinct from the 0 of a
    // free cell. For slot 255 that would be 1021, more than a byte holds; the expected code is
    // 250.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 5}, {2, 9}, {63, 253}, {255, 250}};
    for (const auto& [slot, code] : cases)
        EXPECT_EQ(territory_texels::ColorCode(static_cast<std::uint8_t>(slot)), code) << slot;
}

TEST_F(TerritoryManagerTest, OverlayWritesTheSquareAroundTheViewCentre) {
    Start();
    ASSERT_TRUE(Territories().HasInitializeCompleted());
    // One territory over the whole map shows where the written square ends.
    Territories().AddTerritory(kSelf, 150, 150, 301, 0, 2);
    // The view centre maps to texel 256, so cell c is drawn at 256 + c - 150. Size 301 covers
    // cells 0 to 300, more than the map has, and colour slot 2 appears as 9.
    LookAt(150.0f, 150.0f, 40.0f);
    Territories().ShowTerritory(true);
    Frame();
    const render::Texture2D* texture = Territories().GetTerritoryTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetFormat(), render::TextureFormat::RG16);
    EXPECT_EQ(texture->GetFilterMode(), render::FilterMode::Point);
    EXPECT_EQ(texture->GetWrapMode(), render::TextureWrapMode::Clamp);
    // Size 40: a span of 135 texels from 256 - 67.
    EXPECT_EQ(Texel(*texture, 189, 189), std::pair(9, 0));
    EXPECT_EQ(Texel(*texture, 323, 323), std::pair(9, 0));
    EXPECT_EQ(Texel(*texture, 188, 256), std::pair(0, 0));
    EXPECT_EQ(Texel(*texture, 256, 324), std::pair(0, 0));
    EXPECT_EQ(Territories()._territoryTrans->GetPosition(), glm::vec3(150.0f, 0.02f, 150.0f));

    // Size 200 caps the span at the whole texture; cells off the map stay free.
    LookAt(150.0f, 150.0f, 200.0f);
    Frame();
    EXPECT_EQ(Texel(*texture, 0, 256), std::pair(0, 0)) << "x = -106 is off the map";
    EXPECT_EQ(Texel(*texture, 106, 256), std::pair(9, 0));
    EXPECT_EQ(Texel(*texture, 511, 511), std::pair(0, 0)) << "x = 405 is off the map";
    EXPECT_EQ(Texel(*texture, 400, 400), std::pair(9, 0));
}

TEST_F(TerritoryManagerTest, SmallMovesKeepTheTextureUntilForced) {
    Start();
    LookAt(150.0f, 150.0f, 20.0f);
    Territories().ShowTerritory(true);
    Frame();
    // Owners are numbered as they appear: kSelf + 1 gets index 0 and kSelf index 1, although kSelf
    // is the own guild.
    Territories().AddTerritory(kSelf + 1, 150, 150, 1, 0, 1);
    Territories().AddTerritory(kSelf, 152, 150, 1, 0, 1);
    const render::Texture2D* texture = Territories().GetTerritoryTexture();
    LookAt(154.0f, 150.0f, 20.0f);
    Frame();
    // The adds forced a refresh centred at 154; the second owner has guild index 1.
    EXPECT_EQ(Texel(*texture, 256 + 150 - 154, 256), std::pair(5, 0));
    EXPECT_EQ(Texel(*texture, 256 + 152 - 154, 256), std::pair(5, 1));
    // The owner passed is 0, yet the territory goes: its centre is enough to find it.
    Territories().RemoveTerritory(0, 152, 150);
    LookAt(157.0f, 150.0f, 20.0f);
    Frame();
    EXPECT_EQ(Territories().GetCells().GetCellOwner(152, 150), 0) << "rebuilt while shown";
    EXPECT_EQ(Texel(*texture, 256 + 150 - 157, 256), std::pair(5, 0));
    EXPECT_EQ(Texel(*texture, 256 + 152 - 157, 256), std::pair(0, 0));
}

TEST_F(TerritoryManagerTest, RemovalWhileHiddenWaitsForTheOverlay) {
    Start();
    Territories().AddTerritory(kSelf, 100, 100, 3, 0, 1);
    Territories().RemoveTerritory(0, 100, 100);
    // This frame must not rebuild: while the overlay is hidden, the removal is only noted and the
    // cell keeps its old owner.
    Frame();
    EXPECT_TRUE(Territories().IsRebuildPending());
    EXPECT_EQ(Territories().GetCells().GetCellOwner(100, 100), TerritoryCells::KeyOf(100, 100));
    Territories().ShowTerritory(true);
    Frame();
    EXPECT_FALSE(Territories().IsRebuildPending());
    EXPECT_EQ(Territories().GetCells().GetCellOwner(100, 100), 0);
}

TEST_F(TerritoryManagerTest, ReplacingATerritoryRedrawsItsCells) {
    Start();
    Territories().AddTerritory(kSelf + 1, 104, 100, 3, 50, 1);
    // Size 9 spans x 96 to 104 and was built first, so it takes 103 and 104 from the neighbour,
    // whose square is 103 to 105.
    Territories().AddTerritory(kSelf, 100, 100, 9, 10, 1);
    ASSERT_EQ(Territories().GetCells().GetCellOwner(103, 100), TerritoryCells::KeyOf(100, 100));
    // The same centre again, smaller and built later: its old square and the contested cells go.
    Territories().AddTerritory(kSelf, 100, 100, 3, 90, 1);
    // The rebuild waits for a frame with the overlay shown; after it the square is 99 to 101 and
    // 103 falls back to the neighbour.
    Territories().ShowTerritory(true);
    Frame();
    const TerritoryCells& cells = Territories().GetCells();
    EXPECT_EQ(cells.GetCellOwner(96, 100), 0);
    EXPECT_FALSE(cells.CheckCanPlacedCell(96, 96)) << "no longer an own cell";
    EXPECT_EQ(cells.GetCellOwner(103, 100), TerritoryCells::KeyOf(104, 100));
    EXPECT_EQ(cells.GetCellOwner(101, 100), TerritoryCells::KeyOf(100, 100));
}

TEST_F(TerritoryManagerTest, AWiderMapLoadedLaterKeepsTheCellsOfTheFirst) {
    AddMap("wide", {{"MapWidth", 900}, {"LayerInfos", {{{"cameraSize", {0, 300}}}}}},
           MapTableBuilder().Int16(1).Int32(0), MapTableBuilder().Int16(1).Int32(0));
    Start();
    Territories().AddTerritory(kSelf, 299, 299, 9, 0, 1);
    // The cells keep the width of 300 they got with the first map, so no path may index past it on
    // the wider one. The adds, the overlay, the mask and the preview are each run near or beyond
    // that edge.
    ASSERT_TRUE(Load("wide"));
    Territories().AddTerritory(kSelf, 600, 600, 9, 0, 1);
    Territories().ShowCanPlacedArea(true);
    LookAt(450.0f, 450.0f, 200.0f);
    Territories().ShowTerritory(true);
    Frame();
    Territories().UpdatePreviewTerritory(298.0f, 298.0f, 9, 1, true, 3, true, true);
    const TerritoryCells& cells = Territories().GetCells();
    EXPECT_EQ(cells.Width(), 300);
    EXPECT_TRUE(cells.CheckCanPlacedCell(299, 299));
    EXPECT_FALSE(cells.CheckCanPlacedCell(600, 600)) << "beyond the cells";
    // Cell (299, 299) is at texel 256 + 299 - 450 = 105 on both axes; one column further, cell 300
    // has no entry and stays 0.
    EXPECT_EQ(Texel(*Territories().GetTerritoryTexture(), 256 + 299 - 450, 256 + 299 - 450), std::pair(5, 0));
    EXPECT_EQ(Texel(*Territories().GetTerritoryTexture(), 256 + 300 - 450, 256), std::pair(0, 0));
}

TEST_F(TerritoryManagerTest, AlphaFollowsTheZoomEveryFrame) {
    Start();
    Territories().ShowTerritory(true);
    const int alpha = TerritoryManager::AlphaPropertyId();
    // Alpha rises linearly over the size range up to 0.5: size 20 in 10 to 30 is half way, giving
    // 0.25. Below the range it is 0, above it 0.5, and an empty range becomes a step.
    const struct {
        glm::vec2 range;
        float size;
        float alpha;
    } cases[] = {{{10, 30}, 20, 0.25f},
                 {{10, 30}, 5, 0.0f},
                 {{10, 30}, 90, 0.5f},
                 {{10, 10}, 20, 0.5f},
                 {{10, 10}, 5, 0.0f}};
    for (const auto& c : cases) {
        Territories()._cameraSizeRange = c.range;
        LookAt(150.0f, 150.0f, c.size);
        Frame();
        EXPECT_FLOAT_EQ(render::Shader::GetGlobalFloat(alpha), c.alpha)
            << c.range.x << ".." << c.range.y << " at " << c.size;
    }
}

TEST_F(TerritoryManagerTest, DevicesWithoutTwoChannelTexturesGetThreeChannels) {
    render::SetTextureFormatSupported(render::TextureFormat::RG16, false);
    Start();
    Territories().AddTerritory(kSelf, 150, 150, 1, 0, 63);
    LookAt(150.0f, 150.0f, 10.0f);
    Territories().ShowTerritory(true);
    Frame();
    // The switch does not belong to the fixture, so it is put back before the checks; the texture
    // keeps the format it was created with.
    render::SetTextureFormatSupported(render::TextureFormat::RG16, true);
    const render::Texture2D* texture = Territories().GetTerritoryTexture();
    EXPECT_EQ(texture->GetFormat(), render::TextureFormat::RGB24);
    EXPECT_EQ(Texel(*texture, 256, 256), std::pair(253, 0));
    EXPECT_EQ(texture->SampleTexel(256, 256).b, 0.0f);
}

TEST_F(TerritoryManagerTest, MaskMarksPlaceableCellsAroundTheView) {
    Start();
    Territories().AddTerritory(kSelf, 100, 100, 3, 0, 1);
    LookAt(100.0f, 100.0f, 10.0f);
    Territories().ShowTerritory(true);
    Territories().ShowCanPlacedArea(true);
    Frame();
    const render::Texture2D* mask = Territories().GetCanPlaceTexture();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetFormat(), render::TextureFormat::R8);
    // Texel 24 is the view centre, cell 100. The own square ends at 101 and the ring reaches 4
    // further to 105, texel 29; texel 30 is on the map but not placeable, which is 1 rather than
    // 0.
    EXPECT_EQ(Texel(*mask, 24, 24).first, 209) << "own cell";
    EXPECT_EQ(Texel(*mask, 24 + 5, 24).first, 209) << "ring cell";
    EXPECT_EQ(Texel(*mask, 24 + 6, 24).first, 1) << "beyond the reach";
    Territories().ShowCanPlacedArea(false);
    EXPECT_EQ(Territories().GetCanPlaceTexture(), nullptr);
}

TEST_F(TerritoryManagerTest, MaskCellsOffTheMapAreZero) {
    Start();
    LookAt(5.5f, 5.5f, 10.0f);
    Territories().ShowTerritory(true);
    Territories().ShowCanPlacedArea(true);
    Frame();
    const render::Texture2D* mask = Territories().GetCanPlaceTexture();
    // With the view over cell 5, texel 0 is cell 5 - 24 = -19 and texel 19 is cell 0, so 0 means
    // off the map and 1 a map cell where nothing may be placed.
    EXPECT_EQ(Texel(*mask, 0, 0).first, 0);
    EXPECT_EQ(Texel(*mask, 19, 19).first, 1);
}

TEST_F(TerritoryManagerTest, PreviewPaintsOnlyAllowedCellsWhenChecking) {
    Start();
    Territories().AddTerritory(kSelf, 100, 100, 1, 0, 1);
    Territories().AddTerritory(kSelf + 1, 102, 100, 1, 0, 1);
    const struct {
        bool check;
        bool showEmpty;
        int own, foreign, free;
    } cases[] = {{true, false, 13, 1, 1}, {true, true, 13, 1, 13}, {false, false, 13, 13, 13}};
    // With the check on, slot 3 is painted as 4 * 3 + 1 = 13 on the own cell while the foreign
    // cell gets 1, and showEmpty decides whether a free cell gets 13 or 1. With the check off all
    // three are 13.
    for (const auto& c : cases) {
        // A 5 x 5 preview centred on (101, 100): texel (e, r) is cell (99 + e, 98 + r).
        Territories().UpdatePreviewTerritory(101.2f, 100.0f, 5, 3, false, 4, c.showEmpty, c.check);
        const render::Texture2D* preview = Territories().GetPreviewTexture();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(Texel(*preview, 1, 2).first, c.own);
        EXPECT_EQ(Texel(*preview, 3, 2).first, c.foreign);
        EXPECT_EQ(Texel(*preview, 2, 2).first, c.free);
    }
    // The position is the given one plus half a cell, 101.2 + 0.5, and is not snapped to the cell.
    EXPECT_EQ(Territories().GetPreviewTransform()->GetPosition(), glm::vec3(101.7f, 0.02f, 100.5f));
}

TEST_F(TerritoryManagerTest, PreviewOfAnExistingTerritoryMarksItsOwnCells) {
    Start();
    Territories().AddTerritory(kSelf, 100, 100, 3, 50, 1);
    Territories().AddTerritory(kSelf + 1, 102, 100, 3, 10, 1);
    Territories().UpdatePreviewTerritory(0, 100, 100, 2);
    const render::Texture2D* preview = Territories().GetPreviewTexture();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetWidth(), 3);
    // Own cells are 99 to 101, but 101 lies in the neighbour's 101 to 103 and time 10 beats 50, so
    // column 2 is not marked.
    EXPECT_EQ(Texel(*preview, 0, 1).first, 9);
    EXPECT_EQ(Texel(*preview, 2, 1).first, 1) << "taken by the earlier-built neighbour";
    Territories().UpdatePreviewTerritory(0, 50, 50, 2);
    EXPECT_EQ(Territories().GetPreviewTexture(), preview) << "nothing stored there";
}

TEST_F(TerritoryManagerTest, PreviewSizesWithoutPixelsAllocateNothing) {
    Start();
    for (const std::int32_t size : {0, -3, TerritoryManager::kTextureSide + 1}) {
        Territories().ShowPreviewTerritory(true, size);
        EXPECT_EQ(Territories().GetPreviewTexture(), nullptr) << size;
        Territories().UpdatePreviewTerritory(10.0f, 10.0f, size, 1, false, 4, true, true);
        EXPECT_EQ(Territories().GetPreviewTexture(), nullptr) << size;
    }
    Territories().ShowPreviewTerritory(true, 4);
    EXPECT_NE(Territories().GetPreviewTexture(), nullptr);
}

TEST_F(TerritoryManagerTest, PreviewAtANonCellPositionStaysWhereItWas) {
    Start();
    Territories().UpdatePreviewTerritory(10.0f, 20.0f, 3, 1, false, 4, true, true);
    // NaN and infinity have no integer value, and converting them to one is undefined in C++, so
    // they have to be turned away before a cast. Each value is tried on either axis, and the
    // preview must stay where the first call put it.
    for (const float bad : {std::nanf(""), INFINITY, -2e9f}) {
        Territories().UpdatePreviewTerritory(bad, 20.0f, 3, 1, false, 4, true, true);
        Territories().UpdatePreviewTerritory(10.0f, bad, 3, 1, false, 4, true, true);
        EXPECT_EQ(Territories().GetPreviewTransform()->GetPosition(), glm::vec3(10.5f, 0.02f, 20.5f)) << bad;
    }
}

TEST_F(TerritoryManagerTest, HidingThePreviewHidesTheMask) {
    Start();
    // The fifth argument switches the mask on together with the preview, so hiding the preview has
    // to release both.
    Territories().UpdatePreviewTerritory(10.0f, 10.0f, 3, 1, true, 4, true, true);
    EXPECT_NE(Territories().GetCanPlaceTexture(), nullptr);
    Territories().ShowPreviewTerritory(false, 3);
    EXPECT_EQ(Territories().GetPreviewTexture(), nullptr);
    EXPECT_EQ(Territories().GetCanPlaceTexture(), nullptr);
    EXPECT_FALSE(Territories().GetCanPlaceTransform()->GetSceneObject().IsActiveSelf());
}

TEST_F(TerritoryManagerTest, StationsArePooledAndOnePerCell) {
    Start();
    Territories().ShowTerritoryStation(10, 20, 3, 5);
    // Same cell, new size and colour: the entry is updated, so the scale is 4 and the colour (6 +
    // 0.5) / 64.
    Territories().ShowTerritoryStation(10, 20, 4, 6);
    ASSERT_EQ(Territories().GetStations().size(), 1u);
    const StationInfo& first = Territories().GetStations()[0];
    EXPECT_TRUE(first.gameObject->IsActiveSelf());
    EXPECT_EQ(first.posIndex, 10 + 20 * 10000);
    EXPECT_EQ(first.gameObject->GetTransform().GetPosition(), glm::vec3(10.5f, 0.02f, 20.5f));
    EXPECT_EQ(first.gameObject->GetTransform().GetLocalScale(), glm::vec3(4.0f));
    ASSERT_NE(first.material, nullptr);
    EXPECT_FLOAT_EQ(first.material->GetFloat(TerritoryManager::StationColorPropertyId()), 6.5f / 64.0f);

    // Copied out because first refers into the station list, which may move its entries when the
    // next station is added.
    const auto firstMaterial = first.material;
    Territories().ShowTerritoryStation(11, 20, 3, 1);
    ASSERT_EQ(Territories().GetStations().size(), 2u);
    EXPECT_NE(Territories().GetStations()[1].material, firstMaterial) << "the copy has its own material";
    // Hiding keeps the entry in the list and only deactivates its object; the next new cell takes
    // it over at index 0.
    Territories().HideTerritoryStation(10, 20);
    EXPECT_FALSE(Territories().GetStations()[0].gameObject->IsActiveSelf());
    Territories().ShowTerritoryStation(12, 20, 3, 1);
    EXPECT_EQ(Territories().GetStations().size(), 2u) << "the hidden one is reused";
    EXPECT_EQ(Territories().GetStations()[0].posIndex, 12 + 20 * 10000);
}

TEST_F(TerritoryManagerTest, OverlayMaterialGetsTheDataTexture) {
    Start();
    Territories().ShowTerritory(true);
    const auto* renderer = Territories()._territoryTrans->GetSceneObject().GetComponent<render::Renderer>();
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetMainTexture(), Territories().GetTerritoryTexture());
    EXPECT_EQ(Territories()._territoryTrans->GetLocalScale(), glm::vec3(512.0f));
    Territories().ShowTerritory(false);
    EXPECT_EQ(Territories().GetTerritoryTexture(), nullptr);
    EXPECT_FALSE(Territories()._territoryTrans->GetSceneObject().IsActiveSelf());
}

TEST_F(TerritoryManagerTest, MissingTemplatesLeaveTheOverlaysOff) {
    Start(false);
    EXPECT_FALSE(Territories().HasInitializeCompleted());
    Territories().ShowTerritory(true);
    Territories().ShowCanPlacedArea(true);
    Territories().UpdatePreviewTerritory(10.0f, 10.0f, 3, 1, true, 4, true, true);
    Territories().ShowTerritoryStation(1, 1, 1, 1);
    Frame();
    EXPECT_FALSE(Territories().IsTerritoryShown());
    EXPECT_TRUE(Territories().GetStations().empty());
    // The cell rules do not depend on the templates: an own territory can still be added and asked
    // about.
    Territories().AddTerritory(kSelf, 10, 10, 1, 0, 1);
    EXPECT_TRUE(Territories().CheckCanPlacedCell(10, 10));
}

TEST_F(TerritoryManagerTest, ScriptsDriveTheOverlay) {
    Start();
    // Both binders are added before InitLuaEnv, so that the new environment has the scene types
    // and the manager.
    LuaManager::AddBinder(lua::BindScene);
    LuaManager::AddBinder(BindTerritoryManager);
    LuaManager::Instance()->InitLuaEnv();
    lua::Environment* env = LuaManager::Instance()->GetLuaEnv();
    ASSERT_NE(env, nullptr);
    // With extension 2 the own square 99 to 101 reaches x 97 but not 96. The two
    // UpdatePreviewTerritory calls take eight and four arguments and so reach different overloads;
    // a failed assert comes back as the error checked below.
    const auto error = env->DoString(R"(
        local t = Native.TerritoryManager.Instance()
        assert(t:HasInitializeCompleted())
        t.SelfGuildId = 7
        t:AddTerritory(7, 100, 100, 3, 0, 1)
        t:SetTerritoryExtensionSize(2)
        t:ShowCanPlacedArea(true)
        assert(t:CheckCanPlacedCell(97, 100))
        assert(not t:CheckCanPlacedCell(96, 100))
        t:UpdatePreviewTerritory(100.0, 100.0, 3, 2, false, 4, true, true)
        t:UpdatePreviewTerritory(7, 100, 100, 2)
        t._cameraSizeRange = Native.Vector2(1, 2)
        assert(t._territoryTrans ~= nil)
    )",
                                     "=test");
    ASSERT_FALSE(error) << error->Message();
    EXPECT_EQ(Territories()._cameraSizeRange, glm::vec2(1.0f, 2.0f));
}

} // namespace
