/*
 * Checks how map markers and march lines react to the camera zoom and to scripts. A marker turns
 * the camera's orthographic size into a scale through ScaleFor and applies it to the transform, a
 * line's widths or a rect's size, depending on its mode flags. A march line builds a four-vertex
 * mesh and keeps its colour, speed and progress in vertex channels. Frames drive both the marker
 * updates and the clock that progress is stamped with, so the order of field changes, camera
 * changes and Frame calls matters.
 */
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Render/Shader.h"
#include "Scripts/WorldMap/MapNodeScale.h"
#include "Scripts/WorldMap/MarchLine.h"
#include "Scripts/WorldMap/WorldMapComponentTypes.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "Scripts/WorldMap/WorldMapTexts.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class MarkersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
        object->SetTag(std::string(render::camera_texts::MainCameraTag));
        camera = object->AddComponent<render::Camera>();
        camera->SetOrthographic(true);
        // Lies between the default size bounds 1 and 10, so markers with default fields are
        // expected at scale 5.5 as well.
        camera->SetOrthographicSize(5.5f);
    }

    // A marker in the given mode, started and applied at the current zoom.
    MapNodeScale* Marker(engine::SceneObject* object, bool line, bool march, bool image) {
        auto* marker = object->AddComponent<MapNodeScale>();
        // The mode flags are set before the first frame, since that frame applies the marker.
        marker->isMapLine = line;
        marker->isMarchLine = march;
        marker->isSlicedImage = image;
        Frame();
        return marker;
    }

    // 0.125 is a power of two, so a clock that adds it up stays exact; the wait for 100 seconds
    // further down depends on that.
    static void Frame() { engine::World::RunFrame(0.125f); }

    render::Camera* camera = nullptr;
};

TEST_F(MarkersTest, ZoomMapsOntoTheScaleBounds) {
    MapNodeScale marker;
    // The defaults map sizes 1 to 10 onto scales 1 to 10, so 5.5 stays 5.5; sizes outside are
    // clamped, 0.5 to 1 and 12 to 10.
    const std::pair<float, float> cases[] = {
        {5.5f, 5.5f}, {0.5f, 1.0f}, {12.0f, 10.0f}, {1.0f, 1.0f}, {10.0f, 10.0f}};
    for (const auto& [size, scale] : cases)
        EXPECT_FLOAT_EQ(marker.ScaleFor(size), scale) << size;
    // With both bounds at 4 their distance is zero and cannot be divided by; at the bound the
    // smallest scale is expected, above it the largest.
    marker.m_fMinSize = marker.m_fMaxSize = 4.0f;
    EXPECT_FLOAT_EQ(marker.ScaleFor(4.0f), 1.0f) << "an empty range divides nothing";
    EXPECT_FLOAT_EQ(marker.ScaleFor(4.5f), 10.0f);
}

TEST_F(MarkersTest, PlainMarkerScalesUniformlyAndOnlyWhenTheZoomChanges) {
    engine::SceneObject* object = engine::SceneObject::Create("marker");
    Marker(object, false, false, false);
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(5.5f));
    // A value the marker would not choose makes a repeated write visible: it survives the next
    // frame only if the transform is left alone.
    object->GetTransform().SetLocalScale(glm::vec3(3.0f));
    Frame();
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(3.0f)) << "same zoom: nothing applied";
    // Enabled again at the same zoom: applied once more.
    object->SetActive(false);
    object->SetActive(true);
    // No frame has run since SetActive, so enabling itself must apply the scale.
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(5.5f));
    camera->SetOrthographicSize(12.0f);
    Frame();
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(10.0f));
}

TEST_F(MarkersTest, LineMarkerSetsBothWidths) {
    engine::SceneObject* object = engine::SceneObject::Create("line");
    auto* line = object->AddComponent<render::LineRenderer>();
    // Both line flags are set: the widths change and the transform keeps its scale of 1.
    Marker(object, true, true, false);
    EXPECT_FLOAT_EQ(line->GetStartWidth(), 5.5f);
    EXPECT_FLOAT_EQ(line->GetEndWidth(), 5.5f);
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(1.0f)) << "line mode wins";
}

TEST_F(MarkersTest, MarchLineKeepsItsDashProportions) {
    render::Shader::Register("Line", 1);
    engine::SceneObject* object = engine::SceneObject::Create("march");
    object->GetTransform().SetLocalScale({20.0f, 1.0f, 3.0f});
    auto* renderer = object->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<render::Material>(render::Shader::Find("Line")));
    // Set before the marker starts, so its first scale is 2. Only y of (20, 1, 3) takes it, and
    // the dash repeat becomes length over thickness, 20 / 2 = 10.
    camera->SetOrthographicSize(2.0f);
    Marker(object, false, true, false);
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(20.0f, 2.0f, 3.0f));
    const auto material = renderer->GetMaterial();
    EXPECT_EQ(material->GetTextureScale(world_map_texts::kBorderTexture), glm::vec2(10.0f, 1.0f));

    // A zero thickness leaves the texture scale alone instead of making it infinite.
    object->GetComponent<MapNodeScale>()->m_fMinScale = 0.0f;
    // 0.5 is below the smallest size, so the scale falls to the minimum, now 0, and 20 / 0 must
    // not reach the material.
    camera->SetOrthographicSize(0.5f);
    Frame();
    EXPECT_EQ(object->GetTransform().GetLocalScale().y, 0.0f);
    EXPECT_EQ(material->GetTextureScale(world_map_texts::kBorderTexture), glm::vec2(10.0f, 1.0f));
}

TEST_F(MarkersTest, SlicedImageScalesItsStartSize) {
    engine::SceneObject* object = engine::SceneObject::Create("image", nullptr, engine::TransformKind::Rect);
    object->GetRectTransform()->SetSizeDelta({40.0f, 10.0f});
    Marker(object, false, false, true);
    EXPECT_EQ(object->GetRectTransform()->GetSizeDelta(), glm::vec2(220.0f, 55.0f));
    // At scale 1 the size returns to 40 x 10. Scaling the current 220 x 55 instead of the
    // remembered start size would leave it there.
    camera->SetOrthographicSize(1.0f);
    Frame();
    EXPECT_EQ(object->GetRectTransform()->GetSizeDelta(), glm::vec2(40.0f, 10.0f));
}

TEST_F(MarkersTest, MarchLineMeshCarriesColourSpeedAndProgress) {
    engine::SceneObject* object = engine::SceneObject::Create("march");
    auto* filter = object->AddComponent<render::MeshFilter>();
    auto* line = object->AddComponent<MarchLine>();
    line->SetColor(glm::vec4(1.0f));
    line->SetMoveParams(0.5f, 1.0f);
    EXPECT_EQ(line->GetLineMesh(), nullptr) << "setters before CreateMesh do nothing";

    const glm::vec4 red(1, 0, 0, 1);
    // The mesh itself is one unit long: length 6 appears only as u at the far vertices, and speed
    // 2 is stored negated in channel 1.
    line->CreateMesh(6.0f, red, 2.0f, 0.0f, 4.0f);
    render::Mesh* mesh = line->GetLineMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(filter->GetMesh(), mesh);
    EXPECT_TRUE(mesh->IsReadable());
    EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(mesh->GetVertices()[3], glm::vec3(1.0f, 0.0f, 0.5f));
    EXPECT_EQ(mesh->GetUVs(0)[1], glm::vec4(6.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh->GetUVs(1)[2], glm::vec4(-2.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh->GetColors()[0], red);
    EXPECT_EQ(mesh->GetUploadedVertexCount(), 4u);

    // Moves the clock well away from zero, so the stamp in the progress channel cannot be mistaken
    // for a default.
    while (engine::Time::GetTime() < 100.0f)
        Frame();
    ASSERT_FLOAT_EQ(engine::Time::GetTime(), 100.0f);
    line->SetMoveParams(0.25f, 8.0f);
    line->SetSpeedScale(3.0f);
    const auto progress = mesh->GetUVs(MarchLine::kMoveChannel);
    EXPECT_EQ(mesh->GetUVDimension(MarchLine::kMoveChannel), 4);
    // Progress, time stamp and the last parameter are the same at all four vertices; w tells the
    // ends apart, 0 at the near vertices 0 and 2 and 1 at the far ones.
    for (size_t i : {0u, 2u})
        EXPECT_EQ(progress[i], glm::vec4(0.25f, 100.0f, 8.0f, 0.0f)) << i;
    for (size_t i : {1u, 3u})
        EXPECT_EQ(progress[i], glm::vec4(0.25f, 100.0f, 8.0f, 1.0f)) << i;
    EXPECT_EQ(mesh->GetUVs(1)[0], glm::vec4(-3.0f, 0.0f, 0.0f, 0.0f));

    line->CreateMesh(1.0f, red, 1.0f, 0.0f, 1.0f);
    // The old pointer is compared only as an address; the second CreateMesh has replaced that
    // mesh.
    EXPECT_NE(line->GetLineMesh(), mesh);
    EXPECT_EQ(filter->GetMesh(), line->GetLineMesh());
}

TEST_F(MarkersTest, TemplatesSetUpTheMarkerAndScriptsDrawTheMarchLine) {
    // The types are registered first because Instantiate looks components up by the names in the
    // document.
    render::RegisterRenderComponents();
    RegisterWorldMapComponentTypes();
    const auto document = nlohmann::json::parse(R"({
        "components": [
            {"type": "MeshFilter"},
            {"type": "MarchLine"},
            {"type": "MapNodeScale", "fields": {"m_fMinScale": 2, "m_fMaxScale": 4, "m_fMinSize": 5,
                                                "m_fMaxSize": 6, "isMapLine": false, "isMarchLine": false,
                                                "isSlicedImage": false}}
        ]})");
    engine::SceneObject* object = engine::Instantiate(document);
    ASSERT_NE(object, nullptr);
    object->SetName("march");
    Frame();
    // Size 5.5 lies half way between the template's bounds.
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(3.0f));

    lua::Environment environment;
    lua::BindScene(environment);
    BindMarchLine(environment);
    const auto error = environment.DoString(R"(
        local N = Native
        local line = N.SceneObject.Find("march"):GetComponent(N.typeof(N.MarchLine))
        line:CreateMesh(3.0, N.Vector4(0, 1, 0, 1), 2.0, 0.5, 4.0)
        line:SetColor(N.Vector4(0, 0, 1, 1))
        line:SetSpeedScale(5.0)
        line:SetMoveParams(0.75, 6.0)
    )",
                                            "=test");
    ASSERT_FALSE(error) << error->Message();
    const render::Mesh* mesh = object->GetComponent<render::MeshFilter>()->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetUVs(0)[3], glm::vec4(3.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh->GetColors()[2], glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(mesh->GetUVs(MarchLine::kSpeedChannel)[1], glm::vec4(-5.0f, 0.0f, 0.0f, 0.0f));
    // No frame runs between the script and this check, so the clock still shows the time
    // SetMoveParams stored.
    EXPECT_EQ(mesh->GetUVs(MarchLine::kMoveChannel)[3],
              glm::vec4(0.75f, engine::Time::GetTime(), 6.0f, 1.0f));
}

// A march line drawn by an environment that a restart closes stays drawn; the next environment draws it
// again over the old mesh, and the line goes down with its object.
TEST_F(MarkersTest, AMarchLineDrawnBeforeARestartIsDrawnAgainByTheNextEnvironment) {
    render::RegisterRenderComponents();
    RegisterWorldMapComponentTypes();
    engine::SceneObject* object = engine::Instantiate(
        nlohmann::json::parse(R"({"components": [{"type": "MeshFilter"}, {"type": "MarchLine"}]})"));
    ASSERT_NE(object, nullptr);
    object->SetName("march");
    Frame();
    // Returned by pointer so the caller decides when the environment ends: the first is disposed
    // at once, the second lives until the test is over.
    auto Draw = [](const char* code) {
        auto environment = std::make_unique<lua::Environment>();
        lua::BindScene(*environment);
        BindMarchLine(*environment);
        if (auto error = environment->DoString(
                std::string(
                    "line = "
                    "Native.SceneObject.Find('march'):GetComponent(Native.typeof(Native.MarchLine)) ") +
                    code,
                "=test"))
            ADD_FAILURE() << error->Message();
        return environment;
    };
    Draw("line:CreateMesh(3.0, Native.Vector4(0, 1, 0, 1), 2.0, 0.5, 4.0)")->Dispose();
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_NE(object->GetComponent<render::MeshFilter>()->GetMesh(), nullptr);
    auto next = Draw("line:CreateMesh(2.0, Native.Vector4(1, 0, 0, 1), 1.0, 0.0, 2.0) "
                     "line:SetColor(Native.Vector4(0, 0, 1, 1))");
    const render::Mesh* mesh = object->GetComponent<render::MeshFilter>()->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetUVs(0)[3], glm::vec4(2.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh->GetColors()[0], glm::vec4(0, 0, 1, 1));
    // The script's global line still refers to the component here; Destroy and the following frame
    // must take it down without an error in the log.
    engine::Object::Destroy(object);
    Frame();
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

} // namespace
