/*
 * Drives the skinning packer through its argument list and judges it by exit status and output
 * file. The fixture holds a small valid description that each test alters before calling Run,
 * which writes it out again each time. With a texture the tests check sizes and that the client's
 * reader accepts the file; without one they check the texels baked from the frames' matrices.
 */
#include "tools/ContentBuilder/GPUSkinningMode.h"

#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Platform/Engine/LogSink.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class GPUSkinningModeTest : public ::testing::Test {
protected:
    // One bone, one clip of 4 frames: 12 texels, a 4 x 3 texture.
    void SetUp() override {
        description = {
            {"guid", "g"},
            {"textureWidth", 4},
            {"textureHeight", 3},
            {"bones", {{{"name", "Root"}}}},
            {"clips", {{{"name", "idle"}, {"length", 1}, {"fps", 4}, {"frames", nlohmann::json::array()}}}}};
        for (int i = 0; i < 4; ++i)
            description["clips"][0]["frames"].push_back({{"matrices", nlohmann::json::array()}});
        // A texel is four 16-bit values, 8 bytes, so the file has 96 bytes. Each frame needs three
        // texels per bone, one per matrix row: 4 frames x 1 bone x 3 fill all 12.
        testsupport::WriteFile(dir / "bones.bin", std::string(4 * 3 * 8, '\0'));
    }

    int Run(bool withTexture = true) {
        testsupport::WriteFile(dir / "anim.json", description.dump());
        const std::string paths[] = {(dir / "anim.json").string(), (dir / "bones.bin").string(),
                                     (dir / "out.skin").string()};
        std::vector<std::string> args{"--description", paths[0], "--output", paths[2]};
        if (withTexture)
            args.insert(args.end(), {"--texture", paths[1]});
        // The pointers refer into args, which must not change after this loop. No program name
        // comes first; the list starts with the options.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        return contentbuilder::RunGPUSkinningMode(argv);
    }

    testsupport::TempDir dir;
    nlohmann::json description;
};

TEST_F(GPUSkinningModeTest, PacksAFileTheClientReads) {
    ASSERT_EQ(Run(), 0);
    std::ifstream in(dir / "out.skin", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    engine::LogSink::SetEcho(false);
    auto anim = assets::MakeGPUSkinningAnimation("out", bytes, error);
    engine::LogSink::SetEcho(true);
    ASSERT_TRUE(anim) << error;
    EXPECT_EQ(anim->clips[0].frames.size(), 4u);
    EXPECT_EQ(anim->texture->GetWidth(), 4);
}

TEST_F(GPUSkinningModeTest, RefusesWhatTheClientWouldRefuseAndTexturesTooSmallForTheFrames) {
    description["clips"][0]["frames"].push_back({{"matrices", nlohmann::json::array()}});
    EXPECT_EQ(Run(), 1) << "5 frames of 3 texels do not fit in 12";
    // Back to 4 frames, so only the size is wrong now: 4 x 2 x 8 is 64 bytes, while the texture
    // file still has 96.
    description["clips"][0]["frames"].erase(0);
    description["textureHeight"] = 2;
    EXPECT_EQ(Run(), 1) << "the texture bytes do not match its size";
    EXPECT_FALSE(std::filesystem::exists(dir / "out.skin"));
    std::vector<char*> none;
    EXPECT_EQ(contentbuilder::RunGPUSkinningMode(none), 2);
}

// The texture bytes of a packed file: after the 16-byte header and the description.
std::vector<uint8_t> TextureOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The description's length is stored little-endian at offset 12: bytes 0x34 0x01 0 0 mean 308,
    // so the texture starts at 324. The top byte is widened first, since shifting it as an int
    // could reach the sign bit.
    const uint32_t length =
        bytes.at(12) | bytes.at(13) << 8 | bytes.at(14) << 16 | uint32_t(bytes.at(15)) << 24;
    return {bytes.begin() + 16 + length, bytes.end()};
}

TEST_F(GPUSkinningModeTest, WithoutATextureBakesTheFramesMatricesAndRefusesClipsPastTheTexture) {
    // Frame 1 moves the bone 2 along x and scales it by 0.5 along y: rows (1,0,0,2), (0,0.5,0,0), (0,0,1,0).
    description["clips"][0]["frames"] = {
        {{"matrices", nlohmann::json::array()}},
        {{"matrices", {{1, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1}}}}};
    // The clip starts at texel 3, so row r of frame f lies at 3 + 3f + r: frame 0 takes texels 3
    // to 5 and frame 1 takes 6 to 8. The matrices are listed column by column, which puts the x
    // translation at index 12.
    description["clips"][0]["pixelSegmentation"] = 3;
    ASSERT_EQ(Run(false), 0);
    const std::vector<uint8_t> texture = TextureOf(dir / "out.skin");
    ASSERT_EQ(texture.size(), 4u * 3u * 8u);
    const auto half = [&](size_t texel, size_t channel) {
        // Reads one little-endian half float; texel 6, channel 3 comes from bytes 54 and 55.
        return uint16_t(texture[texel * 8 + channel * 2] | texture[texel * 8 + channel * 2 + 1] << 8);
    };
    // The bit pattern of 1.0 as a half float; 0x4000 below is 2.0 and 0x3800 is 0.5.
    constexpr uint16_t one = 0x3C00;
    struct Texel {
        size_t index;
        std::array<uint16_t, 4> halves;
    };
    const Texel expected[] = {
        {0, {0, 0, 0, 0}},        // before the clip
        {3, {one, 0, 0, 0}},      // frame 0 keeps no matrices: the identity
        {5, {0, 0, one, 0}},      // its third row
        {6, {one, 0, 0, 0x4000}}, // frame 1, row 0 with the translation 2
        {7, {0, 0x3800, 0, 0}},   // row 1 with the scale 0.5
        {9, {0, 0, 0, 0}},        // past the clip
    };
    for (const Texel& texel : expected)
        for (size_t channel = 0; channel < 4; ++channel)
            EXPECT_EQ(half(texel.index, channel), texel.halves[channel]) << texel.index << " " << channel;

    // Without this the file from the successful run would still be there and the existence check
    // below would fail.
    std::filesystem::remove(dir / "out.skin");
    description["clips"][0]["pixelSegmentation"] = 7;
    EXPECT_EQ(Run(false), 1) << "2 frames of 3 texels from texel 7 run past 12";
    EXPECT_FALSE(std::filesystem::exists(dir / "out.skin"));
}

// Descriptions whose bake could not be what the client plays: numbers past what a float or the texture's
// half floats hold, and clips whose frames would overwrite each other's texels.
TEST_F(GPUSkinningModeTest, WithoutATextureRefusesNumbersPastHalfFloatsAndClipsSharingTexels) {
    const nlohmann::json frame = {{"matrices", {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}}};
    // The texture now has 24 texels, room for both clips of 2 x 3 texels, so a refusal cannot come
    // from lack of space.
    description["textureHeight"] = 6;
    description["clips"][0]["frames"] = {frame, frame};
    description["clips"].push_back({{"name", "walk"}, {"length", 1}, {"fps", 2}, {"frames", {frame, frame}}});
    struct Case {
        const char* what;
        double entry;    // the translation x of the first clip's second frame
        int walkSegment; // the second clip's first texel
        int status;
    };
    // The first clip fills texels 0 to 5. A second clip at 6 is clear of it, while one at 3 covers
    // 3 to 8 and shares 3 to 5. The largest finite half float is 65504, so 70000 does not fit;
    // 1e39 exceeds even a float, whose limit is about 3.4e38.
    const Case cases[] = {
        {"apart", 2, 6, 0},
        {"the second clip starts in the first one's frames", 2, 3, 1},
        {"the second clip starts where the first one starts", 2, 0, 1},
        {"past a float", 1e39, 6, 1},
        {"past a half float", 70000, 6, 1},
        {"past a half float, negative", -70000, 6, 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "out.skin");
        description["clips"][0]["frames"][1]["matrices"][0][12] = c.entry;
        description["clips"][1]["pixelSegmentation"] = c.walkSegment;
        EXPECT_EQ(Run(false), c.status) << c.what;
        EXPECT_EQ(std::filesystem::exists(dir / "out.skin"), c.status == 0) << c.what;
    }
}

} // namespace
