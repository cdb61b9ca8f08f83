/*
 * Builds shader lists, materials and meshes from JSON documents and checks what comes out. Most of
 * the tests go through MakeAsset, which takes a type, a name and raw bytes and returns an object,
 * or null with the reason in the error string. Materials look their shader up by name in a static
 * registry, so a shader has to be registered before the material is made, and the fixture empties
 * the registry after each test.
 */
#include "Platform/Render/RenderAssets.h"
#include "Platform/Assets/AssetFactory.h"
#include "Platform/Engine/LogSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace render {
namespace {

// Copies the characters without a terminating zero, so the parser sees exactly the document's
// length.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class RenderAssetsTest : public ::testing::Test {
protected:
    // The registry outlives a test; a shader left in it would let later lookups succeed that ought
    // to fail.
    void TearDown() override { Shader::ClearRegistry(); }
    engine::LogCapture log;
};

TEST_F(RenderAssetsTest, ShaderRegistryAssetRegistersEveryListedShader) {
    std::string error;
    auto object = assets::MakeAsset(assets::AssetType::Shaders, "shaders",
                                    Bytes(R"({"shaders": [{"name": "Map/Ground", "passes": 2},
                                                          {"name": "Map/Border", "renderQueue": 3000}]})"),
                                    error);
    // The cast gives null both for a failed creation and for an object of another type, so the
    // assertion below covers both and prints the reason.
    auto* list = dynamic_cast<ShaderList*>(object.get());
    ASSERT_NE(list, nullptr) << error;
    EXPECT_EQ(list->Shaders().size(), 2u);
    EXPECT_EQ(Shader::Find("Map/Ground")->GetPassCount(), 2);
    EXPECT_EQ(Shader::Find("Map/Border")->GetRenderQueue(), 3000);
    // The document gives this shader no pass count, which defaults to 1.
    EXPECT_EQ(Shader::Find("Map/Border")->GetPassCount(), 1);
}

TEST_F(RenderAssetsTest, AMaterialAssetNamesARegisteredShader) {
    Shader::Register("Map/Ground", 1);
    std::string error;
    auto object = assets::MakeAsset(assets::AssetType::Material, "ground",
                                    Bytes(R"({"shader": "Map/Ground", "renderQueue": 2100,
                                              "keywords": ["NIGHT"], "enableInstancing": true,
                                              "floats": {"_Blend": 0.5}, "ints": {"_Mode": 2},
                                              "colors": {"_Color": [1, 0, 0, 1]},
                                              "vectors": {"_Tiling": [1, 2, 3, 4]},
                                              "textureScales": {"_MainTex": [4, 4]},
                                              "textureOffsets": {"_MainTex": [0.5, 0]}})"),
                                    error);
    auto* material = dynamic_cast<Material*>(object.get());
    ASSERT_NE(material, nullptr) << error;
    EXPECT_EQ(material->GetName(), "ground");
    // The material must share the registered shader itself, hence the comparison by address.
    EXPECT_EQ(material->GetShader(), Shader::Find("Map/Ground").get());
    EXPECT_EQ(material->GetRenderQueue(), 2100);
    EXPECT_TRUE(material->IsKeywordEnabled("NIGHT"));
    EXPECT_TRUE(material->GetEnableInstancing());
    EXPECT_FLOAT_EQ(material->GetFloat("_Blend"), 0.5f);
    EXPECT_EQ(material->GetInt("_Mode"), 2);
    EXPECT_EQ(material->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material->GetVector("_Tiling"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), glm::vec2(4, 4));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0));
}

TEST_F(RenderAssetsTest, DocumentsOutOfFormAreRefusedWithTheReason) {
    Shader::Register("Map/Ground", 1);
    struct Case {
        assets::AssetType type;
        const char* document;
        // Text that the error must contain: the field at fault, the missing shader's name or the
        // expected JSON kind.
        const char* reason;
    };
    // The large integers test narrowing: 18446744073709551615 is 2^64 - 1 and would wrap to -1 in
    // a signed int, and 18446744073709551611 would wrap to -5. The value 1e300 fits a double but
    // not a float. In the meshes, index 3 is one past the last of three vertices, and two normals
    // stand against one vertex. The array [1, 2, 3] is valid JSON, but not an object.
    const Case cases[] = {
        {assets::AssetType::Material, R"({"shader": "Map/Missing"})", "Map/Missing"},
        {assets::AssetType::Material, R"({"renderQueue": 2000})", "shader"},
        {assets::AssetType::Material, R"({"shader": "Map/Ground", "renderQueue": 9000})", "renderQueue"},
        {assets::AssetType::Material, R"({"shader": "Map/Ground", "colors": {"_Color": [1, 0]}})", "colors"},
        {assets::AssetType::Material, R"({"shader": "Map/Ground", "renderQueue": 18446744073709551615})",
         "renderQueue"},
        {assets::AssetType::Material, R"({"shader": "Map/Ground", "ints": {"_Mode": 18446744073709551611}})",
         "ints"},
        {assets::AssetType::Material, R"({"shader": "Map/Ground", "floats": {"_Blend": 1e300}})", "floats"},
        {assets::AssetType::Mesh, R"({"vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 3]})",
         "triangles"},
        {assets::AssetType::Mesh, R"({"vertices": [[0,0,0]], "normals": [[0,1,0],[0,1,0]]})", "normals"},
        {assets::AssetType::Mesh, R"([1, 2, 3])", "object"},
        {assets::AssetType::Shaders, R"({"shaders": [{"name": "A", "passes": 0}]})", "passes"},
        {assets::AssetType::Shaders, R"({"list": []})", "shaders"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(assets::MakeAsset(c.type, "broken", Bytes(c.document), error), nullptr) << c.document;
        // The error also has to name the asset, so that a bad document can be found among many.
        EXPECT_NE(error.find("broken"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.document << ": " << error;
    }
    // The list that named A was refused for its pass count, and must not have left the shader
    // registered.
    EXPECT_EQ(Shader::Find("A"), nullptr);
}

TEST_F(RenderAssetsTest, AMeshAssetIsUploadedAndMayDropItsReadableCopy) {
    std::string error;
    // The length of each uv entry sets the channel's dimension, two for uv0 and four for uv2; uv1
    // may be left out between them.
    const char* quad = R"({"vertices": [[0,0,0],[1,0,0],[0,0,1],[1,0,1]],
                           "uv0": [[0,0],[1,0],[0,1],[1,1]],
                           "uv2": [[0,0,0,1],[1,0,0,1],[0,1,0,1],[1,1,0,1]],
                           "colors": [[1,1,1,1],[1,1,1,1],[1,1,1,1],[1,1,1,1]],
                           "triangles": [0, 2, 1, 1, 2, 3], "readable": false})";
    auto object = assets::MakeAsset(assets::AssetType::Mesh, "quad", Bytes(quad), error);
    auto* mesh = dynamic_cast<Mesh*>(object.get());
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_FALSE(mesh->IsReadable());
    // The readable copy is gone here, so the upload counts are what shows that the data arrived:
    // four vertices and two triangles of three indices.
    EXPECT_EQ(mesh->GetUploadedVertexCount(), 4u);
    EXPECT_EQ(mesh->GetUploadedIndexCount(), 6u);

    // This document leaves "readable" out, so the mesh keeps its arrays and their contents can be
    // checked after creation.
    auto readable = MeshFromJson(nlohmann::json::parse(R"({"vertices": [[0,0,0],[1,0,0],[0,0,1]],
        "uv0": [[0,0],[1,0],[0,1]], "uv1": [[0,0,1,1],[1,0,1,1],[0,1,1,1]], "triangles": [0, 2, 1]})"),
                                 "tri", error);
    ASSERT_NE(readable, nullptr) << error;
    EXPECT_EQ(readable->GetUVDimension(0), 2);
    EXPECT_EQ(readable->GetUVDimension(1), 4);
    EXPECT_EQ(readable->GetTriangles(), (std::vector<int>{0, 2, 1}));
}

} // namespace
} // namespace render
