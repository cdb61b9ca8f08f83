/*
 * Encodes a skinning animation from a JSON description and a block of half-float texels, then
 * reads it back through the asset factory. The first test compares the decoded bones, clip, events
 * and bone texture with the description, and resolves the model's meshes and materials as a
 * separate step. The second breaks one thing at a time and expects the whole file to be refused
 * with an error. The last one tests the bone texture on its own. A resolver installed by the
 * fixture stands in for the asset system when references are looked up.
 */
#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Platform/Assets/AssetFactory.h"
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Render/TextureFormat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using nlohmann::json;

constexpr int kWidth = 6;
constexpr int kHeight = 2;

std::vector<float> Identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Two bones, one clip of two frames; 2 bones x 3 texels x 2 frames fill the 6 x 2 texture.
json Description() {
    std::vector<float> moved = Identity();
    // Element 12 opens the fourth column, so this matrix moves by 3 along x; the tests read it
    // back as [3].x.
    moved[12] = 3.0f;
    // The description holds the special cases that the first test checks: a material that cannot
    // be found, a second frame with no full matrices but one joint matrix, and events out of frame
    // order.
    return {{"guid", "g-1"},
            {"name", "Knight"},
            {"rootBoneIndex", 0},
            {"textureWidth", kWidth},
            {"textureHeight", kHeight},
            {"sphereRadius", 2.5},
            {"meshes", {"Models/Knight/Body"}},
            {"mtrls", {"Models/Knight/Skin", "Models/Missing"}},
            {"bones",
             {{{"name", "Root"}, {"guid", "r"}, {"childrenBonesIndices", {1}}},
              {{"name", "Hand"}, {"parentBoneIndex", 0}, {"isExposed", true}, {"bindpose", moved}}}},
            {"clips",
             {{{"name", "walk"},
               {"length", 1.0},
               {"fps", 2},
               {"wrapMode", 1},
               {"pixelSegmentation", 12},
               {"rootMotionEnabled", true},
               {"frames",
                {{{"matrices", {Identity(), moved}}, {"rootMotionDeltaPositionL", 0.5}},
                 {{"matrices", json::array()}, {"jointMatrices", {{{"boneIndex", 1}, {"matrix", moved}}}}}}},
               {"events",
                {{{"frameIndex", 1}, {"functionName", "B"}},
                 {{"frameIndex", 0}, {"functionName", "A"}},
                 {{"frameIndex", 1}, {"functionName", "C"}, {"intParam", 4}}}}}}}};
}

std::vector<uint8_t> Texels() {
    std::vector<uint8_t> bytes(kWidth * kHeight * 8);
    // Each texel takes 8 bytes, four half floats. Red holds the texel's index, so a sample tells
    // which position it was read from.
    for (int i = 0; i < kWidth * kHeight; ++i)
        render::EncodeTexel(render::TextureFormat::RGBAHalf,
                            glm::vec4(static_cast<float>(i), 0.5f, -1.0f, 2.0f), bytes.data() + i * 8);
    return bytes;
}

class GPUSkinningFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::SetEcho(false);
        // The resolver captures this fixture, so TearDown must remove it before the fixture is
        // destroyed. The casts give both branches one pointer type, and an unknown location
        // resolves to null.
        engine::AssetReferences::SetResolver([this](const std::string& location, const std::type_info&) {
            return location == "Models/Knight/Body"   ? std::static_pointer_cast<engine::Object>(body)
                   : location == "Models/Knight/Skin" ? std::static_pointer_cast<engine::Object>(skin)
                                                      : nullptr;
        });
    }
    void TearDown() override {
        engine::AssetReferences::SetResolver({});
        // Drops what was remembered about references, so that the next test does not meet this
        // fixture's mesh and material.
        engine::AssetReferences::Forget();
        engine::LogSink::SetEcho(true);
    }

    std::shared_ptr<render::Mesh> body = std::make_shared<render::Mesh>("Knight_Body");
    std::shared_ptr<render::Material> skin = std::make_shared<render::Material>(nullptr);
    engine::LogCapture log;
};

TEST_F(GPUSkinningFileTest, TheAssetReadsBackWithItsBoneTexture) {
    std::string error;
    auto object = assets::MakeAsset(assets::AssetType::GPUSkinningAnimation, "knight",
                                    assets::EncodeGPUSkinningAnimation(Description(), Texels()), error);
    auto anim = std::dynamic_pointer_cast<assets::GPUSkinningAnimation>(object);
    ASSERT_TRUE(anim) << error;
    // The name comes from the description, not from the "knight" passed to the factory.
    EXPECT_EQ(anim->GetName(), "Knight");
    EXPECT_EQ(anim->guid, "g-1");
    EXPECT_EQ(anim->sphereRadius, 2.5f);
    ASSERT_EQ(anim->bones.size(), 2u);
    EXPECT_TRUE(anim->bones[1].isExposed);
    // The bind pose moves by +3 along x, so its inverse moves by -3.
    EXPECT_EQ(anim->bones[1].BindposeInv()[3], glm::vec4(-3.0f, 0.0f, 0.0f, 1.0f));
    const assets::GPUSkinningClip* walk = anim->GetClip("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->wrapMode, assets::GPUSkinningWrapMode::Loop);
    EXPECT_EQ(walk->pixelSegmentation, 12);
    ASSERT_EQ(walk->frames.size(), 2u);
    EXPECT_EQ(walk->frames[0].rootMotionDeltaPositionL, 0.5f);
    // This frame's matrix list is empty, so the value can only come from its joint matrix for bone
    // 1.
    EXPECT_EQ(walk->frames[1].GetJointMatrix(1)[3].x, 3.0f);
    EXPECT_EQ(walk->frames[1].RootMotionInv(0), glm::mat4(1.0f)) << "a stripped frame has no root matrix";
    // The file lists B at frame 1, A at frame 0 and C at frame 1. A sort that is not stable could
    // give "ACB".
    std::string order;
    for (const auto& event : walk->events)
        order += event.functionName;
    EXPECT_EQ(order, "ABC") << "sorted by frame, equal frames in file order";
    EXPECT_TRUE(anim->meshes.empty()) << "reading loads no other asset";
    // Called twice on purpose: a second call must not add the mesh and the material again.
    anim->ResolveModel();
    anim->ResolveModel();
    EXPECT_EQ(anim->meshes, std::vector<std::shared_ptr<render::Mesh>>{body});
    EXPECT_EQ(anim->mtrls, std::vector<std::shared_ptr<render::Material>>{skin})
        << "a missing material is left out";

    ASSERT_TRUE(anim->texture);
    EXPECT_EQ(anim->texture->GetFormat(), render::TextureFormat::RGBAHalf);
    EXPECT_EQ(anim->texture->GetMipmapCount(), 1);
    EXPECT_EQ(anim->texture->GetFilterMode(), render::FilterMode::Point);
    EXPECT_FALSE(anim->texture->IsReadable());
    // Column 3 of row 1 is texel 1 * 6 + 3 = 9, and red holds that index.
    EXPECT_EQ(anim->texture->SampleTexel(3, 1), glm::vec4(9.0f, 0.5f, -1.0f, 2.0f));
}

TEST_F(GPUSkinningFileTest, BrokenFilesAreRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void(json&, std::vector<uint8_t>&)> breakIt;
    };
    // With two bones the valid indices are 0 and 1, so a parent of 2 is outside. Hand already has
    // Root as its parent, so giving Root the parent 1 closes a loop that a walk up the bones would
    // not leave. A frame's matrix list may be empty or hold one matrix per bone; erasing one of
    // two leaves neither. 1e39 is a valid double but is beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"short texture", [](json&, std::vector<uint8_t>& t) { t.pop_back(); }},
        {"long texture", [](json&, std::vector<uint8_t>& t) { t.push_back(0); }},
        {"texture size", [](json& d, std::vector<uint8_t>&) { d["textureWidth"] = 0; }},
        {"parent outside", [](json& d, std::vector<uint8_t>&) { d["bones"][1]["parentBoneIndex"] = 2; }},
        {"parent cycle", [](json& d, std::vector<uint8_t>&) { d["bones"][0]["parentBoneIndex"] = 1; }},
        {"root outside", [](json& d, std::vector<uint8_t>&) { d["rootBoneIndex"] = 5; }},
        {"matrix count",
         [](json& d, std::vector<uint8_t>&) { d["clips"][0]["frames"][0]["matrices"].erase(0); }},
        {"joint bone",
         [](json& d, std::vector<uint8_t>&) {
             d["clips"][0]["frames"][1]["jointMatrices"][0]["boneIndex"] = -1;
         }},
        {"matrix form",
         [](json& d, std::vector<uint8_t>&) {
             d["bones"][1]["bindpose"] = {1, 2};
         }},
        {"number past a float",
         [](json& d, std::vector<uint8_t>&) { d["clips"][0]["frames"][0]["matrices"][0][12] = 1e39; }},
        {"fps", [](json& d, std::vector<uint8_t>&) { d["clips"][0].erase("fps"); }},
        {"not an object", [](json& d, std::vector<uint8_t>&) { d = json::array(); }},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case keep one kind of damage from hiding another.
        json description = Description();
        std::vector<uint8_t> texture = Texels();
        c.breakIt(description, texture);
        std::string error;
        EXPECT_FALSE(assets::MakeGPUSkinningAnimation(
            "knight", assets::EncodeGPUSkinningAnimation(description, texture), error))
            << c.what;
        // A refusal must also give a reason, not just an empty result.
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::vector<uint8_t> bytes = assets::EncodeGPUSkinningAnimation(Description(), Texels());
    std::string error;
    bytes[12] = 0xFF; // a description longer than the file
    EXPECT_FALSE(assets::MakeGPUSkinningAnimation("knight", bytes, error));
    bytes[0] = 'X';
    EXPECT_FALSE(assets::MakeGPUSkinningAnimation("knight", bytes, error));
    // Four bytes end well before the length byte changed above, so the size has to be checked
    // before the header is read.
    EXPECT_FALSE(assets::MakeGPUSkinningAnimation("knight", std::vector<uint8_t>(4), error));
}

TEST_F(GPUSkinningFileTest, RawBoneTexturesShorterThanTheirSizeAreRefused) {
    const std::vector<uint8_t> texels = Texels();
    // A 6 x 2 texture needs 12 * 8 = 96 bytes, and 95 are given. The refusal is reported in the
    // log under the texture's name.
    EXPECT_FALSE(
        assets::CreateBoneTexture(std::span(texels).first(texels.size() - 1), kWidth, kHeight, "knight"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "knight"));
    // One row needs 48 of the 96 bytes. Here a surplus is accepted, while the file reader refuses
    // a texture that is too long.
    EXPECT_TRUE(assets::CreateBoneTexture(texels, kWidth, kHeight - 1, "knight"))
        << "extra bytes are not used";
}

} // namespace
