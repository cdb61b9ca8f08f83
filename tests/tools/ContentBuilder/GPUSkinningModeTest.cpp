#include "tools/ContentBuilder/GPUSkinningMode.h"

#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Platform/Engine/LogSink.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
        testsupport::WriteFile(dir / "bones.bin", std::string(4 * 3 * 8, '\0'));
    }

    int Run() {
        testsupport::WriteFile(dir / "anim.json", description.dump());
        const std::string paths[] = {(dir / "anim.json").string(), (dir / "bones.bin").string(),
                                     (dir / "out.skin").string()};
        std::vector<std::string> args{"--description", paths[0], "--texture", paths[1], "--output", paths[2]};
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
    description["clips"][0]["frames"].erase(0);
    description["textureHeight"] = 2;
    EXPECT_EQ(Run(), 1) << "the texture bytes do not match its size";
    EXPECT_FALSE(std::filesystem::exists(dir / "out.skin"));
    std::vector<char*> none;
    EXPECT_EQ(contentbuilder::RunGPUSkinningMode(none), 2);
}

} // namespace
